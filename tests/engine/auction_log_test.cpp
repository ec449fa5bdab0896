// The table's auction log: every call of the hand in its seat's column and in
// order, the high bid while the auction runs, the contract and trump after.

#include "engine/auction_log.h"

#include <gtest/gtest.h>

#include "engine/auto_play.h"
#include "engine/bidding.h"
#include "engine/fake_view_fixture.h"
#include "engine/hand_cycle.h"
#include "engine/meld_phase.h"
#include "engine/scoring.h"
#include "engine/trick_play.h"

namespace {

using TRow = std::array<std::string, 4>;

class AuctionLogTest : public GameTest {
 protected:
  AuctionLogTest() {
    Config.ConfirmPass = false;
    Config.NameEast = "Erin";
    View.PickTrumpAnswerer = PickFirstOffered;
    View.ExchangeAnswerer = GiveFirstFour;
  }
  // Every call heard, in order.
  struct TCalls : TGameListener {
    std::vector<TBidCall> Heard;
    void OnGameEvent(const TGameEvent& e) override {
      if (e.Kind == TGameEventKind::HandDealt) Heard.clear();
      if (e.Kind == TGameEventKind::CallMade) Heard.push_back({e.Seat, e.Amount});
    }
  } Calls;

  // The log's calls read row by row, with the seat of each column.
  std::vector<TBidCall> Read(const TAuctionLog& log) const {
    std::vector<TBidCall> read;
    for (const TRow& row : log.Rows)
      for (int seat = 1; seat <= 4; ++seat) {
        const std::string& text = row[static_cast<std::size_t>(seat - 1)];
        if (text.empty()) continue;
        const int32_t shown = text == "Pass" ? -1 : std::stoi(text);
        read.push_back({seat, shown < 0 ? -1 : (Config.BidByTens ? shown / 10 : shown)});
      }
    return read;
  }
};

TEST_F(AuctionLogTest, CallsStandInTheirSeatsColumnsRoundByRound) {
  G.Phase = TPhase::Bidding;
  G.PassCount = 1;
  Game.Auction = {{kEast, 51}, {kSouth, -1}, {kWest, 52}, {kNorth, -1}, {kEast, 55}};
  const TAuctionLog log = AuctionLogFor(Game);
  EXPECT_EQ(log.Seats, (TRow{"West", "North", "Erin", "South"}));
  ASSERT_EQ(log.Rows.size(), 2u);
  EXPECT_EQ(log.Rows[0], (TRow{"", "", "51", "Pass"}));
  EXPECT_EQ(log.Rows[1], (TRow{"52", "Pass", "55", ""}));
  EXPECT_FALSE(log.Over);
  EXPECT_EQ(log.Bid, "High bid: 55, Erin");
  EXPECT_EQ(log.Trump, "");
  Game.Auction = {{kEast, -1}};
  EXPECT_EQ(AuctionLogFor(Game).Bid, "No bid yet");
  Config.BidByTens = true;
  Game.Auction = {{kEast, 51}};
  EXPECT_EQ(AuctionLogFor(Game).Rows[0][2], "510");
  EXPECT_EQ(AuctionLogFor(Game).Bid, "High bid: 510, Erin");
}

// Through whole games: during the auction the log holds exactly the calls
// made so far, and it stays readable to the end of the hand with the
// contract and trump; a new deal starts it empty.
TEST_F(AuctionLogTest, ReadableFromTheFirstCallToTheScoreOfTheHand) {
  Game.Listeners.push_back(&Calls);
  Config.ShowBeginBid = true;
  for (bool byTens : {false, true}) {
    Config.BidByTens = byTens;
    G.RequestedGameNumber = byTens ? 77 : 76;
    NewGame(Game);
    for (int step = 0; step < 3000 && G.GameInProgress(); ++step) {
      const TAuctionLog log = AuctionLogFor(Game);
      TTableModel& t = Game.Table;
      if (t.Visible(TControl::BBeginBid)) {
        EXPECT_TRUE(log.Rows.empty());
        BeginBidding(Game);
        continue;
      }
      EXPECT_EQ(Read(log), Calls.Heard);
      int32_t high = -1;
      int highSeat = 0;
      for (const TBidCall& c : Calls.Heard)
        if (c.Bid >= 0) high = c.Bid, highSeat = c.Seat;
      const std::string shown = std::to_string(byTens ? G.CurrentBid * 10 : G.CurrentBid);
      if (t.Visible(TControl::GBDoBid)) {
        EXPECT_FALSE(log.Over);
        EXPECT_EQ(log.Bid,
                  high < 0 ? "No bid yet" : "High bid: " + shown + ", " + SeatNameOf(Game, highSeat));
        TypeBid(Game, std::nullopt);
        BidOK(Game);
        continue;
      }
      EXPECT_TRUE(log.Over);
      EXPECT_EQ(log.Bid, "Contract: " + shown + ", " + SeatNameOf(Game, G.Bidder));
      if (t.Visible(TControl::BPickTrump)) {
        EXPECT_EQ(log.Trump, "Trump: to be named");
        PickTrump(Game);
        continue;
      }
      EXPECT_EQ(log.Trump, G.Trump == kNoSuit ? "Trump: none" : "Trump: " + SuitName(G.Trump));
      if (t.Visible(TControl::BPlay)) {
        StartPlay(Game);
      } else if (G.SouthToPlay()) {
        PlayNext(Game);
      } else if (t.Visible(TControl::PNextTrick)) {
        NextTrick(Game);
      } else if (t.Visible(TControl::BScore)) {
        ScoreHand(Game);
      } else {
        FAIL() << "the table waits for nothing in phase " << PhaseName(G.Phase);
      }
    }
    EXPECT_TRUE(AuctionLogFor(Game).Rows.empty()) << "no game, no hand, no auction";
  }
}

}  // namespace
