// The review of a played hand against exhaustive search, on the last tricks
// of seeded games taken as short hands of their own.

#include "players/solver/hand_review.h"

#include <gtest/gtest.h>

#include "random_play_fixture.h"

namespace {

// Plays random games down to their last tricks, records the remaining cards as a short hand, and
// compares what ReviewHand says about it with an exhaustive search of the same positions. The
// first test works out the expected costs while the cards are played, because each South decision
// needs the table as it stood before the card; the review runs once the hand is complete. Search
// values count for North-South, so they are turned round when East-West lead the first of these
// tricks. The second test checks which results drop out under a size limit.
TEST(HandReview, GivesWhatPerfectPlayTakesAndWhatEachSouthCardCost) {
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    TRandomTable table(seed);
    table.Rules.LastTrickPoints = seed % 2 == 0 ? 2 : 0;
    table.PlayUntil(12);
    while (table.State.TrickCount != 1) table.PlayRandom();
    const TGameState start = table.State;

    TRecordedHand hand;
    hand.FirstLead = PositionOfGame(start).Held;
    hand.Trump = start.Trump;
    hand.Bidder = start.Leader;  // the side that leads these tricks stands for the bidders
    hand.Rules = PlayRulesOf(table.Rules);
    std::vector<int> expectedCosts;
    while (table.CardsLeft() > 0) {
      const int seat = table.State.NextToPlay;
      TRandomTable before = table;
      table.PlayRandom();
      // History is indexed by the number of cards played, so right after the play this is the
      // newest card.
      const TCard played = table.State.History[table.State.CardsPlayed];
      hand.Played.push_back(played);
      if (seat != kSouth) continue;
      // South's best from here, and what the card played leaves.
      TGameState copy = before.State;
      const int best = ExhaustiveValue(copy, before.Rules);
      TRandomTable after = before;
      const int ns = after.State.Counters[kNorth] + after.State.Counters[kSouth];
      after.Play(played);
      const int gained = after.State.Counters[kNorth] + after.State.Counters[kSouth] - ns;
      // With a best of 5, 1 gained at once and 3 still to come, the card cost 1. The gain is taken
      // off separately because the search counts from its own starting position on.
      expectedCosts.push_back(best - gained - ExhaustiveValue(after.State, after.Rules));
    }

    const THandReview review = ReviewHand(hand);
    TGameState copy = start;
    const int perfectNS = ExhaustiveValue(copy, table.Rules);
    int all = table.Rules.LastTrickPoints;  // every counter of these tricks
    for (const TCard& c : hand.Played) all += IsCounter(c.Rank) ? 1 : 0;
    const bool bidderNS = IsNorthSouth(hand.Bidder);
    // The two sides' shares add up to all, so East-West's is what North-South leave.
    EXPECT_EQ(review.PerfectBiddingSide, bidderNS ? perfectNS : all - perfectNS) << seed;
    const TGameState& g = table.State;
    const int takenNS =
        g.Counters[kNorth] + g.Counters[kSouth] - start.Counters[kNorth] - start.Counters[kSouth];
    EXPECT_EQ(review.TakenBiddingSide, bidderNS ? takenNS : all - takenNS) << seed;
    ASSERT_EQ(review.SouthCards.size(), expectedCosts.size());
    for (std::size_t i = 0; i < expectedCosts.size(); ++i) {
      EXPECT_EQ(review.SouthCards[i].Cost, expectedCosts[i]) << seed << " card " << i;
      EXPECT_TRUE(CardEquals(review.SouthCards[i].Card,
                             hand.Played[static_cast<std::size_t>(review.SouthCards[i].Index)]));
    }
  }
}

// Positions larger than asked for are left unsolved; the rest as before.
TEST(HandReview, LeavesLargerPositionsUnsolved) {
  TRandomTable table(5);
  table.PlayUntil(16);
  while (table.State.TrickCount != 1) table.PlayRandom();
  TRecordedHand hand;
  hand.FirstLead = PositionOfGame(table.State).Held;
  hand.Trump = table.State.Trump;
  hand.Bidder = table.State.Leader;
  while (table.CardsLeft() > 0) {
    table.PlayRandom();
    hand.Played.push_back(table.State.History[table.State.CardsPlayed]);
  }
  const THandReview all = ReviewHand(hand);
  const THandReview part = ReviewHand(hand, 2);
  EXPECT_NE(all.PerfectBiddingSide, kNotSolved);
  EXPECT_EQ(part.PerfectBiddingSide, kNotSolved);
  EXPECT_EQ(part.TakenBiddingSide, all.TakenBiddingSide);
  ASSERT_EQ(part.SouthCards.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    // South chooses with four, three, two and then one card in hand. The limit of 2 leaves the
    // first two choices unsolved, and the last two must cost the same as in the full review.
    EXPECT_EQ(part.SouthCards[i].Cost, i < 2 ? kNotSolved : all.SouthCards[i].Cost) << i;
    EXPECT_GE(all.SouthCards[i].Cost, 0);
  }
}

}  // namespace
