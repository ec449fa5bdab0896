#include "engine/recorded_play.h"

#include <algorithm>
#include <vector>

#include "engine/hand_scoring.h"

namespace {

bool IsCard(const TCard& c) { return c.Suit >= kClubs && c.Suit <= kSpades && c.Rank >= 1; }

}  // namespace

TArray<THand, 1, 4> HandsAtPlay(const THandRecord& hand) {
  TArray<THand, 1, 4> hands = hand.Dealt;
  if (!hand.Exchanged || hand.Bidder < 1 || hand.Bidder > 4) return hands;
  // The cards taken in first: a seat may pass on a card it was given.
  const auto swapIn = [](THand& h, const TArray<TCard, 1, 4>& out, const TArray<TCard, 1, 4>& in) {
    std::vector<TCard> cards(h.begin(), h.end());
    cards.insert(cards.end(), in.begin(), in.end());
    for (const TCard& gone : out) {
      const auto it =
          std::find_if(cards.begin(), cards.end(), [&](const TCard& c) { return CardEquals(c, gone); });
      if (it != cards.end()) cards.erase(it);
    }
    cards.resize(20);
    std::copy(cards.begin(), cards.end(), h.begin());
    SortHand(h);
  };
  swapIn(hands[hand.Bidder], hand.ToPartner, hand.ToBidder);
  swapIn(hands[Partner(hand.Bidder)], hand.ToBidder, hand.ToPartner);
  return hands;
}

std::optional<TRecordedHand> RecordedPlay(const THandRecord& hand) {
  if (hand.BidLost || hand.Tricks.size() != 20 || hand.Bidder < 1 || hand.Bidder > 4) return std::nullopt;
  if (hand.Trump < kClubs || hand.Trump > kSpades || hand.Tricks.front().Leader != hand.Bidder)
    return std::nullopt;
  TRecordedHand out;
  const TArray<THand, 1, 4> hands = HandsAtPlay(hand);
  for (int seat = 1; seat <= 4; ++seat)
    for (const TCard& c : hands[seat])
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
  tally.Counters[hand.Bidder] = counters;
  for (int seat = 1; seat <= 4; ++seat) tally.Meld[seat] = hand.Meld[seat].Points;
  tally.Contract = hand.Contract;
  tally.Bidder = hand.Bidder;
  tally.BidLost = hand.BidLost;
  tally.MeldMinimum = hand.MeldMinimum;
  return !ScoreTally(tally, hand.Rules).BidLost;
}
