#pragma once
// The arithmetic of scoring a hand and deciding the game.
//
// The bidding side makes its bid when its meld reaches the minimum meld, its
// counters reach "Counters Required for Bidders", meld and counters together
// reach the contract, and the bid was not already lost; otherwise it is set
// and loses the contract. A side is credited its counters and meld when its
// counters reach its requirement ("Counters Required for Bidders" for the
// bidders, "Counters for Non-Bidders" for the others) and its meld reaches
// the minimum, its counters alone when only the counters do; defenders of a
// lost bid keep a meld that reaches the minimum even without counters. A side
// that took every counter is lifted so that the hand is worth the winning
// score.
//
// All values here are as the player sees them: counters taken in play and
// the contract are ten times larger with "Bid by 10's"; meld, option values
// and scores are used as entered. The counters there are in a hand are then
// (48 + last-trick points div 10) x 10, the units the sides' counters come in.
// Everything is worked out exactly, in 64 bits, whatever the options hold.

#include <cstdint>

#include "rules/array1.h"
#include "rules/cards.h"
#include "rules/game_rules.h"

enum class THandResult { Continue, NorthSouthWon, EastWestWon, Tie };

struct THandTally {
  TArray<int32_t, 1, 4> Counters{};  // card units, last-trick bonus included
  TArray<int32_t, 1, 4> Meld{};
  int32_t Contract = 0;  // as held (divided by 10 with "Bid by 10's")
  int Bidder = 1;
  bool BidLost = false;  // lost before play
  int32_t MeldMinimum = 0;
};

struct THandScore {
  int64_t MeldNS = 0, MeldEW = 0;  // after the set rule
  int64_t CtrNS = 0, CtrEW = 0;    // after the set rule: minus the contract when set
  int64_t GainNS = 0, GainEW = 0;  // what each side's score moves by
  bool BidLost = false;            // the bidders lost or were set
};

// The counters there are in a hand, in display units, last trick included.
int64_t AllCounters(const TGameRules& rules);

THandScore ScoreTally(const THandTally& tally, const TGameRules& rules);

// Who has won after a hand, by the "Requirement to Win" option.
THandResult GameResult(int32_t scoreNS, int32_t scoreEW, int bidder, const TGameRules& rules);
