// The expert seat's card decision on dealt games: South's card in trick 11
// (ten cards each, the largest position the expert solves),
// over the first hands of 100 numbered games. Its counters give the spread
// of the time per decision and the deals it tried.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "config/config_rec.h"
#include "engine/auto_play.h"
#include "engine/bidding.h"
#include "engine/game.h"
#include "engine/hand_cycle.h"
#include "engine/quiet_table.h"
#include "engine/trick_play.h"
#include "players/expert/expert_play.h"

namespace {

// Tables waiting for South's card in trick 11.
const std::vector<TGameState>& Tables() {
  static const std::vector<TGameState> tables = [] {
    std::vector<TGameState> out;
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
      StartPlay(game);
      while (g.TrickNo < 11) {
        if (g.WaitNextTrick())
          NextTrick(game);
        else
          PlayNext(game);
      }
      if (g.WaitNextTrick()) NextTrick(game);
      out.push_back(g);
    }
    return out;
  }();
  return tables;
}

double Quantile(std::vector<double> v, double q) {
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size())))];
}

void BM_ExpertDecision(benchmark::State& state) {
  const std::vector<TGameState>& tables = Tables();
  TConfigRec config;
  ResetConfig(config);
  TExpertPlayer expert(PlayRulesOf(config));
  const TExpertSettings settings;
  std::vector<double> ms, samples;
  std::size_t next = 0;
  for (auto _ : state) {
    const TGameState& g = tables[next++ % tables.size()];
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(expert.Choose(g, config, kSouth, {}, settings));
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    samples.push_back(expert.LastSamples());
  }
  state.counters["median_ms"] = Quantile(ms, 0.5);
  state.counters["p90_ms"] = Quantile(ms, 0.9);
  state.counters["max_ms"] = Quantile(ms, 1.0);
  state.counters["median_deals"] = Quantile(samples, 0.5);
}
BENCHMARK(BM_ExpertDecision)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
