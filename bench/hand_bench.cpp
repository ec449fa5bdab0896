// One whole hand with the computer in every seat: the deal, the auction,
// the meld, twenty tricks and the scoring, against a window that does
// nothing.

#include <benchmark/benchmark.h>

#include "config/config_rec.h"
#include "engine/auto_play.h"
#include "engine/bidding.h"
#include "engine/dealing.h"
#include "engine/game.h"
#include "engine/hand_cycle.h"
#include "engine/quiet_table.h"
#include "engine/scoring.h"
#include "engine/trick_play.h"

namespace {

// The quiet window, counting the hands it is shown scored.
class TCountingView : public TQuietView {
 public:
  int Scored = 0;
  void ShowScore(const TScoreBoxIn&) override { ++Scored; }
};

// Moves the table on by one step of the hand; false when it waits for
// nothing the computer can give.
bool Step(TGame& game) {
  switch (game.State.Phase) {
    case TPhase::NoGame: NewGame(game); break;
    case TPhase::Bidding:
      // South bids as a computer seat, as in velmoran-sim.
      ComputerTurn(game, kSouth);
      ContinueBidding(game);
      break;
    case TPhase::Dealt: BeginBidding(game); break;
    case TPhase::MeldView: StartPlay(game); break;
    case TPhase::TrickDone: NextTrick(game); break;
    case TPhase::SouthToPlay: PlayNext(game); break;
    case TPhase::HandOver: ScoreHand(game); break;
    default: return false;
  }
  return true;
}

void BM_WholeHand(benchmark::State& state) {
  TConfigRec config;
  ResetConfig(config);
  config.ConfirmPass = false;
  config.DealSequential = true;
  TCountingView view;
  TQuietStore store;
  TGame game(config, view, store);
  game.ComputerSouth = true;
  for (auto _ : state) {
    const int scored = view.Scored;
    while (view.Scored == scored)
      if (!Step(game)) state.SkipWithError("the table stopped");
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WholeHand);

// The yardstick: only a hand's shuffles, deal and sorts and 80 scans of a
// hand, the least any whole hand must do.
void BM_BareHandLoop(benchmark::State& state) {
  TConfigRec config;
  ResetConfig(config);
  TGameState g;
  g.GameNumber = 4711;
  int found = 0;
  for (auto _ : state) {
    Deal(g, config, kNorth);
    for (int scan = 0; scan < 80; ++scan) {
      const THand& hand = g.Hands[scan % 4 + 1];
      const TCard wanted = CardFromNumber(scan + 1);
      for (int slot = 20; slot >= 1; --slot)
        if (!hand[slot].Played && CardEquals(hand[slot], wanted)) {
          ++found;
          break;
        }
    }
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BareHandLoop);

}  // namespace
