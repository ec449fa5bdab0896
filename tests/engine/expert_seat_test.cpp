// The expert switch of a seat: off, the seat plays by the rules; on, the
// seat plays its cards by perfect play over sampled deals, late in the hand,
// and the game's generator (and so every later deal) is left alone.

#include <gtest/gtest.h>

#include "engine/auto_play.h"
#include "engine/fake_view_fixture.h"
#include "engine/play_fixture.h"
#include "engine/trick_play.h"

namespace {

struct TPlayed {
  TArray<TCard, 1, 80> History;
  uint32_t Seed = 0;
  TArray<int32_t, 1, 4> Counters;
};

TPlayed PlayHand(int32_t number, bool eastExpert) {
  TConfigRec config;
  ResetConfig(config);
  SteadyPersonalities(config);
  TFakeView view;
  TCountingStore store(&config);
  TGame game(config, view, store);
  game.ExpertSeat[kEast] = eastExpert;
  StartPlayDealt(game, number, kHearts, kNorth);
  PlayToScore(game);
  return TPlayed{game.State.History, game.State.Seed, game.State.Counters};
}

TEST(ExpertSeat, PlaysLateCardsOfItsOwnAndLeavesTheGeneratorAlone) {
  int differing = 0;
  for (int32_t number : {11, 12, 13, 14, 15, 16}) {
    const TPlayed rules = PlayHand(number, false);
    const TPlayed expert = PlayHand(number, true);
    EXPECT_EQ(expert.Seed, rules.Seed);
    // Until the expert's hand is small enough to solve, every card is the rules'.
    const int rulesCards = 4 * (20 - TExpertSettings{}.ExactCards);
    for (int i = 1; i <= rulesCards; ++i)
      EXPECT_TRUE(CardEquals(expert.History[i], rules.History[i])) << number;
    int total = 0;
    for (int seat = 1; seat <= 4; ++seat) total += expert.Counters[seat];
    EXPECT_EQ(total, 48 + 2);
    for (int i = rulesCards + 1; i <= 80; ++i)
      differing += CardEquals(expert.History[i], rules.History[i]) ? 0 : 1;
  }
  EXPECT_GT(differing, 0);  // the expert does not simply copy the rules
}

// The expert counts the last trick's points the hand is scored with: a
// change of the option during the hand waits for the next deal.
TEST(ExpertSeat, SolvesWithTheHandsLastTrickPoints) {
  TConfigRec config;
  ResetConfig(config);
  SteadyPersonalities(config);
  TFakeView view;
  TCountingStore store(&config);
  TGame game(config, view, store);
  game.ExpertSeat[kEast] = true;
  StartPlayDealt(game, 12, kHearts, kNorth);
  FixHandAmounts(game);
  config.LastTrickPoints = 10;
  PlayToScore(game);
  ASSERT_NE(game.ExpertPlayer, nullptr);
  EXPECT_EQ(game.ExpertPlayer->Rules().LastTrickPoints, 2);
  int total = 0;
  for (int seat = 1; seat <= 4; ++seat) total += game.State.Counters[seat];
  EXPECT_EQ(total, 48 + 2);
}

}  // namespace
