#pragma once
// What playing the tricks does to the game state, for the engine's table and
// for a hand played out on a state alone (no table, no window): both call
// these, so a played-out hand is the table's hand card for card.
//
// The bidder leads the first trick; the counters start from nothing, each
// seat's voids follow its hand and no suit is marked trumped (the signals,
// the suit rotation and the bidder's trump lead carry over). A card played
// is marked in its slot, goes to the trick and the history, and the seat is
// void in its suit once it holds no more of it. A trump played to a side
// suit led marks the suit trumped and the seat as trumping it. A card that
// leads or beats the winning card takes the trick so far; Aces, Tens and
// Kings are its counters. From the second card on, an Ace or Jack of a side
// suit nobody has trumped that does not take the trick is the seat's signal
// (it keeps the last two); its first signal lapses once that suit is
// trumped, or when it plays an Ace third. The winner of a trick takes its
// counters, the winner of the twentieth also the last trick's, and leads
// the next trick.

#include <cstdint>

#include "rules/cards.h"
#include "rules/game_state.h"
#include "rules/hand_index.h"

// The state of the first lead, by the bidder.
void BeginFirstTrick(TGameState& g);

// The slot of the seat's hand that a played card leaves: the first holding
// an equal unplayed card, 0 when none does. `suitSlots` is set to the
// unplayed slots of the card's suit, the card's own included.
int SlotLeftBy(const THandIndex& index, const TCard& card, uint32_t& suitSlots);

// The seat plays the card in `slot` of its hand to the trick, at position
// TrickCount; `suitSlots` holds the unplayed slots of the card's suit
// before it was played (all bits set: not known, the hand is counted).
// Returns the card as played. The caller moves the turn on.
TCard RecordPlayedCard(TGameState& g, int seat, int slot, uint32_t suitSlots);

// After the fourth card: the winner takes the trick's counters, and with
// the twentieth trick also `lastTrickCounters`.
void GatherTrick(TGameState& g, int32_t lastTrickCounters);

// The next trick, led by the last trick's winner; a trick taken back
// (`again`) is led again under its own number, with no last trick to show.
void BeginNextTrick(TGameState& g, bool again);
