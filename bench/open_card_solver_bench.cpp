// Perfect play on dealt games: the whole hand from the first lead, and the
// last ten tricks after the computer players have played the first ten.
// Each benchmark runs through 100 hands of numbered games; its counters give
// the spread of the time per hand (median, 90th percentile, maximum) and of
// the nodes searched.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/auto_play.h"
#include "engine/bidding.h"
#include "engine/game.h"
#include "engine/hand_cycle.h"
#include "engine/trick_play.h"
#include "players/solver/open_card_solver.h"
#include "quiet_table.h"
#include "rules/config_rec.h"

namespace {

using benchtable::TQuietStore;
using benchtable::TQuietView;

struct TDealtHand {
  TPlayPosition FirstLead;
  TPlayPosition TrickEleven;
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
      hand.FirstLead = PositionOfGame(g);
      hand.FirstLead.Leader = g.Bidder;
      hand.FirstLead.TrickCards = 0;
      StartPlay(game);
      while (g.CardsPlayed < 40) {
        if (g.WaitNextTrick())
          NextTrick(game);
        else
          PlayNext(game);
      }
      hand.TrickEleven = hand.FirstLead;
      for (int i = 1; i <= 40; ++i) --hand.TrickEleven.Held[g.History[i].PlayedBy][KindOf(g.History[i])];
      hand.TrickEleven.Leader = g.TrickWinner;  // the tenth trick is gathered, the eleventh not begun
      out.push_back(hand);
    }
    return out;
  }();
  return hands;
}

double Quantile(std::vector<double> v, double q) {
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size())))];
}

void Spread(benchmark::State& state, bool wholeHand) {
  const std::vector<TDealtHand>& hands = Hands();
  std::vector<double> ms, nodes;
  std::size_t next = 0;
  for (auto _ : state) {
    const TDealtHand& hand = hands[next++ % hands.size()];
    TOpenCardSolver solver(TPlayRules{}, 18);
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(solver.Solve(wholeHand ? hand.FirstLead : hand.TrickEleven));
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    nodes.push_back(static_cast<double>(solver.Nodes()));
  }
  state.counters["median_ms"] = Quantile(ms, 0.5);
  state.counters["p90_ms"] = Quantile(ms, 0.9);
  state.counters["max_ms"] = Quantile(ms, 1.0);
  state.counters["median_nodes"] = Quantile(nodes, 0.5);
  state.counters["max_nodes"] = Quantile(nodes, 1.0);
}

void BM_SolveLastTenTricks(benchmark::State& state) { Spread(state, false); }
BENCHMARK(BM_SolveLastTenTricks)->Iterations(100)->Unit(benchmark::kMillisecond);

void BM_SolveWholeHand(benchmark::State& state) { Spread(state, true); }
BENCHMARK(BM_SolveWholeHand)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
