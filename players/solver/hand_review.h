#pragma once
// A played hand looked at again with every hand in view: what the bidding
// side could have taken from the first lead with perfect play, and what each
// of South's cards cost against the best card South had at that moment
// (counters, as the table counts them; 0 for a best card).
//
// The hand is given as the table knew it at the first lead (the four hands,
// trump, the bidder who leads, the options of play) and the cards in the
// order they were played; who played each card follows from the leads and
// the winners of the tricks.

#include <cstdint>
#include <vector>

#include "players/solver/play_position.h"

struct TRecordedHand {
  TArray<THeld, 1, 4> FirstLead{};
  int Trump = kSpades;
  TSeat Bidder = kWest;
  TPlayRules Rules;
  std::vector<TCard> Played;
};

inline constexpr int kNotSolved = -1;

struct TCardCost {
  int Index = 0;  // 0-based position in the cards played
  TCard Card;
  int Cost = kNotSolved;
};

// Counters here are held in 32 bits, as the table holds them, and with the
// last trick's points near the end of that range they stop at it.
struct THandReview {
  // The bidding side's counters with perfect play from the first lead.
  int PerfectBiddingSide = kNotSolved;
  int TakenBiddingSide = 0;  // what it took
  std::vector<TCardCost> SouthCards;
};

// The search grows about fourfold with every trick to play: positions with
// more than `maxCards` cards in a hand are left unsolved (kNotSolved).
// Throws std::invalid_argument when a card played was not held or not legal.
THandReview ReviewHand(const TRecordedHand& hand, int maxCards = 20);

// The position before card `index` (0-based) of the recorded hand.
TPlayPosition PositionBefore(const TRecordedHand& hand, int index);

// Exact: the last trick's points may be any 32-bit amount.
struct TTaken {
  int64_t NS = 0, EW = 0;
};

// Each side's counters from the first `tricks` tricks as played (the last
// trick's points included once it is among them).
TTaken TakenIn(const TRecordedHand& hand, int tricks);

// Every counter still to be taken at the first lead, the last trick's
// points included.
int64_t CountersToTake(const TRecordedHand& hand);
