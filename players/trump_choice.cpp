#include "players/trump_choice.h"

#include "players/hand_evaluation.h"
#include "players/meld_count.h"

bool TrumpAllowed(const TGameState& g, const TConfigRec& config, int seat, int suit) {
  if (suit < kClubs || suit > kSpades) return false;
  return HasMarriage(g, seat, suit) || config.PassFour || (!config.MarrForAnyBid && !config.MarrToWinBid);
}

int ComputerTrumpFor(const TGameState& g, const TConfigRec& config, int seat) {
  bool anyAllowed = false;
  for (int s = kClubs; s <= kSpades; ++s) anyAllowed = anyAllowed || TrumpAllowed(g, config, seat, s);

  int length = 0;
  int t = ChooseTrump(g, config, seat, length);
  if (!anyAllowed) return t == kNoSuit ? kSpades : t;

  if (TrumpAllowed(g, config, seat, t)) {
    // A run is worth naming over a suit at most two cards longer.
    for (int s = kClubs; s <= kSpades; ++s) {
      const int n = CountSuit(g, seat, s);
      if (HasRun(g, seat, s) && n > length - 3) {
        t = s;
        length = n + 2;
      }
    }
    return t;
  }

  for (int s = kClubs; s <= kSpades; ++s)
    if (TrumpAllowed(g, config, seat, s) && BetterTrump(g, seat, s, t) == s) t = s;
  if (!TrumpAllowed(g, config, seat, t))
    for (int s = kClubs; s <= kSpades; ++s)
      if (HasRun(g, seat, s)) t = s;
  if (!TrumpAllowed(g, config, seat, t))
    for (int s = kClubs; s <= kSpades; ++s)
      if (TrumpAllowed(g, config, seat, s)) t = s;
  return t;
}

int ComputerPickTrump(TGameState& g, const TConfigRec& config) {
  g.Trump = ComputerTrumpFor(g, config, g.Bidder);
  return g.Trump;
}
