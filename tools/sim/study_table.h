#pragma once
// The table of the commands that study one hand of a numbered game (hint,
// review): the computer in every seat, the hands before the one asked for
// played and scored as in `play`, and that hand's own arguments read off the
// command line.

#include <cstdint>

#include "engine/game.h"
#include "tools/sim/command.h"
#include "tools/sim/sim_table.h"

namespace sim {

// A refusal that is not bad input: the game asked for never comes to the
// position (it ends first, the bid is lost before play, South has no call).
// Reported on standard error with exit status 1.
struct NotReached : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct TStudyArgs {
  long long Game = 0;
  long long Hand = 0;
  long long Trick = 0;  // 0: not given
  bool Bid = false;
};

// Reads --hand H (required), --trick T and --bid when `withTrick`, and passes
// the rest (--game, --set, --profile, --player) to the common reader.
TStudyArgs ReadStudyArgs(const Args& args, TConfigRec& config, bool withTrick);

// Starts the game and plays and scores its hands before `hand`; the table is
// then at hand `hand`, dealt and its bidding begun up to South's first call
// (or further, when South has none). Throws NotReached when the game ends
// first.
void PlayUpToHand(TGame& game, TSimView& view, int32_t gameNumber, long long hand);

// Runs a study command, reporting NotReached on standard error with status 1.
int RunStudy(const char* command, const std::function<int()>& run);

}  // namespace sim
