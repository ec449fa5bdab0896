#include "players/trump_choice.h"

#include "players/hand_evaluation.h"
#include "players/meld_count.h"

namespace {

bool TrumpAllowed(const THandCounts& hand, const TConfigRec& config, int suit) {
  if (suit < kClubs || suit > kSpades) return false;
  return HasMarriage(hand, suit) || config.PassFour || (!config.MarrForAnyBid && !config.MarrToWinBid);
}

}  // namespace

bool TrumpAllowed(const TGameState& g, const TConfigRec& config, int seat, int suit) {
  return TrumpAllowed(CountHand(g.Hands[seat]), config, suit);
}

int ComputerTrumpFor(const TGameState& g, const TConfigRec& config, int seat) {
  const THandCounts hand = CountHand(g.Hands[seat]);
  bool anyAllowed = false;
  for (int s = kClubs; s <= kSpades; ++s) anyAllowed = anyAllowed || TrumpAllowed(hand, config, s);

  int length = 0;
  int t = ChooseTrump(hand, config, length);
  if (!anyAllowed) return t == kNoSuit ? kSpades : t;

  if (TrumpAllowed(hand, config, t)) {
    // A run is worth naming over a suit at most two cards longer.
    for (int s = kClubs; s <= kSpades; ++s) {
      const int n = hand.Length[static_cast<std::size_t>(s)];
      if (HasRun(hand, s) && n > length - 3) {
        t = s;
        length = n + 2;
      }
    }
    return t;
  }

  for (int s = kClubs; s <= kSpades; ++s)
    if (TrumpAllowed(hand, config, s) && BetterTrump(hand, s, t) == s) t = s;
  if (!TrumpAllowed(hand, config, t))
    for (int s = kClubs; s <= kSpades; ++s)
      if (HasRun(hand, s)) t = s;
  if (!TrumpAllowed(hand, config, t))
    for (int s = kClubs; s <= kSpades; ++s)
      if (TrumpAllowed(hand, config, s)) t = s;
  return t;
}

int ComputerPickTrump(TGameState& g, const TConfigRec& config) {
  g.Trump = ComputerTrumpFor(g, config, g.Bidder);
  return g.Trump;
}
