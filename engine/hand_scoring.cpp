/*
 * Works out what each side gains from one hand and, separately, whether the running scores end the
 * game. ScoreTally adds up the partners' figures, decides whether the contract was made, turns a
 * failed one into a loss, and only then has Credit apply the minimums to each side. No state is
 * kept between calls.
 */
#include "engine/hand_scoring.h"

namespace {

struct TSide {
  int64_t ctr = 0;
  int64_t meld = 0;
  bool bidding = false;
};

// A negative counter figure marks bidders who were set, and is tested first because it would
// otherwise fail every minimum and cost nothing. A side with enough counters but too little meld
// keeps its counters alone; meld alone counts just for the defenders of a lost bid.
int64_t Credit(const TSide& side, bool bidLost, int64_t meldMinimum, int64_t all, const TGameRules& rules) {
  const int64_t required = side.bidding ? rules.CountersToSave : rules.CountersForMeld;
  int64_t gain = 0;
  if (side.ctr < 0) {
    gain = side.ctr + side.meld;
  } else if (side.ctr >= required && side.meld >= meldMinimum) {
    gain = side.ctr + side.meld;
  } else if (side.ctr >= required) {
    gain = side.ctr;
  } else if (!side.bidding && bidLost && side.meld >= meldMinimum) {
    gain = side.meld;
  }
  // Taking every counter lifts the gain to the winning score. With both minimums met, 50 counters,
  // 30 meld and 500 to win, 80 grows by 420 to 500.
  if (side.ctr >= all && side.meld + side.ctr < rules.ScoreToWin)
    gain += rules.ScoreToWin - side.ctr - side.meld;
  return gain;
}

}  // namespace

// With 2 points for the last trick this is 50, but by tens it is 480, because 2 / 10 rounds down
// to 0; 20 points by tens give 500.
int64_t AllCounters(const TGameRules& rules) {
  // By tens a side takes the last trick's points in whole tens, as its
  // counters come in tens.
  if (rules.BidByTens) return (48 + int64_t{rules.LastTrickPoints} / 10) * 10;
  return 48 + int64_t{rules.LastTrickPoints};
}

THandScore ScoreTally(const THandTally& tally, const TGameRules& rules) {
  // Counters and contract are scaled to shown units; meld is already in them.
  const int64_t scale = rules.BidByTens ? 10 : 1;
  const bool nsBid = IsNorthSouth(tally.Bidder);
  const auto sum = [](int32_t a, int32_t b) { return int64_t{a} + b; };
  TSide ns{sum(tally.Counters[2], tally.Counters[4]) * scale, sum(tally.Meld[2], tally.Meld[4]), nsBid};
  TSide ew{sum(tally.Counters[1], tally.Counters[3]) * scale, sum(tally.Meld[1], tally.Meld[3]), !nsBid};
  const int64_t contract = tally.Contract * scale;
  const int64_t all = AllCounters(rules);

  bool bidLost = tally.BidLost;
  TSide& bidders = nsBid ? ns : ew;
  const bool made = bidders.meld >= tally.MeldMinimum && bidders.ctr >= rules.CountersToSave &&
                    bidders.meld + bidders.ctr >= contract && !bidLost;
  if (!made) {
    // Must precede both Credit calls, as the defenders' credit depends on the updated bidLost.
    // Meld 20 and counters 25 against a contract of 50 become -50 and 0, a gain of -50.
    bidders.ctr = -contract;
    bidders.meld = 0;
    bidLost = true;
  }

  THandScore score;
  score.MeldNS = ns.meld;
  score.MeldEW = ew.meld;
  score.CtrNS = ns.ctr;
  score.CtrEW = ew.ctr;
  score.GainNS = Credit(ns, bidLost, tally.MeldMinimum, all, rules);
  score.GainEW = Credit(ew, bidLost, tally.MeldMinimum, all, rules);
  score.BidLost = bidLost;
  return score;
}

THandResult GameResult(int32_t scoreNS, int32_t scoreEW, int bidder, const TGameRules& rules) {
  const int32_t w = rules.ScoreToWin;
  const THandResult bidders = IsNorthSouth(bidder) ? THandResult::NorthSouthWon : THandResult::EastWestWon;
  THandResult result = THandResult::Continue;
  // The leader must also have bid: at 510 to 480 with 500 to win, play continues if the trailing
  // side was the bidder.
  if (rules.OnlyBidderWins) {
    // Also when "If Both Teams Exceed" is set too: the options show this one.
    if (scoreNS >= w && scoreNS > scoreEW && IsNorthSouth(bidder)) result = THandResult::NorthSouthWon;
    if (scoreEW >= w && scoreEW > scoreNS && !IsNorthSouth(bidder)) result = THandResult::EastWestWon;
    if (scoreEW >= w && scoreNS == scoreEW) result = bidders;
  } else if (rules.BidderWinsIfBoth) {
    // At 520 to 510 with 500 to win, the bidders win even if they are the side behind.
    if (scoreNS >= w && scoreNS > scoreEW) result = scoreEW > w ? bidders : THandResult::NorthSouthWon;
    if (scoreEW >= w && scoreEW > scoreNS) result = scoreNS > w ? bidders : THandResult::EastWestWon;
    if (scoreEW >= w && scoreNS == scoreEW) result = bidders;
  } else {
    if (scoreNS >= w && scoreNS > scoreEW) result = THandResult::NorthSouthWon;
    if (scoreEW >= w && scoreEW > scoreNS) result = THandResult::EastWestWon;
    if (scoreEW >= w && scoreNS == scoreEW) result = THandResult::Tie;
  }
  return result;
}
