#include "players/hand_evaluation.h"

#include <algorithm>
#include <cmath>

#include "players/meld_count.h"

namespace {

int CardWeight(int rank) {
  switch (rank) {
    case kAce: return 12;
    case kTen: return 6;
    case kKing: return 4;
    case kQueen: return 1;
    case kJack: return 1;
    default: return 0;
  }
}

int UnplayedAces(const THand& hand) {
  int n = 0;
  for (const TCard& c : hand)
    if (!c.Played && c.Rank == kAce) ++n;
  return n;
}

// The factor's constants are single-precision values; the arithmetic is
// double, which decides the truncation at exact boundaries such as 2.5 x 1.2.
constexpr float kScoreOffset = 0.001f;
constexpr float kPassFourBoost = 1.2f;

// Cards of a real suit; suit 4 ("none yet") has no cards, whatever the
// empty slots of a short hand hold.
int SuitLength(const TGameState& g, int seat, int suit) {
  return suit >= kClubs && suit <= kSpades ? CountSuit(g, seat, suit) : 0;
}

}  // namespace

int SuitStrength(const TGameState& g, int seat, int suit) {
  int sum = 0;
  for (const TCard& c : g.Hands[seat])
    if (c.Suit == suit && suit != kNoSuit) sum += CardWeight(c.Rank);
  return sum;
}

int BetterTrump(const TGameState& g, int seat, int a, int b) {
  const int nA = SuitLength(g, seat, a);
  const int nB = SuitLength(g, seat, b);
  const int sA = SuitStrength(g, seat, a);
  const int sB = SuitStrength(g, seat, b);
  if (std::abs(nA - nB) >= 3) return nA > nB ? a : b;
  const bool runA = HasRun(g, seat, a);
  const bool runB = HasRun(g, seat, b);
  if (runA && !runB) return a;
  if (runB && !runA) return b;
  if (nA > nB && sA > sB) return a;
  if (nA > nB + 1) return a;
  if (nA == nB && sA > sB) return a;
  if (nA == nB - 1 && sA - 12 > sB) return a;  // one card shorter but more than an Ace stronger
  return b;
}

int ChooseTrump(const TGameState& g, const TConfigRec& config, int seat, int& length) {
  int best = kNoSuit;
  int bestLen = 0;
  for (int s = kClubs; s <= kSpades; ++s) {
    const int n = CountSuit(g, seat, s);
    if (n > bestLen) {
      best = s;
      bestLen = n;
    }
    if (n == bestLen && BetterTrump(g, seat, s, best) == s) best = s;
  }
  if (config.PassFour) ++bestLen;  // the exchange is expected to bring one more
  length = bestLen;
  return bestLen > 6 && HasMarriage(g, seat, best) ? best : kNoSuit;
}

int ChooseTrump(const TGameState& g, const TConfigRec& config, int seat) {
  int length = 0;
  return ChooseTrump(g, config, seat, length);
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

int32_t PlayEstimate(const TGameState& g, const TConfigRec& config, int seat, int t) {
  const int aces = UnplayedAces(g.Hands[seat]);
  int32_t e = aces + (16 - aces) / 4;  // own Aces and a quarter of the rest
  const int trumps = SuitLength(g, seat, t);
  e += trumps - 2 + (20 - trumps) / 4;  // own trumps less 2, a quarter of the rest
  if (AnyRun(g, seat)) e += 15;
  if (config.PassFour) e += 4;
  double f = 1.0;
  if (config.ScaleBid) {
    const double a = g.ScoreNS + static_cast<double>(kScoreOffset);
    const double b = g.ScoreEW + static_cast<double>(kScoreOffset);
    f = ScoreFactor(a, b, config.ScoreToWin, seat == kWest || seat == kEast, config.PassFour);
  }
  return e + static_cast<int32_t>(std::trunc(f - 1.0));
}

int32_t PairStrength(TGameState& g, const TConfigRec& config, int seat) {
  const int partnerSeat = seat == kNorth ? kSouth : kNorth;
  g.MeldMode = true;
  int32_t best = 0;
  for (int t = kClubs; t <= kSpades; ++t) {
    g.Trump = t;
    int32_t m = MeldValue(g, config, g.Hands[seat]) + MeldValue(g, config, g.Hands[partnerSeat]);
    int len = CountSuit(g, seat, t) + CountSuit(g, partnerSeat, t);
    if (!HasRun(g, seat, t)) len = 0;
    if (len > 12 && m >= 20) m += 2 * len;
    best = std::max(best, m);
  }
  return best;
}
