#pragma once
// The trump named by a computer bidder, before any exchange of cards. A suit
// may be named when the bidder holds a marriage in it, or the bidders pass
// cards, or neither marriage rule is on. The bidder starts from its
// preferred trump and moves to a suit with a run that is at most two cards
// shorter; without a preferred trump it takes the allowed suit that wins the
// BetterTrump comparisons. With no suit allowed at all it names Spades.

#include <string>

#include "rules/game_rules.h"
#include "rules/game_state.h"

// Suit 0..3 may be named by the seat.
bool TrumpAllowed(const TGameState& g, const TGameRules& rules, int seat, int suit);
// Which step of the choice named the suit.
enum class TTrumpRule {
  NoSuitAllowed,
  PreferredSuit,
  RunSuit,
  StrongestAllowed,
  RunSuitAllowed,
  LastAllowedSuit,
};
std::string TrumpRuleText(TTrumpRule rule);

// The suit (0..3) that seat would name, and why when asked; changes nothing.
int ComputerTrumpFor(const TGameState& g, const TGameRules& rules, int seat, TTrumpRule* rule = nullptr);
// Names trump for g.Bidder: sets g.Trump and returns it.
int ComputerPickTrump(TGameState& g, const TGameRules& rules);
