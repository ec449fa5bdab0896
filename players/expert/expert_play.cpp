#include "players/expert/expert_play.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>

#include "rules/legality.h"
#include "rules/random.h"

namespace {

struct TDealValues {
  std::array<int64_t, kKinds> ValueNS{};  // after each legal kind
  uint64_t Nodes = 0;
  bool Finished = false;  // false: cut short at the ceiling
};

// One deal searched by a solver of its own, so that its nodes, and whether
// it reaches the ceiling, depend on the deal alone.
TDealValues SolveDeal(const TPlayRules& rules, int horizon, uint64_t ceiling, const TPlayPosition& position) {
  // A table in proportion to the search: clearing a large one would cost
  // more than a small position's whole search.
  int cards = 0;
  for (int s = 1; s <= 4; ++s) cards += CardsHeld(position.Held[s]);
  TOpenCardSolver solver(rules, std::min(18, 10 + cards / 5));
  solver.SetHorizon(horizon);
  solver.SetNodeLimit(ceiling);
  TDealValues out;
  try {
    for (const TCardValue& v : solver.CardValues(position))
      out.ValueNS[static_cast<std::size_t>(KindOf(v.Card))] = v.ValueNS;
    out.Finished = true;
  } catch (const TSearchStopped&) {
  }
  out.Nodes = solver.Nodes();
  return out;
}

// The deals a decision counts: deal i is begun when it is the first or the
// deals before it searched no more than the budget between them. Solved by
// several threads, the deals beyond that point are searched in vain but the
// choice stays that of one thread.
class TDealQueue {
 public:
  TDealQueue(int deals, uint64_t budget)
      : results_(static_cast<std::size_t>(deals)), end_(deals), budget_(budget) {}
  // The next deal to search, or -1 when none is left.
  int Take() {
    const std::lock_guard lock(mutex_);
    return next_ < end_ ? next_++ : -1;
  }
  void Put(int deal, const TDealValues& values) {
    const std::lock_guard lock(mutex_);
    results_[static_cast<std::size_t>(deal)] = values;
    uint64_t spent = 0;
    for (int i = 0; i < end_ && results_[static_cast<std::size_t>(i)]; ++i) {
      if (i > 0 && spent > budget_) {
        end_ = i;
        break;
      }
      spent += results_[static_cast<std::size_t>(i)]->Nodes;
    }
  }
  // Once every deal is in: those counted, in order.
  std::vector<TDealValues> Counted() const {
    std::vector<TDealValues> out;
    for (int i = 0; i < end_; ++i) out.push_back(*results_[static_cast<std::size_t>(i)]);
    return out;
  }

 private:
  std::mutex mutex_;
  std::vector<std::optional<TDealValues>> results_;
  int next_ = 0;
  int end_;
  uint64_t budget_;
};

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
  const int horizon = seatCards <= settings.ExactCards ? 0 : 4 * (seatCards - settings.DepthTricks);

  std::mt19937_64 rng(
      MixSeed(settings.Seed ^
              MixSeed(static_cast<uint64_t>(g.GameNumber) << 20 ^ static_cast<uint64_t>(g.HandsDealt) << 8 ^
                      static_cast<uint64_t>(g.CardsPlayed) << 2 ^ static_cast<uint64_t>(seat))));
  const int deals = std::max(1, settings.Samples);
  std::vector<TPlayPosition> positions(static_cast<std::size_t>(deals), PositionOfGame(g));
  for (TPlayPosition& p : positions) p.Held = SampleDeal(g, view, rng);

  TDealQueue queue(deals, settings.NodeBudget);
  const auto work = [&] {
    for (int i; (i = queue.Take()) >= 0;)
      queue.Put(i, SolveDeal(rules_, horizon, settings.SampleNodes, positions[static_cast<std::size_t>(i)]));
  };
  std::vector<std::thread> helpers;
  for (int t = 1; t < std::min(settings.Threads, deals); ++t) helpers.emplace_back(work);
  work();
  for (std::thread& t : helpers) t.join();

  std::array<long long, kKinds> sum{};
  for (const TDealValues& d : queue.Counted()) {
    nodes_ += d.Nodes;
    if (!d.Finished) continue;
    for (int k = 0; k < kKinds; ++k)
      sum[static_cast<std::size_t>(k)] += d.ValueNS[static_cast<std::size_t>(k)];
    ++lastSamples_;
  }
  millis_.push_back(
      std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - started).count());
  if (lastSamples_ == 0) return EmptyCard();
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
  return KindCard(best);
}
