/*
 * Checks scoring from the inside out: first the arithmetic of one hand, then the rule that decides
 * whether a game is over, then the whole step on a live game. ScoreTally and GameResult are called
 * directly with a tally or plain scores and a config, so their tables need no table or view. The
 * ScoreHandTest cases start from a finished hand written into the state and follow its points into
 * the running scores, the score box, the labels, the next deal and the record of games played.
 */
#include "engine/scoring.h"

#include <gtest/gtest.h>

#include "engine/fake_view_fixture.h"
#include "engine/hand_scoring.h"

namespace {

// Each side's counters and meld go to different partners: North and East hold the counters, South
// and West the meld. A side's total therefore comes out right only if both partners are added,
// whichever of them is the bidder.
THandTally Tally(int bidder, int32_t contract, int32_t ctrNS, int32_t ctrEW, int32_t meldNS, int32_t meldEW,
                 bool lostBeforePlay = false) {
  THandTally t;
  t.Bidder = bidder;
  t.Contract = contract;
  t.Counters[kNorth] = ctrNS;
  t.Counters[kEast] = ctrEW;
  t.Meld[kSouth] = meldNS;
  t.Meld[kWest] = meldEW;
  t.BidLost = lostBeforePlay;
  t.MeldMinimum = 20;
  return t;
}

TEST(ScoreTally, TableOfHands) {
  struct Case {
    const char* name;
    THandTally tally;
    bool byTens;
    // What the score box shows and what the side gains are separate. Defenders with 18 counters
    // still show 18 and 30 but gain 0, and defenders with 10 meld show 10 but gain only their 25
    // counters. A set side shows minus the contract and no meld: 20 meld and 32 counters make 52,
    // short of 60, so it gains -60.
    int32_t ctrNS, ctrEW, meldNS, meldEW, gainNS, gainEW;
    bool set;
  } cases[] = {
      {"bid 50 made exactly with 30 meld and 20 counters", Tally(kSouth, 50, 20, 30, 30, 0), false, 20, 30,
       30, 0, 50, 30, false},
      {"19 counters: set, minus the contract", Tally(kSouth, 50, 19, 31, 30, 0), false, -50, 31, 0, 0, -50,
       31, true},
      {"meld and counters short of the contract", Tally(kNorth, 60, 32, 18, 20, 30), false, -60, 18, 0, 30,
       -60, 30, true},
      {"defenders with 18 counters get nothing when the bid is made", Tally(kNorth, 50, 32, 18, 30, 30),
       false, 32, 18, 30, 30, 62, 0, false},
      {"bidders' meld below the minimum: set", Tally(kEast, 50, 10, 40, 0, 19), false, 10, -50, 0, 0, 0, -50,
       true},
      {"defenders' counters count without meld below the minimum", Tally(kEast, 30, 25, 25, 10, 40), false,
       25, 25, 10, 40, 25, 65, false},
      {"lost in the meld phase: bidders lose, defenders keep their meld",
       Tally(kWest, 50, 0, 0, 24, 35, true), false, 0, -50, 24, 0, 24, -50, true},
      {"lost in the meld phase, defenders' meld below the minimum", Tally(kWest, 50, 0, 0, 12, 35, true),
       false, 0, -50, 12, 0, 0, -50, true},
      {"every counter and 20 meld: the hand is worth the winning score", Tally(kSouth, 50, 50, 0, 20, 40),
       false, 50, 0, 20, 40, 500, 0, false},
      {"by tens: counters ten times larger", Tally(kSouth, 50, 25, 25, 300, 0), true, 250, 250, 300, 0, 550,
       250, false},
      {"by tens: set", Tally(kSouth, 60, 25, 25, 300, 0), true, -600, 250, 0, 0, -600, 250, true},
  };
  for (const Case& c : cases) {
    TConfigRec config;
    config.ScoreToWin = 500;
    config.BidByTens = c.byTens;
    if (c.byTens) {
      // By tens, counters and contract are multiplied by ten while meld is entered at full size,
      // so the limits grow too. With 25 counters and 300 meld the bidders have 550: enough for a
      // contract of 50, which counts as 500, but not for 60, which counts as 600.
      config.CountersToSave = config.CountersForMeld = 200;
      config.LastTrickPoints = 20;
    }
    const THandScore s = ScoreTally(c.tally, config);
    EXPECT_EQ(s.CtrNS, c.ctrNS) << c.name;
    EXPECT_EQ(s.CtrEW, c.ctrEW) << c.name;
    EXPECT_EQ(s.MeldNS, c.meldNS) << c.name;
    EXPECT_EQ(s.MeldEW, c.meldEW) << c.name;
    EXPECT_EQ(s.GainNS, c.gainNS) << c.name;
    EXPECT_EQ(s.GainEW, c.gainEW) << c.name;
    EXPECT_EQ(s.BidLost, c.set) << c.name;
  }
}

TEST(ScoreTally, TakeAllLiftNeverLowersAHand) {
  TConfigRec config;
  config.ScoreToWin = 50;
  // 50 counters and 20 meld are worth more than the winning score: no lift.
  const THandScore s = ScoreTally(Tally(kSouth, 50, 50, 0, 20, 0), config);
  // The lift for taking every counter would give 50 here, 20 less than the hand earned.
  EXPECT_EQ(s.GainNS, 70);
}

TEST(GameResult, RequirementToWin) {
  // Reaching 500 exactly wins under Greater, and 499 does not. Under BidderIfBoth, 530-510 with
  // East bidding goes to East-West, but at 530-500 North-South still win. Under OnlyBidder a side
  // that reaches 500 without having bid has to play on. With both flags a bidding side that trails
  // does not win either: 530-510 with East bidding continues.
  enum Rule { Greater, BidderIfBoth, OnlyBidder, BothFlags };
  struct Case {
    Rule rule;
    int32_t ns, ew;
    int bidder;
    THandResult expected;
  } cases[] = {
      {Greater, 520, 520, kSouth, THandResult::Tie},
      {Greater, 510, 400, kEast, THandResult::NorthSouthWon},
      {Greater, 400, 500, kSouth, THandResult::EastWestWon},
      {Greater, 499, 300, kSouth, THandResult::Continue},
      {Greater, 530, 510, kEast, THandResult::NorthSouthWon},
      {BidderIfBoth, 530, 510, kEast, THandResult::EastWestWon},
      {BidderIfBoth, 530, 500, kEast, THandResult::NorthSouthWon},
      {BidderIfBoth, 510, 530, kSouth, THandResult::NorthSouthWon},
      {BidderIfBoth, 520, 520, kWest, THandResult::EastWestWon},
      {BidderIfBoth, 480, 520, kSouth, THandResult::EastWestWon},
      {OnlyBidder, 480, 520, kNorth, THandResult::Continue},
      {OnlyBidder, 480, 520, kWest, THandResult::EastWestWon},
      {OnlyBidder, 520, 520, kNorth, THandResult::NorthSouthWon},
      {OnlyBidder, 600, 520, kSouth, THandResult::NorthSouthWon},
      {BothFlags, 530, 510, kEast, THandResult::Continue},
      {BothFlags, 530, 510, kNorth, THandResult::NorthSouthWon},
  };
  for (const Case& c : cases) {
    TConfigRec config;
    config.ScoreToWin = 500;
    config.BidderWinsIfBoth = c.rule == BidderIfBoth || c.rule == BothFlags;
    config.OnlyBidderWins = c.rule == OnlyBidder || c.rule == BothFlags;
    EXPECT_EQ(GameResult(c.ns, c.ew, c.bidder, config), c.expected)
        << c.rule << " " << c.ns << "-" << c.ew << " bidder " << c.bidder;
  }
}

class ScoreHandTest : public GameTest {
 protected:
  ScoreHandTest() {
    Config.ScoreToWin = 500;
    Config.ShowBeginBid = true;
    // ScoreHand acts only in HandOver. The hand below is worth 30 + 40 = 70 to North-South, who
    // make their 50, and 20 + 25 = 45 to East-West; the tests build on these gains.
    G.Phase = TPhase::HandOver;
    G.GameNumber = 77;
    G.HandsDealt = 3;
    G.Dealer = kEast;
    G.Eldest = kSouth;
    G.WorkingMeldTable.MeldMinimum = 20;
    G.Bidder = kSouth;
    G.Contract = 50;
    G.Counters[kNorth] = 30;
    G.Counters[kWest] = 20;
    G.Meld[kSouth] = 40;
    G.Meld[kEast] = 25;
    Game.Table.Show(TControl::BScore);
  }
};

TEST_F(ScoreHandTest, AHandThatDoesNotEndTheGameDealsTheNext) {
  G.ScoreNS = 100;
  G.ScoreEW = 90;
  EXPECT_EQ(ScoreHand(Game), THandResult::Continue);
  // 100 + 70 and 90 + 45. The box below lists the old scores, meld, counters and new totals,
  // North-South first in each pair.
  EXPECT_EQ(G.ScoreNS, 170);
  EXPECT_EQ(G.ScoreEW, 135);
  ASSERT_EQ(View.ScoreBoxes.size(), 1u);
  const TScoreBoxIn& box = View.ScoreBoxes[0];
  EXPECT_EQ(box,
            (TScoreBoxIn{"100", "90", "40", "25", "30", "20", "170", "135", "", "Press OK for next hand"}));
  EXPECT_EQ(Game.Table.Text(TControl::LShowScoreNS), "170");
  EXPECT_EQ(Game.Table.Text(TControl::LShowScoreEW), "135");
  EXPECT_FALSE(Game.Table.Visible(TControl::BScore));
  // The deal has passed from East to South, and the labels checked next belong to the new hand,
  // not the scored one.
  EXPECT_EQ(G.Dealer, kSouth);
  EXPECT_EQ(G.Eldest, kWest);
  EXPECT_EQ(G.HandsDealt, 4);
  EXPECT_EQ(Game.Table.Text(TControl::LDealer), "Dealer: " + SeatNameOf(Game, kSouth));
  EXPECT_EQ(Game.Table.Text(TControl::LShowBidder), "(none)");
  EXPECT_EQ(Game.Table.Text(TControl::LShowCountersNeeded), "(0)");
  EXPECT_EQ(Game.Table.Text(TControl::LShowCountersNS), "0");
  EXPECT_TRUE(Game.Table.Visible(TControl::BBeginBid));
  EXPECT_TRUE(G.GameInProgress());
  // Nothing is stored or counted as a game played until a game ends.
  EXPECT_EQ(Store.Writes, 0);
  EXPECT_EQ(Config.GamesPlayed, 0);
}

TEST_F(ScoreHandTest, ASetShowsMinusTheContract) {
  // 40 meld and 5 counters make 45, short of the contract of 50, so North-South lose 50 and their
  // meld. East-West keep 45 + 25 = 70.
  G.Counters[kNorth] = 5;
  G.Counters[kWest] = 45;
  EXPECT_EQ(ScoreHand(Game), THandResult::Continue);
  const TScoreBoxIn& box = View.ScoreBoxes.at(0);
  EXPECT_EQ(box.CtrsNS, "-50");
  EXPECT_EQ(box.MeldNS, "0");
  EXPECT_EQ(box.CtrsEW, "45");
  EXPECT_EQ(box.SetMessage, "Bidder was set on this hand.");
  EXPECT_EQ(G.ScoreNS, -50);
  EXPECT_EQ(G.ScoreEW, 70);
  EXPECT_TRUE(G.BidLost);
}

TEST_F(ScoreHandTest, TheEndOfAGameGoesIntoTheRecord) {
  // The winner's final score includes the 50 of PointsForSave: 450 + 70 + 50 = 570, and 480 + 45 +
  // 50 = 575. The loser gets only the hand's points, and in a tie neither side gets the bonus: 455
  // + 70 = 525 against 525 + 0.
  struct Case {
    int32_t ns, ew;
    THandResult result;
    const char* message;
    int32_t finalNS, finalEW;
    int won, lost, tied, currentWins, currentLosses;
  } cases[] = {
      {450, 100, THandResult::NorthSouthWon, "Congratulatons!  You won!", 570, 145, 1, 0, 0, 1, 0},
      {100, 480, THandResult::EastWestWon, "Sorry, East-West won.", 170, 575, 0, 1, 0, 0, 1},
      {455, 525, THandResult::Tie, "Hmmm, you tied!", 525, 525, 0, 0, 1, 0, 0},
  };
  for (const Case& c : cases) {
    ResetConfig(Config);
    Config.ScoreToWin = 500;
    Config.PointsForSave = 50;
    Config.CumulNS = 1000;
    Config.CumulEW = 2000;
    // These two counts live in the game state, so resetting the config does not clear them between
    // cases.
    G.CurrentWins = G.CurrentLosses = 0;
    // The previous case ended its game, so the phase has to be put back before ScoreHand will act
    // again. Meld and contract stay as the fixture set them, because no new hand was dealt.
    G.Phase = TPhase::HandOver;
    G.ScoreNS = c.ns;
    G.ScoreEW = c.ew;
    View.ClearRecord();
    Store.Writes = 0;
    // For the tie East-West take no counters and score nothing.
    G.Counters[kWest] = c.result == THandResult::Tie ? 0 : 20;
    EXPECT_EQ(ScoreHand(Game), c.result) << c.message;
    EXPECT_FALSE(G.GameInProgress());
    EXPECT_EQ(G.ScoreNS, c.finalNS) << c.message;
    EXPECT_EQ(G.ScoreEW, c.finalEW) << c.message;
    EXPECT_EQ(Config.GamesPlayed, 1);
    EXPECT_EQ(Config.GamesWon, c.won);
    EXPECT_EQ(Config.GamesLost, c.lost);
    EXPECT_EQ(Config.GamesTied, c.tied);
    // The running totals take the final scores with the bonus in them, so the first case gives
    // 1000 + 570 = 1570.
    EXPECT_EQ(Config.CumulNS, 1000 + c.finalNS);
    EXPECT_EQ(Config.CumulEW, 2000 + c.finalEW);
    EXPECT_EQ(G.CurrentWins, c.currentWins);
    EXPECT_EQ(G.CurrentLosses, c.currentLosses);
    EXPECT_EQ(Store.Writes, 1);
    ASSERT_EQ(View.ScoreBoxes.size(), 1u);
    EXPECT_EQ(View.ScoreBoxes[0].Message, c.message);
    EXPECT_EQ(View.ScoreBoxes[0].TotNS, std::to_string(c.finalNS));
    EXPECT_EQ(View.ScoreBoxes[0].TotEW, std::to_string(c.finalEW));
    EXPECT_EQ(Game.Table[TControl::MHWest].Rank, 0) << "backs on the table";
    EXPECT_FALSE(Game.Table.Visible(TControl::LYourHand));
    EXPECT_EQ(G.HandsDealt, 3) << "no next hand";
  }
}

}  // namespace
