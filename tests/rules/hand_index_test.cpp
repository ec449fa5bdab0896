// The hand index and the legality routine that reads it, against the same
// questions asked slot by slot on positions of seeded random games.

#include "rules/hand_index.h"

#include <gtest/gtest.h>

#include <bit>

#include "players/random_play_fixture.h"
#include "rules/legality.h"

namespace {

// The legality rule as a plain search of the hand, slot by slot.
TCard LegalizeSlotBySlot(const TGameState& g, const TGameRules& rules, int seat, const TCard& card) {
  const int led = g.LedSuit;
  const int trump = g.Trump;
  // Voids are read from the table's memory, not counted from the hand, so a wrong entry there
  // changes the answer; the random test below flips entries and expects the routines to follow
  // them.
  const bool voidLed = g.Memory.Void[seat][led];
  const bool voidTrump = g.Memory.Void[seat][trump];
  const THand& hand = g.Hands[seat];
  // Three ways to be legal: a trump when void in the led suit, a card of the led suit, or anything
  // when void in both. Being legal is not yet enough, as a card that does not beat the winning one
  // must give way to one that does.
  const bool legal = (card.Suit == trump && voidLed) || card.Suit == led || (voidTrump && voidLed);
  if (legal && (Beats(card, g.WinningCard, trump) || (voidTrump && voidLed))) return card;
  // Searching from slot 20 down makes the lowest beating card of a sorted hand the one returned.
  for (int slot = 20; slot >= 1; --slot) {
    const TCard& h = hand[slot];
    // A trump would beat a plain winning card, but a seat that can still follow a plain lead may
    // not use it, so it is passed over here.
    if (h.Played || (h.Suit == trump && !voidLed && led != trump)) continue;
    if (Beats(h, g.WinningCard, trump)) return h;
  }
  // No card in the hand can beat the winning one, so a legal offer stands as it is.
  if (legal) return card;
  for (int slot = 20; slot >= 1; --slot) {
    const TCard& h = hand[slot];
    // With AllowRuff nobody is made to play a losing trump, so trumps are skipped and the offered
    // card can fall through to the last return.
    if (h.Played || (h.Suit == trump && rules.AllowRuff)) continue;
    if (h.Suit == led || (h.Suit == trump && voidLed)) return h;
  }
  return card;
}

// Bit n stands for slot n and bit 0 stays clear: unplayed cards in slots 1 and 3 give 2 + 8 = 10.
uint32_t SlotsWhere(const THand& hand, auto test) {
  uint32_t slots = 0;
  for (int slot = 1; slot <= 20; ++slot)
    if (!hand[slot].Played && test(hand[slot])) slots |= uint32_t{1} << slot;
  return slots;
}

void ExpectIndexMatchesHand(const THandIndex& index, const THand& hand) {
  bool regular = true;
  // A card of no suit makes a hand irregular only while it is unplayed.
  for (const TCard& c : hand) regular = regular && (c.Played || (c.Suit >= kClubs && c.Suit <= kSpades));
  EXPECT_EQ(index.Regular(), regular);
  const uint32_t unplayed = SlotsWhere(hand, [](const TCard&) { return true; });
  // bit_width less one is the highest slot set: for slots 1 and 3 the mask is 10, its width 4 and
  // the slot 3. An empty mask has no such slot, so the empty card is expected instead.
  EXPECT_TRUE(
      CardEquals(index.HighestUnplayed(), unplayed ? hand[std::bit_width(unplayed) - 1] : EmptyCard()));
  // The range runs past the four suits on both sides, because the index must answer zero for no
  // suit and for numbers outside the enum.
  for (int suit = -1; suit <= 5; ++suit) {
    const bool real = suit >= kClubs && suit <= kSpades;
    const uint32_t ofSuit = real ? SlotsWhere(hand, [&](const TCard& c) { return c.Suit == suit; }) : 0;
    EXPECT_EQ(index.SuitSlots(suit), ofSuit) << suit;
    EXPECT_EQ(index.Length(suit), std::popcount(ofSuit)) << suit;
    // Played cards count here, unlike in the masks: a suit stays dealt after its last card has
    // gone.
    bool dealt = false;
    for (const TCard& c : hand) dealt = dealt || (real && c.Suit == suit);
    EXPECT_EQ(index.WasDealt(suit), dealt) << suit;
    for (int rank : {kAce, kTen, kKing, kQueen, kJack, kStruckRank, kEmptyRank}) {
      const TCard card = MakeCard(static_cast<TSuit>(suit), static_cast<TRank>(rank));
      const bool realRank = RankPower(rank) <= 5;
      // With no trump, Beats compares ranks within the one suit, which is what the index is asked
      // for; trumps are left to the caller.
      EXPECT_EQ(index.SlotsBeating(suit, rank),
                real ? SlotsWhere(hand, [&](const TCard& c) { return Beats(c, card, kNoSuit); }) : 0)
          << CardCode(card);
      if (real && realRank) {
        EXPECT_EQ(index.SlotsOf(card), SlotsWhere(hand, [&](const TCard& c) { return CardEquals(c, card); }))
            << CardCode(card);
      }
    }
  }
}

// Every card of the seat's hand, played or not, a few cards it may not
// hold, and the empty card.
std::vector<TCard> Offers(const THand& hand) {
  std::vector<TCard> offers(hand.begin(), hand.end());
  for (TSuit s = kClubs; s <= kSpades; ++s) offers.push_back(MakeCard(s, kAce));
  offers.push_back(EmptyCard());
  return offers;
}

void ExpectIndexMatchesHand(const THand& hand) { ExpectIndexMatchesHand(THandIndex(hand), hand); }

TEST(HandIndex, AnswersAsTheHandsSlotsDo) {
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    TRandomTable table(seed);
    while (table.CardsLeft() > 0) {
      for (int seat = 1; seat <= 4; ++seat) ExpectIndexMatchesHand(table.State.Hands[seat]);
      table.PlayRandom();
    }
  }
  // A slot left unfilled by a test, and a struck card.
  THand odd;
  odd[3] = MakeCard(kHearts, kStruckRank);
  odd[7] = MakeCard(kSpades, kQueen);
  ExpectIndexMatchesHand(odd);
}

TEST(HandIndex, FollowsTheCardsItsHandPlays) {
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    TRandomTable table(seed);
    // Regular() has to turn true once this card of no suit has been played, which tests MarkPlayed
    // and not just the constructor.
    if (seed % 2 == 0) table.State.Hands[kWest][5] = MakeCard(kNoSuit, kAce);  // irregular until played
    // Built once from the dealt hands and from then on changed by MarkPlayed alone, so a slip in
    // one update would show in the later comparisons.
    TArray<THandIndex, 1, 4> kept{{THandIndex(table.State.Hands[1]), THandIndex(table.State.Hands[2]),
                                   THandIndex(table.State.Hands[3]), THandIndex(table.State.Hands[4])}};
    while (table.CardsLeft() > 0) {
      const int seat = table.State.NextToPlay;
      const THand before = table.State.Hands[seat];
      table.PlayRandom();
      // The slot just played is found by comparing the hand with its copy from before the play.
      for (int slot = 1; slot <= 20; ++slot)
        if (table.State.Hands[seat][slot].Played != before[slot].Played) kept[seat].MarkPlayed(slot);
      ExpectIndexMatchesHand(kept[seat], table.State.Hands[seat]);
    }
  }
}

TEST(Legalize, IndexedAndScannedGiveTheRuleSlotBySlot) {
  for (uint32_t seed = 1; seed <= 150; ++seed) {
    TRandomTable table(seed);
    table.Rules.AllowRuff = seed % 3 == 0;
    while (table.CardsLeft() > 0) {
      // TrickCount is the place of the next card, so above 1 means a card has been led and there
      // is something to follow.
      if (table.State.TrickCount > 1) {
        // A copy, so that the altered voids and cards do not reach the game being played. The
        // changes add up: variant 2 keeps the void flipped by variant 1.
        TGameState g = table.State;
        const int seat = g.NextToPlay;
        for (int variant = 0; variant < 3; ++variant) {
          // What the table has learnt of voids need not be the truth, and a
          // hand may hold a card of no suit: the rule is the same.
          if (variant == 1) g.Memory.Void[seat][table.Rng() % 5] ^= true;
          if (variant == 2) g.Hands[seat][static_cast<int>(table.Rng() % 20) + 1] = MakeCard(kNoSuit, kAce);
          // Built again for each variant, since variant 2 has just replaced a card behind the
          // index's back.
          const THandIndex index(g.Hands[seat]);
          for (const TCard& offered : Offers(g.Hands[seat])) {
            const TCard expected = LegalizeSlotBySlot(g, table.Rules, seat, offered);
            const TCard scanned = Legalize(g, table.Rules, seat, offered);
            const TCard indexed = Legalize(g, table.Rules, index, seat, offered);
            ASSERT_EQ(scanned, expected) << "seed " << seed << " offered " << CardCode(offered);
            ASSERT_EQ(indexed, expected) << "seed " << seed << " offered " << CardCode(offered);
          }
        }
      }
      table.PlayRandom();
    }
  }
}

}  // namespace
