// The expert seats' calls and trump: the deals they reason over agree with
// the auction, every call they make is one the auction allows, and the
// estimate depends on the table alone and leaves the game's generator
// alone; kept to card play, they bid as the rules do.

#include "engine/expert_bidding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>

#include "engine/auction_deals.h"
#include "engine/auto_play.h"
#include "engine/bidding.h"
#include "engine/call_estimate.h"
#include "engine/fake_view_fixture.h"
#include "engine/hand_cycle.h"
#include "engine/scoring.h"
#include "engine/trick_play.h"
#include "players/computer_bid.h"
#include "players/meld_count.h"
#include "players/solver/play_position.h"

namespace {

class ExpertBiddingTest : public GameTest {
 protected:
  ExpertBiddingTest() {
    Game.ComputerSouth = true;
    Game.StopBeforeScoring = true;
    Config.ConfirmPass = false;
    Game.ExpertCalls.Samples = 6;
    Game.ExpertCalls.TrialsPerSample = 20;
  }
  // Game `number` dealt and called up to South's call after South has called
  // `southCalls` times; false when the auction ended before.
  // In the game's second hand with `secondHand`, the first played out.
  bool ToSouthsCall(int32_t number, int southCalls, bool secondHand = false) {
    G.RequestedGameNumber = number;
    NewGame(Game);
    if (secondHand) {
      if (G.Phase == TPhase::Dealt) BeginBidding(Game);
      while (G.Phase == TPhase::Bidding) {
        ComputerTurn(Game, kSouth);
        ContinueBidding(Game);
      }
      if (G.Phase == TPhase::MeldView) StartPlay(Game);
      while (G.Phase == TPhase::TrickDone || G.Phase == TPhase::SouthToPlay) {
        if (G.Phase == TPhase::TrickDone)
          NextTrick(Game);
        else
          PlayNext(Game);
      }
      ScoreHand(Game);
    }
    if (G.Phase == TPhase::Dealt) BeginBidding(Game);
    for (int i = 0; i < southCalls && G.Phase == TPhase::Bidding; ++i) {
      ComputerTurn(Game, kSouth);
      ContinueBidding(Game);
    }
    return G.Phase == TPhase::Bidding;
  }
  // The whole auction called by the engine, South by the computer.
  void CallAuction(int32_t number) {
    ToSouthsCall(number, 0);
    while (G.Phase == TPhase::Bidding) {
      ComputerTurn(Game, kSouth);
      ContinueBidding(Game);
    }
  }
};

// The deal's hands, called by the engine from the deal: the calls so far
// come out as they were made.
std::vector<TBidCall> AuctionOfDeal(const TGame& table, const TArray<THand, 1, 4>& hands) {
  TScratchGame check(table);
  TGame& game = check.Game();
  game.State.Hands = hands;
  game.State.Phase = TPhase::Dealt;
  BeginBidding(game);
  while (game.State.Phase == TPhase::Bidding && game.Auction.size() < table.Auction.size()) {
    ComputerTurn(game, kSouth);
    ContinueBidding(game);
  }
  return game.Auction;
}

TEST_F(ExpertBiddingTest, DealsThatAgreeWithTheAuctionWouldHaveCalledItSo) {
  int agreeing = 0, checked = 0;
  for (int32_t number = 1; number <= 12; ++number) {
    for (int southCalls : {0, 1, 2}) {
      // The first hand, or the second, whose auction the first hand's play
      // must not confuse.
      if (!ToSouthsCall(number, southCalls, number % 2 == 0)) break;
      TAuctionDeals deals(Game, kSouth, 200, 3);
      TScratchGame replayed(Game);
      std::mt19937_64 rng(static_cast<uint64_t>(number * 10 + southCalls));
      for (int d = 0; d < 6; ++d) {
        const int mismatches = deals.Next(rng, replayed);
        const TArray<THand, 1, 4>& hands = replayed.Game().State.Hands;
        // South's own cards, and every card of the two decks once.
        EXPECT_TRUE(SameSlotWords(hands[kSouth], G.Hands[kSouth]));
        std::array<int, kKinds> copies{};
        for (int s = 1; s <= 4; ++s)
          for (const TCard& c : hands[s]) ++copies[static_cast<std::size_t>(KindOf(c))];
        for (int n : copies) EXPECT_EQ(n, 4);
        // The replay ends where the table stands.
        EXPECT_EQ(replayed.Game().Auction, Game.Auction);
        EXPECT_EQ(replayed.Game().State.CurrentBid, G.CurrentBid);
        if (mismatches != 0) continue;
        ++agreeing;
        std::vector<TBidCall> called = AuctionOfDeal(Game, hands);
        called.resize(std::min(called.size(), Game.Auction.size()));
        EXPECT_EQ(called, Game.Auction) << "game " << number << " after " << southCalls << " calls";
      }
      ++checked;
      EXPECT_EQ(deals.Stats().Taken, 6);
      EXPECT_GE(deals.Stats().Drawn, deals.Stats().Taken);
    }
  }
  EXPECT_GT(checked, 20);
  EXPECT_GT(agreeing, checked);  // most positions find agreeing deals
}

struct TOptionCase {
  const char* Name;
  std::function<void(TConfigRec&)> Set;
};

TEST_F(ExpertBiddingTest, EveryExpertCallIsOneTheAuctionAllows) {
  const TOptionCase cases[] = {
      {"new profile", [](TConfigRec&) {}},
      {"marriage for any bid", [](TConfigRec& c) { c.MarrForAnyBid = true; }},
      {"no marriage needed", [](TConfigRec& c) { c.MarrToWinBid = false; }},
      {"bidders pass four", [](TConfigRec& c) { c.PassFour = true; }},
      {"bid by tens",
       [](TConfigRec& c) {
         c.BidByTens = true;
         c.MinimumBid = 5;
       }},
      {"minimum 30", [](TConfigRec& c) { c.MinimumBid = 30; }},
  };
  for (const TOptionCase& option : cases) {
    ResetConfig(Config);
    Config.ConfirmPass = false;
    option.Set(Config);
    for (int seat = 1; seat <= 4; ++seat) Game.ExpertSeat[seat] = true;
    for (int32_t number = 21; number <= 26; ++number) {
      CallAuction(number);
      const int64_t min = HandRules(Game).MinimumBid;
      int64_t current = min;
      bool opened = false;
      TArray<bool, 1, 4> passed{};
      for (const TBidCall& call : Game.Auction) {
        SCOPED_TRACE(std::string(option.Name) + ", game " + std::to_string(number));
        if (call.Bid < 0) {
          passed[call.Seat] = true;
          continue;
        }
        EXPECT_FALSE(passed[call.Seat]) << "a seat bid after passing";
        EXPECT_TRUE(opened ? call.Bid > current : call.Bid >= min) << call.Bid << " after " << current;
        if (Config.MarrForAnyBid) {
          EXPECT_TRUE(AnyMarriage(G, call.Seat));
        }
        current = call.Bid;
        opened = true;
      }
      EXPECT_EQ(G.Contract, opened ? current : min);
      if (G.Trump != kNoSuit && (Config.MarrToWinBid || Config.MarrForAnyBid) && !Config.PassFour) {
        EXPECT_TRUE(HasMarriage(G, G.Bidder, G.Trump));
      }
    }
  }
}

// Beside the rules' register's calls the next step up is always weighed,
// also at the minimum + 8, where the register itself jumps by two.
TEST_F(ExpertBiddingTest, TheNextStepUpIsACandidate) {
  int32_t number = 1;
  while (!ToSouthsCall(number, 0) || Game.Bidding.OpeningPending || Game.Bidding.PartnerPassed[kNorth])
    ++number;
  const int32_t min = HandRules(Game).MinimumBid;
  const struct {
    int32_t High;
    int32_t Step;
  } cases[] = {{min, 1}, {min + 3, 1}, {min + 8, 1}, {min + 9, 1}, {min + 10, 5}, {min + 40, 5}};
  for (const auto& c : cases) {
    G.CurrentBid = c.High;
    const std::vector<int32_t> calls = CandidateCalls(Game, kSouth);
    SCOPED_TRACE(c.High);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), kPassCode);
    EXPECT_NE(std::find(calls.begin(), calls.end(), c.Step), calls.end());
    for (std::size_t i = 1; i < calls.size(); ++i) EXPECT_GT(calls[i], calls[i - 1]);
  }
}

TEST_F(ExpertBiddingTest, KeptToCardPlayTheExpertsBidAsTheRulesDo) {
  int differing = 0;
  for (int32_t number = 31; number <= 40; ++number) {
    for (int seat = 1; seat <= 4; ++seat) Game.ExpertSeat[seat] = false;
    CallAuction(number);
    const std::vector<TBidCall> rules = Game.Auction;
    const int rulesTrump = G.Trump;
    for (int seat = 1; seat <= 4; ++seat) Game.ExpertSeat[seat] = true;
    Game.ExpertCardsOnly = true;
    CallAuction(number);
    EXPECT_EQ(Game.Auction, rules);
    EXPECT_EQ(G.Trump, rulesTrump);
    Game.ExpertCardsOnly = false;
    CallAuction(number);
    differing += Game.Auction == rules && G.Trump == rulesTrump ? 0 : 1;
  }
  EXPECT_GT(differing, 0);  // in every decision the experts do not just copy the rules
}

bool SameEstimate(const TCallEstimate& a, const TCallEstimate& b) {
  if (a.Calls.size() != b.Calls.size() || a.Chosen != b.Chosen || a.Reason != b.Reason) return false;
  for (std::size_t i = 0; i < a.Calls.size(); ++i)
    if (a.Calls[i].Bid != b.Calls[i].Bid || a.Calls[i].Expected != b.Calls[i].Expected) return false;
  for (int s = 0; s < 4; ++s)
    if (a.Trumps[s].MakeChance != b.Trumps[s].MakeChance) return false;
  return true;
}

TEST_F(ExpertBiddingTest, TheEstimateDependsOnTheTableAloneAndLeavesTheGameAlone) {
  TCallEstimateSettings settings;
  settings.Samples = 12;
  for (int32_t number : {3, 7, 11}) {
    ASSERT_TRUE(ToSouthsCall(number, 0));
    const uint32_t seed = G.Seed;
    const auto hands = G.Hands;
    const std::vector<TBidCall> auction = Game.Auction;
    const TCallEstimate first = EstimateCall(Game, kSouth, settings);
    EXPECT_EQ(G.Seed, seed);
    EXPECT_EQ(Game.Auction, auction);
    for (int s = 1; s <= 4; ++s) EXPECT_TRUE(SameSlotWords(G.Hands[s], hands[s]));

    // Again, after the same table is reached afresh; and in two runs, the
    // first stopped before it began.
    ASSERT_TRUE(ToSouthsCall(number, 0));
    EXPECT_TRUE(SameEstimate(EstimateCall(Game, kSouth, settings), first));
    TCallEstimator estimator(Game, kSouth, settings);
    const std::atomic<bool> stop{true};
    estimator.Run(&stop);
    EXPECT_EQ(estimator.Snapshot().Deals, 0);
    EXPECT_EQ(estimator.Snapshot().Chosen, -1);
    estimator.Run();
    const TCallEstimate resumed = estimator.Snapshot();
    EXPECT_TRUE(resumed.Finished);
    EXPECT_TRUE(SameEstimate(resumed, first));

    ASSERT_NE(first.ChosenCall(), nullptr);
    EXPECT_EQ(first.Deals, 12);
    EXPECT_EQ(first.Calls.front().Bid, -1);  // a pass is always weighed
    EXPECT_FALSE(first.Reason.empty());
    for (const TTrumpOutlook& t : first.Trumps)
      for (std::size_t l = 0; l < t.MakeChance.size(); ++l) {
        EXPECT_GE(t.MakeChance[l], 0.0);
        EXPECT_LE(t.MakeChance[l], 1.0);
        if (l > 0) {
          EXPECT_LE(t.MakeChance[l], t.MakeChance[l - 1]);  // a higher contract is no easier
        }
      }
  }
}

// The seat's own later calls are weighed several ways beside the rules':
// over the same deals a call is worth at least what going on by the rules
// alone gives, a pass (after which the seat calls no more) exactly that, and
// the chance to make each contract is untouched.
TEST_F(ExpertBiddingTest, GoingOnSeveralWaysWeighsACallAtLeastAsTheRulesAlone) {
  TCallEstimateSettings rulesAlone;
  rulesAlone.Samples = 10;
  rulesAlone.Ceilings = 0;
  TCallEstimateSettings ways = rulesAlone;
  ways.Ceilings = 6;
  int better = 0;
  for (int32_t number = 1; number <= 24; ++number) {
    for (int southCalls : {0, 1}) {
      if (!ToSouthsCall(number, southCalls)) continue;
      const TCallEstimate plain = EstimateCall(Game, kSouth, rulesAlone);
      const TCallEstimate weighed = EstimateCall(Game, kSouth, ways);
      SCOPED_TRACE(number * 10 + southCalls);
      ASSERT_EQ(weighed.Calls.size(), plain.Calls.size());
      for (std::size_t c = 0; c < plain.Calls.size(); ++c) {
        EXPECT_EQ(weighed.Calls[c].Bid, plain.Calls[c].Bid);
        if (plain.Calls[c].Bid < 0)
          EXPECT_EQ(weighed.Calls[c].Expected, plain.Calls[c].Expected);
        else
          EXPECT_GE(weighed.Calls[c].Expected, plain.Calls[c].Expected);
        better += weighed.Calls[c].Expected > plain.Calls[c].Expected ? 1 : 0;
      }
      for (int s = 0; s < 4; ++s) EXPECT_EQ(weighed.Trumps[s].MakeChance, plain.Trumps[s].MakeChance);
    }
  }
  EXPECT_GT(better, 0);
}

}  // namespace
