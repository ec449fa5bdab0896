// Play-outs of a hand from the first lead by the computer's card play: on
// a game state alone (what a search over many deals runs), and by the
// table the same hands (the engine's play, with its table and events).
// The positions are those real games reach when the meld is shown; each
// play-out starts from a fresh copy of one (of the deal only, as a search
// over many deals would set it, for the play-outs on the state alone).

#include <benchmark/benchmark.h>

#include <vector>

#include "config/config_rec.h"
#include "engine/auto_play.h"
#include "engine/bidding.h"
#include "engine/game.h"
#include "engine/hand_cycle.h"
#include "engine/quiet_table.h"
#include "engine/scoring.h"
#include "engine/trick_play.h"
#include "players/rule_playout.h"

namespace {

constexpr int kPositions = 256;

TConfigRec BenchConfig() {
  TConfigRec config;
  ResetConfig(config);
  config.ConfirmPass = false;
  config.DealSequential = true;
  return config;
}

// The state of each hand whose play is about to start, over whole games
// with the computer in every seat.
std::vector<TGameState> FirstLeads(const TConfigRec& base) {
  TConfigRec config = base;
  TQuietView view;
  TQuietStore store;
  TGame game(config, view, store);
  game.ComputerSouth = true;
  std::vector<TGameState> out;
  while (static_cast<int>(out.size()) < kPositions) {
    switch (game.State.Phase) {
      case TPhase::NoGame: NewGame(game); break;
      case TPhase::Bidding:
        ComputerTurn(game, kSouth);
        ContinueBidding(game);
        break;
      case TPhase::Dealt: BeginBidding(game); break;
      case TPhase::MeldView:
        out.push_back(game.State);
        StartPlay(game);
        break;
      case TPhase::TrickDone: NextTrick(game); break;
      case TPhase::SouthToPlay: PlayNext(game); break;
      case TPhase::HandOver: ScoreHand(game); break;
      default: return out;
    }
  }
  return out;
}

// What a search sets for each deal it plays out, the rest of the state
// being the play-out's own: the hands, trump, the bidder, the generator
// word and the table's memory.
struct TDealToPlay {
  TArray<THand, 1, 4> Hands;
  int32_t Trump = kNoSuit;
  TSeat Bidder = kWest;
  uint32_t Seed = 0;
  TTableMemory Memory;
};

void BM_PlayOutFromFirstLead(benchmark::State& state) {
  const TConfigRec config = BenchConfig();
  const std::vector<TGameState> positions = FirstLeads(config);
  if (positions.empty()) return state.SkipWithError("no position reached");
  std::vector<TDealToPlay> deals;
  for (const TGameState& p : positions) deals.push_back({p.Hands, p.Trump, p.Bidder, p.Seed, p.Memory});
  const TGameRules& rules = RulesOf(config);
  TGameState g = positions.front();
  std::size_t next = 0;
  int64_t counters = 0;
  for (auto _ : state) {
    const TDealToPlay& deal = deals[next];
    next = (next + 1) % deals.size();
    g.Hands = deal.Hands;
    g.Trump = deal.Trump;
    g.Bidder = deal.Bidder;
    g.Seed = deal.Seed;
    g.Memory = deal.Memory;
    counters += PlayOutFromFirstLead(g, rules).SideCounters(g.Bidder);
    benchmark::DoNotOptimize(counters);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlayOutFromFirstLead);
// Each position once: a fixed amount of work, for counting instructions
// (valgrind --tool=callgrind --toggle-collect='PlayOutFromFirstLead(*').
BENCHMARK(BM_PlayOutFromFirstLead)->Name("BM_PlayOutEachPositionOnce")->Iterations(kPositions);

// The same hands played by the table, South by "Play Next".
void BM_TablePlayFromFirstLead(benchmark::State& state) {
  TConfigRec config = BenchConfig();
  const std::vector<TGameState> positions = FirstLeads(config);
  if (positions.empty()) return state.SkipWithError("no position reached");
  TQuietView view;
  TQuietStore store;
  TGame game(config, view, store);
  game.ComputerSouth = true;
  std::size_t next = 0;
  for (auto _ : state) {
    game.State = positions[next];
    next = (next + 1) % positions.size();
    StartPlay(game);
    while (game.State.Phase != TPhase::HandOver) {
      if (game.State.Phase == TPhase::TrickDone)
        NextTrick(game);
      else
        PlayNext(game);
    }
    benchmark::DoNotOptimize(game.State.Counters);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TablePlayFromFirstLead);

}  // namespace
