#pragma once
// The auction of the hand in progress as the table's log shows it: every call
// in order, in rounds of one row with a column per seat (West, North, East,
// South; the first row starts at the seat that called first), readable from
// the first call to the end of the hand. While the auction runs, the high bid
// and who holds it; once it is over, the contract, its bidder and the trump
// (or that trump is still to be named). Before the first call of a hand the
// log is empty. Amounts are shown as the table shows bids (times 10 with
// "Bid by 10's").

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/game.h"

struct TAuctionLog {
  std::array<std::string, 4> Seats;  // column heads, West to South
  // Each round's calls by seat; "" where the seat did not call in that row.
  std::vector<std::array<std::string, 4>> Rows;
  bool Over = false;
  // "High bid: 57, North" or "No bid yet"; after the auction
  // "Contract: 57, North".
  std::string Bid;
  // After the auction: "Trump: Hearts", "Trump: to be named" or "Trump: none".
  std::string Trump;
  friend bool operator==(const TAuctionLog&, const TAuctionLog&) = default;
};

TAuctionLog AuctionLogFor(const TGame& game);

// The highest bid called so far in the hand and the seat that called it
// (Bid -1 and Seat 0 before the first bid).
struct THighBid {
  int32_t Bid = -1;
  int Seat = 0;
};
THighBid HighBidOf(const TGame& game);
