/*
 * Replays a recorded hand card by card from the first lead and measures it against perfect play.
 * One step function moves a position on by a card and yields the counters a finished trick brings;
 * the functions that rebuild a position, total the tricks and review the hand all run on it. The
 * review asks the solver about the position before a card, then plays that card, so the two must
 * stay in this order.
 */
#include "players/solver/hand_review.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "players/solver/open_card_solver.h"
#include "rules/exact_sum.h"

namespace {

// Plays the next recorded card on the position; returns the counters it
// brought each side when it ended a trick.
TTaken Advance(TPlayPosition& p, const TCard& card, const TPlayRules& rules) {
  const TSeat seat = SeatToPlay(p);
  uint8_t& held = p.Held[seat][KindOf(card)];
  // Checked before the decrement, since an unsigned 8-bit count of 0 would wrap to 255.
  if (held == 0) throw std::invalid_argument("a card played was not held: " + CardCode(card));
  --held;
  p.Trick[static_cast<std::size_t>(p.TrickCards)] = card;
  if (++p.TrickCards < 4) return {};
  TArray<TCard, 1, 4> trick;
  int64_t counters = 0;
  for (int i = 0; i < 4; ++i) {
    trick[i + 1] = p.Trick[static_cast<std::size_t>(i)];
    counters += IsCounter(trick[i + 1].Rank) ? 1 : 0;
  }
  int winner = p.Leader;
  // The winner's index is 1-based from the leader: index 3 moves two seats on, index 1 leaves the
  // leader.
  for (int i = 1; i < TrickWinnerIndex(trick, 4, p.Trump); ++i) winner = NextSeat(winner);
  bool last = true;
  for (int s = 1; s <= 4; ++s) last = last && CardsHeld(p.Held[s]) == 0;
  if (last) counters += rules.LastTrickCounters();
  p.Leader = static_cast<TSeat>(winner);
  p.TrickCards = 0;
  return IsNorthSouth(winner) ? TTaken{counters, 0} : TTaken{0, counters};
}

}  // namespace

// An index equal to the number of cards played gives the position after the last one; a larger one
// would read past the end, as nothing checks it.
TPlayPosition PositionBefore(const TRecordedHand& hand, int index) {
  TPlayPosition p;
  p.Held = hand.FirstLead;
  p.Trump = hand.Trump;
  p.Leader = hand.Bidder;
  for (int i = 0; i < index; ++i) Advance(p, hand.Played[static_cast<std::size_t>(i)], hand.Rules);
  return p;
}

TTaken TakenIn(const TRecordedHand& hand, int tricks) {
  TPlayPosition p;
  p.Held = hand.FirstLead;
  p.Trump = hand.Trump;
  p.Leader = hand.Bidder;
  // A negative count is taken as 0 and a count past the end stops at the cards played; an
  // unfinished trick adds nothing.
  const std::size_t cards = std::min(hand.Played.size(), static_cast<std::size_t>(std::max(0, tricks)) * 4);
  TTaken taken;
  for (std::size_t i = 0; i < cards; ++i) {
    const TTaken gain = Advance(p, hand.Played[i], hand.Rules);
    taken.NS += gain.NS;
    taken.EW += gain.EW;
  }
  return taken;
}

int64_t CountersToTake(const TRecordedHand& hand) {
  int64_t all = hand.Rules.LastTrickCounters();
  for (int s = 1; s <= 4; ++s)
    for (int k = 0; k < kKinds; ++k) all += KindIsCounter(k) ? hand.FirstLead[s][k] : 0;
  return all;
}

THandReview ReviewHand(const TRecordedHand& hand, int maxCards) {
  TOpenCardSolver solver(hand.Rules);
  THandReview out;
  TPlayPosition p;
  p.Held = hand.FirstLead;
  p.Trump = hand.Trump;
  p.Leader = hand.Bidder;
  const int64_t all = CountersToTake(hand);
  const bool biddersNS = IsNorthSouth(hand.Bidder);
  if (CardsHeld(p.Held[p.Leader]) <= maxCards) {
    const int64_t perfectNS = solver.Value(p);
    // The solver counts for North-South, so East-West get the remainder: of 50 in all, 22 for
    // North-South leaves 28.
    out.PerfectBiddingSide = Saturate32(biddersNS ? perfectNS : all - perfectNS);
  }

  TTaken taken;
  for (std::size_t i = 0; i < hand.Played.size(); ++i) {
    const TCard& card = hand.Played[i];
    if (SeatToPlay(p) == kSouth && CardsHeld(p.Held[kSouth]) > maxCards) {
      if (p.Held[kSouth][static_cast<std::size_t>(KindOf(card))] == 0)
        throw std::invalid_argument("a card played was not held: " + CardCode(card));
      out.SouthCards.push_back(TCardCost{static_cast<int>(i), card, kNotSolved});
    } else if (SeatToPlay(p) == kSouth) {
      const std::vector<TCardValue> values = solver.CardValues(p);
      const auto played = std::find_if(values.begin(), values.end(),
                                       [&](const TCardValue& v) { return CardEquals(v.Card, card); });
      if (played == values.end())
        throw std::invalid_argument("South's card was not legal: " + CardCode(card));
      int64_t best = std::numeric_limits<int64_t>::min();
      for (const TCardValue& v : values) best = std::max(best, v.ValueNS);
      // Both values run from this same position, so counters taken earlier play no part: best 20
      // and played 18 cost 2.
      out.SouthCards.push_back(TCardCost{static_cast<int>(i), card, Saturate32(best - played->ValueNS)});
    }
    const TTaken gain = Advance(p, card, hand.Rules);
    taken.NS += gain.NS;
    taken.EW += gain.EW;
  }
  out.TakenBiddingSide = Saturate32(biddersNS ? taken.NS : taken.EW);
  return out;
}
