// The expert's auction estimate at South's first and second calls of many
// games: how fast deals that agree with the auction are drawn (and what
// share of the deals drawn agree), and one whole estimate of a call.

#include <benchmark/benchmark.h>

#include <vector>

#include "config/config_rec.h"
#include "engine/auction_deals.h"
#include "engine/bidding.h"
#include "engine/call_estimate.h"
#include "engine/game.h"
#include "engine/hand_cycle.h"
#include "engine/quiet_table.h"

namespace {

// Tables at South's call, kept as whole games.
struct TTables {
  // Declared before the games built on them, so these three are destroyed after the games.
  TConfigRec config;
  TQuietView view;
  TQuietStore store;
  std::vector<std::unique_ptr<TGame>> games;
  TTables() {
    // The count is tested once per number, not per table: with 31 games kept, a number whose two
    // tables both qualify brings the list to 33.
    for (int32_t number = 1; games.size() < 32; ++number)
      for (int southCalls : {0, 1}) {
        auto game = std::make_unique<TGame>(config, view, store);
        game->ComputerSouth = true;
        game->StopBeforeScoring = true;
        game->State.RequestedGameNumber = number * 7919;
        NewGame(*game);
        if (game->State.Phase == TPhase::Dealt) BeginBidding(*game);
        // With southCalls 0 the table stays at South's first call; with 1 the computer makes that
        // call and the auction moves on. If the auction ends there, the phase is no longer Bidding
        // and the table is dropped below.
        for (int i = 0; i < southCalls && game->State.Phase == TPhase::Bidding; ++i) {
          ComputerTurn(*game, kSouth);
          ContinueBidding(*game);
        }
        if (game->State.Phase == TPhase::Bidding) games.push_back(std::move(game));
      }
  }
};

// Built at the first call and shared by both benchmarks, which ask for it ahead of their timed
// loops.
TTables& Tables() {
  static TTables tables;
  return tables;
}

void DealsDrawn(benchmark::State& state) {
  TTables& tables = Tables();
  // Both lists keep the order of tables.games, so one index picks matching entries.
  std::vector<std::unique_ptr<TAuctionDeals>> deals;
  std::vector<std::unique_ptr<TScratchGame>> replayed;
  for (const auto& game : tables.games) {
    deals.push_back(std::make_unique<TAuctionDeals>(*game, kSouth, 1, 0));
    replayed.push_back(std::make_unique<TScratchGame>(*game));
  }
  // The fixed seed starts each run from the same random sequence.
  std::mt19937_64 rng(1);
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(deals[next]->Next(rng, *replayed[next]));
    next = (next + 1) % deals.size();
  }
  int64_t drawn = 0, agreeing = 0;
  for (const auto& d : deals) {
    drawn += d->Stats().Drawn;
    agreeing += d->Stats().Agreeing;
  }
  state.counters["agreeing_share"] =
      drawn > 0 ? static_cast<double>(agreeing) / static_cast<double>(drawn) : 0;
  // An item is one call of Next, however many deals it drew.
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(DealsDrawn);

void WholeEstimate(benchmark::State& state) {
  TTables& tables = Tables();
  TCallEstimateSettings settings;
  settings.Samples = static_cast<int>(state.range(0));
  std::size_t next = 0;
  double relaxed = 0, taken = 0;
  for (auto _ : state) {
    const TCallEstimate e = EstimateCall(*tables.games[next], kSouth, settings);
    // Summed before dividing, so larger estimates weigh more: 3 of 30 and 0 of 10 give 0.075, not
    // 0.05.
    relaxed += static_cast<double>(e.Sampling.Relaxed);
    taken += static_cast<double>(e.Sampling.Taken);
    next = (next + 1) % tables.games.size();
  }
  state.counters["relaxed_share"] = taken > 0 ? relaxed / taken : 0;
}
BENCHMARK(WholeEstimate)->Arg(30)->Arg(120)->Unit(benchmark::kMillisecond);

}  // namespace
