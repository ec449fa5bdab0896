#pragma once
// What one seat can know of the cards it cannot see, and deals of those
// cards that agree with it.
//
// A seat sees its own twenty cards and every card played. From each card
// another seat played to a trick it learns which cards that seat cannot
// have held: any card whose presence would have made the card played
// illegal (a card of the led suit for a seat that did not follow, a card
// that would have headed the trick for a seat that did not head it, a
// trump for a seat that discarded). The meld shown on the table and, for
// the bidder and the bidder's partner, the cards passed to the other in the
// exchange are cards that seat still holds unless it has played them since;
// the partner passes first, so of the cards it gave the bidder, those the
// bidder passed straight back are the partner's own again.

#include <cstdint>
#include <random>
#include <vector>

#include "players/solver/play_position.h"
#include "rules/game_rules.h"
#include "rules/game_state.h"

// The exchange as one seat saw it (Count 0: none known): the cards it gave
// its partner and the cards its partner gave it, and whether it gave first
// (the bidder's partner does; the bidder answers).
struct TExchangeSeen {
  int Count = 0;
  TArray<TCard, 1, 4> Cards{};
  TArray<TCard, 1, 4> Received{};
  bool GaveFirst = false;
};

struct TSeatView {
  TSeat Seat = kSouth;
  TArray<int, 1, 4> CardsLeft{};    // unplayed cards of each seat
  THeld Unseen{};                   // the copies of each kind the seat cannot see
  TArray<THeld, 1, 4> Known{};      // copies each other seat surely holds
  TArray<uint32_t, 1, 4> Barred{};  // bit k: the seat holds no card of kind k
};

TSeatView ViewOfSeat(const TGameState& g, const TGameRules& rules, int seat, const TExchangeSeen& exchange);

// A deal of the unseen cards to the other three seats that agrees with the
// view; the seat's own unplayed cards are its own. The generator is the
// caller's, never the game's. A view no deal satisfies still gets a deal:
// first the bars, then the known cards give way, each seat still receiving
// as many cards as it has left.
TArray<THeld, 1, 4> SampleDeal(const TGameState& g, const TSeatView& view, std::mt19937_64& rng);
