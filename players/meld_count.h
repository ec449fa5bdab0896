#pragma once
// Meld counting: which combinations score, how many sets of each a hand holds,
// which value of the meld table applies and which cards are marked as shown.
//
// A hand holds n sets of a kind (n at most 4) when it holds n unplayed copies
// of every card of the kind. The table's entry for n sets is the whole value
// of those n sets. Kinds: the five "arounds" (A, 10, K, Q, J of every suit),
// a marriage per suit (K and Q; trump or other value), the run (A 10 K Q J of
// trumps, counted only for the meld declared, worth Runs[n] less the trump
// marriages its K and Q already score), the pinochle (Q of spades and J of
// diamonds) and four of a kind (all four copies of one card; trump or other
// value by rank). Cards serve in several melds at once.
//
// Counting marks the cards of every kind that scores (a kind whose value is
// 0 marks nothing, except that a run is always marked) and never clears a
// mark. While estimating (the bidding and the exchange), kings and queens around also stand
// for marriages in the future trump suit, and with "Bid by 10's" the total is
// brought to bid units by dividing by 10. The total is exact for any table
// and stays at the nearest 32-bit value when it lies beyond.

#include <cstdint>

#include "players/hand_counts.h"
#include "rules/array1.h"
#include "rules/cards.h"
#include "rules/game_rules.h"
#include "rules/game_state.h"
#include "rules/meld_table.h"

// The bidder's twenty cards and the four received, counted together during
// the exchange. Every slot is counted; the Played flag is not looked at.
using TPassHand = TArray<TCard, 1, 24>;

// Copies the player's meld values into the table that counting uses.
void LoadMeldTable(TGameState& g, const TMeldTable& table);
inline const TMeldTable& WorkingMeldTable(const TGameState& g) { return g.WorkingMeldTable; }

// What a count is for: an estimate (the bidding's, and the exchange's with
// trump named) or the meld declared once trump is named (the meld phase, and
// what the deal's best-hand swap compares).
enum class TMeldMode : bool { Estimate, Declared };

// The meld total of the hand for g.Trump, with the meld table in use; sets
// InMeld on the melded cards. Only rules.BidByTens is read.
int32_t MeldValue(const TGameState& g, const TGameRules& rules, THand& hand, TMeldMode mode);
// The same for the 24-card holding of the exchange.
int32_t PassMeldValue(const TGameState& g, const TGameRules& rules, TPassHand& holding, TMeldMode mode);

// Marks the first n cards equal to the card, from slot 1 upward, whatever
// their flags.
void MarkInMeld(THand& hand, const TCard& card, int n);
void MarkInMeld(TPassHand& holding, const TCard& card, int n);

// The meld tests look at the seat's unplayed cards only and mark nothing.
// Each comes in two forms: of a seat's hand, and of a hand already counted.
bool HasAcesAround(const TGameState& g, int seat);
// K and Q of the suit; suit 4 gives false.
bool HasMarriage(const TGameState& g, int seat, int suit);
bool AnyMarriage(const TGameState& g, int seat);
// A, 10, K, Q and J of the suit.
bool HasRun(const TGameState& g, int seat, int suit);
bool AnyRun(const TGameState& g, int seat);
// Two copies of each of A, 10, K, Q, J in some suit.
bool HasDoubleRun(const TGameState& g, int seat);

bool HasAcesAround(const THandCounts& hand);
bool HasMarriage(const THandCounts& hand, int suit);
bool AnyMarriage(const THandCounts& hand);
bool HasRun(const THandCounts& hand, int suit);
bool AnyRun(const THandCounts& hand);
bool HasDoubleRun(const THandCounts& hand);
