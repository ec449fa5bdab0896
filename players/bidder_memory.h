#pragma once
// What the computer bidders remember during one hand's auction. The bid
// register writes it on every call (bids and passes of all four seats);
// ComputerBid reads it, and clears South's jump and invitation flags when
// North acts on them. The engine keeps one beside TGameState and resets it
// when the bidding of a hand begins.

#include <cstdint>

#include "rules/array1.h"

// The auction can outlast twenty rounds; later calls are not recorded.
inline constexpr int kBidHistoryRounds = 20;

struct TBidderMemory {
  // Goes up by one each time the dealer has bid or passed.
  int32_t BidRound = 1;
  // No bid has been made yet in this hand.
  bool OpeningPending = true;
  // What each seat has learnt of its partner's meld from the partner's
  // first-round call: -1 nothing yet, 4 a pass, 6 a bid without a jump,
  // 10 x r a jump of r steps, 0 and 50 South's claim and jump.
  TArray<int32_t, 1, 4> PartnerMeldSignal{{-1, -1, -1, -1}};
  // PartnerPassed[s]: the partner of s has passed in this hand (so
  // PartnerPassed[Partner(s)] means s itself has passed).
  TArray<bool, 1, 4> PartnerPassed{};
  // Bids (not passes) made by each seat in this hand.
  TArray<int32_t, 1, 4> BidsMade{};
  // South jumped to the minimum + 10 or more in the first round: North passes.
  bool SouthClaims = false;
  // South made a jump that asks North to raise once.
  bool SouthJumped = false;
  // South opened at exactly the minimum + 1 or the minimum + 9.
  bool SouthInvites = false;
  // Consecutive raises by East or West while North and South have passed.
  int32_t EWRaisesAlone = 0;
  // Consecutive raises by South while East and West have passed.
  int32_t SouthRaisesAlone = 0;
  // The bid after each call by round and seat, -1 for a pass.
  TArray<TArray<int32_t, 1, 4>, 1, kBidHistoryRounds> BidHistory{};
  // The raise of the last call after the register's adjustment (-1 a pass).
  int32_t LastRaise = 0;
};

inline void ResetBidderMemory(TBidderMemory& memory) { memory = TBidderMemory{}; }
