// velmoran-sim duel: the expert seats against the rule seats. Every hand
// of a game is played twice from the same table, the experts sitting
// North-South and then East-West; the margin is the experts' mean points
// per hand less the rule seats'. The table a hand starts from (the deal,
// the scores, what the rule seats remember of the game) is the one the
// rule seats alone reach, so the two plays of a hand are paired exactly and
// the experts' earlier hands cannot change a later one. Each game starts
// afresh (the suit rotation of a new program), so the games can be played
// side by side and the result is the same whatever the number of threads.
// The experts decide everything a seat decides (--expert all, the default)
// or only the cards they play (--expert play), bidding as the rules do.

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "config/config_rec.h"
#include "engine/call_estimate_settings.h"
#include "engine/game_number.h"
#include "tools/sim/command.h"
#include "tools/sim/hand_play.h"
#include "tools/sim/option_setter.h"
#include "tools/sim/sim_table.h"

namespace {

// Contracts taken by a side, made and set.
struct TContracts {
  long long Made = 0, Set = 0;
};

struct TRun {
  long long Hands = 0;   // played both ways
  long long Margin = 0;  // experts' points less the rule seats', over both plays
  std::vector<float> Millis, CallMillis, ExchangeMillis;
  TContracts Experts, Rules;  // by the side that took the bid, in the experts' hands
  TSamplingStats Sampling;
  bool Stuck = false;
};

// What one hand played by the experts gives.
struct THandOutcome {
  long long Margin = 0;
  bool ExpertsBid = false, Set = false;
  std::vector<float> Millis, CallMillis, ExchangeMillis;
  TSamplingStats Sampling;
};

// Game `number` with the rule seats alone up to hand `hand`, which the
// experts then play on the side given; the experts' gain less the rule
// seats' in that hand. Without a side, every hand is the rules' and the
// result is the game's number of hands (0: not ended).
long long PlayHandOfGame(const TConfigRec& profile, int32_t number, int hand, int expertSide, int samples,
                         int callSamples, bool cardsOnly, THandOutcome* outcome) {
  TConfigRec config = profile;
  sim::TSimView view;
  sim::TNoStore store;
  TGame game(config, view, store);
  game.ComputerSouth = true;
  game.StopBeforeScoring = true;
  game.Expert.Samples = samples;
  game.ExpertCardsOnly = cardsOnly;
  game.ExpertCalls.Samples = callSamples;
  sim::StartNumberedGame(game, number);
  for (int h = 1; h <= sim::kMaxHandsPerGame; ++h) {
    const bool experts = h == hand;
    for (int seat = 1; seat <= 4; ++seat)
      game.ExpertSeat[seat] = experts && (seat == kNorth || seat == kSouth) == (expertSide == kSouth);
    sim::BidHand(game, false);
    const int bidder = game.State.Bidder;
    const sim::TPlayedHand played = sim::PlayOutHand(game, view, h, false);
    if (experts) {
      if (game.ExpertPlayer) outcome->Millis = game.ExpertPlayer->DecisionMillis();
      outcome->CallMillis = game.ExpertCallMillis;
      outcome->ExchangeMillis = game.ExpertExchangeMillis;
      outcome->Sampling = game.ExpertSampling;
      outcome->ExpertsBid = (bidder == kNorth || bidder == kSouth) == (expertSide == kSouth);
      outcome->Set = played.BidderSet;
      outcome->Margin = expertSide == kSouth ? played.GainNS - played.GainEW : played.GainEW - played.GainNS;
      return outcome->Margin;
    }
    if (played.Result != THandResult::Continue) return h;
  }
  return 0;
}

TRun PlayGame(const TConfigRec& config, int32_t number, int samples, int callSamples, bool cardsOnly) {
  TRun run;
  const long long hands = PlayHandOfGame(config, number, 0, 0, samples, callSamples, cardsOnly, nullptr);
  if (hands == 0) {
    run.Stuck = true;
    return run;
  }
  for (int hand = 1; hand <= hands; ++hand)
    for (int side : {kSouth, kEast}) {
      THandOutcome outcome;
      run.Margin += PlayHandOfGame(config, number, hand, side, samples, callSamples, cardsOnly, &outcome);
      run.Millis.insert(run.Millis.end(), outcome.Millis.begin(), outcome.Millis.end());
      run.CallMillis.insert(run.CallMillis.end(), outcome.CallMillis.begin(), outcome.CallMillis.end());
      run.ExchangeMillis.insert(run.ExchangeMillis.end(), outcome.ExchangeMillis.begin(),
                                outcome.ExchangeMillis.end());
      run.Sampling.Add(outcome.Sampling);
      TContracts& taker = outcome.ExpertsBid ? run.Experts : run.Rules;
      ++(outcome.Set ? taker.Set : taker.Made);
    }
  run.Hands = hands;
  return run;
}

int RunDuel(const sim::Args& args) {
  long long games = 0, first = 1, samples = TExpertSettings{}.Samples;
  long long threads = 0;  // 0: every core
  bool gamesGiven = false, firstGiven = false, samplesGiven = false, threadsGiven = false,
       expertGiven = false;
  bool cardsOnly = false, callSamplesGiven = false;
  long long callSamples = TCallEstimateSettings{}.Samples;
  std::vector<std::string> settings;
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
    } else if (arg == "--call-samples") {
      once(callSamplesGiven);
      callSamples = sim::ParseInteger(reader.Value(arg), 1, 5000, arg);
    } else if (arg == "--expert") {
      once(expertGiven);
      const std::string what = reader.Value(arg);
      if (what != "play" && what != "all")
        throw sim::UsageError("--expert: '" + what + "' is not play or all");
      cardsOnly = what == "play";
    } else if (arg == "--set") {
      settings.push_back(reader.Value(arg));
    } else {
      throw sim::UsageError("unknown argument '" + arg + "'");
    }
  }
  if (!gamesGiven) throw sim::UsageError("--games is required");
  TConfigRec config;  // a new profile
  for (const std::string& setting : settings) sim::SetOption(config, setting);

  std::vector<TRun> runs(static_cast<std::size_t>(games));
  std::atomic<long long> next{0};
  const auto work = [&] {
    for (long long i; (i = next++) < games;) {
      const auto number = static_cast<int32_t>((first - 1 + i) % kMaxGameNumber + 1);
      runs[static_cast<std::size_t>(i)] =
          PlayGame(config, number, static_cast<int>(samples), static_cast<int>(callSamples), cardsOnly);
    }
  };
  const long long cores = threads > 0 ? threads : std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::thread> pool;
  for (long long t = 0; t < std::min(cores, games); ++t) pool.emplace_back(work);
  for (std::thread& t : pool) t.join();

  long long paired = 0, margin = 0;
  std::vector<float> millis, callMillis, exchangeMillis;
  TContracts experts, rules;
  TSamplingStats sampling;
  for (const TRun& r : runs) {
    if (r.Stuck) {
      std::fprintf(stderr, "velmoran-sim duel: a game has not ended after %d hands\n", sim::kMaxHandsPerGame);
      return 1;
    }
    paired += r.Hands;
    margin += r.Margin;
    millis.insert(millis.end(), r.Millis.begin(), r.Millis.end());
    callMillis.insert(callMillis.end(), r.CallMillis.begin(), r.CallMillis.end());
    exchangeMillis.insert(exchangeMillis.end(), r.ExchangeMillis.begin(), r.ExchangeMillis.end());
    experts.Made += r.Experts.Made;
    experts.Set += r.Experts.Set;
    rules.Made += r.Rules.Made;
    rules.Set += r.Rules.Set;
    sampling.Add(r.Sampling);
  }
  const long long hands = 2 * paired;
  // The hands of one game are one observation (they are not independent of
  // each other); the interval is that of a ratio of sums.
  const double mean = static_cast<double>(margin) / static_cast<double>(hands);
  double spread = 0;
  for (const TRun& r : runs) {
    const double residual = static_cast<double>(r.Margin) - mean * static_cast<double>(2 * r.Hands);
    spread += residual * residual;
  }
  const double n = static_cast<double>(games);
  std::sort(millis.begin(), millis.end());
  std::sort(callMillis.begin(), callMillis.end());
  std::sort(exchangeMillis.begin(), exchangeMillis.end());

  std::printf("games: %lld\n", games);
  std::printf("hands: %lld\n", hands);
  std::printf("hands_paired: %lld\n", paired);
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
  std::printf("decision_ms_max: %.1f\n", millis.empty() ? 0.0 : millis.back());
  std::printf("expert: %s\n", cardsOnly ? "play" : "all");
  std::printf("expert_contracts_made: %lld\n", experts.Made);
  std::printf("expert_contracts_set: %lld\n", experts.Set);
  std::printf("rule_contracts_made: %lld\n", rules.Made);
  std::printf("rule_contracts_set: %lld\n", rules.Set);
  std::printf("call_decisions: %zu\n", callMillis.size());
  std::printf("call_ms_median: %.1f\n", callMillis.empty() ? 0.0 : callMillis[callMillis.size() / 2]);
  std::printf("call_ms_max: %.1f\n", callMillis.empty() ? 0.0 : callMillis.back());
  std::printf("exchange_decisions: %zu\n", exchangeMillis.size());
  std::printf("exchange_ms_median: %.1f\n",
              exchangeMillis.empty() ? 0.0 : exchangeMillis[exchangeMillis.size() / 2]);
  std::printf("exchange_ms_max: %.1f\n", exchangeMillis.empty() ? 0.0 : exchangeMillis.back());
  std::printf("call_deals_drawn: %lld\n", static_cast<long long>(sampling.Drawn));
  std::printf("call_deals_agreeing: %lld\n", static_cast<long long>(sampling.Agreeing));
  std::printf("call_deals_taken: %lld\n", static_cast<long long>(sampling.Taken));
  std::printf("call_deals_relaxed: %lld\n", static_cast<long long>(sampling.Relaxed));
  return 0;
}

const sim::Registration kDuel(
    "duel",
    "duel --games G [--samples K] [--expert play|all] [--call-samples C] [--first-game N] [--threads N] "
    "[--set FIELD=VALUE]...  "
    "expert seats (in every decision, or only in card play) against the rule seats, each hand twice from "
    "the same table",
    RunDuel);

}  // namespace
