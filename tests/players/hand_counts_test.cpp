// One pass over a hand: copies, suit lengths and aces skip played cards; the
// suit weights count them; empty slots count nowhere.

#include "players/hand_counts.h"

#include <gtest/gtest.h>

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

}  // namespace
