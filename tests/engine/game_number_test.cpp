/*
 * Pins down how a game gets its number, its first dealer and its caption. Many cases sit in tables
 * whose rows hold an input and the expected result, with the row identified on failure. Fresh
 * numbers are checked both against exact values for fixed seeds and for staying in range. The
 * tests work directly on a TGameState and a TConfigRec, without a view or a game object.
 */
#include "engine/game_number.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

TEST(GameNumber, FreshDrawsFromKnownSeeds) {
  struct Case {
    uint32_t seed;
    bool limited;
    int32_t number;
    uint32_t seedAfter;
  };
  // Seed 0 gives 0 * x + 8 on the first try; the others show the factor order.
  const std::vector<Case> cases = {
      {0u, false, 8, 3698175007u},
      {1u, false, 29002966, 870078620u},
      {1u, true, 26693, 870078620u},
      {12345u, false, 37452768, 138982102u},
      {12345u, true, 111265, 342459380u},
      {86399999u, false, 38079264, 364024377u},
      {86399999u, true, 720111, 1451879330u},
  };
  for (const Case& c : cases) {
    // DrawGameNumber advances the seed it is given, so each case works on a copy that is then
    // compared with seedAfter.
    uint32_t seed = c.seed;
    EXPECT_EQ(DrawGameNumber(seed, c.limited), c.number) << c.seed << " limited " << c.limited;
    EXPECT_EQ(seed, c.seedAfter) << c.seed;
  }
}

TEST(GameNumber, FreshDrawsStayInTheirRange) {
  uint32_t seed = 7;
  for (int i = 0; i < 3000; ++i) {
    const int32_t n = DrawGameNumber(seed, false);
    // The seed carries on from draw to draw, and the assertion ends the test at the first number
    // out of range.
    ASSERT_TRUE(n >= 1 && n <= kMaxGameNumber) << n;
    const int32_t m = DrawGameNumber(seed, true);
    ASSERT_TRUE(m >= 1 && m <= kMaxLimitedGameNumber) << m;
  }
  TGameState g;
  TConfigRec config;
  config.LimitGameNumbers = true;
  const int32_t n = NewGameNumber(g, config);
  EXPECT_TRUE(n >= 1 && n <= kMaxLimitedGameNumber) << n;
}

TEST(GameNumber, ChoosingTheNumberOfANewGame) {
  struct Case {
    const char* what;
    bool sequential;
    int32_t current;
    int32_t requested;
    int32_t expected;  // 0: a freshly drawn number
  };
  // The rows show the precedence: a valid request, then the last number plus one when
  // DealSequential is set, then a fresh draw.
  const std::vector<Case> cases = {
      {"requested", false, 1, 1234, 1234},
      {"sequential", true, 41, 0, 42},
      {"sequential wraps after the last number", true, 99'999'999, 0, 1},
      {"sequential from the first", true, 0, 0, 1},
      // A chosen number is played even with sequential numbering on.
      {"requested beats sequential", true, 41, 500, 500},
      {"requested last number", true, 41, 99'999'999, 99'999'999},
      // Out-of-range numbers never reach the deal.
      {"sequential from a negative current game", true, -5, 0, 1},
      {"sequential from the largest int", true, INT_MAX, 0, 1},
      {"sequential from a damaged current game", true, 250'000'000, 0, 1},
      {"out-of-range request counts as none", true, 41, 100'000'000, 42},
      {"negative request counts as none", true, 41, -3, 42},
      {"out-of-range request, fresh number", false, 41, 100'000'000, 0},
      {"no request, fresh number", false, 41, 0, 0},
  };
  for (const Case& c : cases) {
    TGameState g;
    // A nonzero count makes the reset to 0 visible below.
    g.HandsDealt = 7;
    g.RequestedGameNumber = c.requested;
    TConfigRec config;
    config.DealSequential = c.sequential;
    config.LastGameNumber = c.current;
    ChooseGameNumber(g, config);
    if (c.expected != 0) {
      EXPECT_EQ(g.GameNumber, c.expected) << c.what;
    } else {
      EXPECT_TRUE(IsValidGameNumber(g.GameNumber)) << c.what << ": " << g.GameNumber;
    }
    // The chosen number is written back as the last one, which is where the next sequential game
    // continues. The request is used up, so it cannot repeat.
    EXPECT_EQ(config.LastGameNumber, g.GameNumber) << c.what;
    EXPECT_EQ(g.RequestedGameNumber, 0) << c.what;
    EXPECT_EQ(g.HandsDealt, 0) << c.what;
  }
}

TEST(GameNumber, SuccessiveSequentialGames) {
  TGameState g;
  TConfigRec config;
  config.DealSequential = true;
  // Each call continues from the number the one before it stored: 99999998 gives 99999999, which
  // wraps to 1, then 2.
  config.LastGameNumber = 99'999'998;
  std::vector<int32_t> numbers;
  for (int i = 0; i < 3; ++i) {
    ChooseGameNumber(g, config);
    numbers.push_back(g.GameNumber);
  }
  EXPECT_EQ(numbers, (std::vector<int32_t>{99'999'999, 1, 2}));
}

TEST(GameNumber, FirstDealerAndRotation) {
  struct Case {
    int64_t game;
    int64_t rotate;
    TSeat dealer;
  };
  // The seat is the remainder of game plus rotate divided by 4, plus 1: game 4 with rotate 1
  // leaves 1, so seat 2, North. Game -6 with rotate 1 gives -5, whose remainder must count as 3
  // and not -1 to reach seat 4, South.
  const std::vector<Case> cases = {
      {4, 0, kWest},
      {4, 1, kNorth},
      {4, 2, kEast},
      {4, 3, kSouth},
      {1, 0, kNorth},
      {1, 3, kWest},
      {99'999'999, 0, kSouth},
      // Damaged inputs still give a seat.
      {-1, 0, kSouth},
      {-6, 1, kSouth},
      {INT_MAX, 3, kEast},
      {4, -1, kSouth},
      {4, 7, kSouth},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FirstDealerOf(c.game, c.rotate), c.dealer) << c.game << " " << c.rotate;

  TGameState g;
  TConfigRec config;
  g.GameNumber = 4;
  ChooseFirstDealer(g, config);
  EXPECT_EQ(g.Dealer, kWest);
  EXPECT_EQ(g.Eldest, kNorth);
  config.RotateDeal = 1;
  ChooseFirstDealer(g, config);
  EXPECT_EQ(g.Dealer, kNorth);
  EXPECT_EQ(g.Eldest, kEast);

  // Continues from North, the dealer chosen just above, so four steps go once round the table.
  std::vector<int> dealers;
  for (int i = 0; i < 4; ++i) {
    NextDealer(g);
    dealers.push_back(g.Dealer);
    EXPECT_EQ(g.Eldest, NextSeat(g.Dealer));
  }
  EXPECT_EQ(dealers, (std::vector<int>{kEast, kSouth, kWest, kNorth}));
}

TEST(GameNumber, Caption) {
  EXPECT_EQ(GameCaption(true, 1234, 3, "Ann"), "Velmoran 1234:3 (Ann)");
  EXPECT_EQ(GameCaption(true, 99'999'999, 0, "South"), "Velmoran 99999999:0 (South)");
  EXPECT_EQ(GameCaption(false, 1234, 3, "Ann"), "Velmoran (Ann)");
  // The name is cut to its first 20 letters, A to T.
  EXPECT_EQ(GameCaption(false, 0, 0, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"), "Velmoran (ABCDEFGHIJKLMNOPQRST)");

  TGameState g;
  TConfigRec config;
  config.PlayerName = "Mary";
  g.GameNumber = 77;
  g.HandsDealt = 2;
  // The number and hand count are already set, yet they stay out of the caption until the phase
  // says a game is in progress.
  EXPECT_EQ(GameCaption(g, config), "Velmoran (Mary)");
  g.Phase = TPhase::Dealt;
  EXPECT_EQ(GameCaption(g, config), "Velmoran 77:2 (Mary)");
}

}  // namespace
