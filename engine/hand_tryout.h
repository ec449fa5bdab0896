#pragma once
// The rest of a hand tried out once its auction is over: the bidder names
// the trump given, the exchange (with "Bidders Pass 4 Cards Before Meld")
// and the tricks are decided by the rules for every seat, the meld is
// counted as the meld phase counts it. The play does not depend on the
// contract, so one try scores every contract the bidder could have taken:
// a contract is lost before play when the bidding side's meld is short of
// the minimum, when the bidder has no marriage (or none in trumps) under
// the marriage rules, or when it needs more counters than a hand holds;
// otherwise it is scored from the meld and the counters taken.

#include <cstdint>

#include "engine/hand_scoring.h"
#include "engine/scratch_game.h"

struct TTriedHand {
  int Bidder = 0;
  int Trump = kNoSuit;
  TArray<int32_t, 1, 4> Meld{};      // as the meld phase leaves it, the base added
  TArray<int32_t, 1, 4> Counters{};  // taken in play; none when the bid is lost before it
  bool LostAtAnyContract = false;
};

// An exchange decided beforehand: the partner's four, and the bidder's four
// back (none: the rules' four).
struct TDecidedExchange {
  TArray<TCard, 1, 4> ToBidder{};
  const TArray<TCard, 1, 4>* ToPartner = nullptr;
};

// From the hand as `position` holds it (its auction need not be over): the
// bidder takes the bid and names `trump` (kNoSuit: none), then the rest of
// the hand is played in `work`, with the exchange given when there is one.
// `seed` is the generator the rules' card play reads in the try.
TTriedHand TryHand(TScratchGame& work, const TGame& position, int bidder, int trump, uint32_t seed,
                   const TDecidedExchange* exchange = nullptr);

// The tried hand's score at `contract` (held units).
THandScore ScoreTriedHand(const TTriedHand& tried, int32_t contract, const TGameRules& rules,
                          int32_t meldMinimum);
// What the score gives the seat's side less what it gives the other side.
inline int64_t SideDifference(const THandScore& score, int seat) {
  return IsNorthSouth(seat) ? score.GainNS - score.GainEW : score.GainEW - score.GainNS;
}
