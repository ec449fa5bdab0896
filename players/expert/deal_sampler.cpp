#include "players/expert/deal_sampler.h"

#include <algorithm>

#include "rules/legality.h"

namespace {

// Kinds whose presence beside `played` in a seat's hand would have made
// `played` illegal, the trick standing as it did.
uint32_t BarredBy(const TGameState& g, const TGameRules& rules, const TCard& played, const TCard& winning,
                  int led) {
  const auto isSuit = [](int suit) { return suit >= kClubs && suit <= kSpades; };
  uint32_t barred = 0;
  for (int k = 0; k < kKinds; ++k) {
    THand hand;
    for (TCard& c : hand) {
      c = EmptyCard();
      c.Played = true;
    }
    hand[1] = MakeCard(played.Suit, played.Rank);
    hand[2] = KindCard(k);
    const TTrickToFollow trick{g.Trump, led, winning, isSuit(led) && CountSuitIn(hand, led) == 0,
                               isSuit(g.Trump) && CountSuitIn(hand, g.Trump) == 0};
    if (!CardEquals(Legalize(trick, rules, hand, played), played)) barred |= uint32_t{1} << k;
  }
  return barred;
}

}  // namespace

TSeatView ViewOfSeat(const TGameState& g, const TGameRules& rules, int seat, const TExchangeSeen& exchange) {
  TSeatView view;
  view.Seat = static_cast<TSeat>(seat);
  view.Unseen.fill(4);
  for (const TCard& c : g.Hands[seat]) --view.Unseen[static_cast<std::size_t>(KindOf(c))];
  TArray<THeld, 1, 4> played{};
  for (int s = 1; s <= 4; ++s) view.CardsLeft[s] = 20;
  for (int i = 1; i <= g.CardsPlayed; ++i) {
    const TCard& c = g.History[i];
    const int by = c.PlayedBy;
    --view.CardsLeft[by];
    ++played[by][static_cast<std::size_t>(KindOf(c))];
    if (by != seat) --view.Unseen[static_cast<std::size_t>(KindOf(c))];
    const int position = (i - 1) % 4;  // 0 = the lead
    if (position == 0 || by == seat) continue;
    TArray<TCard, 1, 4> trick;
    for (int p = 1; p <= position; ++p) trick[p] = g.History[i - position + p - 1];
    const TCard winning = trick[TrickWinnerIndex(trick, position, g.Trump)];
    view.Barred[by] |= BarredBy(g, rules, c, winning, trick[1].Suit);
  }
  // Meld shown, and the cards this seat passed, less what has been played.
  for (int s = 1; s <= 4; ++s) {
    if (s == seat) continue;
    THeld shown{};
    for (const TCard& c : g.Hands[s])
      if (c.InMeld) ++shown[static_cast<std::size_t>(KindOf(c))];
    if (exchange.Count > 0 && s == Partner(seat)) {
      THeld passed{};
      for (int i = 1; i <= exchange.Count; ++i) ++passed[static_cast<std::size_t>(KindOf(exchange.Cards[i]))];
      // Cards sent straight back are in this seat's hand, not the partner's.
      if (exchange.GaveFirst)
        for (int i = 1; i <= exchange.Count; ++i) {
          uint8_t& n = passed[static_cast<std::size_t>(KindOf(exchange.Received[i]))];
          if (n > 0) --n;
        }
      for (int k = 0; k < kKinds; ++k)
        shown[static_cast<std::size_t>(k)] =
            std::max(shown[static_cast<std::size_t>(k)], passed[static_cast<std::size_t>(k)]);
    }
    for (int k = 0; k < kKinds; ++k) {
      const std::size_t kk = static_cast<std::size_t>(k);
      const int left = std::max(0, shown[kk] - played[s][kk]);
      view.Known[s][kk] = static_cast<uint8_t>(std::min<int>(left, view.Unseen[kk]));
      if (left > 0) view.Barred[s] &= ~(uint32_t{1} << k);
    }
  }
  return view;
}

TArray<THeld, 1, 4> SampleDeal(const TGameState& g, const TSeatView& view, std::mt19937_64& rng) {
  TArray<THeld, 1, 4> deal{};
  for (const TCard& c : g.Hands[view.Seat])
    if (!c.Played) ++deal[view.Seat][static_cast<std::size_t>(KindOf(c))];

  THeld pool = view.Unseen;
  TArray<int, 1, 4> room{};
  for (int s = 1; s <= 4; ++s) {
    if (s == view.Seat) continue;
    room[s] = view.CardsLeft[s];
    for (int k = 0; k < kKinds; ++k) {
      const std::size_t kk = static_cast<std::size_t>(k);
      const int n = std::min<int>(view.Known[s][kk], pool[kk]);
      deal[s][kk] = static_cast<uint8_t>(n);
      pool[kk] = static_cast<uint8_t>(pool[kk] - n);
      room[s] -= n;
    }
  }
  std::vector<int> cards;
  for (int k = 0; k < kKinds; ++k)
    for (int c = 0; c < pool[static_cast<std::size_t>(k)]; ++c) cards.push_back(k);
  const auto seatsFor = [&](int k) {
    int n = 0;
    for (int s = 1; s <= 4; ++s) n += s != view.Seat && (view.Barred[s] >> k & 1u) == 0 ? 1 : 0;
    return n;
  };

  // Cards that fit fewest seats first; each to a seat that may hold it, with
  // a chance in proportion to the room it has left. A dead end starts again;
  // after many, the bars are ignored. A view no deal can satisfy (the known
  // cards overfill a seat, the counts disagree) would loop forever, so the
  // last resort lets the known cards go as well and deals the whole unseen
  // pool by room alone, dropping what no seat has room for.
  const TArray<THeld, 1, 4> fixed = deal;
  const auto dealOut = [&](const std::vector<int>& pile, TArray<int, 1, 4> left, bool strict) {
    for (int k : pile) {
      int total = 0;
      for (int s = 1; s <= 4; ++s)
        if (s != view.Seat && left[s] > 0 && (!strict || (view.Barred[s] >> k & 1u) == 0)) total += left[s];
      if (total == 0) return false;
      int pick = static_cast<int>(rng() % static_cast<uint64_t>(total));
      for (int s = 1; s <= 4; ++s) {
        if (s == view.Seat || left[s] <= 0 || (strict && (view.Barred[s] >> k & 1u) != 0)) continue;
        if (pick < left[s]) {
          ++deal[s][static_cast<std::size_t>(k)];
          --left[s];
          break;
        }
        pick -= left[s];
      }
    }
    return true;
  };
  constexpr int kStrictAttempts = 400;
  bool overfull = false;
  for (int s = 1; s <= 4; ++s) overfull = overfull || room[s] < 0;
  for (int attempt = 0; !overfull && attempt <= kStrictAttempts; ++attempt) {
    const bool strict = attempt < kStrictAttempts;
    deal = fixed;
    std::shuffle(cards.begin(), cards.end(), rng);
    std::stable_sort(cards.begin(), cards.end(), [&](int a, int b) { return seatsFor(a) < seatsFor(b); });
    if (dealOut(cards, room, strict)) return deal;
  }
  std::vector<int> all;
  for (int k = 0; k < kKinds; ++k)
    for (int c = 0; c < view.Unseen[static_cast<std::size_t>(k)]; ++c) all.push_back(k);
  std::shuffle(all.begin(), all.end(), rng);
  TArray<int, 1, 4> left{};
  deal = {};
  deal[view.Seat] = fixed[view.Seat];
  for (int s = 1; s <= 4; ++s)
    if (s != view.Seat) left[s] = view.CardsLeft[s];
  (void)dealOut(all, left, false);
  return deal;
}
