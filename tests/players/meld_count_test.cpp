// Meld counting with a new profile's table: how many sets of each kind a hand
// holds, which value applies, which cards are shown, and the estimate rules.

#include "players/meld_count.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "players/hand_codes_fixture.h"
#include "rules/game_rules.h"

namespace {

using testhands::FreshGame;
using testhands::HandOf;
using testhands::Marked;
using testhands::PassHandOf;

// Checks meld counting in two ways: against hands with written totals and marks, and against
// ReferenceMeld, a slow card-by-card count run on random hands and tables. A count takes its
// values from the table loaded into the game state, returns the total and sets InMeld on the cards
// it shows, so the tests look at both the number and the marks. A count leaves earlier marks
// standing, which is why the random comparison starts from two equal copies. The remaining tests
// cover table loading, marking by itself, the pass holding and the yes-or-no meld questions.
constexpr TMeldMode kTable = TMeldMode::Declared;     // the meld phase
constexpr TMeldMode kEstimate = TMeldMode::Estimate;  // the bidding estimate

// The cards go into the slots from 1 on as written, and marked lists the shown cards in slot
// order, so reordering a hand means reordering its marks too.
struct MeldCase {
  const char* what;
  const char* cards;
  int trump;
  TMeldMode mode;
  bool bidByTens;
  int32_t total;
  const char* marked;
};

// One card may count in several kinds. The whole hand at the end adds up as arounds 10 + 8 + 6 +
// 4, three other marriages 6, the run 15 with the trump marriage inside it, and a pinochle 4,
// together 53.
const std::vector<MeldCase> kCases = {
    // Arounds, by sets; extra copies beyond the sets stay unmarked.
    {"aces around once", "AS AS AH AH AC AC AD", kNoSuit, kEstimate, false, 10, "AS AH AC AD"},
    {"aces around twice", "AS AH AC AD AS AH AC AD", kNoSuit, kTable, false, 100, "AS AH AC AD AS AH AC AD"},
    {"aces around three times", "AS AH AC AD AS AH AC AD AS AH AC AD AS", kNoSuit, kTable, false, 200,
     "AS AH AC AD AS AH AC AD AS AH AC AD"},
    {"aces around four times", "AS AH AC AD AS AH AC AD AS AH AC AD AS AH AC AD", kSpades, kTable, false, 400,
     "AS AH AC AD AS AH AC AD AS AH AC AD AS AH AC AD"},
    {"kings around", "KS KH KC KD", kNoSuit, kTable, false, 8, "KS KH KC KD"},
    {"queens around", "QH QS QC QD", kNoSuit, kTable, false, 6, "QH QS QC QD"},
    {"jacks around", "JS JH JC JD", kNoSuit, kTable, false, 4, "JS JH JC JD"},
    {"tens around are worth nothing and not shown", "TS TH TC TD TS TH TC TD", kNoSuit, kTable, false, 0, ""},
    {"a suit missing breaks the around", "AS AH AC KD", kNoSuit, kTable, false, 0, ""},

    // Marriages: trump value in the trump suit, the other value elsewhere.
    {"trump and other marriage", "KH QH KC QC", kHearts, kTable, false, 6, "KH QH KC QC"},
    {"two trump marriages", "KH QH KH QH", kHearts, kTable, false, 8, "KH QH KH QH"},
    {"three other marriages", "KC QC KC QC KC QC QC", kSpades, kTable, false, 6, "KC QC KC QC KC QC"},
    {"four other marriages", "KD QD KD QD KD QD KD QD", kNoSuit, kTable, false, 8, "KD QD KD QD KD QD KD QD"},
    {"king without queen", "KS KS QH", kSpades, kTable, false, 0, ""},
    {"kings and queens around, no trump", "KS KH KC KD QS QH QC QD", kNoSuit, kTable, false, 22,
     "KS KH KC KD QS QH QC QD"},
    {"kings and queens around, hearts trump", "KS KH KC KD QS QH QC QD", kHearts, kTable, false, 24,
     "KS KH KC KD QS QH QC QD"},
    // While estimating, around K and Q stand for a marriage in the future trump too.
    {"kings and queens around, estimating", "KS KH KC KD QS QH QC QD", kNoSuit, kEstimate, false, 24,
     "KS KH KC KD QS QH QC QD"},
    {"kings around twice and queens once, estimating", "KS KH KC KD KS KH KC KD QS QH QC QD", kNoSuit,
     kEstimate, false, 96, "KS KH KC KD KS KH KC KD QS QH QC QD"},
    {"kings and queens around twice, estimating", "KS KH KC KD QS QH QC QD KS KH KC KD QS QH QC QD", kNoSuit,
     kEstimate, false, 160, "KS KH KC KD QS QH QC QD KS KH KC KD QS QH QC QD"},

    // Runs, only in the trump suit and only in the meld phase.
    {"one run", "AS TS KS QS JS", kSpades, kTable, false, 15, "AS TS KS QS JS"},
    {"double run", "AS TS KS QS JS AS TS KS QS JS", kSpades, kTable, false, 150,
     "AS TS KS QS JS AS TS KS QS JS"},
    {"double run and a third trump marriage", "AS TS KS QS JS AS TS KS QS JS KS QS", kSpades, kTable, false,
     154, "AS TS KS QS JS AS TS KS QS JS KS QS"},
    {"triple run", "AD TD KD QD JD AD TD KD QD JD AD TD KD QD JD", kDiamonds, kTable, false, 300,
     "AD TD KD QD JD AD TD KD QD JD AD TD KD QD JD"},
    {"four runs", "AC TC KC QC JC AC TC KC QC JC AC TC KC QC JC AC TC KC QC JC", kClubs, kTable, false, 600,
     "AC TC KC QC JC AC TC KC QC JC AC TC KC QC JC AC TC KC QC JC"},
    {"double run while estimating is two marriages", "AS TS KS QS JS AS TS KS QS JS", kNoSuit, kEstimate,
     false, 4, "KS QS KS QS"},
    {"double run while estimating, spades named", "AS TS KS QS JS AS TS KS QS JS", kSpades, kEstimate, false,
     8, "KS QS KS QS"},
    {"run outside trumps is a marriage", "AH TH KH QH JH", kSpades, kTable, false, 2, "KH QH"},
    {"no run without a trump", "AH TH KH QH JH", kNoSuit, kTable, false, 2, "KH QH"},

    // Pinochles.
    {"one pinochle", "QS QS QS JD", kNoSuit, kTable, false, 4, "QS JD"},
    {"double pinochle", "QS QS JD JD", kNoSuit, kTable, false, 30, "QS QS JD JD"},
    {"triple pinochle", "QS JD QS JD QS JD", kNoSuit, kTable, false, 90, "QS JD QS JD QS JD"},
    {"four pinochles", "QS JD QS JD QS JD QS JD", kNoSuit, kTable, false, 180, "QS JD QS JD QS JD QS JD"},
    {"pinochle and trump marriage share the queen", "KS QS JD", kSpades, kTable, false, 8, "KS QS JD"},

    // Four of a kind is worth nothing in a new profile and is not shown.
    {"four aces of spades, new profile", "AS AS AS AS", kSpades, kTable, false, 0, ""},
    {"four aces of spades while estimating", "AS AS AS AS", kNoSuit, kEstimate, false, 0, ""},

    // "Bid by 10's": only the estimate is brought to bid units, truncating.
    {"bid by tens estimate", "AS AH AC AD AS AH AC AD JS JH JC JD QS", kNoSuit, kEstimate, true, 10,
     "AS AH AC AD AS AH AC AD JS JH JC JD QS"},
    {"bid by tens in the meld phase", "AS AH AC AD AS AH AC AD JS JH JC JD QS", kNoSuit, kTable, true, 108,
     "AS AH AC AD AS AH AC AD JS JH JC JD QS"},
    {"bid by tens estimate below ten", "KH QH KC QC", kNoSuit, kEstimate, true, 0, "KH QH KC QC"},

    {"a whole hand", "AS TS KS QS JS AH KH QH AC QC KC AD JD QD TD TS JC JH QS KD", kSpades, kTable, false,
     53, "AS TS KS QS JS AH KH QH AC QC KC AD JD QD JC JH KD"},
};

TEST(MeldValueTest, CountsEveryKindByTheTable) {
  for (const MeldCase& c : kCases) {
    SCOPED_TRACE(c.what);
    TGameState g = FreshGame();
    TGameRules rules;
    rules.BidByTens = c.bidByTens;
    g.Trump = c.trump;
    THand hand = HandOf(c.cards);
    EXPECT_EQ(MeldValue(g, rules, hand, c.mode), c.total);
    // The total cannot tell which copies were shown, so the marks are compared as well.
    EXPECT_EQ(Marked(hand), c.marked);
  }
}

// The counting procedure read step by step, card by card, for comparison
// with the counter on hands nobody wrote by hand.
template <class THolding>
int32_t ReferenceMeld(const TGameState& g, TMeldMode mode, bool bidByTens, THolding& hand, bool skipPlayed) {
  // The values come from the game state, not from the rules, so a test that changes the table has
  // to load it into g first.
  const TMeldTable& t = g.WorkingMeldTable;
  // Played cards are skipped for a seat's hand but counted for a pass holding, as the caller asks
  // through skipPlayed.
  auto copies = [&](TSuit suit, TRank rank) {
    int n = 0;
    for (const TCard& c : hand)
      if (!(skipPlayed && c.Played) && c.Suit == suit && c.Rank == rank) ++n;
    return n;
  };
  // Finds the largest n up to 4 for which each card of the kind is held n times: two each of AS,
  // AH and AC with a single AD make one set. The cap matters because random hands can hold more
  // than four copies, while the value rows end at 4.
  auto sets = [&](const std::vector<TCard>& kind) {
    int n = 0;
    for (int k = 1; k <= 4; ++k) {
      bool holds = true;
      for (const TCard& c : kind) holds = holds && copies(c.Suit, c.Rank) >= k;
      if (!holds) break;
      n = k;
    }
    return n;
  };
  // MarkInMeld takes the first n copies from slot 1 on whatever their Played flags, so a played
  // copy can be marked in place of the unplayed one that was counted.
  auto mark = [&](const std::vector<TCard>& kind, int n) {
    for (const TCard& c : kind) MarkInMeld(hand, c, n);
  };
  // Hands the number of sets back through n, even when they are worth nothing. With no set it
  // returns before touching the row, whose first index is 1. A value of 0 leaves the cards
  // unmarked, while a negative one still marks them.
  auto kindValue = [&](const std::vector<TCard>& kind, const TArray<int32_t, 1, 4>& row, int& n) {
    n = sets(kind);
    if (n == 0) return 0;
    if (row[n] != 0) mark(kind, n);
    return row[n];
  };
  auto around = [](TRank r) {
    return std::vector<TCard>{MakeCard(kSpades, r), MakeCard(kHearts, r), MakeCard(kClubs, r),
                              MakeCard(kDiamonds, r)};
  };
  int32_t total = 0;
  // The king and queen sets get variables of their own because the estimate needs both at the end;
  // n is overwritten by each kind.
  int n = 0, nK = 0, nQ = 0;
  total += kindValue(around(kAce), t.AcesAround, n);
  total += kindValue(around(kTen), t.TensAround, n);
  total += kindValue(around(kKing), t.KingsAround, nK);
  total += kindValue(around(kQueen), t.QueensAround, nQ);
  total += kindValue(around(kJack), t.JacksAround, n);
  for (TSuit s : {kSpades, kHearts, kClubs, kDiamonds})
    total += kindValue({MakeCard(s, kKing), MakeCard(s, kQueen)},
                       s == g.Trump ? t.TrumpMarriages : t.OtherMarriages, n);
  if (mode == TMeldMode::Declared) {
    const auto trump = static_cast<TSuit>(g.Trump);
    const std::vector<TCard> run = {MakeCard(trump, kAce), MakeCard(trump, kTen), MakeCard(trump, kKing),
                                    MakeCard(trump, kQueen), MakeCard(trump, kJack)};
    // Without a trump there is no run, and n = 0 keeps the rows below from being read.
    n = g.Trump == kNoSuit ? 0 : sets(run);
    if (n >= 1) {
      // The marriages inside the runs were already added above, so they come off again. Two runs
      // and a third trump marriage give 12 + 150 - 8 = 154.
      total += t.Runs[n] - t.TrumpMarriages[n];
      // Unlike the other kinds, a run is marked without asking whether its value is 0.
      mark(run, n);
    }
  }
  total += kindValue({MakeCard(kSpades, kQueen), MakeCard(kDiamonds, kJack)}, t.Pinochles, n);
  const TRank ranks[] = {kAce, kTen, kKing, kQueen, kJack};
  // The four-of-a-kind rows run from 1 for aces to 5 for jacks, hence i - 1 into ranks.
  for (int i = 1; i <= 5; ++i) {
    if (t.FourOfKindTrump[i] == 0 && t.FourOfKindOther[i] == 0) continue;
    for (TSuit s : {kSpades, kHearts, kDiamonds, kClubs}) {
      // Five or more copies still count once, and always exactly four are marked.
      if (copies(s, ranks[i - 1]) < 4) continue;
      const int32_t add = s == g.Trump ? t.FourOfKindTrump[i] : t.FourOfKindOther[i];
      total += add;
      // The two rows can differ for a rank, so a suit worth 0 stays unmarked even when the rank
      // has a value in the other row.
      if (add != 0) MarkInMeld(hand, MakeCard(s, ranks[i - 1]), 4);
    }
  }
  if (mode == TMeldMode::Estimate) {
    const int m = std::min(nK, nQ);
    // Each suit then holds at least m marriages, and those of one suit are raised to the trump
    // value. Kings around twice and queens once give m = 1 and add 4 - 2, which brings 80 + 6 + 8
    // to 96. The test for both sets keeps m from being 0, below the rows' first index.
    if (nK >= 1 && nQ >= 1) total += t.TrumpMarriages[m] - t.OtherMarriages[m];
    // This has to come last, since dividing each part would lose more. It cuts toward zero: 108
    // becomes 10, 4 becomes 0, and -15, possible with a random table, becomes -1.
    if (bidByTens) total /= 10;
  }
  return total;
}

// Fills slots 1 to cards and leaves the rest as they were. Cards are drawn with repetition, so
// more than four copies of one can turn up. About one card in ten is already played and one in ten
// already marked, which brings the skipping of played cards and the keeping of old marks into the
// comparison.
template <class THolding>
void DealRandomly(std::mt19937& rng, THolding& holding, int cards) {
  // Cards drawn from a few ranks and suits only, so that melds come often.
  std::uniform_int_distribution<int> suit(0, 3), rank(0, 4), coin(0, 9);
  const TRank ranks[] = {kAce, kTen, kKing, kQueen, kJack};
  for (int i = 1; i <= cards; ++i) {
    holding[i] = MakeCard(static_cast<TSuit>(suit(rng)), ranks[rank(rng)]);
    holding[i].Played = coin(rng) == 0;
    holding[i].InMeld = coin(rng) == 0;
  }
}

TEST(MeldValueTest, AgreesWithAStepByStepReadingOnRandomHands) {
  // The fixed seed repeats the same hands on each run, and the round in the trace tells which one
  // failed.
  std::mt19937 rng(20261218);
  std::uniform_int_distribution<int> value(-2, 40), trump(0, 4), coin(0, 1), cards(0, 20);
  for (int round = 0; round < 3000; ++round) {
    TGameState g = FreshGame();
    TMeldTable table = g.WorkingMeldTable;
    // Even rounds keep the table of a fresh game, odd ones count with random values.
    if (round % 2 == 1) {
      // Any table, zeros and negative values included.
      for (auto* row :
           {&table.AcesAround, &table.TensAround, &table.KingsAround, &table.QueensAround, &table.JacksAround,
            &table.Runs, &table.Pinochles, &table.TrumpMarriages, &table.OtherMarriages})
        for (int32_t& v : *row) v = value(rng) < 8 ? 0 : value(rng);
      // The first draw decides whether the entry is 0, the second gives its value. Here 22 of the
      // 43 possible first draws give 0, so for roughly a quarter of the ranks both entries are 0
      // and the rank is passed over.
      for (int32_t& v : table.FourOfKindTrump) v = value(rng) < 20 ? 0 : value(rng);
      for (int32_t& v : table.FourOfKindOther) v = value(rng) < 20 ? 0 : value(rng);
    }
    // The values were changed in a copy, which has no effect on the count until it is loaded.
    LoadMeldTable(g, table);
    g.Trump = trump(rng);
    const TMeldMode mode = coin(rng) == 1 ? TMeldMode::Declared : TMeldMode::Estimate;
    TGameRules rules;
    rules.BidByTens = coin(rng) == 1;
    SCOPED_TRACE(round);

    THand hand;
    DealRandomly(rng, hand, cards(rng));
    // Copied before either count, so that both start from the same random marks.
    THand expected = hand;
    const int32_t want = ReferenceMeld(g, mode, rules.BidByTens, expected, true);
    ASSERT_EQ(MeldValue(g, rules, hand, mode), want);
    ASSERT_EQ(hand, expected);

    TPassHand holding;
    DealRandomly(rng, holding, 24);
    TPassHand expectedHolding = holding;
    const int32_t wantHolding = ReferenceMeld(g, mode, rules.BidByTens, expectedHolding, false);
    ASSERT_EQ(PassMeldValue(g, rules, holding, mode), wantHolding);
    ASSERT_EQ(holding, expectedHolding);
  }
}

TEST(MeldValueTest, TwentyFourCardHoldingCountsEverySlot) {
  TGameState g = FreshGame();
  TGameRules rules;
  g.Trump = kSpades;
  // The exchange counts with the trump named, estimating.
  const char* twenty = "QS QS AS AH AC TS TS TH TH TC TC TD TD JS JS JH JH JC JC KH";
  THand hand = HandOf(twenty);
  // Each meld lacks a card: there is no diamond ace or jack, the king has no queen, and the tens
  // are worth nothing.
  EXPECT_EQ(MeldValue(g, rules, hand, kEstimate), 0);

  TPassHand holding = PassHandOf(std::string(twenty) + " JD JD AD KD");
  // This is the first of the two diamond jacks. Were it skipped, jacks around and pinochle would
  // each fall to one set, and the total to 10 + 4 + 4 = 18.
  holding[21].Played = true;  // nothing is played during the exchange; the flag is not looked at
  // Aces around 10, jacks around twice 40, double pinochle 30.
  EXPECT_EQ(PassMeldValue(g, rules, holding, kEstimate), 80);
  EXPECT_EQ(Marked(holding), "QS QS AS AH AC JS JS JH JH JC JC JD JD AD");
}

TEST(MeldValueTest, PlayedCardsAreNotCounted) {
  TGameState g = FreshGame();
  TGameRules rules;
  g.Trump = kHearts;
  // With all eight cards unplayed this would be aces around 10, a trump marriage 4 and a pinochle
  // 4; each card played below breaks one of the first and last.
  THand hand = HandOf("AS AH AC AD KH QH QS JD");
  hand[4].Played = true;                            // AD
  hand[7].Played = true;                            // QS
  EXPECT_EQ(MeldValue(g, rules, hand, kTable), 4);  // only the heart marriage is left
  EXPECT_EQ(Marked(hand), "KH QH");
}

TEST(MeldValueTest, CountingNeverClearsAMark) {
  TGameState g = FreshGame();
  TGameRules rules;
  THand hand = HandOf("AS TH JC");
  // The ten belongs to no meld here, so its mark can only be the one set by hand. Whoever wants
  // the marks of a single count has to clear the old ones first.
  hand[2].InMeld = true;
  EXPECT_EQ(MeldValue(g, rules, hand, kEstimate), 0);
  EXPECT_EQ(Marked(hand), "TH");
}

TEST(MeldValueTest, FourOfAKindUsesTheTrumpOrOtherValueOfItsRank) {
  TMeldTable table = TGameRules().MeldTable;
  table.FourOfKindTrump[1] = 100;  // aces
  table.FourOfKindOther[1] = 50;
  table.FourOfKindTrump[5] = 40;  // jacks: nothing outside trumps
  // These rules keep their default table. The changed values reach the count through LoadMeldTable
  // alone, and each case loads them again because it starts from a fresh game.
  TGameRules rules;
  struct Case {
    const char* cards;
    int trump;
    TMeldMode mode;
    int32_t total;
    const char* marked;
  } cases[] = {
      {"AS AS AS AS", kSpades, kTable, 100, "AS AS AS AS"},
      {"AS AS AS AS", kHearts, kTable, 50, "AS AS AS AS"},
      {"AS AS AS AS", kNoSuit, kEstimate, 50, "AS AS AS AS"},
      {"AS AS AS JS", kSpades, kTable, 0, ""},
      {"AS AS AS AS AD AD AD AD", kDiamonds, kTable, 150, "AS AS AS AS AD AD AD AD"},
      {"JH JH JH JH", kSpades, kTable, 0, ""},
      {"JH JH JH JH", kHearts, kTable, 40, "JH JH JH JH"},
      // Four aces of spades also make aces around once with the other aces.
      {"AS AS AS AS AH AC AD", kClubs, kTable, 60, "AS AS AS AS AH AC AD"},
  };
  // In the case with two suits, spades bring the other value 50 and diamonds, being trumps, 100.
  // The last case adds 50 for the spades to 10 for aces around, with one ace of spades serving
  // both.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cards);
    TGameState g = FreshGame();
    LoadMeldTable(g, table);
    g.Trump = c.trump;
    THand hand = HandOf(c.cards);
    EXPECT_EQ(MeldValue(g, rules, hand, c.mode), c.total);
    EXPECT_EQ(Marked(hand), c.marked);
  }
}

TEST(MeldValueTest, RunIsShownEvenWhenItAddsNothing) {
  TMeldTable table = TGameRules().MeldTable;
  table.Runs[1] = 0;
  // With the trump marriage at 0 too, the marriage step marks nothing in spades, so the marks on
  // KS and QS can only come from the run.
  table.TrumpMarriages[1] = 0;
  table.Pinochles[1] = 0;
  TGameState g = FreshGame();
  LoadMeldTable(g, table);
  TGameRules rules;
  g.Trump = kSpades;
  THand hand = HandOf("AS TS KS QS JS JD KH QH");
  EXPECT_EQ(MeldValue(g, rules, hand, kTable), 2);  // the heart marriage
  // The run is shown although it scores 0; the pinochle worth 0 is not.
  EXPECT_EQ(Marked(hand), "AS TS KS QS JS KH QH");
}

TEST(MeldValueTest, ALoadedTableCountsFromTheNextCountOn) {
  TGameState g = FreshGame();
  TGameRules rules;
  THand hand = HandOf("QS JD");
  // Counting once before the load shows that nothing worked out from the old table is kept. The
  // same hand, now marked, then goes from 4 to 7.
  EXPECT_EQ(MeldValue(g, rules, hand, kTable), 4);
  TMeldTable table = g.WorkingMeldTable;
  table.Pinochles[1] = 7;
  LoadMeldTable(g, table);
  EXPECT_EQ(WorkingMeldTable(g).Pinochles[1], 7);
  EXPECT_EQ(MeldValue(g, rules, hand, kTable), 7);
}

TEST(MarkInMeldTest, MarksTheFirstCopiesFromSlotOneWhateverTheirFlags) {
  // The aces of spades are in slots 2, 4, 5 and 6. The played one in slot 2 uses up one of the two
  // marks, so slot 5 gets none.
  THand hand = HandOf("KH AS TS AS AS AS");
  hand[2].Played = true;
  MarkInMeld(hand, MakeCard(kSpades, kAce), 2);
  EXPECT_TRUE(hand[2].InMeld);
  EXPECT_TRUE(hand[4].InMeld);
  EXPECT_FALSE(hand[5].InMeld);
  EXPECT_FALSE(hand[6].InMeld);
  EXPECT_FALSE(hand[1].InMeld);

  TPassHand holding = PassHandOf("TS TS TS TS TS TS TS TS TS TS TS TS TS TS TS TS TS TS TS TS TS AD TS AD");
  // Asking for more copies than are held marks those there are and stops at the end of the
  // holding.
  MarkInMeld(holding, MakeCard(kDiamonds, kAce), 4);  // only two are held
  EXPECT_EQ(Marked(holding), "AD AD");
}

// The meld tests of a seat's hand look at unplayed cards only.
TEST(MeldTestsTest, LookAtUnplayedCardsOfTheSeat) {
  TGameState g = FreshGame();
  // East holds two club runs, one spade run and a single heart marriage. The slots matter below:
  // AH is in 2, KH in 5, and the two jacks of clubs in 15 and 19.
  g.Hands[kEast] = HandOf("AS AH AC AD KH QH TS KS QS JS AC TC KC QC JC TC KC QC JC AS");
  g.Hands[kWest] = HandOf("KD JD AH TH KH QH JH AH TH KH QH JH");
  EXPECT_TRUE(HasAcesAround(g, kEast));
  EXPECT_FALSE(HasAcesAround(g, kWest));
  EXPECT_TRUE(HasMarriage(g, kEast, kHearts));
  EXPECT_FALSE(HasMarriage(g, kEast, kDiamonds));
  // West has a king of diamonds but no queen to go with it.
  EXPECT_FALSE(HasMarriage(g, kWest, kDiamonds));
  EXPECT_FALSE(HasMarriage(g, kEast, kNoSuit));
  EXPECT_TRUE(AnyMarriage(g, kWest));
  EXPECT_TRUE(HasRun(g, kEast, kSpades));
  EXPECT_TRUE(HasRun(g, kEast, kClubs));
  EXPECT_FALSE(HasRun(g, kEast, kHearts));
  EXPECT_FALSE(HasRun(g, kEast, kNoSuit));
  EXPECT_TRUE(AnyRun(g, kWest));
  EXPECT_TRUE(HasDoubleRun(g, kWest));
  // One suit must hold both runs: East's spade run has a second ace but nothing else twice.
  EXPECT_TRUE(HasDoubleRun(g, kEast));  // clubs twice, spades once
  EXPECT_FALSE(AnyMarriage(g, kNorth));
  EXPECT_FALSE(AnyRun(g, kNorth));

  g.Hands[kEast][2].Played = true;  // AH
  EXPECT_FALSE(HasAcesAround(g, kEast));
  g.Hands[kEast][15].Played = true;       // JC of the first club run
  EXPECT_TRUE(HasRun(g, kEast, kClubs));  // the second copy is still held
  EXPECT_FALSE(HasDoubleRun(g, kEast));
  EXPECT_TRUE(AnyRun(g, kEast));
  g.Hands[kEast][5].Played = true;  // KH
  EXPECT_FALSE(HasMarriage(g, kEast, kHearts));
  g.Hands[kWest][5].Played = true;   // KH
  // West's two heart queens are still there, but with both kings gone neither a marriage nor a run
  // is left, and the king of diamonds finds no queen.
  g.Hands[kWest][10].Played = true;  // the other KH
  EXPECT_FALSE(AnyMarriage(g, kWest));
  EXPECT_FALSE(AnyRun(g, kWest));
  // The tests mark nothing.
  EXPECT_EQ(Marked(g.Hands[kEast]), "");
}

}  // namespace
