/*
 * Turns the recorded calls and the state of the hand into the texts of the auction log. The calls
 * are laid out in rows by seat, then the summary line comes from HighBidOf while the auction runs,
 * or from the contract and trump once it is over. Before the auction has started both functions
 * return their empty defaults.
 */
#include "engine/auction_log.h"

#include "engine/bidding.h"
#include "rules/player_text.h"

namespace {

bool AuctionStarted(TPhase phase) {
  return phase != TPhase::NoGame && phase != TPhase::Dealing && phase != TPhase::Dealt;
}

// The third pass counts as the end even while the phase still says Bidding.
bool AuctionOver(const TGameState& g) { return g.Phase != TPhase::Bidding || g.PassCount >= 3; }

}  // namespace

THighBid HighBidOf(const TGame& game) {
  THighBid high;
  if (!AuctionStarted(game.State.Phase)) return high;
  for (const TBidCall& call : game.Auction) {
    if (call.Seat < 1 || call.Seat > 4 || call.Bid < 0) continue;
    // Each bid replaces the one before. The register adds a raise of zero or more, so the last bid
    // is also the highest.
    high = {call.Bid, call.Seat};
  }
  return high;
}

TAuctionLog AuctionLogFor(const TGame& game) {
  const TGameState& g = game.State;
  TAuctionLog log;
  for (int seat = 1; seat <= 4; ++seat)
    log.Seats[static_cast<std::size_t>(seat - 1)] = SeatNameOf(game, seat);
  if (!AuctionStarted(g.Phase)) return log;

  int previous = 5;  // a new row at the first call and whenever the seats wrap to West
  for (const TBidCall& call : game.Auction) {
    if (call.Seat < 1 || call.Seat > 4) continue;
    // Calls by seats 3, 4, 1 and 2 make two rows, since 1 is not above 4. The starting value of 5
    // opens a row for the first call, so back() below has one to return.
    if (call.Seat <= previous) log.Rows.emplace_back();
    previous = call.Seat;
    log.Rows.back()[static_cast<std::size_t>(call.Seat - 1)] =
        call.Bid < 0 ? PlayerText("Table", kPassText) : std::to_string(ShownBid(game, call.Bid));
  }

  log.Over = AuctionOver(g);
  if (!log.Over) {
    const THighBid high = HighBidOf(game);
    log.Bid = high.Seat == 0
                  ? PlayerText("Auction", "No bid yet")
                  : Filled(PlayerText("Auction", "High bid: %1, %2"),
                           {std::to_string(ShownBid(game, high.Bid)), SeatNameOf(game, high.Seat)});
    return log;
  }
  log.Bid = Filled(PlayerText("Auction", "Contract: %1, %2"),
                   {std::to_string(ShownBid(game, g.CurrentBid)), SeatNameOf(game, g.Bidder)});
  if (g.Trump != kNoSuit)
    log.Trump = Filled(PlayerText("Auction", "Trump: %1"), {ShownSuitName(g.Trump)});
  else if (g.Phase == TPhase::Bidding || g.Phase == TPhase::ChooseTrump)
    log.Trump = PlayerText("Auction", "Trump: to be named");
  else
    log.Trump = PlayerText("Auction", "Trump: none");
  return log;
}
