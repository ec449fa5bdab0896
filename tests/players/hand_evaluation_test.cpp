// Hand evaluation: suit weights, the better of two trumps, the preferred trump,
// the play estimate with its score factor, and the pair strength of the deal.

#include "players/hand_evaluation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "players/hand_codes_fixture.h"
#include "players/meld_count.h"
#include "rules/game_rules.h"

namespace {

using testhands::FreshGame;
using testhands::HandOf;
using testhands::Marked;

// The weights are Ace 12, Ten 6, King 4, Queen and Jack 1 each, so the five spades come to 24, and
// a suit without cards, or no suit, gives 0.
TEST(SuitStrengthTest, WeighsEveryCardOfTheSuitPlayedOrNot) {
  TGameState g = FreshGame();
  g.Hands[kSouth] = HandOf("AS TS KS QS JS AH JD JD");
  EXPECT_EQ(SuitStrength(g, kSouth, kSpades), 12 + 6 + 4 + 1 + 1);
  EXPECT_EQ(SuitStrength(g, kSouth, kHearts), 12);
  EXPECT_EQ(SuitStrength(g, kSouth, kDiamonds), 2);
  EXPECT_EQ(SuitStrength(g, kSouth, kClubs), 0);
  EXPECT_EQ(SuitStrength(g, kSouth, kNoSuit), 0);
  // Slot 1 holds the AS, since HandOf fills slots in the order of the codes. Were played cards
  // skipped, the result would drop from 24 to 12.
  g.Hands[kSouth][1].Played = true;
  EXPECT_EQ(SuitStrength(g, kSouth, kSpades), 24);
}

// A lead of three cards settles it. A lead of two does too, unless the shorter suit has a run the
// longer one lacks. With a lead of one, the shorter suit wins only if it is more than 12 stronger:
// 24 against 12 stays with the longer hearts, 27 against 12 goes to spades. At equal length a run
// comes first (24 with it beats 40 without), then strength.
TEST(BetterTrumpTest, ComparesLengthRunsAndStrength) {
  struct Case {
    const char* what;
    const char* cards;  // spades are suit a, hearts suit b
    int expected;
  } cases[] = {
      {"two shorter without a run", "AS AS TS TS KS QH QH JH JH JH JH QH", kHearts},
      {"two shorter with a run the other lacks", "AS TS KS QS JS QH QH JH JH JH JH QH", kSpades},
      {"three shorter: length decides before runs", "AS TS KS QS JS QH QH JH JH JH JH QH TH", kHearts},
      {"one shorter, more than an Ace stronger", "AS AS TS TS KS KS QH QH QH JH JH JH JH", kSpades},
      {"one shorter, exactly an Ace stronger", "TS TS TS KS QS JS TH QH QH JH JH JH JH", kHearts},
      {"one shorter, an Ace and more stronger", "TS TS TS KS KS JS TH QH QH JH JH JH JH", kSpades},
      {"equal length, a stronger", "AS JS JS TH TH QH", kSpades},
      {"equal length and strength keep b", "TS QS QS TH QH QH", kHearts},
      {"equal length, b has the run", "AS AS TS TS KS AH TH KH QH JH", kHearts},
      {"one longer and stronger", "AS QS JS TH QH", kSpades},
      {"one longer but weaker", "QS JS JS AH TH", kHearts},
      {"two longer though weaker", "QS JS JS JS AH TH", kSpades},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TGameState g = FreshGame();
    g.Hands[kEast] = HandOf(c.cards);
    // The order of the arguments matters: on a full tie, as with 8 against 8, the second suit is
    // returned.
    EXPECT_EQ(BetterTrump(g, kEast, kSpades, kHearts), c.expected);
  }
}

TEST(BetterTrumpTest, AnySuitWithCardsBeatsNoSuit) {
  TGameState g = FreshGame();
  g.Hands[kEast] = HandOf("JS AH TH KH QH JH");
  EXPECT_EQ(BetterTrump(g, kEast, kSpades, kNoSuit), kSpades);
  // East holds no clubs, so both sides count nothing and the tie goes to the second argument, here
  // no suit.
  EXPECT_EQ(BetterTrump(g, kEast, kClubs, kNoSuit), kNoSuit);
}

// A suit is named only with a King and Queen of it and a length of seven, where passing counts as
// one more card: six spades are reported as 7 with PassFour on and as 6 with it off. Among equal
// lengths a run wins even over a stronger suit (26 against 42), then strength decides (32 against
// 20), and at 20 each clubs stay ahead of hearts.
TEST(ChooseTrumpTest, NamesALongSuitWithAMarriage) {
  struct Case {
    const char* what;
    const char* cards;
    bool passFour;
    int suit;
    int length;
  } cases[] = {
      {"seven hearts without the marriage", "AH TH TH KH JH JH JH TS TS JS JS QS TC TC JC JC TD TD JD JD",
       false, kNoSuit, 7},
      {"seven hearts with the marriage", "AH TH QH KH JH JH JH TS TS JS JS QS TC TC JC JC TD TD JD JD", false,
       kHearts, 7},
      {"six spades with the marriage, passing on",
       "KS QS TS TS JS JS TH TH JH JH JH TC TC JC JC JC TD TD JD JD", true, kSpades, 7},
      {"six spades with the marriage, passing off",
       "KS QS TS TS JS JS TH TH JH JH JH TC TC JC JC JC TD TD JD JD", false, kNoSuit, 6},
      {"equal length: the run wins", "AH AH TH TH KH QH QH AS TS KS QS JS JS JS TC TC JC TD TD JD", false,
       kSpades, 7},
      {"equal length: the stronger wins", "KC QC TC TC JC JC JC KH QH AH AH JH JH JH TS TS JS TD TD JD",
       false, kHearts, 7},
      {"equal length and strength: the earlier suit stays",
       "KC QC TC TC JC JC JC KH QH TH TH JH JH JH TS TS JS TD TD JD", false, kClubs, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TGameState g = FreshGame();
    TGameRules rules;
    rules.PassFour = c.passFour;
    g.Hands[kNorth] = HandOf(c.cards);
    // A value no hand can give, so the check below shows that the length is written even when no
    // suit is named, as for seven hearts without a Queen.
    int length = -1;
    EXPECT_EQ(ChooseTrump(g, rules, kNorth, length), c.suit);
    EXPECT_EQ(length, c.length);
    EXPECT_EQ(ChooseTrump(g, rules, kNorth), c.suit);
  }
}

// No Aces, no run, five cards in each suit.
constexpr const char* kPlainHand = "TS TS JS JS QS TH TH KH JH JH TC TC JC JC KC TD TD JD JD KD";

// The sums are left unreduced to show their parts: the first term follows the Aces held and the
// third the trump length, with 15 for a run and 4 for passing. The run counts whether or not its
// suit is trump.
TEST(PlayEstimateTest, CountsAcesTrumpsRunAndPassing) {
  struct Case {
    const char* what;
    const char* cards;
    int trump;
    bool passFour;
    int32_t estimate;
  } cases[] = {
      {"nothing at all", kPlainHand, kNoSuit, false, 0 + 4 + 0 - 2 + 5},
      {"five trumps", kPlainHand, kHearts, false, 4 + 5 - 2 + 3},
      {"passing adds four", kPlainHand, kNoSuit, true, 7 + 4},
      {"four Aces and six trumps", "AS AH AC AD TH TH KH JH JH TS TS JS TC TC JC JC TD TD JD JD", kHearts,
       false, 4 + 3 + 6 - 2 + 3},
      {"a run in any suit adds fifteen", "AS TS KS QS JS TH TH JH JH JH TC TC JC JC JC TD TD JD JD JD",
       kNoSuit, false, 1 + 3 + 0 - 2 + 5 + 15},
      {"a run in trumps", "AS TS KS QS JS TH TH JH JH JH TC TC JC JC JC TD TD JD JD JD", kSpades, false,
       1 + 3 + 5 - 2 + 3 + 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TGameState g = FreshGame();
    TGameRules rules;
    rules.PassFour = c.passFour;
    g.Hands[kWest] = HandOf(c.cards);
    g.ScoreNS = 200;  // the score is not looked at unless scaling is on
    EXPECT_EQ(PlayEstimate(g, rules, kWest, c.trump), c.estimate);
  }
}

// The plain hand gives 7 without trump, or 11 when passing, and the score adds trunc(f - 1) to
// that. Behind, 6.67 adds 5; ahead, 0.6 gives -0.4, which truncates to 0, where rounding down
// would take a point off.
TEST(PlayEstimateTest, ScalesWithTheGameScore) {
  struct Case {
    const char* what;
    int32_t scoreNS;
    int32_t scoreEW;
    int seat;
    bool passFour;
    int32_t estimate;
  } cases[] = {
      {"level at nought", 0, 0, kSouth, false, 7 + 1},
      {"level at nought, passing", 0, 0, kWest, true, 11 + 1},  // f = 2.4
      {"one side below nought", -100, 100, kSouth, false, 7 - 6},
      {"one side below nought, the other side", -100, 100, kWest, false, 7 - 6},
      {"one side below nought, passing", -100, 100, kEast, true, 11 - 7},
      {"behind", 100, 200, kSouth, false, 7 + 5},  // f = 6.67
      {"ahead", 100, 200, kWest, false, 7 + 0},    // f = 0.6
      {"far behind is capped", 0, 300, kNorth, false, 7 + 14},
      {"far behind is capped, passing", 0, 300, kNorth, true, 11 + 17},
      {"far ahead", 0, 300, kEast, false, 7 - 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TGameState g = FreshGame();
    TGameRules rules;
    rules.ScaleBid = true;
    rules.PassFour = c.passFour;
    g.ScoreNS = c.scoreNS;
    g.ScoreEW = c.scoreEW;
    g.Hands[c.seat] = HandOf(kPlainHand);
    EXPECT_EQ(PlayEstimate(g, rules, c.seat, kNoSuit), c.estimate);
  }
}

TEST(ScoreFactorTest, SinglePrecisionBoostDecidesTheBoundary) {
  // rNS = 1, rEW = 1.25: f = 2 / 0.8 = 2.5.
  EXPECT_DOUBLE_EQ(ScoreFactor(4.5, 5.0, 9.0, false, false), 2.5);
  // For the other side the ratio is turned over: f = 2 x 0.8 = 1.6.
  EXPECT_DOUBLE_EQ(ScoreFactor(4.5, 5.0, 9.0, true, false), 1.6);
  // 2.5 x 1.2 with the single-precision 1.2 is just above 3, so the estimate gains 2.
  const double boosted = ScoreFactor(4.5, 5.0, 9.0, false, true);
  // Strictly above: 2.5 times a double-precision 1.2 is exactly 3.0 and would fail here.
  EXPECT_GT(boosted, 3.0);
  EXPECT_LT(boosted, 3.000001);
  EXPECT_EQ(std::trunc(boosted - 1.0), 2.0);
}

// Each row brings one divisor to zero. The answer is then exactly 1, which adds nothing under
// trunc(f - 1), and the rows that ask for the boost show that it is not applied to this fallback.
TEST(ScoreFactorTest, AStepThatCannotBeComputedGivesOne) {
  EXPECT_EQ(ScoreFactor(9.0, 5.0, 9.0, false, false), 1.0);  // W - A = 0
  EXPECT_EQ(ScoreFactor(4.5, 9.0, 9.0, false, true), 1.0);   // W - B = 0
  EXPECT_EQ(ScoreFactor(4.5, 0.0, 9.0, false, false), 1.0);  // rEW = 0
  EXPECT_EQ(ScoreFactor(0.0, 5.0, 9.0, false, false), 1.0);  // f = 0, then 2 / f
  EXPECT_EQ(ScoreFactor(0.0, 5.0, 9.0, true, true), 1.0);    // f = 0, then 1 / f
}

// West: a spade run among eight spades; North: aces around, a heart marriage, seven spades.
constexpr const char* kRunHand = "AS TS KS QS JS AS TS JS TH TH JH JH TC TC JC JC TD TD TD TD";
// Seven spades but no KS, so under spade trump the hand melds only the Aces and the heart
// marriage, 12 in all.
constexpr const char* kAcesHand = "AS AH AC AD KH QH JS JS TC JH TC JC AH AC KC KD TS TS QS QS";

TEST(PairStrengthTest, BestMeldOfThePairWithTheLongTrumpBonus) {
  TGameState g = FreshGame();
  TGameRules rules;
  g.Hands[kWest] = HandOf(kRunHand);
  g.Hands[kNorth] = HandOf(kAcesHand);
  g.Hands[kEast] = HandOf(kPlainHand);
  g.Hands[kSouth] = HandOf(kPlainHand);
  // Spades: 15 + 12 meld and 15 spades behind West's run: 27 + 2 x 15.
  EXPECT_EQ(PairStrength(g, rules, kWest), 57);
  // The call changes the game state: it leaves the chosen trump set and the melded cards of the
  // pair marked.
  EXPECT_EQ(g.Trump, kSpades);
  EXPECT_EQ(Marked(g.Hands[kWest]), "AS TS KS QS JS");
  EXPECT_EQ(Marked(g.Hands[kNorth]), "AS AH AC AD KH QH");
  EXPECT_EQ(Marked(g.Hands[kEast]), "");
}

// The partner depends on the seat asked for: North is counted with South, while West, East and
// South are counted with North.
TEST(PairStrengthTest, NorthIsPairedWithSouthAndTheRunMustBeOwn) {
  TGameState g = FreshGame();
  TGameRules rules;
  g.Hands[kNorth] = HandOf(kRunHand);
  g.Hands[kSouth] = HandOf(kAcesHand);
  g.Hands[kWest] = HandOf(kPlainHand);
  g.Hands[kEast] = HandOf(kPlainHand);
  EXPECT_EQ(PairStrength(g, rules, kNorth), 57);
  // South with North's run beside it: the same meld, no length bonus.
  EXPECT_EQ(PairStrength(g, rules, kSouth), 27);
}

TEST(PairStrengthTest, NoBonusBelowThirteenTrumps) {
  TGameState g = FreshGame();
  TGameRules rules;
  g.Hands[kEast] = HandOf(kRunHand);
  // Three spades beside East's eight: eleven in all.
  g.Hands[kNorth] = HandOf("AS AH AC AD KH QH JS JS TC JH TC JC AH AC KC KD JH JC KC KD");
  // South holds seven spades, so counting East with South instead of North would reach 15 trumps
  // and bring the bonus.
  g.Hands[kSouth] = HandOf(kAcesHand);
  g.Hands[kWest] = HandOf(kPlainHand);
  EXPECT_EQ(PairStrength(g, rules, kEast), 15 + 12);
}

}  // namespace
