// Cost of counting the meld of one hand (the bidding counts four hands, the
// meld phase four, and "Swap Best Hand to South" thirty-two per deal).

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "config/config_rec.h"
#include "players/meld_count.h"
#include "rules/cards.h"
#include "rules/game_state.h"

namespace {

template <class THolding>
THolding HoldingOf(const std::string& codes) {
  THolding holding;
  std::istringstream in(codes);
  std::string code;
  int slot = 0;
  while (in >> code && slot < THolding::kHigh) ParseCardCode(code, holding[++slot]);
  return holding;
}

// An ordinary hand, one rich in meld, and one with nothing.
const char* const kHands[] = {
    "AS TS KS QS JS JS AH KH QH JH AC TC KC QC QC JC AD TD KD JD",
    "AS TS KS QS JS AS TS KS QS JS AH AC AD KH KC KD QH QC QD JD",
    "TS TS JS JS JS TH TH JH JH TC TC JC JC TD TD TD JD JD AH AC",
};

void BM_MeldValue(benchmark::State& state) {
  TConfigRec config;
  TGameState g;
  LoadMeldTable(g, config.MeldTable);
  const TMeldMode mode = state.range(1) != 0 ? TMeldMode::Declared : TMeldMode::Estimate;
  g.Trump = mode == TMeldMode::Declared ? kSpades : kNoSuit;
  THand hand = HoldingOf<THand>(kHands[state.range(0)]);
  for (auto _ : state) {
    benchmark::DoNotOptimize(MeldValue(g, config, hand, mode));
    benchmark::ClobberMemory();
  }
}

BENCHMARK(BM_MeldValue)
    ->ArgNames({"hand", "meld_mode"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({2, 1})
    ->Args({0, 0})
    ->Args({1, 0});

void BM_PassMeldValue(benchmark::State& state) {
  TConfigRec config;
  TGameState g;
  LoadMeldTable(g, config.MeldTable);
  g.Trump = kSpades;
  TPassHand holding = HoldingOf<TPassHand>(std::string(kHands[1]) + " QS JD AH TH");
  for (auto _ : state) {
    benchmark::DoNotOptimize(PassMeldValue(g, config, holding, TMeldMode::Estimate));
    benchmark::ClobberMemory();
  }
}

BENCHMARK(BM_PassMeldValue);

}  // namespace
