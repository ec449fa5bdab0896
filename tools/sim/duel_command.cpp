// velmoran-sim duel: the expert seats against the rule seats. Every game is
// played twice with the same deals, the experts sitting North-South and
// then East-West; the margin is the experts' mean points per hand less the
// rule seats'. Each game starts afresh (the suit rotation of a new program),
// so the games can be played side by side and the result is the same
// whatever the number of threads.

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <thread>
#include <vector>

#include "config/config_rec.h"
#include "engine/game_number.h"
#include "tools/sim/command.h"
#include "tools/sim/hand_play.h"
#include "tools/sim/sim_table.h"

namespace {

struct TRun {
  long long Hands = 0;
  long long Margin = 0;  // experts' points less the rule seats', over the run
  std::vector<float> Millis;
  bool Stuck = false;
};

TRun PlayGame(int32_t number, bool expertsNorthSouth, int samples) {
  TConfigRec config;  // a new profile
  sim::TSimView view;
  sim::TNoStore store;
  TGame game(config, view, store);
  game.ComputerSouth = true;
  game.StopBeforeScoring = true;
  game.Expert.Samples = samples;
  for (int seat = 1; seat <= 4; ++seat)
    game.ExpertSeat[seat] = (seat == kNorth || seat == kSouth) == expertsNorthSouth;
  sim::StartNumberedGame(game, number);
  TRun run;
  THandResult result = THandResult::Continue;
  for (int hand = 1; result == THandResult::Continue; ++hand) {
    if (hand > sim::kMaxHandsPerGame) {
      run.Stuck = true;
      break;
    }
    sim::BidHand(game, false);
    const sim::TPlayedHand played = sim::PlayOutHand(game, view, hand, false);
    result = played.Result;
    ++run.Hands;
    run.Margin += expertsNorthSouth ? played.GainNS - played.GainEW : played.GainEW - played.GainNS;
  }
  if (game.ExpertPlayer) run.Millis = game.ExpertPlayer->DecisionMillis();
  return run;
}

int RunDuel(const sim::Args& args) {
  long long games = 0, first = 1, samples = TExpertSettings{}.Samples;
  long long threads = 0;  // 0: every core
  bool gamesGiven = false, firstGiven = false, samplesGiven = false, threadsGiven = false;
  sim::ArgReader reader(args);
  while (!reader.Done()) {
    const std::string arg = reader.Next();
    auto once = [&](bool& given) {
      if (given) throw sim::UsageError(arg + " given twice");
      given = true;
    };
    if (arg == "--games") {
      once(gamesGiven);
      games = sim::ParseInteger(reader.Value(arg), 1, 1'000'000, arg);
    } else if (arg == "--first-game") {
      once(firstGiven);
      first = sim::ParseInteger(reader.Value(arg), 1, kMaxGameNumber, arg);
    } else if (arg == "--samples") {
      once(samplesGiven);
      samples = sim::ParseInteger(reader.Value(arg), 1, 1000, arg);
    } else if (arg == "--threads") {
      once(threadsGiven);
      threads = sim::ParseInteger(reader.Value(arg), 1, 1024, arg);
    } else {
      throw sim::UsageError("unknown argument '" + arg + "'");
    }
  }
  if (!gamesGiven) throw sim::UsageError("--games is required");

  // Run 2i: game i with the experts North-South; run 2i + 1: East-West.
  std::vector<TRun> runs(static_cast<std::size_t>(2 * games));
  std::atomic<long long> next{0};
  const auto work = [&] {
    for (long long i; (i = next++) < 2 * games;) {
      const auto number = static_cast<int32_t>((first - 1 + i / 2) % kMaxGameNumber + 1);
      runs[static_cast<std::size_t>(i)] = PlayGame(number, i % 2 == 0, static_cast<int>(samples));
    }
  };
  const long long cores = threads > 0 ? threads : std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::thread> pool;
  for (long long t = 0; t < std::min(cores, 2 * games); ++t) pool.emplace_back(work);
  for (std::thread& t : pool) t.join();

  long long hands = 0, margin = 0;
  std::vector<float> millis;
  for (const TRun& r : runs) {
    if (r.Stuck) {
      std::fprintf(stderr, "velmoran-sim duel: a game has not ended after %d hands\n", sim::kMaxHandsPerGame);
      return 1;
    }
    hands += r.Hands;
    margin += r.Margin;
    millis.insert(millis.end(), r.Millis.begin(), r.Millis.end());
  }
  // The pair of runs of one game is one observation (its hands are not
  // independent of each other); the interval is that of a ratio of sums.
  const double mean = static_cast<double>(margin) / static_cast<double>(hands);
  double spread = 0;
  for (long long i = 0; i < games; ++i) {
    const TRun& a = runs[static_cast<std::size_t>(2 * i)];
    const TRun& b = runs[static_cast<std::size_t>(2 * i + 1)];
    const double residual =
        static_cast<double>(a.Margin + b.Margin) - mean * static_cast<double>(a.Hands + b.Hands);
    spread += residual * residual;
  }
  const double n = static_cast<double>(games);
  std::sort(millis.begin(), millis.end());

  std::printf("games: %lld\n", games);
  std::printf("hands: %lld\n", hands);
  std::printf("expert_margin_per_hand: %.3f\n", mean);
  if (games > 1) {
    const double half = 1.96 * std::sqrt(spread * n / (n - 1)) / static_cast<double>(hands);
    std::printf("ci95_low: %.3f\n", mean - half);
    std::printf("ci95_high: %.3f\n", mean + half);
  } else {
    // One observation has no spread to measure.
    std::printf("ci95: none (one game gives no interval; play two or more)\n");
  }
  std::printf("decision_ms_median: %.1f\n", millis.empty() ? 0.0 : millis[millis.size() / 2]);
  return 0;
}

const sim::Registration kDuel(
    "duel",
    "duel --games G [--samples K] [--first-game N] [--threads N]  expert seats against the rule seats, "
    "each game twice with the same deals",
    RunDuel);

}  // namespace
