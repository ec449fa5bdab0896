/*
 * Chooses an expert seat's calls and trump by trying them out on sampled deals instead of by the
 * rules. ExpertCall and ExpertTrump run an estimate with the game's own settings, record the time
 * it took and add its sampling figures to the game. EstimateTrump itself leaves the game unchanged
 * and returns the means with the choice.
 */
#include "engine/expert_bidding.h"

#include <chrono>

#include "engine/auction_deals.h"
#include "engine/call_estimate.h"
#include "engine/hand_tryout.h"
#include "players/trump_choice.h"
#include "rules/random.h"

namespace {

template <class TDecide>
auto Timed(TGame& game, TDecide decide) {
  const auto started = std::chrono::steady_clock::now();
  auto result = decide();
  game.ExpertCallMillis.push_back(
      std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - started).count());
  return result;
}

}  // namespace

bool ExpertDecidesBidding(const TGame& game, int seat) {
  // South's seat counts only while the computer plays it.
  return game.ExpertSeat[seat] && !game.ExpertCardsOnly && (seat != kSouth || game.ComputerSouth);
}

int32_t ExpertCall(TGame& game, int seat) {
  return Timed(game, [&] {
    const TCallEstimate e = EstimateCall(game, seat, game.ExpertCalls);
    game.ExpertSampling.Add(e.Sampling);
    const TCallValue* chosen = e.ChosenCall();
    return chosen ? chosen->Code : int32_t{-1};
  });
}

TTrumpEstimate EstimateTrump(const TGame& game, int bidder, const TCallEstimateSettings& settings) {
  const TGameState& g = game.State;
  const TGameRules rules = HandRules(game);
  TTrumpEstimate e;
  for (int s = kClubs; s <= kSpades; ++s) e.Allowed[s] = TrumpAllowed(g, rules, bidder, s);
  int allowed = 0;
  for (int s = kClubs; s <= kSpades; ++s) allowed += e.Allowed[s] ? 1 : 0;
  const int rulesSuit = ComputerTrumpFor(g, rules, bidder);
  // With at most one suit allowed there is nothing to compare: the rules' suit is returned with
  // Deals at 0 and no means worked out.
  if (allowed <= 1) {
    e.Chosen = rulesSuit;
    return e;
  }
  TAuctionDeals deals(game, bidder, settings.TrialsPerSample, settings.MaxMismatches);
  TScratchGame replayed(game), work(game);
  const uint64_t seed = MixSeed(settings.Seed ^ MixSeed(static_cast<uint64_t>(g.GameNumber) << 24 ^
                                                        static_cast<uint64_t>(g.HandsDealt) << 4 ^
                                                        static_cast<uint64_t>(bidder) ^ 0x7f00));
  for (int d = 0; d < std::max(1, settings.Samples); ++d) {
    // Each deal gets a generator of its own, so the numbers it starts from don't depend on how
    // many the earlier deals used.
    std::mt19937_64 rng(MixSeed(seed + static_cast<uint64_t>(d)));
    deals.Next(rng, replayed);
    const uint32_t playSeed = static_cast<uint32_t>(rng());
    for (int s = kClubs; s <= kSpades; ++s) {
      if (!e.Allowed[s]) continue;
      // The suits are tried on the same deal with the same play seed, so their means differ by the
      // suit and not by the luck of the deal.
      const TTriedHand tried = TryHand(work, replayed.Game(), bidder, s, playSeed);
      e.Expected[s] += static_cast<double>(
          SideDifference(ScoreTriedHand(tried, g.CurrentBid, rules, g.WorkingMeldTable.MeldMinimum), bidder));
    }
    ++e.Deals;
  }
  e.Sampling = deals.Stats();
  for (int s = kClubs; s <= kSpades; ++s) {
    if (!e.Allowed[s]) continue;
    // Deals is at least 1, even with Samples at 0.
    e.Expected[s] /= e.Deals;
    // The first allowed suit is taken even if its mean is negative. On equal means the rules' suit
    // wins: reached later it replaces the leader, reached earlier it is not displaced.
    if (e.Chosen == kNoSuit || e.Expected[s] > e.Expected[e.Chosen] ||
        (e.Expected[s] == e.Expected[e.Chosen] && s == rulesSuit))
      e.Chosen = s;
  }
  return e;
}

int ExpertTrump(TGame& game, int bidder) {
  return Timed(game, [&] {
    const TTrumpEstimate e = EstimateTrump(game, bidder, game.ExpertCalls);
    game.ExpertSampling.Add(e.Sampling);
    return e.Chosen;
  });
}
