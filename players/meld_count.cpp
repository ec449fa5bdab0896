#include "players/meld_count.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<TRank, 5> kRanks = {kAce, kTen, kKing, kQueen, kJack};  // by rank power
constexpr std::array<TSuit, 4> kMarriageSuits = {kSpades, kHearts, kClubs, kDiamonds};
constexpr std::array<TSuit, 4> kFourOfKindSuits = {kSpades, kHearts, kDiamonds, kClubs};
constexpr int kMaxSets = 4;

// Copies held of every card, by suit and rank power - 1. Counting once per
// hand keeps a count of the whole meld to one pass over the slots.
struct TCardCounts {
  std::array<std::array<int, 5>, 4> n{};
  int Of(TSuit suit, TRank rank) const {
    return n[static_cast<std::size_t>(suit)][static_cast<std::size_t>(RankPower(rank) - 1)];
  }
};

template <class THolding>
TCardCounts CountCards(const THolding& holding, bool skipPlayed) {
  TCardCounts counts;
  for (const TCard& c : holding) {
    if (skipPlayed && c.Played) continue;
    if (c.Suit < kClubs || c.Suit > kSpades) continue;
    const int power = RankPower(c.Rank);
    if (power > 5) continue;
    ++counts.n[static_cast<std::size_t>(c.Suit)][static_cast<std::size_t>(power - 1)];
  }
  return counts;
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

// Sets held of a kind: the fewest copies of any of its cards, at most four.
template <std::size_t N>
int SetsOf(const TCardCounts& counts, const std::array<TCard, N>& kind) {
  int sets = kMaxSets;
  for (const TCard& c : kind) sets = std::min(sets, counts.Of(c.Suit, c.Rank));
  return sets;
}

template <class THolding, std::size_t N>
void MarkKind(THolding& holding, const std::array<TCard, N>& kind, int sets) {
  for (const TCard& c : kind) MarkCopies(holding, c, sets);
}

// Value of n sets of a kind from its table row; a kind worth nothing is not shown.
template <class THolding, std::size_t N>
int32_t ScoreKind(THolding& holding, const std::array<TCard, N>& kind, int sets,
                  const TArray<int32_t, 1, 4>& row) {
  if (sets == 0) return 0;
  const int32_t value = row[sets];
  if (value != 0) MarkKind(holding, kind, sets);
  return value;
}

std::array<TCard, 4> Around(TRank rank) {
  return {MakeCard(kSpades, rank), MakeCard(kHearts, rank), MakeCard(kClubs, rank),
          MakeCard(kDiamonds, rank)};
}

std::array<TCard, 5> RunOf(TSuit suit) {
  return {MakeCard(suit, kAce), MakeCard(suit, kTen), MakeCard(suit, kKing), MakeCard(suit, kQueen),
          MakeCard(suit, kJack)};
}

template <class THolding>
int32_t CountMeld(const TGameState& g, const TConfigRec& config, THolding& holding, bool skipPlayed) {
  const TMeldTable& table = g.WorkingMeldTable;
  const TCardCounts counts = CountCards(holding, skipPlayed);
  int32_t total = 0;

  total += ScoreKind(holding, Around(kAce), SetsOf(counts, Around(kAce)), table.AcesAround);
  total += ScoreKind(holding, Around(kTen), SetsOf(counts, Around(kTen)), table.TensAround);
  const int kingsAround = SetsOf(counts, Around(kKing));
  total += ScoreKind(holding, Around(kKing), kingsAround, table.KingsAround);
  const int queensAround = SetsOf(counts, Around(kQueen));
  total += ScoreKind(holding, Around(kQueen), queensAround, table.QueensAround);
  total += ScoreKind(holding, Around(kJack), SetsOf(counts, Around(kJack)), table.JacksAround);

  for (TSuit suit : kMarriageSuits) {
    const std::array<TCard, 2> marriage = {MakeCard(suit, kKing), MakeCard(suit, kQueen)};
    const auto& row = suit == g.Trump ? table.TrumpMarriages : table.OtherMarriages;
    total += ScoreKind(holding, marriage, SetsOf(counts, marriage), row);
  }

  // The run's K and Q were scored above as trump marriages, so the run adds
  // only what it is worth beyond them. Runs are shown whatever they add.
  if (g.MeldMode && g.Trump >= kClubs && g.Trump <= kSpades) {
    const auto run = RunOf(static_cast<TSuit>(g.Trump));
    const int runs = SetsOf(counts, run);
    if (runs >= 1) {
      total += table.Runs[runs] - table.TrumpMarriages[runs];
      MarkKind(holding, run, runs);
    }
  }

  const std::array<TCard, 2> pinochle = {MakeCard(kSpades, kQueen), MakeCard(kDiamonds, kJack)};
  total += ScoreKind(holding, pinochle, SetsOf(counts, pinochle), table.Pinochles);

  for (int power = 1; power <= 5; ++power) {
    const int32_t trumpValue = table.FourOfKindTrump[power];
    const int32_t otherValue = table.FourOfKindOther[power];
    if (trumpValue == 0 && otherValue == 0) continue;
    const TRank rank = kRanks[static_cast<std::size_t>(power - 1)];
    for (TSuit suit : kFourOfKindSuits) {
      if (counts.Of(suit, rank) < 4) continue;
      const int32_t value = suit == g.Trump ? trumpValue : otherValue;
      total += value;
      if (value != 0) MarkCopies(holding, MakeCard(suit, rank), 4);
    }
  }

  if (!g.MeldMode) {
    // Kings and queens around make marriages in every suit, the future trump
    // included; above they were valued as other-suit marriages only.
    const int m = std::min(kingsAround, queensAround);
    if (m >= 1) total += table.TrumpMarriages[m] - table.OtherMarriages[m];
    // The meld table holds tens of points in this style; bids are units.
    if (config.BidByTens) total /= 10;
  }
  return total;
}

}  // namespace

void LoadMeldTable(TGameState& g, const TMeldTable& table) { g.WorkingMeldTable = table; }

int32_t MeldValue(const TGameState& g, const TConfigRec& config, THand& hand) {
  return CountMeld(g, config, hand, /*skipPlayed=*/true);
}

int32_t PassMeldValue(const TGameState& g, const TConfigRec& config, TPassHand& holding) {
  return CountMeld(g, config, holding, /*skipPlayed=*/false);
}

void MarkInMeld(THand& hand, const TCard& card, int n) { MarkCopies(hand, card, n); }
void MarkInMeld(TPassHand& holding, const TCard& card, int n) { MarkCopies(holding, card, n); }

namespace {

int Held(const TGameState& g, int seat, TSuit suit, TRank rank) {
  return CountCard(g.Hands[seat], MakeCard(suit, rank));
}

bool HoldsRun(const TGameState& g, int seat, int suit, int copies) {
  if (suit < kClubs || suit > kSpades) return false;
  for (TRank rank : kRanks)
    if (Held(g, seat, static_cast<TSuit>(suit), rank) < copies) return false;
  return true;
}

}  // namespace

bool HasAcesAround(const TGameState& g, int seat) {
  for (TSuit suit : kMarriageSuits)
    if (Held(g, seat, suit, kAce) < 1) return false;
  return true;
}

bool HasMarriage(const TGameState& g, int seat, int suit) {
  if (suit < kClubs || suit > kSpades) return false;
  const auto s = static_cast<TSuit>(suit);
  return Held(g, seat, s, kKing) >= 1 && Held(g, seat, s, kQueen) >= 1;
}

bool AnyMarriage(const TGameState& g, int seat) {
  for (TSuit suit : kMarriageSuits)
    if (HasMarriage(g, seat, suit)) return true;
  return false;
}

bool HasRun(const TGameState& g, int seat, int suit) { return HoldsRun(g, seat, suit, 1); }

bool AnyRun(const TGameState& g, int seat) {
  for (TSuit suit : kMarriageSuits)
    if (HasRun(g, seat, suit)) return true;
  return false;
}

bool HasDoubleRun(const TGameState& g, int seat) {
  for (TSuit suit : kMarriageSuits)
    if (HoldsRun(g, seat, suit, 2)) return true;
  return false;
}
