#pragma once
// A hand played out to its last trick by the computer's card play, on a
// game state alone: no table, no window, no events. Every seat plays as a
// computer seat of the table does (its decision list and personality, the
// card the legality routine lets stand, the table's memory kept as the
// engine keeps it), so a play-out gives the cards, tricks and counters the
// table's computer seats would give from the same state.
//
// It is for the searches that estimate what a hand is worth from many
// deals of the unseen cards: each deal is played out from the first lead.
//
// The play reads the four hands, trump, the bidder, the generator word
// (Seed, never advanced: the personality's chances are drawn from a copy)
// and the table's memory (the suit rotation, the bidder's trump lead and
// the signals carry over from earlier hands); it plays in place, leaving
// the state as the table leaves it once the twentieth trick is gathered.
// The hands are read slot by slot as the table holds them, sorted as the
// deal and the exchange leave them (SortHand): the searches take the card
// in the highest slot that matches, so another order gives other cards.
// Nothing else is read or written, so play-outs of different states may
// run on different threads at once.

#include <cstdint>

#include "rules/array1.h"
#include "rules/cards.h"
#include "rules/game_rules.h"
#include "rules/game_state.h"

struct TPlayOutResult {
  // Each seat's counters at the end of the hand, the last trick's points
  // included, in the table's units (card counts: a tenth of the option's
  // points with "Bid by 10's").
  TArray<int32_t, 1, 4> Counters{};
  // Tricks each seat gathered in the play-out.
  TArray<int32_t, 1, 4> Tricks{};
  // Who took the twentieth trick (0 when the play-out gathered none).
  TSeat LastTrickWinner = 0;

  // Counters of the seat's side.
  int64_t SideCounters(int seat) const { return int64_t{Counters[seat]} + Counters[Partner(seat)]; }
};

// Plays the hand from the first lead: the play's state is set up as the
// table sets it when play starts (the bidder leads), then the twenty tricks
// are played.
TPlayOutResult PlayOutFromFirstLead(TGameState& g, const TGameRules& rules);

// Plays the hand on from wherever its play stands: a trick under way (the
// seat NextToPlay is due at position TrickCount), or a trick gathered and
// the next not yet begun (TrickCount 5).
TPlayOutResult PlayOut(TGameState& g, const TGameRules& rules);

// The points of the last trick in the table's units under the rules.
int32_t LastTrickCounters(const TGameRules& rules);
