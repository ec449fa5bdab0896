// velmoran-sim review: the computer plays every seat of a numbered game
// through hand H, and the record kept of that hand as it was played is
// printed as one JSON object: the hands as dealt, the calls, trump, the
// exchange, each seat's meld, the tricks card by card with leader and
// winner, and the score box's lines.

#include <iostream>

#include "engine/hand_record.h"
#include "tools/sim/hand_play.h"
#include "tools/sim/review_json.h"
#include "tools/sim/study_table.h"

namespace {

int RunReview(const sim::Args& args) {
  TConfigRec config;  // a new profile
  const sim::TStudyArgs study = sim::ReadStudyArgs(args, config, false);
  return sim::RunStudy("review", [&] {
    sim::TSimView view;
    sim::TNoStore store;
    TGame game(config, view, store);
    game.ComputerSouth = true;
    game.StopBeforeScoring = true;
    THandRecorder recorder;
    game.Listeners.push_back(&recorder);
    sim::PlayUpToHand(game, view, static_cast<int32_t>(study.Game), study.Hand);
    sim::BidHand(game, false);
    sim::PlayOutHand(game, view, static_cast<int>(study.Hand), false);
    std::cout << sim::ReviewJson(*recorder.LastFinished()).dump() << "\n";
    return 0;
  });
}

const sim::Registration kReview(
    "review",
    "review --game N --hand H [--set FIELD=VALUE]... [--profile DIR --player NAME]  "
    "the record of hand H as played, as JSON",
    RunReview);

}  // namespace
