// velmoran-sim solve: perfect play from the start of one trick of a numbered
// game. The game is played as `play` plays it (the computer in every seat)
// up to that trick; then every hand is put in view and solved. A position
// past the node limit is answered by the question the review asks first:
// whether the bidding side could still take the counters of its bid.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iostream>

#include "config/config_rec.h"
#include "engine/auto_play.h"
#include "engine/hand_record.h"
#include "engine/recorded_play.h"
#include "engine/trick_play.h"
#include "players/solver/hand_analysis.h"
#include "players/solver/open_card_solver.h"
#include "players/solver/solver_team.h"
#include "tools/sim/command.h"
#include "tools/sim/hand_play.h"
#include "tools/sim/sim_table.h"

namespace {

int Refuse(const std::string& reason) {
  std::fprintf(stderr, "velmoran-sim solve: %s\n", reason.c_str());
  return 1;
}

int RunSolve(const sim::Args& args) {
  // --hand and --trick are this command's own; the rest is the table's.
  sim::Args rest;
  long long handNo = 0, trickNo = 0;
  bool handGiven = false, trickGiven = false, nodesGiven = false, threadsGiven = false;
  long long threads = 1;
  // The review's limit for one position, by default (0: none).
  long long nodeLimit = static_cast<long long>(kReviewNodesPerPosition);
  sim::ArgReader reader(args);
  while (!reader.Done()) {
    const std::string arg = reader.Next();
    if (arg == "--hand" || arg == "--trick") {
      bool& given = arg == "--hand" ? handGiven : trickGiven;
      if (given) throw sim::UsageError(arg + " given twice");
      given = true;
      // A trick outside 1..20 is a value out of range, bad input as for hint.
      const long long v =
          sim::ParseInteger(reader.Value(arg), 1, arg == "--hand" ? sim::kMaxHandsPerGame : 20, arg);
      (arg == "--hand" ? handNo : trickNo) = v;
    } else if (arg == "--nodes") {
      if (nodesGiven) throw sim::UsageError(arg + " given twice");
      nodesGiven = true;
      nodeLimit = sim::ParseInteger(reader.Value(arg), 0, 1'000'000'000'000LL, arg);
    } else if (arg == "--threads") {
      if (threadsGiven) throw sim::UsageError(arg + " given twice");
      threadsGiven = true;
      threads = sim::ParseInteger(reader.Value(arg), 1, 256, arg);
    } else if (arg == "--hands") {
      throw sim::UsageError("unknown argument '" + arg + "'");
    } else {
      rest.push_back(arg);
      if (arg == "--game" || arg == "--south" || arg == "--set" || arg == "--profile" || arg == "--player")
        if (!reader.Done()) rest.push_back(reader.Next());
    }
  }
  TConfigRec config;  // a new profile
  const sim::TTableArgs table = sim::ReadTableArgs(rest, config, sim::kMaxHandsPerGame);
  if (!handGiven) throw sim::UsageError("--hand is required");
  if (!trickGiven) throw sim::UsageError("--trick is required");

  sim::TSimView view;
  sim::TNoStore store;
  TGame game(config, view, store);
  game.ComputerSouth = true;
  game.StopBeforeScoring = true;
  THandRecorder recorder;
  game.Listeners.push_back(&recorder);
  sim::StartNumberedGame(game, static_cast<int32_t>(table.Game));
  for (int hand = 1; hand < handNo; ++hand) {
    sim::BidHand(game, table.SouthPasses);
    if (sim::PlayOutHand(game, view, hand, false).Result != THandResult::Continue)
      return Refuse("game " + std::to_string(table.Game) + " ended with hand " + std::to_string(hand));
  }
  sim::BidHand(game, table.SouthPasses);
  // The meld is on show unless the bid was lost in it.
  if (game.State.Phase != TPhase::MeldView)
    return Refuse("hand " + std::to_string(handNo) + " was lost in the meld phase");

  TGameState& g = game.State;
  TPlayPosition position = PositionOfGame(g);
  position.Leader = g.Bidder;
  position.TrickCards = 0;
  TRecordedHand played;  // the hand from its first lead, as far as it is played
  played.FirstLead = position.Held;
  played.Trump = position.Trump;
  played.Bidder = position.Leader;
  played.Rules = PlayRulesOf(config);
  const int before = 4 * static_cast<int>(trickNo - 1);
  StartPlay(game);
  while (g.CardsPlayed < before) {
    if (g.WaitNextTrick())
      NextTrick(game);
    else
      PlayNext(game);
  }
  for (int i = 1; i <= before; ++i) {
    --position.Held[g.History[i].PlayedBy][KindOf(g.History[i])];
    played.Played.push_back(g.History[i]);
  }
  if (trickNo > 1) position.Leader = g.TrickWinner;  // the last trick gathered; the next not begun

  // The answers are the same on any number of threads.
  TSolverTeam solver(PlayRulesOf(config), static_cast<int>(threads), 21);
  solver.SetNodeLimit(static_cast<uint64_t>(nodeLimit));
  std::cout << "trick " << trickNo << " leader " << sim::SeatWord(position.Leader) << "\n";
  try {
    const TSolveResult solved = solver.Solve(position);
    std::cout << "NS " << solved.ValueNS << " EW " << solved.ValueEW << "\n";
    std::cout << "best " << CardCode(solved.Best) << "\n";
    return 0;
  } catch (const TSearchStopped&) {
    std::cout << "counters past " << nodeLimit << " nodes\n";
  }
  // The question alone, with the tricks before as played; what the search
  // above learnt stands.
  const THandRecord& record = recorder.Current();
  const int needs = CountersToMake(static_cast<int>(std::min<int64_t>(CountersToTake(played), INT32_MAX)),
                                   [&](int counters) { return BidMadeWith(record, counters); });
  try {
    std::cout << (BiddersReach(solver, played, static_cast<int>(trickNo), needs) ? "bid made" : "bid lost")
              << "\n";
  } catch (const TSearchStopped&) {
    std::cout << "bid past " << nodeLimit << " nodes\n";
  }
  return 0;
}

const sim::Registration kSolve("solve",
                               "solve --game N --hand H --trick T [--nodes N] [--threads N] [--south "
                               "computer|pass] [--set FIELD=VALUE]... "
                               "[--profile DIR --player NAME]  perfect play from the start of a trick",
                               RunSolve);

}  // namespace
