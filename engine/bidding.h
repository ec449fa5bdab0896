#pragma once
// The auction and the naming of trump.
//
// Bidding starts with the seat after the dealer at the minimum opening bid;
// the computer seats before South call first, then the human raises or
// passes with the spin button and OK, and the others follow in turn order
// until three consecutive passes. The seat whose turn would come next is
// then the last one that bid, or the dealer when nobody bid, who takes the
// bid at the minimum. A seat that has passed passes on every later turn.
//
// Every call goes through the one register, MakeBid. A computer's raise code
// is turned into an amount first: from the minimum + 10 on every bid adds
// exactly 5; code 30 jumps to the minimum + 15; a jump of 5 or more stops at
// the minimum + 8; a smaller raise that would reach the minimum + 10 stops
// just short of it; from the minimum + 8 a computer always goes to the
// minimum + 10. A pass stays a pass at every bid. The human's raise is used
// as typed. The register records what the computer bidders read: the bid
// history (20 rounds), the first-round meld signals, who has passed, South's
// claims, jumps and invitations, and runs of raises by one side alone.
//
// With "Bid by 10's" every bid shown or typed is ten times the held value.
//
// Amounts are worked out exactly whatever the stored minimum; a bid beyond
// what the field holds stays at the largest one. An auction ends within
// kMaxAuctionCalls + 3 calls: once kMaxAuctionCalls calls are made, every
// seat still to call passes (South without being asked). The longest
// auction seen in 1.6 million hands under ordinary rules had 83 calls.
//
// Trump: a human bidder who may name trump (holds a marriage, or the
// bidders pass cards, or no marriage is needed to win the bid) is offered a
// card of each suit it may name; a computer bidder names trump itself and
// the choice is announced. A bidder who may not name trump leaves it unset
// and the meld phase declares the bid lost. Should the trump dialog have no
// suit to offer, it is not shown: trump stays unset and the meld phase
// reports "No marriage.  Cannot choose trumps.", as it would for any bidder
// without a marriage under the marriage rules.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/game.h"
#include "rules/player_text.h"

inline constexpr const char* kPassText = PLAYER_TEXT_NOOP("Table", "Pass");
// Calls after which every seat still to call passes.
inline constexpr std::size_t kMaxAuctionCalls = 400;

// "Begin Bidding ...", or straight after the deal.
void BeginBidding(TGame& game);
// The spin button's up and down on the bid the box offers (PendingBid).
void BidUp(TGame& game);
void BidDown(TGame& game);
// A bid typed into the human's bid field, in the units shown (ten times the
// held bid with "Bid by 10's"); nothing for "Pass". Used as typed.
void TypeBid(TGame& game, std::optional<int64_t> shown);
// The bid box's OK: the human bids what the box offers, or passes.
void BidOK(TGame& game);

// The register: a bid (raise >= 0, added to the current bid) or a pass
// (raise < 0) of the seat.
void MakeBid(TGame& game, int seat, int64_t raise, TCaller caller);
// The register's adjustment of a computer's raise code at the current bid.
int64_t AdjustComputerRaise(int64_t code, int64_t currentBid, int64_t minimumBid);

// One computer decision for the seat, registered.
void ComputerTurn(TGame& game, int seat);
// After South's call: the computer seats from West on call until it is
// South's turn again or the bidding is over; then the bid box or the end
// of the bidding.
void ContinueBidding(TGame& game);

// The auction's table for the hand dealt, before any call: the meld
// estimates, the bidders' memory, the minimum bid and the eldest to call.
void SetUpAuction(TGame& game);
// After three passes in a row: g.ToBid takes the bid; a computer bidder
// names trump, and the exchange or the meld phase follows.
void EndOfBidding(TGame& game);

// "Continue ...": the human bidder names trump.
void PickTrump(TGame& game);
