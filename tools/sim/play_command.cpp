// velmoran-sim play: a numbered game from its first hand to its end (or K
// hands), every hand dealt, bid, melded, played and scored, one JSON object
// per hand. South's cards are the computer's, as by "Play Next".

#include <cstdio>
#include <iostream>

#include "config/config_rec.h"
#include "tools/sim/command.h"
#include "tools/sim/hand_play.h"
#include "tools/sim/sim_table.h"

namespace {

int RunPlay(const sim::Args& args) {
  TConfigRec config;  // a new profile
  const sim::TTableArgs table = sim::ReadTableArgs(args, config, sim::kMaxHandsPerGame);

  sim::TSimView view;
  sim::TNoStore store;
  TGame game(config, view, store);
  game.ComputerSouth = true;
  // A lost bid is scored here, after its record is taken.
  game.StopBeforeScoring = true;
  sim::StartNumberedGame(game, static_cast<int32_t>(table.Game));

  for (int hand = 1; table.Hands == 0 || hand <= table.Hands; ++hand) {
    if (hand > sim::kMaxHandsPerGame) {
      std::fprintf(stderr, "velmoran-sim play: game %lld has not ended after %d hands\n", table.Game,
                   sim::kMaxHandsPerGame);
      return 1;
    }
    sim::BidHand(game, table.SouthPasses);
    const sim::TPlayedHand played = sim::PlayOutHand(game, view, hand, true);
    std::cout << played.Record.dump() << "\n";
    if (played.Result != THandResult::Continue) break;
  }
  return 0;
}

const sim::Registration kPlay(
    "play",
    "play --game N [--hands K] [--south computer|pass] [--set FIELD=VALUE]... [--profile DIR --player NAME]  "
    "every hand of a game played and scored, as JSON Lines",
    RunPlay);

}  // namespace
