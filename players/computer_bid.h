#pragma once
// A computer seat's decision in the auction, as a raise code for the bid
// register: -1 pass, 0 take the current bid, 1 raise by one unit, 2 and more
// a jump that tells the partner about the meld (30 asks for the minimum +
// 15). The register turns the code into the amount actually bid.
//
// The decision follows from the seat's hand (preferred trump, play estimate,
// the meld estimate kept in g.Meld, marriages, runs, aces around), what the
// partner's first call signalled, who has passed and the options. With
// "Bidders Pass 4 Cards Before Meld" on, the seat counts on the exchange and
// no longer needs a marriage to win the bid. No random numbers are drawn.

#include <cstdint>

#include "players/bid_rule.h"
#include "players/bidder_memory.h"
#include "players/hand_counts.h"
#include "rules/game_rules.h"
#include "rules/game_state.h"

inline constexpr int32_t kPassCode = -1;
// The code that asks the register for a jump to the minimum + 15.
inline constexpr int32_t kJumpToMinPlus15Code = 30;

// The raise code of seat (normally g.ToBid) at g.CurrentBid. Clears
// memory.SouthJumped or memory.SouthInvites when North answers them.
int32_t ComputerBid(const TGameState& g, const TGameRules& rules, TBidderMemory& memory, int seat);
// The same, from the counts of the seat's hand (CountHand of g.Hands[seat]).
int32_t ComputerBid(const TGameState& g, const TGameRules& rules, TBidderMemory& memory, int seat,
                    const THandCounts& hand);
// The same decision, with the same effect on the memory, and the rule and
// numbers it came from. The hint runs it on a copy of the memory.
int32_t ComputerBidTraced(const TGameState& g, const TGameRules& rules, TBidderMemory& memory, int seat,
                          TBidTrace& trace);
