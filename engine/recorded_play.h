#pragma once
// The play of a recorded hand as the open-card review reads it, and whether
// a number of counters would have made the hand's bid.
//
// The bid is made, as the scoring decides it, when the bidders' meld reaches
// the minimum meld, their counters reach "Counters Required for Bidders" and
// meld and counters together reach the contract.

#include <optional>

#include "engine/hand_record.h"
#include "players/solver/hand_review.h"

// The hand from its first lead, every card in the order played; none when
// the hand has no complete play (the bid lost in the meld, tricks missing).
std::optional<TRecordedHand> RecordedPlay(const THandRecord& hand);

// Whether the bidders, with their meld, make the bid with `counters` (in
// card units, the last trick's points included).
bool BidMadeWith(const THandRecord& hand, int32_t counters);
