// velmoran-sim selfplay: G whole games in one process, as one run of the
// program would play them (the suit rotation carries over from game to
// game), with the computer in every seat; prints a summary.
//
// With several threads each takes a run of consecutive games. The only
// thing a game hands to the next is the suit rotation, which is one of
// four turns of its first order; a thread not knowing how its run begins
// plays its first games from all four turns at once and keeps, for each,
// where it leads. Streams that arrive at the same turn play on as one, and
// they soon all do, so the extra work is a few games per thread; the runs
// are then chained from the true first turn, and the summary is that of
// one thread.

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

#include "config/config_rec.h"
#include "engine/game_number.h"
#include "tools/sim/command.h"
#include "tools/sim/hand_play.h"
#include "tools/sim/option_setter.h"
#include "tools/sim/profile_option.h"
#include "tools/sim/sim_table.h"

namespace {

// What the summary counts, for one game or many.
struct TTally {
  long long Hands = 0, NSWins = 0, EWWins = 0, Ties = 0, Made = 0, Set = 0, PointsNS = 0, PointsEW = 0;
  bool Stuck = false;
  int32_t StuckGame = 0;
  void Add(const TTally& t) {
    Hands += t.Hands;
    NSWins += t.NSWins;
    EWWins += t.EWWins;
    Ties += t.Ties;
    Made += t.Made;
    Set += t.Set;
    PointsNS += t.PointsNS;
    PointsEW += t.PointsEW;
    if (t.Stuck && !Stuck) {
      Stuck = true;
      StuckGame = t.StuckGame;
    }
  }
};

int Stuck(int32_t number) {
  std::fprintf(stderr, "velmoran-sim selfplay: game %d has not ended after %d hands\n", number,
               sim::kMaxHandsPerGame);
  return 1;
}

// Numbers past the last game number start again at 1.
int32_t GameNumber(long long first, long long i) {
  return static_cast<int32_t>((first - 1 + i) % kMaxGameNumber + 1);
}

// The rotation turned right `turn` times from its first order, and back.
TSuitRotation Turned(int turn) {
  TSuitRotation r;
  for (int i = 0; i < 4; ++i) r[i] = kFirstSuitRotation[((i - turn) % 4 + 4) % 4];
  return r;
}
int TurnOf(const TSuitRotation& rotation) {
  for (int turn = 0; turn < 4; ++turn)
    if (Turned(turn) == rotation) return turn;
  return 0;  // never: the rotation only ever turns
}

// One table playing games one after another.
class TTable {
 public:
  explicit TTable(const TConfigRec& config) : config_(config), game_(config_, view_, store_) {
    game_.ComputerSouth = true;
    game_.StopBeforeScoring = true;
  }
  TGame& Game() { return game_; }
  TTally PlayGame(int32_t number) {
    TTally t;
    sim::StartNumberedGame(game_, number);
    THandResult result = THandResult::Continue;
    for (int hand = 1; result == THandResult::Continue; ++hand) {
      if (hand > sim::kMaxHandsPerGame) {
        t.Stuck = true;
        t.StuckGame = number;
        return t;
      }
      sim::BidHand(game_, false);
      const sim::TPlayedHand played = sim::PlayOutHand(game_, view_, hand, false);
      result = played.Result;
      ++t.Hands;
      ++(played.BidderSet ? t.Set : t.Made);
      t.PointsNS += played.GainNS;
      t.PointsEW += played.GainEW;
    }
    ++(result == THandResult::NorthSouthWon ? t.NSWins
       : result == THandResult::EastWestWon ? t.EWWins
                                            : t.Ties);
    return t;
  }

 private:
  TConfigRec config_;
  sim::TSimView view_;
  sim::TNoStore store_;
  TGame game_;
};

// A run of games from each of the four turns it might begin with: what it
// counts and the turn it leaves.
struct TChunk {
  std::array<TTally, 4> From{};
  std::array<int, 4> EndTurn{};
};

TChunk PlayChunk(const TConfigRec& config, long long first, long long from, long long to, bool known) {
  TChunk out;
  std::array<int, 4> at{0, 1, 2, 3};  // the turn each beginning has reached
  // One table per turn a stream stands at; a table's state past the
  // rotation is that of a new game, which every game starts from.
  std::array<std::unique_ptr<TTable>, 4> tables;
  for (long long i = from; i < to; ++i) {
    std::array<TTally, 4> tally{};
    std::array<int, 4> next{};
    std::array<bool, 4> played{};
    for (int b = 0; b < 4; ++b) {
      if (known && b != 0) continue;  // the first run begins at the first turn
      const int turn = at[static_cast<std::size_t>(b)];
      if (played[static_cast<std::size_t>(turn)]) continue;
      played[static_cast<std::size_t>(turn)] = true;
      auto& table = tables[static_cast<std::size_t>(turn)];
      if (!table) table = std::make_unique<TTable>(config);
      table->Game().State.Memory.SuitRotation = Turned(turn);
      tally[static_cast<std::size_t>(turn)] = table->PlayGame(GameNumber(first, i));
      next[static_cast<std::size_t>(turn)] = TurnOf(table->Game().State.Memory.SuitRotation);
    }
    for (int b = 0; b < 4; ++b) {
      if (known && b != 0) continue;
      const int turn = at[static_cast<std::size_t>(b)];
      out.From[static_cast<std::size_t>(b)].Add(tally[static_cast<std::size_t>(turn)]);
      at[static_cast<std::size_t>(b)] = next[static_cast<std::size_t>(turn)];
    }
  }
  out.EndTurn = at;
  return out;
}

int RunSelfplay(const sim::Args& args) {
  TConfigRec config;  // a new profile
  long long games = 0;
  long long first = 1;
  long long threads = 0;  // 0: every core
  bool gamesGiven = false, firstGiven = false, threadsGiven = false;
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
    } else if (arg == "--threads") {
      if (threadsGiven) throw sim::UsageError(arg + " given twice");
      threadsGiven = true;
      threads = sim::ParseInteger(reader.Value(arg), 1, 1024, arg);
    } else if (arg == "--set") {
      settings.push_back(reader.Value(arg));
    } else if (!profile.Take(arg, reader)) {
      throw sim::UsageError("unknown argument '" + arg + "'");
    }
  }
  if (!gamesGiven) throw sim::UsageError("--games is required");
  profile.Load(config);
  for (const std::string& setting : settings) sim::SetOption(config, setting);

  const auto start = std::chrono::steady_clock::now();
  TTally total;
  const long long workers = threads == 0 ? std::max(1u, std::thread::hardware_concurrency()) : threads;
  if (workers <= 1 || games < 2 * workers) {
    // One table for every game, as one run of the program.
    TTable table(config);
    for (long long i = 0; i < games; ++i) {
      const TTally one = table.PlayGame(GameNumber(first, i));
      if (one.Stuck) return Stuck(one.StuckGame);
      total.Add(one);
    }
  } else {
    const long long chunks = workers;
    std::vector<TChunk> results(static_cast<std::size_t>(chunks));
    std::vector<std::thread> pool;
    for (long long c = 0; c < chunks; ++c)
      pool.emplace_back([&, c] {
        const long long from = games * c / chunks, to = games * (c + 1) / chunks;
        results[static_cast<std::size_t>(c)] = PlayChunk(config, first, from, to, c == 0);
      });
    for (std::thread& t : pool) t.join();
    int turn = 0;  // a new program's rotation
    for (const TChunk& chunk : results) {
      const TTally& part = chunk.From[static_cast<std::size_t>(turn)];
      if (part.Stuck) return Stuck(part.StuckGame);
      total.Add(part);
      turn = chunk.EndTurn[static_cast<std::size_t>(turn)];
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const long long hands = total.Hands, nsWins = total.NSWins, ewWins = total.EWWins, ties = total.Ties,
                  made = total.Made, set = total.Set, pointsNS = total.PointsNS, pointsEW = total.PointsEW;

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

const sim::Registration kSelfplay(
    "selfplay",
    "selfplay --games G [--first-game N] [--threads N] [--set FIELD=VALUE]... [--profile DIR --player NAME]  "
    "whole games with the computer in every seat; a summary",
    RunSelfplay);

}  // namespace
