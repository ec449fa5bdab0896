#include "rules/cards.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "rules/game_state.h"

namespace {

TCard C(const char* code) {
  TCard c;
  EXPECT_TRUE(ParseCardCode(code, c)) << code;
  return c;
}

TEST(Seats, NextSeatAndPartner) {
  EXPECT_EQ(NextSeat(1), 2);
  EXPECT_EQ(NextSeat(3), 4);
  EXPECT_EQ(NextSeat(4), 1);
  EXPECT_EQ(Partner(1), 3);
  EXPECT_EQ(Partner(2), 4);
  EXPECT_EQ(Partner(3), 1);
  EXPECT_EQ(Partner(4), 2);
}

TEST(Cards, SuitAndRankNamesAndRankPower) {
  EXPECT_EQ(SuitName(kClubs), "Clubs");
  EXPECT_EQ(SuitName(kDiamonds), "Diamonds");
  EXPECT_EQ(SuitName(kHearts), "Hearts");
  EXPECT_EQ(SuitName(kSpades), "Spades");
  EXPECT_EQ(SuitName(kNoSuit), "");
  const std::vector<std::pair<int, const char*>> names = {
      {kAce, "Ace"}, {kTen, "Ten"}, {kKing, "King"}, {kQueen, "Queen"}, {kJack, "Jack"}, {0, ""}, {-1, ""}};
  for (auto [rank, name] : names) EXPECT_EQ(RankName(rank), name) << rank;
  const std::vector<std::pair<int, int>> powers = {{kAce, 1},  {kTen, 2}, {kKing, 3}, {kQueen, 4},
                                                   {kJack, 5}, {0, 6},    {-1, 6}};
  for (auto [rank, power] : powers) EXPECT_EQ(RankPower(rank), power) << rank;
}

// Each card comes four times, so 1 to 4 are the Ace of Spades and 5 starts the Tens. Five ranks
// make 20 numbers a suit, in the order Spades, Hearts, Clubs, Diamonds.
TEST(Cards, CardFromNumberFollowsReferenceOrder) {
  EXPECT_EQ(CardCode(CardFromNumber(1)), "AS");
  EXPECT_EQ(CardCode(CardFromNumber(4)), "AS");
  EXPECT_EQ(CardCode(CardFromNumber(5)), "TS");
  EXPECT_EQ(CardCode(CardFromNumber(20)), "JS");
  EXPECT_EQ(CardCode(CardFromNumber(21)), "AH");
  EXPECT_EQ(CardCode(CardFromNumber(41)), "AC");
  EXPECT_EQ(CardCode(CardFromNumber(61)), "AD");
  EXPECT_EQ(CardCode(CardFromNumber(80)), "JD");
  TDeck deck;
  BuildReferenceDeck(deck);
  for (const TCard& c : deck) EXPECT_FALSE(c.Played);
}

TEST(Cards, EqualityAndCountsIgnoreFlagsAndPlayedCards) {
  TCard a = C("KH");
  TCard b = C("KH");
  b.InMeld = true;
  b.Slot = 7;
  b.PlayedBy = 3;
  EXPECT_TRUE(CardEquals(a, b));
  EXPECT_FALSE(CardEquals(a, C("QH")));

  THand hand;
  for (int i = 1; i <= 20; ++i) hand[i] = C(i <= 3 ? "KH" : "JC");
  // Three Kings of Hearts less this one leave two; the other 17 slots are Clubs.
  hand[2].Played = true;
  EXPECT_EQ(CountCard(hand, C("KH")), 2);
  EXPECT_EQ(CountSuitIn(hand, kHearts), 2);
  EXPECT_EQ(CountSuitIn(hand, kClubs), 17);
  EXPECT_FALSE(HasAceIn(hand, kHearts));
}

TEST(Cards, BeatsFollowsTrumpAndRank) {
  const int trump = kHearts;
  struct Case {
    const char* a;
    const char* b;
    bool beats;
  };
  const Case cases[] = {
      {"JH", "AS", true},  // any trump beats a non-trump
      {"AS", "JH", false}, {"AS", "TS", true},
      {"TS", "AS", false}, {"AS", "AS", false},  // an identical card never beats
      {"AC", "JS", false},                       // another plain suit never beats
      {"TH", "KH", true},
  };
  for (const Case& c : cases) EXPECT_EQ(Beats(C(c.a), C(c.b), trump), c.beats) << c.a << " vs " << c.b;
  // Without a trump suit the Jack of Hearts is just another plain suit and cannot beat a Spade.
  EXPECT_FALSE(Beats(C("JH"), C("AS"), kNoSuit));
}

TEST(Cards, TrickWinner) {
  struct Case {
    std::vector<const char*> cards;
    int trump;
    int winner;
  };
  // Because an identical card does not beat its twin, the earlier one keeps the trick: in the last
  // row the second Jack of Hearts fails against the first, and the winner is place 2.
  const Case cases[] = {
      {{"AS", "AS", "TS", "KS"}, kHearts, 1},  // first of two identical cards wins
      {{"TS", "AS", "AS", "JH"}, kHearts, 4},  // a trump takes it
      {{"KH", "AH", "JH", "AH"}, kHearts, 2},  // trump led: only a higher trump takes the lead
      {{"KS", "AC", "AD", "QS"}, kHearts, 1},  // off-suit never wins
      {{"QS", "JH", "AS", "QH"}, kHearts, 4},  // a higher trump overtrumps
      {{"QS", "JH", "AS", "JH"}, kHearts, 2},
  };
  for (const Case& c : cases) {
    TTrick trick;
    // The list counts from 0 and the trick from 1, hence the shift.
    for (int i = 1; i <= 4; ++i) trick[i] = C(c.cards[static_cast<std::size_t>(i - 1)]);
    EXPECT_EQ(TrickWinnerIndex(trick, 4, c.trump), c.winner);
  }
}

// The winner kept card by card (lead, then whatever beats the winning
// card) is the trick's winner, on random tricks with cards of no suit or
// no rank and every trump, none included.
TEST(Cards, TrickWinnerKeptCardByCard) {
  std::mt19937 rng(17);
  // Suits 0..3, no suit, or (5) the trump once more, so that trumps are common.
  std::uniform_int_distribution<int> suitOf(kClubs, kNoSuit + 1), rankOf(kEmptyRank, kKing),
      trumpOf(kClubs, kNoSuit);
  for (int n = 0; n < 20000; ++n) {
    const int trump = trumpOf(rng);
    TTrick trick;
    for (int i = 1; i <= 4; ++i) {
      const int suit = suitOf(rng);
      trick[i] = MakeCard(static_cast<TSuit>(suit > kNoSuit ? trump : suit), static_cast<TRank>(rankOf(rng)));
      trick[i].PlayedBy = static_cast<uint8_t>(i);
    }
    TCard winning = trick[1];
    for (int count = 2; count <= 4; ++count) {
      if (Beats(trick[count], winning, trump)) winning = trick[count];
      ASSERT_EQ(winning.PlayedBy, TrickWinnerIndex(trick, count, trump)) << n << " " << count;
    }
  }
}

TEST(Cards, SortHandUsesReferenceOrder) {
  const char* dealt[20] = {"JD", "AS", "TC", "AS", "KD", "QH", "JS", "AD", "TD", "KC",
                           "QC", "JH", "AH", "TS", "KS", "QS", "JC", "QD", "TH", "KH"};
  THand hand;
  for (int i = 1; i <= 20; ++i) hand[i] = C(dealt[i - 1]);
  // Set so that the loop below can show that sorting clears the meld flag, wherever the card ends
  // up.
  hand[3].InMeld = true;
  SortHand(hand);
  const char* expected[20] = {"AS", "AS", "TS", "KS", "QS", "JS", "AH", "TH", "KH", "QH",
                              "JH", "TC", "KC", "QC", "JC", "AD", "TD", "KD", "QD", "JD"};
  for (int i = 1; i <= 20; ++i) {
    EXPECT_EQ(CardCode(hand[i]), expected[i - 1]) << "slot " << i;
    EXPECT_FALSE(hand[i].InMeld);
  }
}

// Sorting as first described: walk the reference deck and strike each card
// found unplayed in a working copy of the hand, emitting it.
THand PlainSort(const THand& hand) {
  THand work = hand;
  THand sorted = hand;
  int next = 1;
  for (int n = 1; n <= 80; ++n) {
    const TCard ref = CardFromNumber(n);
    for (TCard& c : work) {
      if (!c.Played && CardEquals(c, ref)) {
        c.Rank = kStruckRank;
        sorted[next++] = ref;
        break;
      }
    }
  }
  return sorted;
}

TEST(Cards, SortHandAgreesWithStrikingThroughTheReferenceDeck) {
  std::mt19937 rng(17);
  for (int round = 0; round < 2000; ++round) {
    THand hand;
    for (TCard& c : hand) {
      // Mostly real cards, some played, now and then no card or a struck one.
      const unsigned pick = rng() % 100;
      c = pick < 3   ? EmptyCard()
          : pick < 5 ? MakeCard(kHearts, kStruckRank)
                     : CardFromNumber(int(rng() % 80) + 1);
      c.Played = rng() % 4 == 0;
      c.InMeld = rng() % 2 == 0;
      c.Slot = static_cast<int16_t>(rng() % 21);
    }
    const THand expected = PlainSort(hand);
    SortHand(hand);
    ASSERT_EQ(hand, expected) << "round " << round;
  }
}

TEST(GameState, StartsWithSuitRotationAndEmptyTrick) {
  TGameState g;
  EXPECT_EQ(g.Memory.SuitRotation[0], kDiamonds);
  EXPECT_EQ(g.Memory.SuitRotation[1], kClubs);
  EXPECT_EQ(g.Memory.SuitRotation[2], kHearts);
  EXPECT_EQ(g.Memory.SuitRotation[3], kSpades);
  EXPECT_EQ(g.Trick[1].Suit, kNoSuit);
  EXPECT_EQ(g.History[80].Rank, kEmptyRank);
  SwapHands(g, 1, 4);
}

}  // namespace
