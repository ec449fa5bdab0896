// Perfect play against a plain exhaustive search, on the last tricks of
// seeded games under the options that bear on play.

#include "players/solver/open_card_solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "players/solver/solver_team.h"
#include "random_play_fixture.h"
#include "rules/legality.h"

namespace {

struct TOptionCase {
  bool AllowRuff;
  int32_t LastTrickPoints;
  bool BidByTens;
};

constexpr TOptionCase kOptionCases[] = {
    {false, 2, false}, {true, 2, false},   {false, 0, false},
    {true, 20, true},  {false, 10, false}, {true, 25, true},
};

TGameRules RulesFor(const TOptionCase& c) {
  TGameRules rules;
  rules.AllowRuff = c.AllowRuff;
  rules.LastTrickPoints = c.LastTrickPoints;
  rules.BidByTens = c.BidByTens;
  return rules;
}

// The value of the position after the card, by exhaustive search.
// (The card must not end the hand: the table's counters hold 32 bits.)
int64_t ExhaustiveAfter(const TRandomTable& table, const TCard& card) {
  TRandomTable after = table;
  int before = after.State.Counters[kNorth] + after.State.Counters[kSouth];
  after.Play(card);
  const int gained = after.State.Counters[kNorth] + after.State.Counters[kSouth] - before;
  return gained + ExhaustiveValue(after.State, after.Rules);
}

TEST(OpenCardSolver, AgreesWithExhaustiveSearchOnTheLastTricks) {
  for (uint32_t seed = 1; seed <= 240; ++seed) {
    const TOptionCase& options = kOptionCases[seed % std::size(kOptionCases)];
    TRandomTable table(seed);
    table.Rules = RulesFor(options);
    // Two to four tricks left, sometimes in the middle of a trick.
    const int cardsLeft = 8 + static_cast<int>(seed % 3) * 4 + static_cast<int>(seed / 3 % 4);
    table.PlayUntil(cardsLeft);

    TOpenCardSolver solver(PlayRulesOf(table.Rules), 16);
    const TPlayPosition position = PositionOfGame(table.State);
    TGameState copy = table.State;
    const int64_t expected = ExhaustiveValue(copy, table.Rules);
    ASSERT_EQ(solver.Value(position), expected) << "seed " << seed;

    // The best card reaches the value, and every card is valued as it plays out.
    const TSolveResult solved = solver.Solve(position);
    EXPECT_EQ(solved.ValueNS, expected);
    EXPECT_EQ(ExhaustiveAfter(table, solved.Best), expected) << "seed " << seed;
    for (const TCardValue& cv : solver.CardValues(position)) {
      EXPECT_TRUE(table.State.TrickCount == 1 ||
                  IsLegalPlay(table.State, table.Rules, table.State.NextToPlay, cv.Card));
      EXPECT_EQ(cv.ValueNS, ExhaustiveAfter(table, cv.Card)) << "seed " << seed << " " << CardCode(cv.Card);
    }
  }
}

// Last-trick points anywhere in their 32-bit field, below zero too (the side
// taking the last trick loses them): the values are exact in 64 bits, and
// East-West get what North-South leave of them.
TEST(OpenCardSolver, IsExactAtAnyLastTrickPoints) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  constexpr TOptionCase kCases[] = {
      {false, kMax, false},      {true, kMax, true},      {false, kMax - 30, false}, {true, 16'000, false},
      {false, 16'001, false},    {true, 16'049, false},   {false, 49, false},        {true, 160'480, true},
      {false, 1'000'000, false}, {false, -1, false},      {true, -2, false},         {false, -48, false},
      {true, -490, true},        {false, -16'001, false}, {true, kMin, false},       {false, kMin, true},
  };
  for (uint32_t seed = 1; seed <= 240; ++seed) {
    const TOptionCase& options = kCases[seed % std::size(kCases)];
    TRandomTable table(seed);
    table.Rules = RulesFor(options);
    const int cardsLeft = 8 + static_cast<int>(seed % 2) * 4 + static_cast<int>(seed / 3 % 4);
    table.PlayUntil(cardsLeft);
    SCOPED_TRACE("seed " + std::to_string(seed) + " last trick " + std::to_string(options.LastTrickPoints));

    TOpenCardSolver solver(PlayRulesOf(table.Rules), 14);
    const TPlayPosition position = PositionOfGame(table.State);
    TGameState copy = table.State;
    const int64_t expected = ExhaustiveValue(copy, table.Rules);
    ASSERT_EQ(solver.Value(position), expected);
    const TSolveResult solved = solver.Solve(position);
    EXPECT_EQ(solved.ValueNS, expected);
    int64_t all = PlayRulesOf(table.Rules).LastTrickCounters();
    for (int seat = 1; seat <= 4; ++seat)
      for (const TCard& c : table.State.Hands[seat]) all += !c.Played && IsCounter(c.Rank) ? 1 : 0;
    for (int i = 1; i < table.State.TrickCount; ++i) all += IsCounter(table.State.Trick[i].Rank) ? 1 : 0;
    EXPECT_EQ(solved.ValueEW, all - expected);
    EXPECT_EQ(ExhaustiveAfter(table, solved.Best), expected);
    for (const TCardValue& cv : solver.CardValues(position))
      EXPECT_EQ(cv.ValueNS, ExhaustiveAfter(table, cv.Card)) << CardCode(cv.Card);
  }
}

// Short hands dealt from two or three suits only, so that voids, long
// trumps and unbeatable top cards, where the quick bounds do their work,
// come up far more often than in a full deal. Sometimes the leader's side
// gets the strongest cards.
TRandomTable NarrowDeal(uint32_t seed) {
  TRandomTable table(seed);
  table.Rules = RulesFor(kOptionCases[seed % std::size(kOptionCases)]);
  std::mt19937& rng = table.Rng;
  const int suits = 2 + static_cast<int>(rng() % 2);
  const int first = static_cast<int>(rng() % 4);
  std::vector<TCard> deck;
  for (int s = 0; s < suits; ++s)
    for (int n = 1; n <= 80; ++n) {
      const TCard c = CardFromNumber(n);
      if (c.Suit == (first + s) % 4) deck.push_back(c);
    }
  std::shuffle(deck.begin(), deck.end(), rng);
  const int perSeat = 2 + static_cast<int>(seed % 3);
  TGameState& g = table.State;
  const int leader = g.Leader;
  if (seed % 4 == 0)  // the leader's side takes the strongest cards
    std::stable_sort(deck.begin(), deck.begin() + 4 * perSeat,
                     [](const TCard& a, const TCard& b) { return RankPower(a.Rank) < RankPower(b.Rank); });
  // Seats take turns drawing, the leader's side first.
  const int order[4] = {leader, NextSeat(NextSeat(leader)), NextSeat(leader),
                        NextSeat(NextSeat(NextSeat(leader)))};
  for (int seat = 1; seat <= 4; ++seat)
    for (TCard& c : g.Hands[seat]) c.Played = true;
  for (int i = 0; i < 4 * perSeat; ++i) {
    const int seat = order[i < 2 * perSeat ? i % 2 : 2 + i % 2];
    THand& hand = g.Hands[seat];
    int slot = 1;
    while (!hand[slot].Played) ++slot;
    hand[slot] = deck[static_cast<std::size_t>(i)];
    hand[slot].Played = false;
  }
  for (int seat = 1; seat <= 4; ++seat) {
    SortHand(g.Hands[seat]);
    for (int suit = kClubs; suit <= kSpades; ++suit)
      g.Memory.Void[seat][suit] = CountSuitIn(g.Hands[seat], suit) == 0;
  }
  g.TrickNo = 21 - perSeat;
  for (int i = 0; i < static_cast<int>(seed / 3 % 4); ++i) table.PlayRandom();
  return table;
}

// The single question at every threshold, from the lowest to beyond all
// that is left, on late tricks and on narrow deals: it holds exactly up to
// the value. Far from the value the
// search ends on its quick bounds, which the exact value's questions near
// it seldom reach; asked of a fresh solver, and of one that keeps what each
// threshold taught it for the next.
TEST(OpenCardSolver, AnswersTheQuestionAtEveryThreshold) {
  for (uint32_t seed = 2000; seed < 2240; ++seed) {
    // Late tricks of seeded games and narrow deals in turn.
    TRandomTable table(seed);
    if (seed % 2 == 0) {
      table.Rules = RulesFor(kOptionCases[seed / 2 % std::size(kOptionCases)]);
      table.PlayUntil(8 + static_cast<int>(seed % 3) * 4 + static_cast<int>(seed / 3 % 4));
    } else {
      table = NarrowDeal(seed);
    }
    const TPlayPosition position = PositionOfGame(table.State);
    TGameState copy = table.State;
    const int64_t expected = ExhaustiveValue(copy, table.Rules);
    int64_t all = PlayRulesOf(table.Rules).LastTrickCounters();
    for (int seat = 1; seat <= 4; ++seat)
      for (const TCard& c : table.State.Hands[seat]) all += !c.Played && IsCounter(c.Rank) ? 1 : 0;
    for (int i = 1; i < table.State.TrickCount; ++i) all += IsCounter(table.State.Trick[i].Rank) ? 1 : 0;
    TOpenCardSolver kept(PlayRulesOf(table.Rules), 12);
    for (int64_t need = -1; need <= all + 1; ++need) {
      TOpenCardSolver fresh(PlayRulesOf(table.Rules), 12);
      EXPECT_EQ(fresh.Reaches(position, need), need <= expected) << "seed " << seed << " need " << need;
      EXPECT_EQ(kept.Reaches(position, need), need <= expected) << "seed " << seed << " need " << need;
    }
  }
}

// One solver per option set also answers every deal in turn: short hands of
// few suits often meet again, as remembered, a position of an earlier deal
// that differs only in ranks no other seat can tell apart.
TEST(OpenCardSolver, AgreesWithExhaustiveSearchOnNarrowDeals) {
  std::vector<std::unique_ptr<TOpenCardSolver>> shared;
  for (const TOptionCase& c : kOptionCases)
    shared.push_back(std::make_unique<TOpenCardSolver>(PlayRulesOf(RulesFor(c)), 12));
  for (uint32_t seed = 1000; seed < 1300; ++seed) {
    TRandomTable table = NarrowDeal(seed);
    TGameState& g = table.State;
    std::mt19937& rng = table.Rng;

    TOpenCardSolver solver(PlayRulesOf(table.Rules), 12);
    const TPlayPosition position = PositionOfGame(g);
    TGameState copy = g;
    const int64_t expected = ExhaustiveValue(copy, table.Rules);
    ASSERT_EQ(solver.Value(position), expected) << "seed " << seed;
    for (const TCardValue& cv : solver.CardValues(position))
      EXPECT_EQ(cv.ValueNS, ExhaustiveAfter(table, cv.Card)) << "seed " << seed << " " << CardCode(cv.Card);
    TOpenCardSolver& again = *shared[seed % std::size(kOptionCases)];
    EXPECT_EQ(again.Value(position), expected) << "seed " << seed;
    for (const TCardValue& cv : again.CardValues(position))
      EXPECT_EQ(cv.ValueNS, ExhaustiveAfter(table, cv.Card)) << "seed " << seed << " " << CardCode(cv.Card);

    // Its twin, one card of a hand moved to the next rank of its suit, up or
    // down, right after it: the same to the play or not, it must not be
    // taken for it.
    TGameState twin = g;
    std::vector<TCard*> held;
    for (int seat = 1; seat <= 4; ++seat)
      for (TCard& c : twin.Hands[seat])
        if (!c.Played) held.push_back(&c);
    TCard& changed = *held[rng() % held.size()];
    const int power = RankPower(changed.Rank) - 1 + (rng() % 2 == 0 ? 1 : -1);
    if (power < 0 || power > 4) continue;
    const TCard to = MakeCard(changed.Suit, RankOfPower(power));
    int copies = 0;
    for (int seat = 1; seat <= 4; ++seat)
      for (const TCard& c : twin.Hands[seat]) copies += !c.Played && CardEquals(c, to) ? 1 : 0;
    for (int i = 1; i < twin.TrickCount; ++i) copies += CardEquals(twin.Trick[i], to) ? 1 : 0;
    if (copies == 4) continue;
    changed.Rank = to.Rank;
    const TPlayPosition twinPosition = PositionOfGame(twin);
    TGameState twinCopy = twin;
    EXPECT_EQ(again.Value(twinPosition), ExhaustiveValue(twinCopy, table.Rules))
        << "seed " << seed << " twin " << CardCode(to);
  }
}

TEST(OpenCardSolver, GivesEveryLegalCardAndNoOther) {
  for (uint32_t seed = 500; seed < 560; ++seed) {
    TRandomTable table(seed);
    table.Rules = RulesFor(kOptionCases[seed % std::size(kOptionCases)]);
    table.PlayUntil(12 + static_cast<int>(seed % 4));
    TOpenCardSolver solver(PlayRulesOf(table.Rules), 16);
    const std::vector<TCardValue> values = solver.CardValues(PositionOfGame(table.State));
    const int seat = table.State.NextToPlay;
    for (const TCard& c : table.State.Hands[seat]) {
      if (c.Played) continue;
      const bool legal = table.State.TrickCount == 1 || IsLegalPlay(table.State, table.Rules, seat, c);
      const bool listed = std::any_of(values.begin(), values.end(),
                                      [&](const TCardValue& v) { return CardEquals(v.Card, c); });
      EXPECT_EQ(legal, listed) << "seed " << seed << " " << CardCode(c);
    }
  }
}

// A table at the start of a trick from four short hands (West, North, East,
// South), for positions written out by hand.
TGameState TableOf(const std::array<const char*, 4>& hands, int trump, TSeat leader) {
  TGameState g;
  g.Trump = trump;
  g.Leader = leader;
  g.NextToPlay = leader;
  g.TrickCount = 1;
  for (int seat = 1; seat <= 4; ++seat) {
    for (TCard& c : g.Hands[seat]) c.Played = true;
    std::istringstream in(hands[static_cast<std::size_t>(seat - 1)]);
    std::string code;
    for (int slot = 1; in >> code; ++slot) {
      ParseCardCode(code, g.Hands[seat][slot]);
      g.Hands[seat][slot].Played = false;
    }
    for (int suit = kClubs; suit <= kSpades; ++suit)
      g.Memory.Void[seat][suit] = CountSuitIn(g.Hands[seat], suit) == 0;
  }
  return g;
}

// West to lead, three tricks left, no trumps out. Cashing the Ace of Hearts
// lets South's Tens and King take the rest (North-South 5); West does
// better to lead the Queen of Hearts, which South must head, and keep the
// Ace over East's King (North-South 3).
TEST(OpenCardSolver, FindsTheLeadThatIsNotTheObviousOne) {
  TGameState g = TableOf({"KS AH QH", "KD QD QD", "KH AD TD", "TH TH KH"}, kClubs, kWest);
  const TGameRules rules;
  TOpenCardSolver solver(PlayRulesOf(rules), 12);
  const TPlayPosition position = PositionOfGame(g);
  const TSolveResult solved = solver.Solve(position);
  TGameState copy = g;
  EXPECT_EQ(solved.ValueNS, ExhaustiveValue(copy, rules));
  EXPECT_EQ(solved.ValueNS, 3);
  EXPECT_NE(CardCode(solved.Best), "AH");
  const std::vector<TCardValue> values = solver.CardValues(position);
  const auto ace = std::find_if(values.begin(), values.end(),
                                [](const TCardValue& v) { return CardCode(v.Card) == "AH"; });
  ASSERT_NE(ace, values.end()) << "the Ace of Hearts is one of West's choices";
  EXPECT_EQ(ace->ValueNS, 5);
}

TEST(OpenCardSolver, RefusesHandsThatDoNotFitTheTrick) {
  TPlayPosition p;
  p.Held[kWest][0] = 1;
  p.Held[kNorth][1] = 1;
  p.Held[kEast][2] = 2;
  p.Held[kSouth][3] = 1;
  p.Leader = kWest;
  TOpenCardSolver solver(TPlayRules{}, 8);
  EXPECT_THROW(solver.Value(p), std::invalid_argument);
  p.Held[kEast][2] = 1;
  EXPECT_NO_THROW(solver.Value(p));
}

}  // namespace

TEST(OpenCardSolver, StopsWhenToldAndStaysSound) {
  TRandomTable table(77);
  table.PlayUntil(40);  // ten tricks: far more nodes than the limit below
  const TPlayPosition position = PositionOfGame(table.State);
  TRandomTable late(77);
  late.PlayUntil(12);
  const TPlayPosition small = PositionOfGame(late.State);
  TGameState copy = late.State;
  const int64_t expected = ExhaustiveValue(copy, late.Rules);

  TOpenCardSolver solver(PlayRulesOf(table.Rules), 16);
  solver.SetNodeLimit(5000);
  EXPECT_THROW(solver.Value(position), TSearchStopped);
  EXPECT_EQ(solver.Value(small), expected);  // within the limit, and nothing left over

  std::atomic<bool> stop{true};
  solver.SetNodeLimit(0);
  solver.SetStop(&stop);
  EXPECT_THROW(solver.CardValues(position), TSearchStopped);
  stop = false;
  EXPECT_EQ(solver.Solve(small).ValueNS, expected);

  // Shared out among threads the limit holds for all of them together.
  TSolverTeam team(PlayRulesOf(table.Rules), 2, 16);
  team.SetNodeLimit(5000);
  EXPECT_THROW(team.Solve(position), TSearchStopped);
  EXPECT_EQ(team.Solve(small).ValueNS, expected);
  team.SetNodeLimit(0);
  team.SetStop(&stop);
  stop = true;
  EXPECT_THROW(team.Solve(position), TSearchStopped);
  stop = false;
  EXPECT_TRUE(team.Reaches(small, expected));
  EXPECT_FALSE(team.Reaches(small, expected + 1));
}

// Ranks next to each other are one rank to the play only when one seat
// alone holds them and they are of one worth: the twins below differ in a
// counter or in who holds the stronger card, and each is asked right after
// the other of one solver.
TEST(OpenCardSolver, TellsTwinsApart) {
  // Two tricks, West to lead, no trumps out.
  const std::array<const char*, 4> twins[][2] = {
      // North's King and Queen of Hearts below South's Ace and Ten, or two Kings.
      {{"JH JH", "KH QH", "JH JH", "AH TH"}, {"JH JH", "KH KH", "JH JH", "AH TH"}},
      // The Ace and Ten of Clubs, West's and North's or the other way round.
      {{"AC JH", "TC JH", "QC QH", "KC QH"}, {"TC JH", "AC JH", "QC QH", "KC QH"}},
  };
  const TGameRules rules;
  for (const auto& pair : twins) {
    TOpenCardSolver solver(PlayRulesOf(rules), 12);
    std::vector<int64_t> values;
    for (const auto& hands : pair) {
      TGameState g = TableOf(hands, kSpades, kWest);
      TGameState copy = g;
      values.push_back(ExhaustiveValue(copy, rules));
      EXPECT_EQ(solver.Value(PositionOfGame(g)), values.back()) << hands[0] << " / " << hands[1];
    }
    EXPECT_NE(values[0], values[1]) << "twins worth the same test nothing";
  }
}
