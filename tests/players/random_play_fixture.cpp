/*
 * Plays out seeded random games and works out a position's exact value by brute force. Both go
 * through one helper that lays a card down and keeps the trick, history, voids, winning card and
 * turn in step. TrickCount is the slot of the next card, so 5 means a full trick, which the caller
 * must score and clear before another card is played. The search undoes its moves by restoring a
 * saved copy of the state.
 */
#include "random_play_fixture.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "rules/legality.h"

namespace {

void RecomputeVoids(TGameState& g, int seat) {
  for (int suit = kClubs; suit <= kSpades; ++suit)
    g.Memory.Void[seat][suit] = CountSuitIn(g.Hands[seat], suit) == 0;
}

// Counters are worth one each, so under BidByTens the bonus is scaled to match: 20 points become
// 2.
int32_t LastPoints(const TGameRules& c) { return c.BidByTens ? c.LastTrickPoints / 10 : c.LastTrickPoints; }

// Puts the card (held by the seat due) on the trick; returns the slot.
int PutOnTrick(TGameState& g, int seat, const TCard& card) {
  THand& hand = g.Hands[seat];
  // The card must be in the hand and unplayed, since the search stops nowhere else. Of equal
  // copies the first unplayed one goes.
  int slot = 1;
  while (hand[slot].Played || !CardEquals(hand[slot], card)) ++slot;
  hand[slot].Played = true;
  // Set before the card is copied to the trick and history, because the trick's winner is later
  // read from the winning card's PlayedBy.
  hand[slot].PlayedBy = static_cast<uint8_t>(seat);
  g.Trick[g.TrickCount] = hand[slot];
  g.History[++g.CardsPlayed] = hand[slot];
  if (g.TrickCount == 1) g.LedSuit = static_cast<uint8_t>(card.Suit);
  RecomputeVoids(g, seat);
  // Must come before TrickCount moves on, while it still equals the number of cards down.
  g.WinningCard = g.Trick[TrickWinnerIndex(g.Trick, g.TrickCount, g.Trump)];
  ++g.TrickCount;
  g.NextToPlay = NextSeat(seat);
  return slot;
}

std::vector<TCard> LegalKinds(const TGameState& g, const TGameRules& rules, int seat) {
  std::vector<TCard> out;
  for (const TCard& c : g.Hands[seat]) {
    if (c.Played) continue;
    // Equal copies lead to the same play, so one of each kind is enough and keeps the search
    // smaller.
    if (std::any_of(out.begin(), out.end(), [&](const TCard& o) { return CardEquals(o, c); })) continue;
    if (g.TrickCount == 1 || IsLegalPlay(g, rules, seat, c)) out.push_back(MakeCard(c.Suit, c.Rank));
  }
  return out;
}

}  // namespace

TRandomTable::TRandomTable(uint32_t seed) : Rng(seed) {
  std::vector<TCard> deck;
  for (int n = 1; n <= 80; ++n) deck.push_back(CardFromNumber(n));
  std::shuffle(deck.begin(), deck.end(), Rng);
  for (int seat = 1; seat <= 4; ++seat) {
    for (int slot = 1; slot <= 20; ++slot)
      State.Hands[seat][slot] = deck[static_cast<std::size_t>((seat - 1) * 20 + slot - 1)];
    SortHand(State.Hands[seat]);
    RecomputeVoids(State, seat);
  }
  State.Trump = static_cast<int32_t>(Rng() % 4);
  State.Leader = static_cast<TSeat>(Rng() % 4 + 1);
  State.NextToPlay = State.Leader;
  State.TrickCount = 1;
  State.TrickNo = 1;
}

int TRandomTable::CardsLeft() const {
  int n = 0;
  for (int seat = 1; seat <= 4; ++seat)
    n += 20 - static_cast<int>(std::count_if(State.Hands[seat].begin(), State.Hands[seat].end(),
                                             [](const TCard& c) { return c.Played; }));
  return n;
}

void TRandomTable::Play(TCard card) {
  TGameState& g = State;
  const int seat = g.NextToPlay;
  if (g.TrickCount > 1) card = Legalize(g, Rules, seat, card);
  PutOnTrick(g, seat, card);
  if (g.TrickCount == 5) {
    const int winner = g.WinningCard.PlayedBy;
    for (int i = 1; i <= 4; ++i) g.Counters[winner] += IsCounter(g.Trick[i].Rank) ? 1 : 0;
    // Tested before TrickNo moves on, so 20 is the trick just finished.
    if (g.TrickNo == 20) g.Counters[winner] += LastPoints(Rules);
    g.Leader = static_cast<TSeat>(winner);
    g.NextToPlay = g.Leader;
    g.TrickCount = 1;
    g.WinningCard = EmptyCard();
    ++g.TrickNo;
  }
}

void TRandomTable::PlayRandom() {
  const std::vector<TCard> legal = LegalKinds(State, Rules, State.NextToPlay);
  Play(legal[Rng() % legal.size()]);
}

void TRandomTable::PlayUntil(int cardsLeft) {
  while (CardsLeft() > cardsLeft) PlayRandom();
}

int64_t ExhaustiveValue(TGameState& g, const TGameRules& rules) {
  const int seat = g.NextToPlay;
  const std::vector<TCard> legal = LegalKinds(g, rules, seat);
  if (legal.empty()) return 0;  // every hand is empty
  const bool northSouth = seat == kNorth || seat == kSouth;
  int64_t best = northSouth ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
  for (const TCard& card : legal) {
    // The whole state is saved, so the position is back as it was after each card tried.
    const TGameState saved = g;
    const int slot = PutOnTrick(g, seat, card);
    (void)slot;
    int64_t gain = 0;
    if (g.TrickCount == 5) {
      const int winner = g.WinningCard.PlayedBy;
      int64_t points = 0;
      for (int i = 1; i <= 4; ++i) points += IsCounter(g.Trick[i].Rank) ? 1 : 0;
      // The last trick is known by the hands being empty, as TrickNo is not advanced in this
      // search.
      bool empty = true;
      for (int s = 1; s <= 4; ++s)
        empty = empty && CountSuitIn(g.Hands[s], g.Trump) + CountSuitIn(g.Hands[s], (g.Trump + 1) % 4) +
                                 CountSuitIn(g.Hands[s], (g.Trump + 2) % 4) +
                                 CountSuitIn(g.Hands[s], (g.Trump + 3) % 4) ==
                             0;
      if (empty) points += LastPoints(rules);
      // Tricks won by East or West add nothing, as the value counts North-South's points alone.
      if (winner == kNorth || winner == kSouth) gain = points;
      g.Leader = static_cast<TSeat>(winner);
      g.NextToPlay = g.Leader;
      g.TrickCount = 1;
      g.WinningCard = EmptyCard();
    }
    const int64_t v = gain + ExhaustiveValue(g, rules);
    g = saved;
    // North and South pick the highest value, East and West the lowest.
    best = northSouth ? std::max(best, v) : std::min(best, v);
  }
  return best;
}
