/*
 * Plays the meld phase on hands spelled out card by card and checks the meld totals, the counters
 * needed, the reason a bid is lost and what the table shows. Changes to Config come first, then
 * Table deals the four hands, Contract sets the bid as if the auction were over, and ShowMeld runs
 * on that. Results are read from the game state G, from the controls in Game.Table and from the
 * dialogs that View records.
 */
#include "engine/meld_phase.h"

#include <gtest/gtest.h>

#include "engine/fake_view_fixture.h"
#include "players/meld_count.h"

namespace {

// No meld, no marriage, no aces around.
constexpr const char* kNothing = "JS JS JS JS JH JH JH JH JC JC JC JC TS TS TH TH TC TC TD TD";
// With spades trump: a run (15) and a pinochle (4), 19 in all, with the
// marriage of the run; no aces around.
constexpr const char* kRunAndPinochle = "AS TS KS QS JS JD TH TH TH TC TC TC TD TD TD JC JC AH AH AC";
// Aces around (10) and nothing else, no marriage.
constexpr const char* kAcesAround = "AS AH AC AD JS JS JS JH JH JH JC JC JC TS TS TH TH TC TC TD";

class MeldPhaseTest : public GameTest {
 protected:
  // Tests that alter Config.MeldTable do so before this call, because the meld values are loaded
  // into G here.
  void Table(const std::string& west, const std::string& north, const std::string& east,
             const std::string& south) {
    FillNamedCards(G);
    LoadMeldTable(G, Config.MeldTable);
    SetHand(G, kWest, west);
    SetHand(G, kNorth, north);
    SetHand(G, kEast, east);
    SetHand(G, kSouth, south);
    // Keeps ShowMeld from running on into scoring when the bid is lost, so the state it leaves can
    // still be examined.
    Game.StopBeforeScoring = true;
  }
  // The bid is in the units of the bidding style: 50 stands for 500 when Config.BidByTens is set.
  // Trump may also be kNoSuit.
  void Contract(int bidder, int32_t bid, int trump) {
    G.Bidder = static_cast<TSeat>(bidder);
    G.CurrentBid = bid;
    G.Trump = trump;
  }
  // Gives the latest lost-bid reason, or "" when no such dialog was recorded, which is how the
  // case tables write an accepted bid.
  std::string Reason() const { return View.BidLosts.empty() ? "" : View.BidLosts.back().Reason; }
  std::string Text(TControl c) const { return Game.Table.Text(c); }
};

TEST_F(MeldPhaseTest, SideBelowTheMinimumShowsZeroAndKeepsOnlyItsAcesMarked) {
  Table(kNothing, kNothing, kNothing, kRunAndPinochle);
  Contract(kSouth, 50, kSpades);
  ShowMeld(Game);
  // The state keeps the real 19 although the summary shows 0, one point short of the 20 required.
  EXPECT_EQ(G.Meld[kSouth], 19);
  EXPECT_EQ(Text(TControl::LMeldNS), "0");
  // The run and pinochle lose their marks except for the Ace of Spades. The Aces of Hearts and
  // Clubs were in no meld, so they stay unmarked too.
  for (const TCard& c : G.Hands[kSouth]) EXPECT_EQ(c.InMeld, CardCode(c) == "AS") << CardCode(c);
  EXPECT_TRUE(G.BidLost);
  EXPECT_EQ(Reason(), "Not enough meld (20 required)");
  EXPECT_EQ(View.BidLosts.at(0).Bidder, "North - South");
  EXPECT_FALSE(Game.Table.Visible(TControl::GBMeld));  // hidden after the dialog
  EXPECT_FALSE(Game.Table.Visible(TControl::BPlay));
}

TEST_F(MeldPhaseTest, AcesAroundWorthNothingStillMarkTheSummary) {
  // North's one set of aces now adds no points, so the star in "0*" can only come from holding the
  // set, not from its value.
  Config.MeldTable.AcesAround[1] = 0;
  Table(kNothing, kAcesAround, kNothing, kNothing);
  Contract(kWest, 50, kSpades);
  ShowMeld(Game);
  EXPECT_EQ(Text(TControl::LMeldNS), "0*");
  EXPECT_EQ(Text(TControl::LMeldEW), "0");
}

TEST_F(MeldPhaseTest, MeldAtTheMinimumCountsAndGetsTheBase) {
  // Equal to South's 19, so this pins the limit as inclusive. The base is then added, 19 + 5 = 24,
  // which leaves 50 - 24 = 26 counters to take.
  Config.MeldTable.MeldMinimum = 19;
  Config.MeldTable.MeldBase = 5;
  Config.MarrToWinBid = false;
  Table(kNothing, kNothing, kNothing, kRunAndPinochle);
  Contract(kSouth, 50, kSpades);
  ShowMeld(Game);
  EXPECT_FALSE(G.BidLost) << Reason();
  EXPECT_EQ(G.Meld[kSouth], 24);
  EXPECT_EQ(Text(TControl::LMeldNS), "24");
  // East-West below the minimum: shown as 0 and counted as 0 from here on.
  EXPECT_EQ(G.Meld[kWest], 0);
  EXPECT_EQ(G.CountersNeeded, 26);
  EXPECT_EQ(Text(TControl::LShowCountersNeeded), "26");
  EXPECT_EQ(G.Contract, 50);
}

// One bid by South, who always holds 19 meld. The needed figure is checked for lost bids as well
// as accepted ones.
struct TCountersCase {
  int32_t bid;
  bool byTens;
  int32_t minimum;
  int32_t needed;
  const char* reason;
};

TEST_F(MeldPhaseTest, CountersNeededAndTheBidTooHigh) {
  const TCountersCase cases[] = {
      {30, false, 0, 20, ""},  // 11 needed is raised to "Counters Required for Bidders"
      {50, false, 0, 31, ""},  // 50 - 19
      {69, false, 0, 50, ""},  // exactly the 48 counters and the last trick
      {70, false, 0, 51, "Bid too high (too many counters needed)"},
      {50, true, 0, 481, ""},  // 500 - 19 in display units
      {51, true, 0, 491, "Bid too high (too many counters needed)"},
      {70, false, 20, 51, "Not enough meld (20 required)"},  // the first reason stands
  };
  for (const auto& c : cases) {
    Config.BidByTens = c.byTens;
    Config.MeldTable.MeldMinimum = c.minimum;
    // Without this, a case expecting no reason would read the dialog left by the case before it.
    View.ClearRecord();
    Table(kNothing, kNothing, kNothing, kRunAndPinochle);
    Contract(kSouth, c.bid, kSpades);
    ShowMeld(Game);
    // In the last case the meld is under the minimum and the bid is lost, yet the full 19 is still
    // subtracted: 70 - 19 = 51, not 70.
    EXPECT_EQ(G.CountersNeeded, c.needed) << c.bid;
    EXPECT_EQ(Reason(), c.reason) << c.bid;
    EXPECT_EQ(G.BidLost, *c.reason != '\0') << c.bid;
  }
}

TEST_F(MeldPhaseTest, MarriageRules) {
  struct {
    bool forAny, toWin;
    const char* bidderHand;
    int trump;
    const char* reason;
  } cases[] = {
      // No marriage at all: this reason even though the meld is short too.
      {false, true, kNothing, kNoSuit, "No marriage.  Cannot choose trumps."},
      {true, false, kNothing, kHearts, "No marriage.  Cannot choose trumps."},
      // A marriage, but not in trumps.
      {false, true, kRunAndPinochle, kHearts, "No marriage in trumps."},
      // Both rules off: no marriage needed.
      {false, false, kNothing, kHearts, ""},
  };
  for (const auto& c : cases) {
    Config.MarrForAnyBid = c.forAny;
    Config.MarrToWinBid = c.toWin;
    // The accepted case needs a minimum of 0, since West's empty meld would otherwise lose the bid
    // for a different reason. Its 50 counters needed are just within the limit.
    Config.MeldTable.MeldMinimum = c.reason[0] == '\0' ? 0 : 20;
    View.ClearRecord();
    Table(c.bidderHand, kNothing, kNothing, kNothing);
    Contract(kWest, 50, c.trump);
    ShowMeld(Game);
    EXPECT_EQ(Reason(), c.reason) << c.forAny << c.toWin << c.bidderHand;
    EXPECT_EQ(G.BidLost, c.reason[0] != '\0');
    if (c.reason[0] != '\0') {
      EXPECT_EQ(View.BidLosts.back().Bidder, "East - West");
    }
  }
}

TEST_F(MeldPhaseTest, WonMeldShowsTheMeldButtonsAndSouthsMeld) {
  Config.MeldTable.MeldMinimum = 0;
  Table(kNothing, kNothing, kNothing, kRunAndPinochle);
  Contract(kSouth, 50, kSpades);
  // Puts the trick cards up beforehand, so that finding them hidden later proves ShowMeld took
  // them down.
  for (int seat = 1; seat <= 4; ++seat) Game.Table.Show(TrickCard(seat));
  ShowMeld(Game);
  ASSERT_FALSE(G.BidLost) << Reason();
  for (int seat = 1; seat <= 4; ++seat) {
    EXPECT_TRUE(Game.Table.Visible(MeldButton(seat)));
    EXPECT_FALSE(Game.Table.Visible(TrickCard(seat)));
    EXPECT_FALSE(Game.Table.Visible(BidLabel(seat)));
  }
  EXPECT_TRUE(Game.Table.Visible(TControl::BPlay));
  EXPECT_TRUE(Game.Table.Visible(TControl::GBMeld));
  EXPECT_FALSE(Game.Table.Visible(TControl::LDealer));
  EXPECT_TRUE(G.MeldView());
  EXPECT_EQ(Text(TControl::LWhoseMeld), "Meld for South (19 points)");
  // The six melded cards packed from the left, backs after them.
  const char* melded[] = {"AS", "TS", "KS", "QS", "JS", "JD"};
  // Six cards make 19 points because the Queen of Spades serves both the run and the pinochle.
  for (int i = 1; i <= 6; ++i) {
    const TControlState& pos = Game.Table[HandCard(i)];
    EXPECT_EQ(CardCode(MakeCard(pos.Suit, pos.Rank)), melded[i - 1]);
  }
  for (int i = 7; i <= 20; ++i) EXPECT_EQ(Game.Table[HandCard(i)].Rank, 0);
  for (int i = 1; i <= 20; ++i) EXPECT_TRUE(Game.Table.Visible(HandCard(i)));
}

TEST_F(MeldPhaseTest, SeatMeldRightToLeftPacksFromTheRight) {
  Config.MeldTable.MeldMinimum = 0;
  Config.ReverseOrder = true;
  Config.NameWest = "Wendy";
  Table(kRunAndPinochle, kNothing, kNothing, kNothing);
  Contract(kWest, 50, kSpades);
  ShowMeld(Game);
  ShowSeatMeld(Game, kWest);
  EXPECT_EQ(G.MeldViewSeat, kWest);
  EXPECT_EQ(Text(TControl::LWhoseMeld), "Meld for Wendy (19 points)");
  // Right to left, the nth melded card sits at position 21 - n: the first at 20, the sixth at 15,
  // and the backs begin at 14.
  EXPECT_EQ(CardCode(MakeCard(Game.Table[HandCard(20)].Suit, Game.Table[HandCard(20)].Rank)), "AS");
  EXPECT_EQ(CardCode(MakeCard(Game.Table[HandCard(15)].Suit, Game.Table[HandCard(15)].Rank)), "JD");
  EXPECT_EQ(Game.Table[HandCard(14)].Rank, 0);
}

TEST_F(MeldPhaseTest, HandShowsSlotsAndHidesPlayedCards) {
  Config.ReverseOrder = true;
  Table(kNothing, kNothing, kNothing, kRunAndPinochle);
  // The played Ace leaves a gap and the others do not close up: the Ten in slot 2 stays at
  // position 21 - 2 = 19.
  G.Hands[kSouth][1].Played = true;
  ShowHand(Game);
  EXPECT_TRUE(Game.Table.Visible(TControl::LYourHand));
  EXPECT_FALSE(Game.Table.Visible(HandCard(20)));  // slot 1, right to left
  EXPECT_TRUE(Game.Table.Visible(HandCard(1)));
  EXPECT_EQ(CardCode(MakeCard(Game.Table[HandCard(19)].Suit, Game.Table[HandCard(19)].Rank)), "TS");
}

TEST_F(MeldPhaseTest, LostBidIsScoredAtOnce) {
  Table(kNothing, kNothing, kNothing, kRunAndPinochle);
  Contract(kSouth, 50, kSpades);
  G.Phase = TPhase::Bidding;
  // Must follow Table, which sets this flag to true.
  Game.StopBeforeScoring = false;
  ShowMeld(Game);
  const auto calls = View.DialogCalls();
  // Only the first two dialogs are pinned; more may follow once the hand has been scored.
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[0], "BidLost");
  EXPECT_EQ(calls[1], "ScoreBox");
}

}  // namespace
