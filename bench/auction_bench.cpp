// One whole auction and meld phase with the computer in every seat, from a
// dealt hand to the end of the meld phase (trump choice and, with passing
// on, the exchange included), against a window that does nothing. The deal
// itself is done beforehand and not measured.

#include <benchmark/benchmark.h>

#include <vector>

#include "config/config_rec.h"
#include "engine/bidding.h"
#include "engine/game.h"
#include "engine/hand_cycle.h"
#include "engine/quiet_table.h"

namespace {

void AuctionAndMeld(benchmark::State& state) {
  TConfigRec config;
  config.PassFour = state.range(0) != 0;
  TQuietView view;
  TQuietStore store;
  TGame game(config, view, store);
  game.ComputerSouth = true;
  game.StopBeforeScoring = true;

  // Sixty-four dealt hands of different games, ready to bid.
  config.ShowBeginBid = true;
  std::vector<TGameState> dealt;
  for (int32_t number = 1; number <= 64; ++number) {
    game.State.RequestedGameNumber = number * 7919;
    NewGame(game);
    dealt.push_back(game.State);
  }

  std::size_t next = 0;
  int lost = 0;
  for (auto _ : state) {
    game.State = dealt[next];
    next = (next + 1) % dealt.size();
    BeginBidding(game);
    while (game.State.Phase == TPhase::Bidding) {
      ComputerTurn(game, kSouth);
      ContinueBidding(game);
    }
    lost += game.State.BidLost;
    benchmark::DoNotOptimize(game.State.CountersNeeded);
  }
  state.counters["lost"] = benchmark::Counter(lost, benchmark::Counter::kAvgIterations);
}
BENCHMARK(AuctionAndMeld)->Arg(0)->Arg(1)->ArgName("passFour");

}  // namespace
