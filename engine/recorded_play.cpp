/*
 * Turns a hand's record into the input of the open-card review, and tests a counter total against
 * the bid by running the real scoring on it.
 */
#include "engine/recorded_play.h"

#include "engine/hand_scoring.h"

namespace {

bool IsCard(const TCard& c) { return c.Suit >= kClubs && c.Suit <= kSpades && c.Rank >= 1; }

}  // namespace

std::optional<TRecordedHand> RecordedPlay(const THandRecord& hand) {
  // A lost bid, a hand short of 20 tricks or a first leader other than the bidder gives no result,
  // since the review needs the complete play.
  if (hand.BidLost || hand.Tricks.size() != 20 || hand.Bidder < 1 || hand.Bidder > 4) return std::nullopt;
  if (hand.Trump < kClubs || hand.Trump > kSpades || hand.Tricks.front().Leader != hand.Bidder)
    return std::nullopt;
  TRecordedHand out;
  for (int seat = 1; seat <= 4; ++seat)
    for (const TCard& c : hand.AtPlay[seat])
      if (IsCard(c)) ++out.FirstLead[seat][static_cast<std::size_t>(KindOf(c))];
  out.Trump = hand.Trump;
  out.Bidder = static_cast<TSeat>(hand.Bidder);
  out.Rules = PlayRulesOf(hand.Rules);
  for (const TRecordedTrick& t : hand.Tricks) {
    if (t.Cards.size() != 4) return std::nullopt;
    for (const TRecordedCard& c : t.Cards) out.Played.push_back(c.Card);
  }
  return out;
}

bool BidMadeWith(const THandRecord& hand, int32_t counters) {
  THandTally tally;
  // The whole total sits on the bidder's seat and the partner stays at zero, so the side's sum is
  // exactly `counters`.
  tally.Counters[hand.Bidder] = counters;
  for (int seat = 1; seat <= 4; ++seat) tally.Meld[seat] = hand.Meld[seat].Points;
  tally.Contract = hand.Contract;
  tally.Bidder = hand.Bidder;
  tally.BidLost = hand.BidLost;
  tally.MeldMinimum = hand.MeldMinimum;
  return !ScoreTally(tally, hand.Rules).BidLost;
}
