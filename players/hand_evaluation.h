#pragma once
// The numbers a computer seat bids from.
//
// SuitStrength weighs a suit's cards (A 12, 10 6, K 4, Q 1, J 1). BetterTrump
// compares two suits by length, runs and strength; ChooseTrump takes the
// longest suit and names it only with at least 7 cards (6 when the bidders
// pass four cards) and a marriage in it. PlayEstimate is the counters the
// seat expects from play, with allowances for a run and the passed cards and,
// with "Bid more aggressively if behind; less if ahead", a factor from the
// game score. PairStrength measures North-South as if this seat sat South.

#include <cstdint>

#include "players/hand_counts.h"
#include "rules/game_rules.h"
#include "rules/game_state.h"

// Weight of every card of the suit among the seat's twenty, played or not.
int SuitStrength(const TGameState& g, int seat, int suit);
// a or b: the better trump of the two for the seat (b when they are alike).
int BetterTrump(const TGameState& g, int seat, int a, int b);
int BetterTrump(const THandCounts& hand, int a, int b);
// The suit the seat would name (0..3), or 4 when it has none to bid on;
// length is its best suit's length, plus one when the bidders pass cards.
int ChooseTrump(const TGameState& g, const TGameRules& rules, int seat, int& length);
int ChooseTrump(const TGameState& g, const TGameRules& rules, int seat);
int ChooseTrump(const THandCounts& hand, const TGameRules& rules, int& length);
// Counters the seat expects to take in play with trump t (0..4).
int32_t PlayEstimate(const TGameState& g, const TGameRules& rules, int seat, int t);
// The same with the seat's hand already counted; g gives the scores.
int32_t PlayEstimate(const TGameState& g, const TGameRules& rules, const THandCounts& hand, int seat, int t);

// The score factor of PlayEstimate from A = NS score + 0.001, B = EW score +
// 0.001 and the score to win; 1.0 whenever a step of it cannot be computed.
double ScoreFactor(double a, double b, double scoreToWin, bool eastWest, bool passFour);

// Best meld of the seat's hand and its would-be partner's (South's for North,
// North's otherwise) over the four trumps, with a bonus for long trumps
// behind a run, counted as declared meld. Leaves Trump 3 and InMeld marks on
// both hands.
int32_t PairStrength(TGameState& g, const TGameRules& rules, int seat);
