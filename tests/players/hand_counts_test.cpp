// One pass over a hand: copies, suit lengths and aces skip played cards; the
// suit weights count them; empty slots count nowhere.

#include "players/hand_counts.h"

#include <gtest/gtest.h>

#include <random>

#include "players/hand_codes_fixture.h"
#include "players/meld_count.h"

namespace {

using testhands::HandOf;

TEST(CountHandTest, PlayedCardsWeighButAreNotHeld) {
  THand hand = HandOf("AS AS TS KS QS JS AH QH JD JD");
  hand[1].Played = true;  // one AS
  hand[8].Played = true;  // the QH
  const THandCounts n = CountHand(hand);
  EXPECT_EQ(n.Held(kSpades, kAce), 1);
  EXPECT_EQ(n.Held(kSpades, kJack), 1);
  EXPECT_EQ(n.Held(kHearts, kQueen), 0);
  EXPECT_EQ(n.Held(kDiamonds, kJack), 2);
  EXPECT_EQ(n.Held(kClubs, kAce), 0);
  EXPECT_EQ(n.Length[kSpades], 5);
  EXPECT_EQ(n.Length[kHearts], 1);
  EXPECT_EQ(n.Length[kDiamonds], 2);
  EXPECT_EQ(n.Length[kClubs], 0);
  EXPECT_EQ(n.Length[kNoSuit], 0);  // ten empty slots
  EXPECT_EQ(n.Strength[kSpades], 12 + 12 + 6 + 4 + 1 + 1);
  EXPECT_EQ(n.Strength[kHearts], 12 + 1);
  EXPECT_EQ(n.Strength[kNoSuit], 0);
  EXPECT_EQ(n.UnplayedAces, 2);
  EXPECT_TRUE(HasRun(n, kSpades));
  EXPECT_FALSE(HasMarriage(n, kHearts));
}

// The counts against a slot-by-slot reading of their meaning, and runs
// against "every rank A to J of the suit held n times", on random hands
// with played cards, empty slots, cards of no suit or rank and more than
// four copies of a card.
TEST(CountHandTest, AgreesWithASlotBySlotReadingOnRandomHands) {
  const TRank ranks[] = {kAce, kTen, kKing, kQueen, kJack};
  std::mt19937 rng(1717);
  std::uniform_int_distribution<int> suitOf(kClubs, kNoSuit), rankOf(kEmptyRank, kKing), pick(0, 4),
      coin(0, 3);
  for (int round = 0; round < 3000; ++round) {
    SCOPED_TRACE(round);
    THand hand;
    const int suits = 1 + round % 4;  // few suits: many copies and runs
    for (TCard& c : hand) {
      const bool odd = round % 3 == 0 && coin(rng) == 0;
      c = MakeCard(static_cast<TSuit>(odd ? suitOf(rng) : pick(rng) % suits),
                   odd ? static_cast<TRank>(rankOf(rng)) : ranks[pick(rng)]);
      c.Played = coin(rng) == 0;
    }
    const THandCounts n = CountHand(hand);
    int aces = 0;
    for (const TCard& c : hand) aces += !c.Played && c.Rank == kAce;
    EXPECT_EQ(n.UnplayedAces, aces);
    for (int suit = kClubs; suit <= kNoSuit; ++suit) {
      int length = 0, strength = 0;
      for (const TCard& c : hand) {
        if (c.Suit != suit || suit == kNoSuit) continue;
        strength += CardWeight(c.Rank);
        length += !c.Played;
      }
      EXPECT_EQ(n.Length[static_cast<std::size_t>(suit)], length) << suit;
      EXPECT_EQ(n.Strength[static_cast<std::size_t>(suit)], strength) << suit;
      if (suit == kNoSuit) continue;
      bool single = true, twice = true;
      for (TRank rank : ranks) {
        int held = 0;
        for (const TCard& c : hand) held += !c.Played && c.Suit == suit && c.Rank == rank;
        EXPECT_EQ(n.Held(suit, rank), held) << suit << " " << rank;
        single = single && held >= 1;
        twice = twice && held >= 2;
      }
      EXPECT_EQ(HasRun(n, suit), single) << suit;
      if (twice) {
        EXPECT_TRUE(HasDoubleRun(n)) << suit;
      }
    }
  }
}

}  // namespace
