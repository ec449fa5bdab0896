// Cost of dealing one hand: both dealing methods, a game below 1,000,000
// (reseeded every hand) and one above (each hand shuffles the previous deck).

#include <benchmark/benchmark.h>

#include "config/config_rec.h"
#include "engine/dealing.h"
#include "rules/game_state.h"

namespace {

void BM_Deal(benchmark::State& state) {
  const int32_t gameNumber = static_cast<int32_t>(state.range(0));
  TConfigRec config;
  config.OldDealMethod = state.range(1) != 0;
  TGameState g;
  g.GameNumber = gameNumber;
  for (auto _ : state) {
    // Hands 1..8 in turn, so that the seeding of later hands is measured too.
    if (g.HandsDealt == 8) g.HandsDealt = 0;
    Deal(g, config, kNorth);
    benchmark::DoNotOptimize(g.Hands);
  }
}

BENCHMARK(BM_Deal)
    ->ArgNames({"game", "old_method"})
    ->Args({12345, 0})
    ->Args({12345, 1})
    ->Args({12'345'678, 0})
    ->Args({12'345'678, 1});

}  // namespace
