/*
 * Picks a trump suit for a computer seat from counts of its hand, in steps that each run only when
 * the one before gave no suit that may be named. Both the game state and the rules are only read
 * until ComputerPickTrump stores the result in the state. The step that decided is reported beside
 * the suit, and TrumpRuleText turns it into a sentence.
 */
#include "players/trump_choice.h"

#include "players/hand_evaluation.h"
#include "players/meld_count.h"
#include "rules/player_text.h"

namespace {

// The range test comes first, so kNoSuit is simply refused and never reaches HasMarriage.
bool TrumpAllowed(const THandCounts& hand, const TGameRules& rules, int suit) {
  if (suit < kClubs || suit > kSpades) return false;
  return HasMarriage(hand, suit) || rules.PassFour || (!rules.MarrForAnyBid && !rules.MarrToWinBid);
}

}  // namespace

bool TrumpAllowed(const TGameState& g, const TGameRules& rules, int seat, int suit) {
  return TrumpAllowed(CountHand(g.Hands[seat]), rules, suit);
}

int ComputerTrumpFor(const TGameState& g, const TGameRules& rules, int seat, TTrumpRule* rule) {
  TTrumpRule unused = TTrumpRule::PreferredSuit;
  // The steps below write their reason unconditionally; a null `rule` sends it to a local.
  TTrumpRule& why = rule ? *rule : unused;
  const THandCounts hand = CountHand(g.Hands[seat]);
  bool anyAllowed = false;
  for (int s = kClubs; s <= kSpades; ++s) anyAllowed = anyAllowed || TrumpAllowed(hand, rules, s);

  int length = 0;
  int t = ChooseTrump(hand, rules, length);
  // The preferred suit stands here even though it may not be named; Spades only replaces kNoSuit.
  if (!anyAllowed) {
    why = TTrumpRule::NoSuitAllowed;
    return t == kNoSuit ? kSpades : t;
  }

  if (TrumpAllowed(hand, rules, t)) {
    why = TTrumpRule::PreferredSuit;
    // A run is worth naming over a suit at most two cards longer.
    for (int s = kClubs; s <= kSpades; ++s) {
      const int n = hand.Length[static_cast<std::size_t>(s)];
      if (HasRun(hand, s) && n > length - 3) {
        if (s != t) why = TTrumpRule::RunSuit;
        t = s;
        // Makes the next run suit need at least n cards: with length 7 a run suit of 5 passes (5 >
        // 4), length becomes 7 again, and a later one needs 5 too.
        length = n + 2;
      }
    }
    return t;
  }

  why = TTrumpRule::StrongestAllowed;
  for (int s = kClubs; s <= kSpades; ++s)
    if (TrumpAllowed(hand, rules, s) && BetterTrump(hand, s, t) == s) t = s;
  // The barred suit in t may have won every comparison, so it can still be there.
  if (!TrumpAllowed(hand, rules, t)) {
    why = TTrumpRule::RunSuitAllowed;
    for (int s = kClubs; s <= kSpades; ++s)
      if (HasRun(hand, s)) t = s;
  }
  // Cannot fail, since anyAllowed holds: the highest-numbered allowed suit wins.
  if (!TrumpAllowed(hand, rules, t)) {
    why = TTrumpRule::LastAllowedSuit;
    for (int s = kClubs; s <= kSpades; ++s)
      if (TrumpAllowed(hand, rules, s)) t = s;
  }
  return t;
}

std::string TrumpRuleText(TTrumpRule rule) {
  switch (rule) {
    case TTrumpRule::NoSuitAllowed:
      return PlayerText("TrumpRule",
                        "The marriage rules leave no suit you may name: your longest suit, or Spades");
    case TTrumpRule::PreferredSuit:
      return PlayerText("TrumpRule", "Your longest suit, with a marriage in it");
    case TTrumpRule::RunSuit:
      return PlayerText("TrumpRule", "A suit with a run, at most two cards shorter than your longest suit");
    case TTrumpRule::StrongestAllowed:
      return PlayerText("TrumpRule",
                        "No long suit with a marriage: the suit with the most length and strength");
    case TTrumpRule::RunSuitAllowed: return PlayerText("TrumpRule", "A suit in which you hold a run");
    case TTrumpRule::LastAllowedSuit: return PlayerText("TrumpRule", "The last suit the rules let you name");
  }
  return "";
}

int ComputerPickTrump(TGameState& g, const TGameRules& rules) {
  g.Trump = ComputerTrumpFor(g, rules, g.Bidder);
  return g.Trump;
}
