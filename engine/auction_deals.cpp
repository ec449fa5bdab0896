/*
 * Samples the cards a seat cannot see and measures how well each sample explains the calls already
 * made. Next has DrawHands complete a deal, then Replay runs the recorded auction over it in the
 * caller's scratch game and counts the calls that come out differently. The first draw without a
 * mismatch is taken at once, otherwise the best one within the bound. Cards given to Require are
 * read at each draw, so they affect only the deals drawn after that call.
 */
#include "engine/auction_deals.h"

#include <array>

#include "engine/bidding.h"
#include "players/computer_bid.h"
#include "players/solver/play_position.h"
#include "rules/exact_sum.h"

TAuctionDeals::TAuctionDeals(const TGame& game, int seat, int drawsPerDeal, int maxMismatches)
    : table_(game),
      computerSouth_(game.ComputerSouth),
      seat_(seat),
      draws_(std::max(1, drawsPerDeal)),
      maxMismatches_(std::max(0, maxMismatches)) {}

int TAuctionDeals::Replay(const TGame& table, bool computerSouth, int seat, const TArray<THand, 1, 4>& hands,
                          int limit, TScratchGame& replayed) {
  replayed.Load(table);
  TGame& game = replayed.Game();
  TGameState& g = game.State;
  for (int s = 1; s <= 4; ++s)
    if (s != seat) g.Hands[s] = hands[s];
  // The hands must be in place first, because the meld estimates and marriage flags set up here
  // are worked out from them.
  SetUpAuction(game);
  const TGameRules rules = HandRules(game);
  const int64_t min = rules.MinimumBid;
  int mismatches = 0;
  for (const TBidCall& call : table.Auction) {
    g.ToBid = static_cast<TSeat>(call.Seat);
    if (call.Seat != kSouth || computerSouth) {
      // Asked of the seat itself too: the decision keeps the bidders' memory.
      const int32_t code = ComputerBid(g, rules, game.Bidding, call.Seat);
      if (call.Seat != seat) {
        const int32_t rulesBid =
            code < 0 || game.Auction.size() >= kMaxAuctionCalls
                ? -1
                : Saturate32(int64_t{g.CurrentBid} + AdjustComputerRaise(code, g.CurrentBid, min));
        // The replay is cut off as soon as the count passes the limit: with a limit of 2 the third
        // mismatch returns 3 and leaves the scratch game with part of the auction uncalled.
        if (rulesBid != call.Bid && ++mismatches > limit) return mismatches;
      }
    }
    // The recorded call is registered even where the rules would differ, so later calls are judged
    // against the auction as it went. Registering it as a human call keeps the raise exact: a
    // recorded 57 over 55 goes in as 2.
    MakeBid(game, call.Seat, call.Bid < 0 ? -1 : int64_t{call.Bid} - g.CurrentBid, TCaller::Human);
    g.ToBid = NextSeat(call.Seat);
  }
  return mismatches;
}

namespace {

// A deal of the cards the seat cannot see, every one of them equally likely
// once the cards known to be in a seat's hand are there: during the auction
// the seat has seen only its own twenty.
TArray<THand, 1, 4> DrawHands(const THand& own, int seat, const TArray<THeld, 1, 4>& required,
                              std::mt19937_64& rng) {
  std::array<uint8_t, kKinds> unseen{};
  unseen.fill(4);
  for (const TCard& c : own) --unseen[static_cast<std::size_t>(KindOf(c))];
  TArray<THand, 1, 4> hands;
  TArray<int, 1, 4> dealt{};
  for (int s = 1; s <= 4; ++s) {
    if (s == seat) continue;
    for (int k = 0; k < kKinds; ++k) {
      uint8_t& left = unseen[static_cast<std::size_t>(k)];
      // Required cards go in before the random ones. A requirement beyond the copies left, or
      // beyond twenty cards, is cut short.
      for (int n = 0; n < required[s][static_cast<std::size_t>(k)] && left > 0 && dealt[s] < 20; ++n) {
        hands[s][++dealt[s]] = KindCard(k);
        --left;
      }
    }
  }
  std::array<uint8_t, 60> cards{};
  std::size_t n = 0;
  for (int k = 0; k < kKinds; ++k)
    for (int c = 0; c < unseen[static_cast<std::size_t>(k)] && n < cards.size(); ++c)
      cards[n++] = static_cast<uint8_t>(k);
  for (std::size_t i = n; i > 1; --i) std::swap(cards[i - 1], cards[rng() % i]);
  std::size_t next = 0;
  for (int s = 1; s <= 4; ++s) {
    if (s == seat) {
      hands[s] = own;
      continue;
    }
    for (int slot = dealt[s] + 1; slot <= 20 && next < n; ++slot) hands[s][slot] = KindCard(cards[next++]);
    SortHand(hands[s]);
  }
  return hands;
}

}  // namespace

void TAuctionDeals::Require(int seat, const TArray<TCard, 1, 4>& cards) {
  if (seat < 1 || seat > 4 || seat == seat_) return;
  for (const TCard& c : cards) ++required_[seat][static_cast<std::size_t>(KindOf(c))];
}

int TAuctionDeals::Next(std::mt19937_64& rng, TScratchGame& replayed) {
  const TGame& table = table_.Game();
  const THand& own = table.State.Hands[seat_];
  TArray<THand, 1, 4> best;
  int bestMismatches = -1;
  for (int draw = 0; draw < draws_; ++draw) {
    const TArray<THand, 1, 4> hands = DrawHands(own, seat_, required_, rng);
    ++stats_.Drawn;
    // A later draw has to be strictly better than the best so far. With a bound of 3 and a best of
    // 2 the limit is 1, so poorer draws are dropped early.
    const int limit = bestMismatches < 0 ? maxMismatches_ : std::min(maxMismatches_, bestMismatches - 1);
    const int mismatches = Replay(table, computerSouth_, seat_, hands, limit, replayed);
    if (mismatches == 0) {
      ++stats_.Agreeing;
      ++stats_.Taken;
      return 0;
    }
    if (mismatches <= limit) {
      best = hands;
      bestMismatches = mismatches;
    }
  }
  ++stats_.Taken;
  ++stats_.Relaxed;
  // Nothing within the bound: the last draw, its calls unexplained.
  if (bestMismatches < 0) best = DrawHands(own, seat_, required_, rng);
  // The scratch game still holds the last draw tried, perhaps broken off partway, so the chosen
  // deal is replayed in full under a limit its count does not exceed.
  return Replay(table, computerSouth_, seat_, best, static_cast<int>(kMaxAuctionCalls), replayed);
}
