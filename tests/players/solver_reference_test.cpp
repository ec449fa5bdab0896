// The solver against the values and best cards it gave before its table
// and its questions changed: positions from the ninth trick on of dealt
// hands, under the options that bear on play. One solver per option set
// answers them all in turn, so what it keeps from one position to the next
// is put to the test as well.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "players/solver/open_card_solver.h"
#include "players/solver/solver_team.h"
#include "solver_reference_fixture.h"

namespace {

struct TReference {
  TPlayRules Rules;
  TPlayPosition Position;
  int Value = 0;
  std::set<std::string> Best;
  std::string Line;
};

std::vector<TReference> References() {
  std::vector<TReference> out;
  std::istringstream in(kSolverReference);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    std::istringstream fields(line);
    TReference r;
    r.Line = line;
    int ruff = 0, tens = 0, trump = 0, leader = 0;
    std::string trick, best;
    fields >> ruff >> r.Rules.LastTrickPoints >> tens >> trump >> leader >> trick;
    r.Rules.AllowRuff = ruff != 0;
    r.Rules.BidByTens = tens != 0;
    r.Position.Trump = trump;
    r.Position.Leader = static_cast<TSeat>(leader);
    for (int seat = 1; seat <= 4; ++seat) {
      std::string counts;
      fields >> counts;
      for (int k = 0; k < kKinds; ++k) r.Position.Held[seat][k] = static_cast<uint8_t>(counts.at(k) - '0');
    }
    fields >> r.Value >> best;
    const auto cards = [](const std::string& list) {
      std::vector<std::string> codes;
      std::istringstream parts(list);
      for (std::string code; std::getline(parts, code, ',');) codes.push_back(code);
      return codes;
    };
    if (trick != "-") {
      for (const std::string& code : cards(trick))
        EXPECT_TRUE(ParseCardCode(code, r.Position.Trick[static_cast<std::size_t>(r.Position.TrickCards++)]));
    }
    for (const std::string& code : cards(best)) r.Best.insert(code);
    out.push_back(r);
  }
  return out;
}

TEST(SolverReference, ValuesAndBestCardsAreAsBefore) {
  const std::vector<TReference> references = References();
  ASSERT_GE(references.size(), 200u);
  std::map<std::tuple<bool, int, bool>, std::unique_ptr<TOpenCardSolver>> solvers;
  for (const TReference& r : references) {
    auto& solver = solvers[{r.Rules.AllowRuff, r.Rules.LastTrickPoints, r.Rules.BidByTens}];
    if (!solver) solver = std::make_unique<TOpenCardSolver>(r.Rules);
    EXPECT_EQ(solver->Value(r.Position), r.Value) << r.Line;
    // The value is the one threshold reached and the next not.
    EXPECT_TRUE(solver->Reaches(r.Position, r.Value)) << r.Line;
    EXPECT_FALSE(solver->Reaches(r.Position, r.Value + 1)) << r.Line;
    const std::vector<TCardValue> values = solver->CardValues(r.Position);
    const TSeat seat = SeatToPlay(r.Position);
    const bool northSouth = seat == kNorth || seat == kSouth;
    int64_t best = northSouth ? -1 : 1000;
    for (const TCardValue& v : values)
      best = northSouth ? std::max(best, v.ValueNS) : std::min(best, v.ValueNS);
    std::set<std::string> bestCards;
    for (const TCardValue& v : values)
      if (v.ValueNS == best) bestCards.insert(CardCode(v.Card));
    EXPECT_EQ(best, r.Value) << r.Line;
    EXPECT_EQ(bestCards, r.Best) << r.Line;
    const TSolveResult solved = solver->Solve(r.Position);
    EXPECT_EQ(solved.ValueNS, r.Value) << r.Line;
    EXPECT_EQ(r.Best.count(CardCode(solved.Best)), 1u) << r.Line;
  }
}

// Shared out among threads, the search gives the one solver's answers: its
// value, its best card (the first of the search's order) and its answer to
// the questions either side of the value. The positions are the smaller
// ones, for the sanitizer builds; one team per option set answers them in
// turn, as its solvers keep what they learn.
TEST(SolverReference, ATeamOfThreadsGivesTheSameAnswers) {
  std::map<std::tuple<bool, int, bool>, std::unique_ptr<TSolverTeam>> teams;
  int asked = 0;
  for (const TReference& r : References()) {
    if (CardsHeld(r.Position.Held[SeatToPlay(r.Position)]) > 7) continue;
    ++asked;
    auto& team = teams[{r.Rules.AllowRuff, r.Rules.LastTrickPoints, r.Rules.BidByTens}];
    if (!team) team = std::make_unique<TSolverTeam>(r.Rules, 3, 16);
    TOpenCardSolver alone(r.Rules, 16);
    const TSolveResult expected = alone.Solve(r.Position);
    const TSolveResult solved = team->Solve(r.Position);
    EXPECT_EQ(solved.ValueNS, r.Value) << r.Line;
    EXPECT_EQ(solved.ValueEW, expected.ValueEW) << r.Line;
    EXPECT_EQ(CardCode(solved.Best), CardCode(expected.Best)) << r.Line;
    EXPECT_TRUE(team->Reaches(r.Position, r.Value)) << r.Line;
    EXPECT_FALSE(team->Reaches(r.Position, r.Value + 1)) << r.Line;
  }
  EXPECT_GE(asked, 50);
}

}  // namespace
