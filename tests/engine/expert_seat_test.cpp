// The expert switch of a seat: off, the seat plays by the rules; on, the
// seat plays its cards by perfect play over sampled deals, late in the hand,
// and the game's generator (and so every later deal) is left alone.

#include <gtest/gtest.h>

#include "engine/auto_play.h"
#include "engine/bidding.h"
#include "engine/fake_view_fixture.h"
#include "engine/hand_cycle.h"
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

// What the bidder and its partner believe of each other's hands after the
// exchange is true: of the cards the partner gave, those the bidder passed
// straight back are no longer the bidder's.
class ExpertExchangeTest : public GameTest {};

TEST_F(ExpertExchangeTest, TheViewAfterTheExchangeClaimsOnlyCardsHeld) {
  View.PickTrumpAnswerer = PickFirstOffered;
  View.ExchangeAnswerer = GiveFirstFour;
  Game.StopBeforeScoring = true;
  Config.PassFour = true;
  Config.ConfirmPass = false;
  int passedBack = 0;
  for (int32_t number = 1000; number < 1040; ++number) {
    G.RequestedGameNumber = number;
    NewGame(Game);
    for (int turns = 0; Game.Table.Visible(TControl::GBDoBid) && turns < 100; ++turns) BidOK(Game);
    if (Game.Table.Visible(TControl::BPickTrump)) ClickAnywhere(Game);
    if (!Game.LastExchange.Done) continue;
    bool back = false;
    for (const TCard& a : Game.LastExchange.ToPartner)
      for (const TCard& b : Game.LastExchange.ToBidder) back = back || CardEquals(a, b);
    passedBack += back ? 1 : 0;
    for (int seat : {G.Bidder, Partner(G.Bidder)}) {
      const TSeatView view = ViewOfSeat(G, HandRules(Game), seat, ExchangeSeenBy(Game, seat));
      for (int s = 1; s <= 4; ++s) {
        if (s == seat) continue;
        THeld held{};
        for (const TCard& c : G.Hands[s]) ++held[static_cast<std::size_t>(KindOf(c))];
        for (int k = 0; k < kKinds; ++k)
          EXPECT_LE(view.Known[s][static_cast<std::size_t>(k)], held[static_cast<std::size_t>(k)])
              << number << ": seat " << seat << " thinks seat " << s << " holds kind " << k;
      }
    }
  }
  EXPECT_GT(passedBack, 0);  // the case in question did arise
}
