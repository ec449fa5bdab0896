#include <gtest/gtest.h>

#include "engine/game.h"
#include "engine/table_model.h"
#include "tests/engine/fake_view_fixture.h"

namespace {

TEST(TableModelTest, StartsAsTheWindowIsCreated) {
  const TTableModel t;
  using enum TControl;
  for (int i = 0; i < kControlCount; ++i) {
    const TControl c = static_cast<TControl>(i);
    const bool shownAtStart = c == GBBid || c == GBScore || c == Caption || c == LShowBidder || c == LShowTrump ||
                              c == LShowBidAmount || c == LShowCountersNeeded || c == LShowScoreNS ||
                              c == LShowScoreEW || c == LShowCountersNS || c == LShowCountersEW || c == LBid ||
                              c == LMeldNS || c == LMeldEW || c == LKbdRank || c == LKbdSuit;
    EXPECT_EQ(t.Visible(c), shownAtStart) << ControlName(c);
  }
  EXPECT_EQ(t.Text(LWestBid), "Pass");
  EXPECT_EQ(t.Text(LEastLead), "*Leads*");
  EXPECT_EQ(t.Text(LSouthWin), "*Wins*");
  EXPECT_EQ(t.Text(BBeginBid), "Begin Bidding ...");
  EXPECT_EQ(t.Text(BPickTrump), "Continue ...");
  EXPECT_EQ(t.Text(BPlay), "&Play ...");
  EXPECT_EQ(t.Text(PNextTrick), "Click anywhere for next trick");
  EXPECT_EQ(t.Text(LShowBidder), "(none)");
  EXPECT_EQ(t.Text(LShowCountersNeeded), "(0)");
  EXPECT_EQ(t.Text(Caption), "Velmoran 4.0");
  EXPECT_EQ(t[MhCardDeck20].Rank, 0);
}

TEST(TableModelTest, SeatControlsFollowSeatNumbers) {
  EXPECT_EQ(BidLabel(kWest), TControl::LWestBid);
  EXPECT_EQ(BidLabel(kSouth), TControl::LSouthBid);
  EXPECT_EQ(WinLabel(kEast), TControl::LEastWin);
  EXPECT_EQ(TrickCard(kNorth), TControl::MHNorth);
  EXPECT_EQ(MeldButton(kWest), TControl::BMeldWest);
  EXPECT_EQ(HandCard(20), TControl::MhCardDeck20);
  EXPECT_STREQ(ControlName(TControl::gbKbdPlay), "gbKbdPlay");
}

}  // namespace
