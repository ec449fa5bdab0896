// The review worked out in the background, against the review in one call
// and the solver on the same positions, on the last tricks of seeded games.

#include "players/solver/hand_analysis.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "players/solver/open_card_solver.h"
#include "random_play_fixture.h"

namespace {

// The last `tricks` tricks of a seeded game, played at random, as a hand of
// their own; the side that leads them stands for the bidders.
TRecordedHand LateHand(uint32_t seed, int tricks) {
  TRandomTable table(seed);
  table.Rules.LastTrickPoints = seed % 2 == 0 ? 2 : 0;
  table.PlayUntil(4 * tricks);
  while (table.State.TrickCount != 1) table.PlayRandom();
  TRecordedHand hand;
  hand.FirstLead = PositionOfGame(table.State).Held;
  hand.Trump = table.State.Trump;
  hand.Bidder = table.State.Leader;
  hand.Rules = PlayRulesOf(table.Rules);
  while (table.CardsLeft() > 0) {
    table.PlayRandom();
    hand.Played.push_back(table.State.History[table.State.CardsPlayed]);
  }
  return hand;
}

int SouthCardsIn(const TRecordedHand& hand, int fromCard) {
  int n = 0;
  for (int i = fromCard; i < static_cast<int>(hand.Played.size()); ++i)
    n += SeatToPlay(PositionBefore(hand, i)) == kSouth ? 1 : 0;
  return n;
}

TEST(HandAnalysis, AgreesWithTheReviewInOneCall) {
  for (uint32_t seed = 1; seed <= 16; ++seed) {
    SCOPED_TRACE(seed);
    const TRecordedHand hand = LateHand(seed, 4);
    THandAnalysis analysis(hand, {.Threads = 3});
    analysis.Wait();
    const TAnalysisSnapshot known = analysis.Snapshot();
    EXPECT_TRUE(known.Finished());
    EXPECT_EQ(known.Jobs, 4 + SouthCardsIn(hand, 0));

    const THandReview review = ReviewHand(hand);
    const TBestPlay best = BestPlaySoFar(hand, known);
    EXPECT_EQ(best.FromTrick, 1);
    EXPECT_EQ(best.Perfect, review.PerfectBiddingSide);
    EXPECT_EQ(best.Taken, review.TakenBiddingSide);
    ASSERT_EQ(known.SouthCards.size(), review.SouthCards.size());
    for (std::size_t i = 0; i < review.SouthCards.size(); ++i) {
      EXPECT_EQ(known.SouthCards[i].Index, review.SouthCards[i].Index);
      EXPECT_EQ(known.SouthCards[i].Cost, review.SouthCards[i].Cost) << "card " << i;
    }
    TOpenCardSolver solver(hand.Rules);
    for (int t = 0; t < 4; ++t)
      EXPECT_EQ(known.FromTrickNS[static_cast<std::size_t>(t)], solver.Value(PositionBefore(hand, 4 * t)))
          << "trick " << t + 1;
  }
}

// With a card limit only the late positions are looked at, and the answer
// is from the earliest trick solved, the tricks before it as played.
TEST(HandAnalysis, AnswersFromTheEarliestTrickSolved) {
  const TRecordedHand hand = LateHand(7, 4);
  THandAnalysis analysis(hand, {.MaxCards = 2});
  analysis.Wait();
  const TAnalysisSnapshot known = analysis.Snapshot();
  EXPECT_EQ(known.Jobs, 2 + SouthCardsIn(hand, 8));
  EXPECT_EQ(known.Done, known.Jobs);
  EXPECT_EQ(known.FromTrickNS[0], kNotSolved);
  EXPECT_EQ(known.FromTrickNS[1], kNotSolved);
  const THandReview all = ReviewHand(hand);
  for (const TCardCost& c : known.SouthCards)
    EXPECT_EQ(c.Cost, c.Index < 8 ? kNotSolved : all.SouthCards[&c - known.SouthCards.data()].Cost);

  const TBestPlay best = BestPlaySoFar(hand, known);
  ASSERT_EQ(best.FromTrick, 3);
  const TTaken before = TakenIn(hand, 2);
  const int fromThird = known.FromTrickNS[2];
  const int toCome = CountersToTake(hand) - before.NS - before.EW;
  const bool biddersNS = hand.Bidder == kNorth || hand.Bidder == kSouth;
  EXPECT_EQ(best.Perfect, biddersNS ? before.NS + fromThird : before.EW + toCome - fromThird);
  EXPECT_EQ(best.Taken, all.TakenBiddingSide);
}

// The bid's question from every trick, for needs around what perfect play
// takes: its answers agree with the exact counters from the same trick,
// and the answer comes from the first lead.
TEST(HandAnalysis, AsksWhetherTheBidCouldHaveBeenMade) {
  for (uint32_t seed = 20; seed < 28; ++seed) {
    SCOPED_TRACE(seed);
    const TRecordedHand hand = LateHand(seed, 4);
    const THandReview review = ReviewHand(hand);
    const bool biddersNS = hand.Bidder == kNorth || hand.Bidder == kSouth;
    const int all = CountersToTake(hand);
    for (const int needs : {review.PerfectBiddingSide, review.PerfectBiddingSide + 1, 0, all + 1}) {
      SCOPED_TRACE(needs);
      THandAnalysis analysis(hand, {.Threads = 2}, nullptr, needs);
      analysis.Wait();
      const TAnalysisSnapshot known = analysis.Snapshot();
      EXPECT_EQ(known.Jobs, 8 + SouthCardsIn(hand, 0));
      ASSERT_EQ(known.MadeFromTrick.size(), 4u);
      for (int t = 0; t < 4; ++t) {
        const TTaken before = TakenIn(hand, t);
        const int toCome = all - before.NS - before.EW;
        const int ns = known.FromTrickNS[static_cast<std::size_t>(t)];
        const int bidders = biddersNS ? before.NS + ns : before.EW + toCome - ns;
        // A later trick's question may be dropped once an earlier one is answered.
        const int made = known.MadeFromTrick[static_cast<std::size_t>(t)];
        if (made != kNotSolved || t == 0) {
          EXPECT_EQ(made, bidders >= needs ? 1 : 0) << "trick " << t + 1;
        }
      }
      const TBestPlay best = BestPlaySoFar(hand, known);
      EXPECT_EQ(best.MadeFrom, 1);
      EXPECT_EQ(best.Made, review.PerfectBiddingSide >= needs);
    }
  }
}

// Without the question, or with no counters that would make the bid, no
// question is searched; the latter is answered at once.
TEST(HandAnalysis, AsksNothingWhenNoCountersMakeTheBid) {
  const TRecordedHand hand = LateHand(9, 3);
  for (const std::optional<int> needs : {std::optional<int>{}, std::optional<int>{kNotSolved}}) {
    THandAnalysis analysis(hand, {}, nullptr, needs);
    analysis.Wait();
    const TAnalysisSnapshot known = analysis.Snapshot();
    EXPECT_EQ(known.Jobs, 3 + SouthCardsIn(hand, 0));
    EXPECT_TRUE(known.MadeFromTrick.empty());
    const TBestPlay best = BestPlaySoFar(hand, known);
    EXPECT_EQ(best.MadeFrom, needs ? 1 : 0);
    EXPECT_FALSE(best.Made);
  }
}

// With a card limit the question is answered from the earliest trick it
// reaches, before the exact counters are known there.
TEST(HandAnalysis, AnswersTheQuestionFromTheEarliestTrickAsked) {
  const TRecordedHand hand = LateHand(31, 4);
  const THandReview review = ReviewHand(hand);
  THandAnalysis analysis(hand, {.MaxCards = 2, .Threads = 1}, nullptr, review.PerfectBiddingSide);
  analysis.Wait();
  TAnalysisSnapshot known = analysis.Snapshot();
  EXPECT_EQ(known.MadeFromTrick[0], kNotSolved);
  EXPECT_EQ(known.MadeFromTrick[1], kNotSolved);
  const TBestPlay exact = BestPlaySoFar(hand, known);
  ASSERT_EQ(exact.FromTrick, 3);
  EXPECT_EQ(known.MadeFromTrick[2], exact.Perfect >= review.PerfectBiddingSide ? 1 : 0);
  // Had the exact counters from trick 3 not been known, the question alone
  // would answer from there.
  known.FromTrickNS.assign(4, kNotSolved);
  const TBestPlay best = BestPlaySoFar(hand, known);
  EXPECT_EQ(best.FromTrick, 0);
  EXPECT_EQ(best.MadeFrom, 3);
  EXPECT_EQ(best.Made, exact.Made);
}

// Positions past the node limit are given up and counted done; the rest
// are as without the limit.
TEST(HandAnalysis, GivesUpPositionsPastTheNodeLimit) {
  const TRecordedHand hand = LateHand(3, 8);
  THandAnalysis limited(hand, {.NodeLimit = 1, .Threads = 1});  // one worker: in order of size
  THandAnalysis full(hand);
  limited.Wait();
  full.Wait();
  const TAnalysisSnapshot part = limited.Snapshot(), all = full.Snapshot();
  EXPECT_TRUE(part.Finished());
  int givenUp = 0;
  for (std::size_t t = 0; t < all.FromTrickNS.size(); ++t) {
    if (part.FromTrickNS[t] == kNotSolved)
      ++givenUp;
    else
      EXPECT_EQ(part.FromTrickNS[t], all.FromTrickNS[t]);
  }
  for (std::size_t i = 0; i < all.SouthCards.size(); ++i) {
    if (part.SouthCards[i].Cost == kNotSolved)
      ++givenUp;
    else
      EXPECT_EQ(part.SouthCards[i].Cost, all.SouthCards[i].Cost);
  }
  EXPECT_GT(givenUp, 0);

  // Once a position is given up, no larger one is searched.
  const auto cardsBefore = [&](int index) {
    const TPlayPosition p = PositionBefore(hand, index);
    return CardsHeld(p.Held[SeatToPlay(p)]);
  };
  std::vector<std::pair<int, bool>> sized;  // cards, rated
  for (std::size_t t = 0; t < part.FromTrickNS.size(); ++t)
    sized.push_back({cardsBefore(4 * static_cast<int>(t)), part.FromTrickNS[t] != kNotSolved});
  for (const TCardCost& c : part.SouthCards) sized.push_back({cardsBefore(c.Index), c.Cost != kNotSolved});
  int fewestGivenUp = 99;
  for (const auto& [cards, rated] : sized)
    if (!rated) fewestGivenUp = std::min(fewestGivenUp, cards);
  for (const auto& [cards, rated] : sized) EXPECT_FALSE(rated && cards > fewestGivenUp) << cards;
}

// A whole hand is far more than a test waits for: stopping ends the work at
// once and nothing changes after it.
TEST(HandAnalysis, StopsAtOnce) {
  const TRecordedHand hand = LateHand(11, 20);
  {
    THandAnalysis analysis(hand);
    const TAnalysisSnapshot early = analysis.Snapshot();
    EXPECT_EQ(early.Jobs, 20 + 20);
    EXPECT_LE(early.Done, early.Jobs);
    analysis.Stop();
    const TAnalysisSnapshot stopped = analysis.Snapshot();
    EXPECT_GE(stopped.Done, early.Done);
    analysis.Stop();  // again: nothing to wait for
    EXPECT_EQ(analysis.Snapshot().Done, stopped.Done);
    EXPECT_EQ(analysis.Snapshot().FromTrickNS, stopped.FromTrickNS);
  }
  THandAnalysis dropped(hand);  // its end stops it
}

// A second look at the same hand keeps what an earlier one worked out and
// looks only at the rest; a look at another hand takes nothing from it.
TEST(HandAnalysis, TakesUpWhereAnEarlierLookStopped) {
  const TRecordedHand hand = LateHand(7, 4);
  THandAnalysis first(hand, {.Threads = 1});
  first.Wait();
  const TAnalysisSnapshot all = first.Snapshot();
  ASSERT_TRUE(all.Finished());
  EXPECT_GE(all.WorkingOn, 1);

  THandAnalysis again(hand, {.Threads = 1}, &all);
  EXPECT_TRUE(again.Snapshot().Finished()) << "nothing left to look at";
  EXPECT_EQ(again.Snapshot().FromTrickNS, all.FromTrickNS);

  // As a look closed half-way leaves it: the first lead and South's first
  // card still open.
  TAnalysisSnapshot part = all;
  part.FromTrickNS[0] = kNotSolved;
  part.SouthCards[0].Cost = kNotSolved;
  part.Done -= 2;
  THandAnalysis rest(hand, {.Threads = 1}, &part);
  EXPECT_GE(rest.Snapshot().Done, part.Done);
  rest.Wait();
  const TAnalysisSnapshot done = rest.Snapshot();
  EXPECT_TRUE(done.Finished());
  EXPECT_EQ(done.FromTrickNS, all.FromTrickNS);
  ASSERT_EQ(done.SouthCards.size(), all.SouthCards.size());
  for (std::size_t i = 0; i < all.SouthCards.size(); ++i)
    EXPECT_EQ(done.SouthCards[i].Cost, all.SouthCards[i].Cost);

  const TRecordedHand other = LateHand(8, 3);
  THandAnalysis fresh(other, {.Threads = 1}, &all);
  EXPECT_LT(fresh.Snapshot().Jobs, all.Jobs);
  fresh.Wait();
  EXPECT_EQ(BestPlaySoFar(other, fresh.Snapshot()).Perfect, ReviewHand(other).PerfectBiddingSide);
}

TEST(HandAnalysis, RefusesACardThatWasNotHeld) {
  TRecordedHand hand = LateHand(5, 2);
  hand.FirstLead[kNorth] = {};
  EXPECT_THROW(THandAnalysis{hand}, std::invalid_argument);
}

}  // namespace
