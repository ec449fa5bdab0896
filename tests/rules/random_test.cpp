/*
 * Pins the random generator to exact numbers. The state steps as seed * 134775813 + 1 modulo 2^32,
 * an integer draw takes the high 32 bits of the new state times the range, and a real draw divides
 * the new state by 2^32. The caller owns the seed and each draw advances it, so the expected lists
 * hold only for draws made in this order.
 */
#include "rules/random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Random, StepIsTheLinearCongruence) {
  struct Case {
    uint32_t before, after;
  };
  const std::vector<Case> cases = {
      {0u, 1u}, {1u, 134775814u}, {0xFFFFFFFFu, 4160191484u},  // -134775813 + 1, wrapped
  };
  for (const Case& c : cases) {
    uint32_t seed = c.before;
    RandomStep(seed);
    EXPECT_EQ(seed, c.after) << c.before;
  }
}

TEST(Random, IntegerDrawTakesTheHighWordOfTheProduct) {
  uint32_t seed = 1;
  std::vector<int32_t> draws;
  // The first draw steps 1 to 134775814; times 80 that is 10782065120, and divided by 2^32 it
  // gives 2.51, hence the 2.
  for (int i = 0; i < 5; ++i) draws.push_back(Random(seed, 80));
  EXPECT_EQ(draws, (std::vector<int32_t>{2, 68, 16, 21, 53}));

  // One step per draw whatever the range, so the ranges below share one stream.
  seed = 0;
  std::vector<int32_t> mixed;
  for (int32_t n : {1, 2, 3, 10, 80, 160, 32767, 2147483647}) mixed.push_back(Random(seed, n));
  EXPECT_EQ(mixed, (std::vector<int32_t>{0, 0, 2, 2, 21, 107, 10442, 347453115}));

  seed = 12345;
  EXPECT_EQ(Random(seed, 1000000), 385350);
  EXPECT_EQ(Random(seed, 1000000), 289354);
  EXPECT_EQ(Random(seed, 1000000), 79735);
}

TEST(Random, DrawsStayInRange) {
  uint32_t seed = 0xDEADBEEF;
  for (int32_t n : {1, 3, 80, 160, 1001}) {
    for (int i = 0; i < 2000; ++i) {
      const int32_t x = Random(seed, n);
      ASSERT_GE(x, 0);
      ASSERT_LT(x, n);
    }
  }
  for (int i = 0; i < 2000; ++i) {
    const double r = RandomReal(seed);
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
  }
}

TEST(Random, RealDrawIsTheStateOverTwoToThe32) {
  uint32_t seed = 1;
  EXPECT_DOUBLE_EQ(RandomReal(seed), 134775814.0 / 4294967296.0);
  EXPECT_EQ(seed, 134775814u);

  // The state that steps to 0xFFFFFFFF draws the largest real, just under 1.
  seed = (0xFFFFFFFFu - 1u) * 3645876429u;  // the multiplier's inverse mod 2^32
  // Subtracting 1 and multiplying by the inverse undoes one step, so this draw lands on
  // 0xFFFFFFFF, the state nearest to 1.
  const double r = RandomReal(seed);
  EXPECT_EQ(seed, 0xFFFFFFFFu);
  EXPECT_LT(r, 1.0);
  EXPECT_GT(r, 0.9999999);
}

TEST(Random, ClockSeedIsMillisecondsSinceMidnight) {
  EXPECT_EQ(ClockSeed(0, 0, 0, 0), 0u);
  EXPECT_EQ(ClockSeed(0, 0, 1, 5), 1005u);
  EXPECT_EQ(ClockSeed(13, 7, 42, 250), ((13u * 60 + 7) * 60 + 42) * 1000 + 250);
  EXPECT_EQ(ClockSeed(23, 59, 59, 999), 86399999u);

  uint32_t seed = 0xFFFFFFFFu;
  ReseedFromClock(seed);
  EXPECT_LT(seed, 86401000u);  // a leap second may read as second 60
}

}  // namespace
