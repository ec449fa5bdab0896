// velmoran-sim selfplay: G whole games in one process, as one run of the
// program would play them (the suit rotation carries over from game to
// game), with the computer in every seat; prints a summary.

#include <chrono>
#include <cstdio>
#include <vector>

#include "rules/config_rec.h"
#include "engine/game_number.h"
#include "tools/sim/command.h"
#include "tools/sim/hand_play.h"
#include "tools/sim/option_setter.h"
#include "tools/sim/profile_option.h"
#include "tools/sim/sim_table.h"

namespace {

int RunSelfplay(const sim::Args& args) {
  TConfigRec config;  // a new profile
  long long games = 0;
  long long first = 1;
  bool gamesGiven = false, firstGiven = false;
  sim::TProfileOption profile;
  std::vector<std::string> settings;
  sim::ArgReader reader(args);
  while (!reader.Done()) {
    const std::string arg = reader.Next();
    if (arg == "--games") {
      if (gamesGiven) throw sim::UsageError(arg + " given twice");
      gamesGiven = true;
      games = sim::ParseInteger(reader.Value(arg), 1, 100'000'000, arg);
    } else if (arg == "--first-game") {
      if (firstGiven) throw sim::UsageError(arg + " given twice");
      firstGiven = true;
      first = sim::ParseInteger(reader.Value(arg), 1, kMaxGameNumber, arg);
    } else if (arg == "--set") {
      settings.push_back(reader.Value(arg));
    } else if (!profile.Take(arg, reader)) {
      throw sim::UsageError("unknown argument '" + arg + "'");
    }
  }
  if (!gamesGiven) throw sim::UsageError("--games is required");
  profile.Load(config);
  for (const std::string& setting : settings) sim::SetOption(config, setting);

  sim::TSimView view;
  sim::TNoStore store;
  TGame game(config, view, store);
  game.ComputerSouth = true;
  game.StopBeforeScoring = true;

  long long hands = 0, nsWins = 0, ewWins = 0, ties = 0, made = 0, set = 0;
  long long pointsNS = 0, pointsEW = 0;
  const auto start = std::chrono::steady_clock::now();
  for (long long i = 0; i < games; ++i) {
    // Numbers past the last game number start again at 1.
    const auto number = static_cast<int32_t>((first - 1 + i) % kMaxGameNumber + 1);
    sim::StartNumberedGame(game, number);
    THandResult result = THandResult::Continue;
    for (int hand = 1; result == THandResult::Continue; ++hand) {
      if (hand > sim::kMaxHandsPerGame) {
        std::fprintf(stderr, "velmoran-sim selfplay: game %d has not ended after %d hands\n", number,
                     sim::kMaxHandsPerGame);
        return 1;
      }
      sim::BidHand(game, false);
      const sim::TPlayedHand played = sim::PlayOutHand(game, view, hand, false);
      result = played.Result;
      ++hands;
      ++(played.BidderSet ? set : made);
      pointsNS += played.GainNS;
      pointsEW += played.GainEW;
    }
    ++(result == THandResult::NorthSouthWon ? nsWins : result == THandResult::EastWestWon ? ewWins : ties);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  std::printf("games: %lld\n", games);
  std::printf("hands: %lld\n", hands);
  std::printf("ns_wins: %lld\n", nsWins);
  std::printf("ew_wins: %lld\n", ewWins);
  std::printf("ties: %lld\n", ties);
  std::printf("bids_made: %lld\n", made);
  std::printf("bids_set: %lld\n", set);
  std::printf("mean_hand_points_ns: %.3f\n", static_cast<double>(pointsNS) / static_cast<double>(hands));
  std::printf("mean_hand_points_ew: %.3f\n", static_cast<double>(pointsEW) / static_cast<double>(hands));
  std::printf("hands_per_second: %.0f\n", seconds > 0 ? static_cast<double>(hands) / seconds : 0.0);
  return 0;
}

const sim::Registration kSelfplay("selfplay",
                                  "selfplay --games G [--first-game N] [--set FIELD=VALUE]... [--profile DIR --player NAME]  "
                                  "whole games with the computer in every seat; a summary",
                                  RunSelfplay);

}  // namespace
