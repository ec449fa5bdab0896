// Perfect play on dealt games, from the start of a late trick to the end of
// the hand, the tricks before it played by the computer players. Each
// benchmark runs through the first hands of 100 numbered games; its counters
// give the spread of the time per hand (median, 90th percentile, maximum;
// the thread's own time) and of the nodes searched.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include "config/config_rec.h"
#include "engine/auto_play.h"
#include "engine/bidding.h"
#include "engine/game.h"
#include "engine/hand_cycle.h"
#include "engine/hand_record.h"
#include "engine/quiet_table.h"
#include "engine/recorded_play.h"
#include "engine/trick_play.h"
#include "players/solver/hand_analysis.h"
#include "players/solver/open_card_solver.h"
#include "players/solver/solver_team.h"

namespace {

struct TDealtHand {
  TArray<TPlayPosition, 1, 20> AtTrick;  // at the start of each trick
  TRecordedHand Played;                  // the whole hand as played
  int BidderNeeds = kNotSolved;          // the fewest counters that make the bid
};

// The first hand of games 1, 2, ... that reach the play, at its first lead
// and at the start of its eleventh trick.
const std::vector<TDealtHand>& Hands() {
  static const std::vector<TDealtHand> hands = [] {
    std::vector<TDealtHand> out;
    TConfigRec config;
    ResetConfig(config);
    config.ConfirmPass = false;
    TQuietView view;
    TQuietStore store;
    for (int32_t number = 1; out.size() < 100; ++number) {
      TGame game(config, view, store);
      THandRecorder recorder;
      game.Listeners.push_back(&recorder);
      game.ComputerSouth = true;
      game.State.RequestedGameNumber = number;
      NewGame(game);
      if (game.Table.Visible(TControl::BBeginBid)) BeginBidding(game);
      while (game.Table.Visible(TControl::GBDoBid)) {
        ComputerTurn(game, kSouth);
        ContinueBidding(game);
      }
      if (!game.Table.Visible(TControl::BPlay)) continue;
      TGameState& g = game.State;
      TDealtHand hand;
      TPlayPosition firstLead = PositionOfGame(g);
      firstLead.Leader = g.Bidder;
      firstLead.TrickCards = 0;
      StartPlay(game);
      while (g.CardsPlayed < 76) {
        if (g.WaitNextTrick())
          NextTrick(game);
        else
          PlayNext(game);
      }
      for (int trick = 1; trick <= 20; ++trick) {
        TPlayPosition& p = hand.AtTrick[trick];
        p = firstLead;
        for (int i = 1; i <= 4 * (trick - 1); ++i) --p.Held[g.History[i].PlayedBy][KindOf(g.History[i])];
        if (trick > 1) p.Leader = g.History[4 * (trick - 1) + 1].PlayedBy;
      }
      hand.Played.FirstLead = firstLead.Held;
      hand.Played.Trump = firstLead.Trump;
      hand.Played.Bidder = firstLead.Leader;
      for (int i = 1; i <= 76; ++i) hand.Played.Played.push_back(g.History[i]);
      // The last trick is forced: each seat's one card, from its leader on.
      const TPlayPosition last = PositionBefore(hand.Played, 76);
      for (int i = 0, seat = last.Leader; i < 4; ++i, seat = NextSeat(seat))
        for (int k = 0; k < kKinds; ++k)
          if (last.Held[seat][k] != 0) hand.Played.Played.push_back(KindCard(k));
      hand.Played.Rules = PlayRulesOf(config);
      hand.BidderNeeds = CountersToMake(CountersToTake(hand.Played), [&](int counters) {
        return BidMadeWith(recorder.Current(), counters);
      });
      out.push_back(hand);
    }
    return out;
  }();
  return hands;
}

// The time this thread has run, in milliseconds: on a machine shared with
// other work it is steadier than the time on the clock.
double ThreadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return 1e3 * static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_nsec);
}

double Quantile(std::vector<double> v, double q) {
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size())))];
}

// The spread of the times and node counts of a benchmark's solves.
void ReportSpread(benchmark::State& state, const std::vector<double>& ms, const std::vector<double>& nodes) {
  state.counters["median_ms"] = Quantile(ms, 0.5);
  state.counters["p90_ms"] = Quantile(ms, 0.9);
  state.counters["max_ms"] = Quantile(ms, 1.0);
  state.counters["median_nodes"] = Quantile(nodes, 0.5);
  state.counters["p90_nodes"] = Quantile(nodes, 0.9);
  state.counters["max_nodes"] = Quantile(nodes, 1.0);
}

// Perfect play from the start of trick range(0) to the end of the hand.
void BM_SolveFromTrick(benchmark::State& state) {
  const int trick = static_cast<int>(state.range(0));
  const std::vector<TDealtHand>& hands = Hands();
  std::vector<double> ms, nodes;
  std::size_t next = 0;
  for (auto _ : state) {
    const TDealtHand& hand = hands[next++ % hands.size()];
    // A solver of its own, as `velmoran-sim solve` makes one: the table's
    // setting up is part of the time.
    const double start = ThreadMs();
    TOpenCardSolver solver(TPlayRules{});
    benchmark::DoNotOptimize(solver.Solve(hand.AtTrick[trick]));
    ms.push_back(ThreadMs() - start);
    nodes.push_back(static_cast<double>(solver.Nodes()));
  }
  ReportSpread(state, ms, nodes);
  double totalMs = 0, totalNodes = 0;
  for (std::size_t i = 0; i < ms.size(); ++i) totalMs += ms[i], totalNodes += nodes[i];
  state.counters["ns_per_node"] = 1e6 * totalMs / totalNodes;
  state.counters["mean_nodes"] = totalNodes / static_cast<double>(nodes.size());
}
// Trick 11: the last ten tricks; trick 9: the last twelve. The search grows
// about fourfold with each trick more, so the whole hand from the first lead
// is out of its reach.
BENCHMARK(BM_SolveFromTrick)
    ->Arg(14)
    ->Arg(13)
    ->Arg(12)
    ->Arg(11)
    ->Arg(10)
    ->Arg(9)
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);

// The same on range(1) threads, by the clock (the threads' own time together
// would hide what they gain).
void BM_SolveOnThreads(benchmark::State& state) {
  const int trick = static_cast<int>(state.range(0));
  const std::vector<TDealtHand>& hands = Hands();
  std::vector<double> ms, nodes;
  std::size_t next = 0;
  for (auto _ : state) {
    const TDealtHand& hand = hands[next++ % hands.size()];
    const auto start = std::chrono::steady_clock::now();
    TSolverTeam team(TPlayRules{}, static_cast<int>(state.range(1)));
    benchmark::DoNotOptimize(team.Solve(hand.AtTrick[trick]));
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    nodes.push_back(static_cast<double>(team.Nodes()));
  }
  ReportSpread(state, ms, nodes);
}
BENCHMARK(BM_SolveOnThreads)
    ->ArgsProduct({{12, 11, 10, 9}, {1, 4}})
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);

// The review's question on range(1) threads, by the clock.
void BM_MadeOnThreads(benchmark::State& state) {
  const int trick = static_cast<int>(state.range(0));
  const std::vector<TDealtHand>& hands = Hands();
  std::vector<double> ms, nodes;
  std::size_t next = 0;
  int givenUp = 0;
  for (auto _ : state) {
    const TDealtHand& hand = hands[next++ % hands.size()];
    const auto start = std::chrono::steady_clock::now();
    TSolverTeam team(TPlayRules{}, static_cast<int>(state.range(1)));
    team.SetNodeLimit(kReviewNodesPerPosition);
    try {
      benchmark::DoNotOptimize(BiddersReach(team, hand.Played, trick, hand.BidderNeeds));
    } catch (const TSearchStopped&) {
      ++givenUp;
    }
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    nodes.push_back(static_cast<double>(team.Nodes()));
  }
  ReportSpread(state, ms, nodes);
  state.counters["given_up"] = givenUp;
}
BENCHMARK(BM_MadeOnThreads)
    ->ArgsProduct({{10, 9, 8, 7}, {1, 4}})
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);

// Whether the bidding side could take the counters that make its bid, from
// the start of trick range(0) with the tricks before it as played: the one
// question the review answers first.
void BM_MadeFromTrick(benchmark::State& state) {
  const int trick = static_cast<int>(state.range(0));
  const std::vector<TDealtHand>& hands = Hands();
  std::vector<double> ms, nodes;
  std::size_t next = 0;
  int made = 0, givenUp = 0;
  for (auto _ : state) {
    const TDealtHand& hand = hands[next++ % hands.size()];
    const double start = ThreadMs();
    TOpenCardSolver solver(TPlayRules{});
    // The review's limit: a hand past it counts at the time it took.
    solver.SetNodeLimit(kReviewNodesPerPosition);
    try {
      made += BiddersReach(solver, hand.Played, trick, hand.BidderNeeds) ? 1 : 0;
    } catch (const TSearchStopped&) {
      ++givenUp;
    }
    ms.push_back(ThreadMs() - start);
    nodes.push_back(static_cast<double>(solver.Nodes()));
  }
  ReportSpread(state, ms, nodes);
  state.counters["made"] = made;
  state.counters["given_up"] = givenUp;
}
BENCHMARK(BM_MadeFromTrick)->DenseRange(1, 14)->Iterations(100)->Unit(benchmark::kMillisecond);

// The review of a whole hand as the window runs it (its node limit per
// position, range(0) worker threads) on the first hands of ten games: how
// long until it is done, the trick from which it answers whether the bid
// could have been made and the trick its exact counters start from, and
// how many of South's cards it rates.
void BM_ReviewReach(benchmark::State& state) {
  const std::vector<TDealtHand>& hands = Hands();
  std::vector<double> seconds, madeFrom, fromTrick, rated;
  std::size_t next = 0;
  for (auto _ : state) {
    const TDealtHand& dealt = hands[next++ % 10];
    const TRecordedHand& hand = dealt.Played;
    const auto start = std::chrono::steady_clock::now();
    THandAnalysis analysis(
        hand, {.NodeLimit = kReviewNodesPerPosition, .Threads = static_cast<int>(state.range(0))}, nullptr,
        dealt.BidderNeeds);
    analysis.Wait();
    seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    const TAnalysisSnapshot known = analysis.Snapshot();
    const TBestPlay best = BestPlaySoFar(hand, known);
    madeFrom.push_back(best.MadeFrom);
    fromTrick.push_back(best.FromTrick);
    rated.push_back(
        static_cast<double>(std::count_if(known.SouthCards.begin(), known.SouthCards.end(),
                                          [](const TCardCost& c) { return c.Cost != kNotSolved; })));
  }
  state.counters["median_s"] = Quantile(seconds, 0.5);
  state.counters["max_s"] = Quantile(seconds, 1.0);
  state.counters["median_made_from"] = Quantile(madeFrom, 0.5);
  state.counters["earliest_made_from"] = Quantile(madeFrom, 0.0);
  state.counters["made_from_first_lead"] =
      static_cast<double>(std::count(madeFrom.begin(), madeFrom.end(), 1.0));
  state.counters["median_from_trick"] = Quantile(fromTrick, 0.5);
  state.counters["earliest_from_trick"] = Quantile(fromTrick, 0.0);
  state.counters["median_rated"] = Quantile(rated, 0.5);
}
BENCHMARK(BM_ReviewReach)->Arg(4)->Iterations(10)->Unit(benchmark::kSecond);

}  // namespace
