#include "players/hand_evaluation.h"

#include <algorithm>
#include <cmath>

#include "players/meld_count.h"
#include "rules/exact_sum.h"

namespace {

// The factor's constants are single-precision values; the arithmetic is
// double, which decides the truncation at exact boundaries such as 2.5 x 1.2.
constexpr float kScoreOffset = 0.001f;
constexpr float kPassFourBoost = 1.2f;

// Cards of a real suit; suit 4 ("none yet") has no cards, whatever the
// empty slots of a short hand hold.
int SuitLength(const THandCounts& hand, int suit) {
  return suit >= kClubs && suit <= kSpades ? hand.Length[static_cast<std::size_t>(suit)] : 0;
}
int SuitWeight(const THandCounts& hand, int suit) {
  return suit >= kClubs && suit <= kSpades ? hand.Strength[static_cast<std::size_t>(suit)] : 0;
}

}  // namespace

int SuitStrength(const TGameState& g, int seat, int suit) {
  int sum = 0;
  for (const TCard& c : g.Hands[seat])
    if (c.Suit == suit && suit != kNoSuit) sum += CardWeight(c.Rank);
  return sum;
}

int BetterTrump(const TGameState& g, int seat, int a, int b) {
  return BetterTrump(CountHand(g.Hands[seat]), a, b);
}

int BetterTrump(const THandCounts& hand, int a, int b) {
  const int nA = SuitLength(hand, a);
  const int nB = SuitLength(hand, b);
  const int sA = SuitWeight(hand, a);
  const int sB = SuitWeight(hand, b);
  if (std::abs(nA - nB) >= 3) return nA > nB ? a : b;
  const bool runA = HasRun(hand, a);
  const bool runB = HasRun(hand, b);
  if (runA && !runB) return a;
  if (runB && !runA) return b;
  if (nA > nB && sA > sB) return a;
  if (nA > nB + 1) return a;
  if (nA == nB && sA > sB) return a;
  if (nA == nB - 1 && sA - 12 > sB) return a;  // one card shorter but more than an Ace stronger
  return b;
}

int ChooseTrump(const THandCounts& hand, const TGameRules& rules, int& length) {
  int best = kNoSuit;
  int bestLen = 0;
  for (int s = kClubs; s <= kSpades; ++s) {
    const int n = SuitLength(hand, s);
    if (n > bestLen) {
      best = s;
      bestLen = n;
    }
    if (n == bestLen && BetterTrump(hand, s, best) == s) best = s;
  }
  if (rules.PassFour) ++bestLen;  // the exchange is expected to bring one more
  length = bestLen;
  return bestLen > 6 && HasMarriage(hand, best) ? best : kNoSuit;
}

int ChooseTrump(const TGameState& g, const TGameRules& rules, int seat, int& length) {
  return ChooseTrump(CountHand(g.Hands[seat]), rules, length);
}

int ChooseTrump(const TGameState& g, const TGameRules& rules, int seat) {
  int length = 0;
  return ChooseTrump(g, rules, seat, length);
}

double ScoreFactor(double a, double b, double scoreToWin, bool eastWest, bool passFour) {
  // A step that cannot be computed leaves the estimate unscaled.
  constexpr double kFailed = 1.0;
  const double w = scoreToWin;
  if (w - a == 0.0 || w - b == 0.0) return kFailed;
  const double rNS = a / (w - a);
  const double rEW = b / (w - b);
  if (rEW == 0.0) return kFailed;
  double f = rNS / rEW;
  if (eastWest) {
    if (f == 0.0) return kFailed;
    f = 1.0 / f;
  }
  if (f == 0.0 || !std::isfinite(f)) return kFailed;
  f = 2.0 / f;
  if (f <= 0.5) f = -5.0;
  if (f >= 15.0) f = 15.0;
  if (passFour) f *= static_cast<double>(kPassFourBoost);
  return std::isfinite(f) ? f : kFailed;
}

int32_t PlayEstimate(const TGameState& g, const TGameRules& rules, int seat, int t) {
  return PlayEstimate(g, rules, CountHand(g.Hands[seat]), seat, t);
}

int32_t PlayEstimate(const TGameState& g, const TGameRules& rules, const THandCounts& hand, int seat, int t) {
  const int aces = hand.UnplayedAces;
  int32_t e = aces + (16 - aces) / 4;  // own Aces and a quarter of the rest
  const int trumps = SuitLength(hand, t);
  e += trumps - 2 + (20 - trumps) / 4;  // own trumps less 2, a quarter of the rest
  if (AnyRun(hand)) e += 15;
  if (rules.PassFour) e += 4;
  double f = 1.0;
  if (rules.ScaleBid) {
    const double a = g.ScoreNS + static_cast<double>(kScoreOffset);
    const double b = g.ScoreEW + static_cast<double>(kScoreOffset);
    f = ScoreFactor(a, b, rules.ScoreToWin, seat == kWest || seat == kEast, rules.PassFour);
  }
  return e + static_cast<int32_t>(std::trunc(f - 1.0));
}

int32_t PairStrength(TGameState& g, const TGameRules& rules, int seat) {
  const int partnerSeat = seat == kNorth ? kSouth : kNorth;
  const THandCounts own = CountHand(g.Hands[seat]);  // counting melds marks cards but plays none
  int64_t best = 0;
  for (int t = kClubs; t <= kSpades; ++t) {
    g.Trump = t;
    int64_t m = int64_t{MeldValue(g, rules, g.Hands[seat], TMeldMode::Declared)} +
                MeldValue(g, rules, g.Hands[partnerSeat], TMeldMode::Declared);
    int len = CountSuit(g, seat, t) + CountSuit(g, partnerSeat, t);
    if (!HasRun(own, t)) len = 0;
    if (len > 12 && m >= 20) m += 2 * len;
    best = std::max(best, m);
  }
  return Saturate32(best);
}
