#include "players/expert/expert_play.h"

#include <array>
#include <chrono>

#include "rules/legality.h"

namespace {

uint64_t MixSeed(uint64_t x) {
  x += 0x9e3779b97f4a7c15ull;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}

}  // namespace

TCard TExpertPlayer::Choose(const TGameState& g, const TGameRules& rules, int seat,
                            const TExchangeSeen& exchange, const TExpertSettings& settings) {
  lastSamples_ = 0;
  // The legal kinds of the seat's real hand.
  std::array<bool, kKinds> legal{};
  int legalCount = 0;
  TCard only;
  for (const TCard& c : g.Hands[seat]) {
    if (c.Played) continue;
    const std::size_t k = static_cast<std::size_t>(KindOf(c));
    if (legal[k]) continue;
    if (g.TrickCount > 1 && !IsLegalPlay(g, rules, seat, c)) continue;
    legal[k] = true;
    ++legalCount;
    only = MakeCard(c.Suit, c.Rank);
  }
  if (legalCount <= 1) return only;
  const auto started = std::chrono::steady_clock::now();

  int seatCards = 0;
  for (const TCard& c : g.Hands[seat]) seatCards += c.Played ? 0 : 1;
  if (seatCards > settings.ExactCards && settings.DepthTricks <= 0) return EmptyCard();
  const TSeatView view = ViewOfSeat(g, rules, seat, exchange);
  // The search stops at the start of the trick DepthTricks after this one
  // begins (counting this one), when the cards in the hands are down to 4
  // times the seat's cards less those tricks.
  solver_.SetHorizon(seatCards <= settings.ExactCards ? 0 : 4 * (seatCards - settings.DepthTricks));

  std::mt19937_64 rng(
      MixSeed(settings.Seed ^
              MixSeed(static_cast<uint64_t>(g.GameNumber) << 20 ^ static_cast<uint64_t>(g.HandsDealt) << 8 ^
                      static_cast<uint64_t>(g.CardsPlayed) << 2 ^ static_cast<uint64_t>(seat))));
  std::array<long long, kKinds> sum{};
  const uint64_t start = solver_.Nodes();
  TPlayPosition position = PositionOfGame(g);
  for (int sample = 0; sample < settings.Samples; ++sample) {
    if (sample > 0 && solver_.Nodes() - start > settings.NodeBudget) break;
    position.Held = SampleDeal(g, view, rng);
    for (const TCardValue& v : solver_.CardValues(position))
      sum[static_cast<std::size_t>(KindOf(v.Card))] += v.ValueNS;
    ++lastSamples_;
  }
  // North-South take the most, East-West leave them the least; ties go to
  // the lower card.
  const bool northSouth = seat == kNorth || seat == kSouth;
  int best = -1;
  for (int k = kKinds - 1; k >= 0; --k) {
    const std::size_t kk = static_cast<std::size_t>(k);
    if (!legal[kk]) continue;
    if (best < 0 || (northSouth ? sum[kk] > sum[static_cast<std::size_t>(best)]
                                : sum[kk] < sum[static_cast<std::size_t>(best)]))
      best = k;
  }
  millis_.push_back(
      std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - started).count());
  return KindCard(best);
}
