// The expert seat's deals of the cards it cannot see, on seeded games: each
// agrees with what the seat has seen, and the real deal is never ruled out.

#include "players/expert/deal_sampler.h"

#include <gtest/gtest.h>

#include "players/expert/expert_play.h"
#include "random_play_fixture.h"
#include "rules/legality.h"

namespace {

THeld Unplayed(const THand& hand) {
  THeld held{};
  for (const TCard& c : hand)
    if (!c.Played) ++held[static_cast<std::size_t>(KindOf(c))];
  return held;
}

int PlayedOf(const TGameState& g, int seat, int kind) {
  int n = 0;
  for (int i = 1; i <= g.CardsPlayed; ++i)
    n += g.History[i].PlayedBy == seat && KindOf(g.History[i]) == kind ? 1 : 0;
  return n;
}

// Suits each seat showed it lacks: it played another suit to a trick led in
// it (under "Allow Ruff" a seat may keep its trumps when trump is led).
TArray<TArray<bool, 0, 3>, 1, 4> ShownVoids(const TGameState& g, const TGameRules& rules) {
  TArray<TArray<bool, 0, 3>, 1, 4> voids{};
  for (int i = 1; i <= g.CardsPlayed; ++i) {
    const TCard& lead = g.History[i - (i - 1) % 4];
    if (rules.AllowRuff && lead.Suit == g.Trump) continue;
    if (g.History[i].Suit != lead.Suit) voids[g.History[i].PlayedBy][lead.Suit] = true;
  }
  return voids;
}

TEST(DealSampler, DealsAgreeWithWhatTheSeatHasSeen) {
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    TRandomTable table(seed);
    table.Rules.AllowRuff = seed % 2 == 0;
    TGameState& g = table.State;
    const int seat = static_cast<int>(seed % 4) + 1;
    const int shower = NextSeat(seat);
    // The next seat showed three cards as meld; the partner was passed four.
    for (int slot : {2, 9, 15}) g.Hands[shower][slot].InMeld = true;
    TExchangeSeen exchange;
    exchange.Count = 4;
    for (int i = 1; i <= 4; ++i) exchange.Cards[i] = g.Hands[Partner(seat)][i * 4];
    table.PlayUntil(76 - static_cast<int>(seed % 60));
    while (g.NextToPlay != seat) table.PlayRandom();

    const TSeatView view = ViewOfSeat(g, table.Rules, seat, exchange);
    const auto voids = ShownVoids(g, table.Rules);
    for (int s = 1; s <= 4; ++s) {
      if (s == seat) continue;
      // The bars never rule out what the seat really holds.
      const THeld real = Unplayed(g.Hands[s]);
      for (int k = 0; k < kKinds; ++k)
        if (real[static_cast<std::size_t>(k)] > 0) {
          EXPECT_EQ(view.Barred[s] >> k & 1u, 0u) << seed << " " << s;
        }
    }
    std::mt19937_64 rng(seed);
    for (int sample = 0; sample < 20; ++sample) {
      const TArray<THeld, 1, 4> deal = SampleDeal(g, view, rng);
      EXPECT_EQ(deal[seat], Unplayed(g.Hands[seat]));
      for (int k = 0; k < kKinds; ++k) {
        int copies = 0;
        for (int s = 1; s <= 4; ++s) copies += deal[s][static_cast<std::size_t>(k)];
        int real = 0;
        for (int s = 1; s <= 4; ++s) real += Unplayed(g.Hands[s])[static_cast<std::size_t>(k)];
        EXPECT_EQ(copies, real) << "kind " << k;
      }
      for (int s = 1; s <= 4; ++s) {
        EXPECT_EQ(CardsHeld(deal[s]), CardsHeld(Unplayed(g.Hands[s]))) << seed << " seat " << s;
        for (int suit = kClubs; suit <= kSpades; ++suit)
          if (voids[s][suit] && s != seat) {
            for (int r = 0; r < 5; ++r) {
              EXPECT_EQ(deal[s][static_cast<std::size_t>(suit * 5 + r)], 0) << seed;
            }
          }
        for (int k = 0; k < kKinds; ++k)
          if (s != seat && (view.Barred[s] >> k & 1u) != 0) {
            EXPECT_EQ(deal[s][static_cast<std::size_t>(k)], 0);
          }
      }
      // Shown meld and passed cards stay with their holders, as many copies
      // as were shown less those the holder has played since.
      for (int k = 0; k < kKinds; ++k) {
        const std::size_t kk = static_cast<std::size_t>(k);
        int shown = 0, passed = 0;
        for (const TCard& c : g.Hands[shower]) shown += c.InMeld && KindOf(c) == k ? 1 : 0;
        for (int i = 1; i <= 4; ++i) passed += KindOf(exchange.Cards[i]) == k ? 1 : 0;
        EXPECT_GE(deal[shower][kk], shown - PlayedOf(g, shower, k)) << seed;
        EXPECT_GE(deal[Partner(seat)][kk], passed - PlayedOf(g, Partner(seat), k)) << seed;
      }
    }
  }
}

TEST(DealSampler, SameSeedSameDeal) {
  TRandomTable table(7);
  table.PlayUntil(50);
  const TSeatView view = ViewOfSeat(table.State, table.Rules, table.State.NextToPlay, {});
  std::mt19937_64 a(3), b(3);
  EXPECT_EQ(SampleDeal(table.State, view, a), SampleDeal(table.State, view, b));
}

// A view no deal satisfies still gets a deal, each seat as many cards as it
// has left, rather than no answer: every card barred everywhere; every
// unseen card known to one seat with room for few; more cards unseen than
// the other seats have left (the search could never place them all), where
// the cards no seat has room for are left out.
TEST(DealSampler, UnsatisfiableViewsStillGetADeal) {
  TRandomTable table(11);
  table.PlayUntil(40);
  const int seat = table.State.NextToPlay;
  const TSeatView real = ViewOfSeat(table.State, table.Rules, seat, {});
  TSeatView barred = real;
  for (int s = 1; s <= 4; ++s) barred.Barred[s] = ~uint32_t{0};
  TSeatView overfull = real;
  overfull.Known[NextSeat(seat)] = real.Unseen;
  TSeatView crowded = real;
  crowded.CardsLeft[NextSeat(seat)] -= 3;
  const struct {
    const char* Name;
    const TSeatView& View;
    bool AllDealt;
  } cases[] = {{"barred", barred, true}, {"overfull", overfull, true}, {"crowded", crowded, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    std::mt19937_64 rng(5);
    const TArray<THeld, 1, 4> deal = SampleDeal(table.State, c.View, rng);
    EXPECT_EQ(deal[seat], Unplayed(table.State.Hands[seat]));
    for (int k = 0; k < kKinds; ++k) {
      int dealt = 0;
      for (int s = 1; s <= 4; ++s) dealt += s == seat ? 0 : deal[s][static_cast<std::size_t>(k)];
      if (c.AllDealt)
        EXPECT_EQ(dealt, c.View.Unseen[static_cast<std::size_t>(k)]) << k;
      else
        EXPECT_LE(dealt, c.View.Unseen[static_cast<std::size_t>(k)]) << k;
    }
    for (int s = 1; s <= 4; ++s) {
      int held = 0;
      for (uint8_t n : deal[s]) held += n;
      EXPECT_EQ(held, c.View.CardsLeft[s]) << s;
    }
  }
}

// The expert's card is legal, the same for the same table and seed, and
// leaves the game's generator alone; a larger position is searched a few
// tricks deep, or left to the rules (no card) when no depth is given.
TEST(ExpertPlayer, PlaysALegalCardDecidedByItsOwnSeed) {
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    TRandomTable table(seed);
    table.PlayUntil(8 + static_cast<int>(seed % 4) * 12);
    TGameState& g = table.State;
    g.Seed = 12345;
    const int seat = g.NextToPlay;
    TExpertSettings settings;
    settings.Samples = 4;
    settings.DepthTricks = seed % 3 == 0 ? 0 : 2;
    int seatCards = 0;
    for (const TCard& c : g.Hands[seat]) seatCards += c.Played ? 0 : 1;
    if (settings.DepthTricks == 0 && seatCards > settings.ExactCards) {
      TExpertPlayer rules(PlayRulesOf(table.Rules));
      EXPECT_EQ(rules.Choose(g, table.Rules, seat, {}, settings).Suit, kNoSuit);
      continue;
    }
    TExpertPlayer one(PlayRulesOf(table.Rules)), two(PlayRulesOf(table.Rules));
    const TCard card = one.Choose(g, table.Rules, seat, {}, settings);
    EXPECT_TRUE(g.TrickCount == 1 || IsLegalPlay(g, table.Rules, seat, card)) << seed;
    EXPECT_EQ(CardsHeld(Unplayed(g.Hands[seat])) > 0, CountCard(g.Hands[seat], card) > 0);
    EXPECT_TRUE(CardEquals(two.Choose(g, table.Rules, seat, {}, settings), card));
    EXPECT_EQ(g.Seed, 12345u);
  }
}

// Positions of ten cards a seat, where the expert solves to the end.
std::vector<TRandomTable> SolvedPositions() {
  std::vector<TRandomTable> out;
  for (uint32_t seed = 40; seed < 48; ++seed) {
    TRandomTable table(seed);
    table.PlayUntil(40 - static_cast<int>(seed % 3));
    out.push_back(table);
  }
  return out;
}

// A decision depends on the table alone: asked after the decisions that
// led to it in the same hand and after itself, or with its deals shared
// among threads, the expert counts the same deals and plays the same card.
// The budget is small, so that it cuts the deals short.
TEST(ExpertPlayer, SameTableSameCardWhateverCameBefore) {
  TExpertSettings settings;
  settings.NodeBudget = 40'000;
  int cut = 0;
  for (uint32_t seed = 40; seed < 48; ++seed) {
    TRandomTable table(seed);
    table.PlayUntil(46);
    TExpertPlayer seasoned(PlayRulesOf(table.Rules));
    while (table.CardsLeft() > 40 - static_cast<int>(seed % 3)) {
      seasoned.Choose(table.State, table.Rules, table.State.NextToPlay, {}, settings);
      table.PlayRandom();
    }
    const TGameState& g = table.State;
    TExpertPlayer fresh(PlayRulesOf(table.Rules));
    const TCard card = fresh.Choose(g, table.Rules, g.NextToPlay, {}, settings);
    const int samples = fresh.LastSamples();
    cut += samples < settings.Samples ? 1 : 0;
    // Asked again, with what the first answer searched behind it.
    for (int again = 0; again < 2; ++again) {
      EXPECT_TRUE(CardEquals(seasoned.Choose(g, table.Rules, g.NextToPlay, {}, settings), card)) << seed;
      EXPECT_EQ(seasoned.LastSamples(), samples) << seed;
    }

    TExpertSettings threaded = settings;
    threaded.Threads = 3;
    TExpertPlayer shared(PlayRulesOf(table.Rules));
    EXPECT_TRUE(CardEquals(shared.Choose(g, table.Rules, g.NextToPlay, {}, threaded), card)) << seed;
    EXPECT_EQ(shared.LastSamples(), samples) << seed;
  }
  EXPECT_GT(cut, 0);
}

// No decision searches far past its budget: each deal stops at the ceiling
// (the solver looks at its count every 4,096 nodes) and is then left out;
// with every deal cut short the rules choose.
TEST(ExpertPlayer, EachDealStopsAtTheCeiling) {
  int leftToTheRules = 0;
  for (const uint64_t ceiling : {uint64_t{2'000}, uint64_t{30'000}}) {
    for (const TRandomTable& table : SolvedPositions()) {
      const TGameState& g = table.State;
      TExpertSettings settings;
      settings.NodeBudget = 100'000;
      settings.SampleNodes = ceiling;
      TExpertPlayer expert(PlayRulesOf(table.Rules));
      const TCard card = expert.Choose(g, table.Rules, g.NextToPlay, {}, settings);
      EXPECT_LE(expert.Nodes(), settings.NodeBudget + ceiling + 2 * 4096);
      if (card.Suit == kNoSuit) {
        EXPECT_EQ(expert.LastSamples(), 0);
        ++leftToTheRules;
      } else {
        EXPECT_TRUE(IsLegalPlay(g, table.Rules, g.NextToPlay, card));
      }
    }
  }
  EXPECT_GT(leftToTheRules, 0);
}

}  // namespace
