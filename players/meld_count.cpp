#include "players/meld_count.h"

#include <algorithm>
#include <array>

#include "rules/exact_sum.h"

namespace {

// Cards are handled by suit (0..3) and rank power - 1 (A 0, 10 1, K 2, Q 3, J 4).
constexpr int kA = 0, kT = 1, kK = 2, kQ = 3, kJ = 4;
constexpr int kMaxSets = 4;
constexpr int kCopies = 4;
constexpr std::array<TSuit, 4> kSuitOrder = {kSpades, kHearts, kClubs, kDiamonds};

using TPerCard = std::array<std::array<int, 5>, 4>;

// The card's place in a TPerCard, or false for an empty or struck slot.
bool CardIndex(const TCard& c, int& suit, int& rank) {
  if (c.Suit < kClubs || c.Suit > kSpades) return false;
  const int power = RankPower(c.Rank);
  if (power > 5) return false;
  suit = c.Suit;
  rank = power - 1;
  return true;
}

template <class THolding>
void MarkCopies(THolding& holding, const TCard& card, int n) {
  for (TCard& c : holding) {
    if (n <= 0) return;
    if (CardEquals(c, card)) {
      c.InMeld = true;
      --n;
    }
  }
}

// Counting works on the number of copies held of every card, counted in one
// pass, and notes how many copies of each card a scoring meld shows; the
// marks are set in one pass at the end. Marking the first n copies of a card
// for several melds is the same as marking the first (largest n) once.
class TMeldCounter {
 public:
  explicit TMeldCounter(const TPerCard& held) : held_(held) {}

  int64_t Total() const { return total_; }
  const TPerCard& Shown() const { return shown_; }

  // Sets of a kind: the fewest copies of any of its cards, at most four.
  template <std::size_t N>
  int Sets(const std::array<std::array<int, 2>, N>& kind) const {
    int sets = kMaxSets;
    for (const auto& [suit, rank] : kind) sets = std::min(sets, held_[suit][rank]);
    return sets;
  }

  // n sets of a kind are worth the row's entry for n; a kind worth nothing is not shown.
  template <std::size_t N>
  int Score(const std::array<std::array<int, 2>, N>& kind, const TArray<int32_t, 1, 4>& row) {
    const int sets = Sets(kind);
    if (sets == 0) return 0;
    total_ += row[sets];
    if (row[sets] != 0) Show(kind, sets);
    return sets;
  }

  template <std::size_t N>
  void Show(const std::array<std::array<int, 2>, N>& kind, int copies) {
    for (const auto& [suit, rank] : kind) Show(suit, rank, copies);
  }
  void Show(int suit, int rank, int copies) {
    int& n = shown_[static_cast<std::size_t>(suit)][static_cast<std::size_t>(rank)];
    n = std::max(n, copies);
  }
  void Add(int64_t value) { total_ += value; }

 private:
  const TPerCard& held_;
  TPerCard shown_{};
  // Exact for any table: at most a few dozen 32-bit values are added.
  int64_t total_ = 0;
};

std::array<std::array<int, 2>, 4> Around(int rank) {
  return {{{kSpades, rank}, {kHearts, rank}, {kClubs, rank}, {kDiamonds, rank}}};
}

template <class THolding>
int32_t CountMeld(const TGameState& g, const TGameRules& rules, THolding& holding, TMeldMode mode,
                  bool skipPlayed) {
  const TMeldTable& table = g.WorkingMeldTable;
  TPerCard held{};
  int suit = 0, rank = 0;
  for (const TCard& c : holding)
    if (!(skipPlayed && c.Played) && CardIndex(c, suit, rank)) ++held[suit][rank];

  TMeldCounter meld(held);
  meld.Score(Around(kA), table.AcesAround);
  meld.Score(Around(kT), table.TensAround);
  const int kingsAround = meld.Score(Around(kK), table.KingsAround);
  const int queensAround = meld.Score(Around(kQ), table.QueensAround);
  meld.Score(Around(kJ), table.JacksAround);

  for (int s : {kSpades, kHearts, kClubs, kDiamonds}) {
    const std::array<std::array<int, 2>, 2> marriage = {{{s, kK}, {s, kQ}}};
    meld.Score(marriage, s == g.Trump ? table.TrumpMarriages : table.OtherMarriages);
  }

  // The run's K and Q were scored above as trump marriages, so the run adds
  // only what it is worth beyond them. Runs are shown whatever they add.
  if (mode == TMeldMode::Declared && g.Trump >= kClubs && g.Trump <= kSpades) {
    const int t = g.Trump;
    const std::array<std::array<int, 2>, 5> run = {{{t, kA}, {t, kT}, {t, kK}, {t, kQ}, {t, kJ}}};
    const int runs = meld.Sets(run);
    if (runs >= 1) {
      meld.Add(int64_t{table.Runs[runs]} - table.TrumpMarriages[runs]);
      meld.Show(run, runs);
    }
  }

  const std::array<std::array<int, 2>, 2> pinochle = {{{kSpades, kQ}, {kDiamonds, kJ}}};
  meld.Score(pinochle, table.Pinochles);

  for (int r = kA; r <= kJ; ++r) {
    const int32_t trumpValue = table.FourOfKindTrump[r + 1];
    const int32_t otherValue = table.FourOfKindOther[r + 1];
    if (trumpValue == 0 && otherValue == 0) continue;
    for (int s : {kSpades, kHearts, kDiamonds, kClubs}) {
      if (held[s][r] < kCopies) continue;
      const int32_t value = s == g.Trump ? trumpValue : otherValue;
      meld.Add(value);
      if (value != 0) meld.Show(s, r, kCopies);
    }
  }

  // The first copies from slot 1 upward, whatever their flags; whether a
  // card is still to be marked is a coin toss, so it is no branch.
  TPerCard toMark = meld.Shown();
  for (TCard& c : holding) {
    if (!CardIndex(c, suit, rank)) continue;
    int& left = toMark[static_cast<std::size_t>(suit)][static_cast<std::size_t>(rank)];
    const bool mark = left > 0;
    c.InMeld |= mark;
    left -= static_cast<int>(mark);
  }

  int64_t total = meld.Total();
  if (mode == TMeldMode::Estimate) {
    // Kings and queens around make marriages in every suit, the future trump
    // included; above they were valued as other-suit marriages only.
    const int m = std::min(kingsAround, queensAround);
    if (m >= 1) total += int64_t{table.TrumpMarriages[m]} - table.OtherMarriages[m];
    // The meld table holds tens of points in this style; bids are units.
    if (rules.BidByTens) total /= 10;
  }
  return Saturate32(total);
}

}  // namespace

void LoadMeldTable(TGameState& g, const TMeldTable& table) { g.WorkingMeldTable = table; }

int32_t MeldValue(const TGameState& g, const TGameRules& rules, THand& hand, TMeldMode mode) {
  return CountMeld(g, rules, hand, mode, /*skipPlayed=*/true);
}

int32_t PassMeldValue(const TGameState& g, const TGameRules& rules, TPassHand& holding, TMeldMode mode) {
  return CountMeld(g, rules, holding, mode, /*skipPlayed=*/false);
}

void MarkInMeld(THand& hand, const TCard& card, int n) { MarkCopies(hand, card, n); }
void MarkInMeld(TPassHand& holding, const TCard& card, int n) { MarkCopies(holding, card, n); }

namespace {

bool HoldsRun(const THandCounts& hand, int suit, int copies) {
  if (suit < kClubs || suit > kSpades) return false;
  // The suit's five ranks A to J are its five counts; the fewest decides,
  // with no branch on which rank is short.
  return std::ranges::min(hand.Copies[static_cast<std::size_t>(suit)]) >= copies;
}

}  // namespace

bool HasAcesAround(const THandCounts& hand) {
  for (TSuit suit : kSuitOrder)
    if (hand.Held(suit, kAce) < 1) return false;
  return true;
}

bool HasMarriage(const THandCounts& hand, int suit) {
  if (suit < kClubs || suit > kSpades) return false;
  return hand.Held(suit, kKing) >= 1 && hand.Held(suit, kQueen) >= 1;
}

bool AnyMarriage(const THandCounts& hand) {
  for (TSuit suit : kSuitOrder)
    if (HasMarriage(hand, suit)) return true;
  return false;
}

bool HasRun(const THandCounts& hand, int suit) { return HoldsRun(hand, suit, 1); }

bool AnyRun(const THandCounts& hand) {
  for (TSuit suit : kSuitOrder)
    if (HasRun(hand, suit)) return true;
  return false;
}

bool HasDoubleRun(const THandCounts& hand) {
  for (TSuit suit : kSuitOrder)
    if (HoldsRun(hand, suit, 2)) return true;
  return false;
}

bool HasAcesAround(const TGameState& g, int seat) { return HasAcesAround(CountHand(g.Hands[seat])); }
bool HasMarriage(const TGameState& g, int seat, int suit) {
  return HasMarriage(CountHand(g.Hands[seat]), suit);
}
bool AnyMarriage(const TGameState& g, int seat) { return AnyMarriage(CountHand(g.Hands[seat])); }
bool HasRun(const TGameState& g, int seat, int suit) { return HasRun(CountHand(g.Hands[seat]), suit); }
bool AnyRun(const TGameState& g, int seat) { return AnyRun(CountHand(g.Hands[seat])); }
bool HasDoubleRun(const TGameState& g, int seat) { return HasDoubleRun(CountHand(g.Hands[seat])); }
