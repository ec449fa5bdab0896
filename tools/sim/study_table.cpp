/*
 * Brings a study command to one hand of a numbered game. ReadStudyArgs takes out the arguments
 * that choose the hand and leaves the rest to ReadTableArgs; PlayUpToHand then plays the hands
 * before it. A NotReached thrown inside RunStudy becomes a message and status 1, while other
 * exceptions pass through.
 */
#include "tools/sim/study_table.h"

#include <cstdio>
#include <string>

#include "engine/bidding.h"
#include "tools/sim/hand_play.h"

namespace sim {

TStudyArgs ReadStudyArgs(const Args& args, TConfigRec& config, bool withTrick) {
  TStudyArgs out;
  Args rest;
  bool handGiven = false, trickGiven = false;
  ArgReader reader(args);
  while (!reader.Done()) {
    const std::string arg = reader.Next();
    if (arg == "--hand") {
      if (handGiven) throw UsageError(arg + " given twice");
      handGiven = true;
      out.Hand = ParseInteger(reader.Value(arg), 1, kMaxHandsPerGame, arg);
    } else if (withTrick && arg == "--trick") {
      if (trickGiven) throw UsageError(arg + " given twice");
      trickGiven = true;
      out.Trick = ParseInteger(reader.Value(arg), 1, 20, arg);
    } else if (withTrick && arg == "--bid") {
      if (out.Bid) throw UsageError(arg + " given twice");
      out.Bid = true;
    } else if (arg == "--hands" || arg == "--south") {
      throw UsageError(arg + " does not apply: the computer plays every seat up to the hand asked for");
    } else {
      rest.push_back(arg);
      // An option's value goes along with it.
      if (arg.starts_with("--") && !reader.Done() && !reader.Peek().starts_with("--"))
        rest.push_back(reader.Next());
    }
  }
  if (!handGiven) throw UsageError("--hand is required");
  // The two are equal when both or neither were given, so one test refuses both cases.
  if (withTrick && trickGiven == out.Bid) throw UsageError("give either --trick T or --bid");
  out.Game = ReadTableArgs(rest, config, kMaxHandsPerGame).Game;
  return out;
}

void PlayUpToHand(TGame& game, TSimView& view, int32_t gameNumber, long long hand) {
  StartNumberedGame(game, gameNumber);
  for (int h = 1; h < hand; ++h) {
    BidHand(game, false);
    const TPlayedHand played = PlayOutHand(game, view, h, false);
    if (played.Result != THandResult::Continue)
      throw NotReached("game " + std::to_string(gameNumber) + " ends after hand " + std::to_string(h));
  }
  // StartNumberedGame has already begun the bidding of hand 1; the phase check keeps it from being
  // begun twice.
  if (game.State.Phase == TPhase::Dealt) BeginBidding(game);
}

int RunStudy(const char* command, const std::function<int()>& run) {
  try {
    return run();
  } catch (const NotReached& e) {
    std::fprintf(stderr, "velmoran-sim %s: %s\n", command, e.what());
    return 1;
  }
}

}  // namespace sim
