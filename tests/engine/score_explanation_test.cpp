// The score box's lines of why a hand scored so: made, set short of the
// bid, short of counters, short of the minimum meld, and the defenders'
// counters against what their meld needs.

#include "engine/score_explanation.h"

#include <gtest/gtest.h>

namespace {

// Builds a played hand bid by North. Each side's meld sits on one partner only, North or West, so
// that seat's points are the side's whole meld.
THandRecord Hand(int32_t contract, int32_t meldNS, int32_t meldEW, int32_t countersNS, int32_t countersEW) {
  THandRecord h;
  h.Bidder = 2;  // North
  h.Contract = contract;
  h.Meld[2].Points = meldNS;
  h.Meld[1].Points = meldEW;
  h.MeldMinimum = 20;
  TRecordedTrick last;
  last.CountersNS = countersNS;
  last.CountersEW = countersEW;
  last.Winner = 3;
  // Nineteen empty tricks and one that carries all the counters, so each side's total over the
  // hand is just the argument passed in.
  h.Tricks.assign(20, TRecordedTrick{});
  h.Tricks.back() = last;
  return h;
}

// With a bid of 50, 31 + 25 = 56 makes it; 17 counters miss the 20 needed, so the meld of 31 falls
// away; 21 + 25 = 46 misses the bid; a meld of 12 misses the minimum of 20 even with 40 counters.
TEST(ScoreExplanation, SaysWhyEachSideScoredAsItDid) {
  const struct {
    THandRecord hand;
    std::vector<std::string> lines;
  } cases[] = {
      {Hand(50, 31, 24, 25, 25),
       {"North - South made 50: meld 31 and 25 counters make 56",
        "East - West took 25 counters: with the meld of 24 they score 49",
        "Last trick: 2 points to East - West"}},
      {Hand(50, 31, 12, 17, 33),
       {"North - South took 17 counters, 20 needed: the meld of 31 does not count; set by 50",
        "East - West took 33 counters; the meld of 12 is short of the minimum of 20",
        "Last trick: 2 points to East - West"}},
      {Hand(50, 21, 30, 25, 10),
       {"North - South set: meld 21 and 25 counters make 46, short of 50",
        "East - West took 10 counters, 20 needed: the bid lost, they keep the meld of 30",
        "Last trick: 2 points to East - West"}},
      {Hand(50, 12, 0, 40, 10),
       {"North - South: the meld of 12 is short of the minimum of 20; set by 50",
        "East - West took 10 counters, 20 needed: neither they nor the meld of 0 count",
        "Last trick: 2 points to East - West"}},
  };
  for (const auto& c : cases) EXPECT_EQ(ScoreExplanation(c.hand), c.lines);
}

TEST(ScoreExplanation, ABidLostInTheMeldAndBidsByTens) {
  THandRecord lost = Hand(50, 10, 30, 0, 0);
  lost.BidLost = true;
  // The hand ended before any card was played, so its record has no last trick to read.
  lost.Tricks.clear();
  EXPECT_EQ(ScoreExplanation(lost).front(), "North - South lost the bid of 50 in the meld");
  // Contract and counters are given in tens but the meld in full points: 30 becomes 300, 25
  // becomes 250, and 120 + 250 = 370 reaches 300.
  THandRecord tens = Hand(30, 120, 0, 25, 25);
  tens.ByTens = true;
  tens.Rules.BidByTens = true;
  tens.Rules.CountersToSave = 200;
  tens.MeldMinimum = 100;
  EXPECT_EQ(ScoreExplanation(tens).front(), "North - South made 300: meld 120 and 250 counters make 370");
}

}  // namespace
