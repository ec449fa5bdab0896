#include "players/card_play.h"

#include <gtest/gtest.h>

#include <string>

#include "players/card_finding.h"
#include "players/trick_hand_fixture.h"
#include "rules/random.h"

namespace {

using trickhand::C;
using trickhand::Code;
using trickhand::HandOf;
using trickhand::Steady;

// A table in trick play: hands as given, trump Hearts unless told, every
// seat's voids known, nothing trumped or signalled.
struct Table {
  TGameState g;
  explicit Table(int trump = kHearts) {
    g.Trump = trump;
    g.Bidder = kNorth;
    for (int seat = 1; seat <= 4; ++seat) g.Hands[seat] = HandOf("");
    g.Memory.Signals.Fill(TSignals{});
  }
  Table& Hand(int seat, const std::string& codes) {
    g.Hands[seat] = HandOf(codes);
    for (int s = 0; s <= 3; ++s) g.Memory.Void[seat][s] = CountSuit(g, seat, s) == 0;
    return *this;
  }
  // The cards already in the trick, the first led by `leader`.
  Table& Trick(int leader, const std::string& codes) {
    trickhand::PutTrick(g, leader, codes);
    return *this;
  }
  // The seat's card, its update applied to the memory as the engine does
  // when it plays the card.
  std::string Play(int seat, const TPersonality& p = Steady()) {
    const TPlayDecision decision = ComputerPlay(g, p, seat, g.TrickCount);
    ApplyUpdate(g.Memory, decision.Memory);
    return Code(decision.Card);
  }
  TSuitRotation& Rotation() { return g.Memory.SuitRotation; }
};

TEST(CardFinding, FindCardTakesTheLowestOfTheClassInHandOrder) {
  Table t;
  t.Hand(kWest, "AS TS KS QS JS QS AD");
  struct Case {
    int suit, cardClass;
    const char* expected;
  } cases[] = {
      {kSpades, kClassAce, "AS"},  {kSpades, kClassTenKing, "KS"}, {kSpades, kClassQueen, "QS"},
      {kSpades, kClassLow, "QS"},  {kSpades, kClassAny, "QS"},     {kSpades, kClassAceTen, "TS"},
      {kClubs, kClassAny, "none"}, {kDiamonds, kClassLow, "none"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Code(FindCard(t.g, t.Rotation(), kWest, c.suit, c.cardClass)), c.expected)
        << c.suit << " " << c.cardClass;
  t.g.Hands[kWest][6].Played = true;
  EXPECT_EQ(Code(FindCard(t.g, t.Rotation(), kWest, kSpades, kClassLow)), "JS");
}

TEST(CardFinding, RotateSuitSkipsSuitsNeverDealtButCountsPlayedCards) {
  Table t;
  t.Hand(kWest, "AS KC");
  // Diamonds, Clubs, Hearts, Spades turns to Spades, Diamonds, Clubs, Hearts.
  EXPECT_EQ(RotateSuit(t.g, t.Rotation(), kWest), kSpades);
  EXPECT_EQ(t.g.Memory.SuitRotation, (TArray<TSuit, 0, 3>{{kSpades, kDiamonds, kClubs, kHearts}}));
  t.g.Hands[kWest][2].Played = true;  // the King of Clubs, played, was still dealt
  EXPECT_EQ(RotateSuit(t.g, t.Rotation(), kWest), kClubs) << "Hearts passed over";
  EXPECT_EQ(t.g.Memory.SuitRotation, (TArray<TSuit, 0, 3>{{kClubs, kHearts, kSpades, kDiamonds}}));
  EXPECT_EQ(RotateSuit(t.g, t.Rotation(), kWest), kSpades) << "Diamonds passed over";
}

TEST(CardFinding, AnySuitSearchAvoidsTrumpUnlessRotationGivesNothingElse) {
  Table t(kSpades);
  t.Hand(kWest, "QS JS QC");
  EXPECT_EQ(Code(FindCard(t.g, t.Rotation(), kWest, kNoSuit, kClassAny)), "QC");
  // Holding only trump, five turns give trump and the fifth is used.
  t.Hand(kWest, "QS JS");
  EXPECT_EQ(Code(FindCard(t.g, t.Rotation(), kWest, kNoSuit, kClassAny)), "JS");
  EXPECT_EQ(Code(AnyCard(t.g, t.Rotation(), kWest)), "JS");
}

TEST(CardFinding, LongestSuitAndLeadableAce) {
  Table t(kHearts);
  t.Hand(kWest, "AH TH KH QH KS QS KC QC JD");
  EXPECT_EQ(LongestSuit(t.g, kWest), kClubs);  // Spades and Clubs tie: lower code
  EXPECT_FALSE(HasLeadableAce(t.g, kWest));    // only the trump Ace
  t.Hand(kWest, "AH TH");
  EXPECT_EQ(LongestSuit(t.g, kWest), kNoSuit);
  t.Hand(kWest, "AS QS JD");
  EXPECT_TRUE(HasLeadableAce(t.g, kWest));
  t.g.Memory.SuitTrumped[kSpades] = true;
  EXPECT_FALSE(HasLeadableAce(t.g, kWest));
}

TEST(CardPlay, ChanceTestsShareOneDrawAndLeaveTheGeneratorAlone) {
  Table t;
  TPersonality p = Steady();
  p.Randomness[PersonalityIndex(kWest)] = 10;
  p.Sandbag[PersonalityIndex(kWest)] = 10;
  int lows = 0, highs = 0;
  for (uint32_t seed = 1; seed < 2000; seed += 7) {
    t.g.Seed = seed;
    uint32_t copy = seed;
    const bool expected = RandomReal(copy) < 10.0 / 33.0;
    EXPECT_EQ(Sandbag(t.g, p, kWest), expected);
    EXPECT_EQ(Randomly(t.g, p, kWest), expected);
    EXPECT_FALSE(Sandbag(t.g, p, kNorth)) << "a value of 0 never succeeds";
    EXPECT_FALSE(Randomly(t.g, p, kNorth));
    EXPECT_EQ(t.g.Seed, seed);
    (expected ? lows : highs) += 1;
  }
  EXPECT_GT(lows, 0);
  EXPECT_GT(highs, 0);
}

TEST(CardPlay, LeadsAnUntrumpedAceFromTheRotationAndTurnsIt) {
  Table t;
  t.Hand(kWest, "AS QS KC AD JD").Trick(kWest, "");
  // Rotation Diamonds first: the Ace of Diamonds.
  EXPECT_EQ(t.Play(kWest), "AD");
  EXPECT_EQ(t.g.Memory.SuitRotation[0], kSpades);
  // Diamonds trumped before: the Ace of Spades instead.
  t.g.Memory.SuitRotation = {{kDiamonds, kClubs, kHearts, kSpades}};
  t.g.Memory.SuitTrumped[kDiamonds] = true;
  EXPECT_EQ(t.Play(kWest), "AS");
  // An opponent has signalled Spades: no Ace is cashed there.
  t.g.Memory.SuitRotation = {{kDiamonds, kClubs, kHearts, kSpades}};
  t.g.Memory.Signals[kNorth] = {kSpades, kNoSuit};
  // No Ace to cash: play to win from length, Diamonds (ties Spades, lower code).
  EXPECT_EQ(t.Play(kWest), "JD");
}

TEST(CardPlay, SandbaggingSeatHoldsItsAcesBack) {
  Table t;
  t.Hand(kWest, "AS QS KC").Trick(kWest, "");
  TPersonality p = Steady();
  p.Sandbag[PersonalityIndex(kWest)] = 33;  // always
  t.g.Bidder = kNorth;
  // Not the bidder, nothing signalled: a low card of a drawn non-trump suit.
  const std::string card = t.Play(kWest, p);
  EXPECT_TRUE(card == "QS" || card == "KC") << card;
  EXPECT_NE(card, "AS");
}

TEST(CardPlay, LeadsCountersIntoThePartnersSignalOnce) {
  Table t;
  t.Hand(kWest, "TC QC KS JD").Trick(kWest, "");
  t.g.Memory.Signals[kEast] = {kClubs, kSpades};
  EXPECT_EQ(t.Play(kWest), "TC");
  EXPECT_EQ(t.g.Memory.Signals[kEast].First, kSpades);
  EXPECT_EQ(t.g.Memory.Signals[kEast].Second, kNoSuit);
  EXPECT_EQ(t.Play(kWest), "KS") << "now the Spades signal";
  // A suit the partner has trumped is led into without a signal.
  t.g.Memory.Signals[kEast] = {};
  t.g.Memory.TrumpedIn[kEast][kDiamonds] = true;
  EXPECT_EQ(t.Play(kWest), "JD");
}

TEST(CardPlay, BidderLeadsOneLowTrumpPerGame) {
  Table t;
  t.g.Bidder = kWest;
  t.Hand(kWest, "KH QH JH QS JD").Trick(kWest, "");
  EXPECT_EQ(t.Play(kWest), "QH");
  EXPECT_TRUE(t.g.Memory.BidderLedTrump);
  // Then play to win: no Ace, so from the longest suit (Diamonds ties
  // Spades and has the lower code), Queen or Jack.
  EXPECT_EQ(t.Play(kWest), "JD");
}

TEST(CardPlay, PartnerOfTheBidderLeadsTrumpFromTheAce) {
  Table t;
  t.g.Bidder = kEast;
  t.Hand(kWest, "AH QH KS").Trick(kWest, "");
  EXPECT_EQ(t.Play(kWest), "AH");
}

TEST(CardPlay, VoidSeatTrumpsWithACounterUnderItsPartnersAce) {
  Table t;
  t.Hand(kWest, "AH TH QH KD").Trick(kEast, "AS QS");
  EXPECT_EQ(t.Play(kWest), "TH");
  // An opponent winning with an Ace: trump low.
  t.Trick(kEast, "QS AS");
  EXPECT_EQ(t.Play(kWest), "QH");
}

TEST(CardPlay, VoidSeatTrumpsHighWhenTheNextSeatWillOvertrump) {
  // West, void in Spades, trumps a Spade trick; `trumps` is the seat known
  // to trump Spades. Only North, the next to play after West, makes West
  // trump with an Ace or Ten (lowest first), and only while North is still
  // to play.
  struct Case {
    const char* hand;
    int leader;
    const char* trick;
    int trumps;
    const char* expected;
    const char* why;
  } cases[] = {
      {"AH TH QH KD", kSouth, "QS", 0, "TH", "King or Ten beats a Queen"},
      {"AH KH QH KD", kSouth, "QS", 0, "KH", "the King is the cheaper counter"},
      {"AH KH QH KD", kSouth, "QS", kNorth, "AH", "North will overtrump: no King"},
      {"AH TH KH QH KD", kSouth, "QS", kNorth, "TH", "Ace or Ten, lowest first"},
      {"AH KH QH KD", kSouth, "QS", kEast, "KH", "East plays after North"},
      {"AH KH QH KD", kNorth, "QS JS KS", kNorth, "KH", "West plays last: North has played"},
      {"AH QH KD", kSouth, "QS", 0, "AH", "no King or Ten: the Ace"},
      {"AH QH KD", kSouth, "QS", kNorth, "AH", "Ace or Ten"},
      {"QH JH KD", kSouth, "QS", kNorth, "JH", "no Ace or Ten, none beats: the lowest trump"},
      {"KD", kSouth, "QS", kNorth, "KD", "no trump: a throw-off"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.hand) + " after " + c.trick + ": " + c.why);
    Table t;
    t.Hand(kWest, c.hand).Trick(c.leader, c.trick);
    if (c.trumps != 0) t.g.Memory.TrumpedIn[c.trumps][kSpades] = true;
    EXPECT_EQ(t.Play(kWest), c.expected);
  }
}

TEST(CardPlay, FollowingSecondOrThird) {
  Table t;
  t.Hand(kWest, "AS TS QS");
  t.Trick(kSouth, "KS");
  EXPECT_EQ(t.Play(kWest), "AS") << "an opponent leads a King: take it with the Ace";
  t.g.Memory.TrumpedIn[kNorth][kSpades] = true;
  EXPECT_EQ(t.Play(kWest), "QS") << "the next seat will trump: play low";
  t.g.Memory.TrumpedIn[kNorth][kSpades] = false;
  t.Trick(kSouth, "AS");
  EXPECT_EQ(t.Play(kWest), "QS") << "an Ace just before: no Ace on it";
  t.Trick(kEast, "AS JS");
  EXPECT_EQ(t.Play(kWest), "TS") << "the partner led an Ace and is winning: a counter";
  t.Trick(kEast, "KS JS");
  EXPECT_EQ(t.Play(kWest), "AS") << "partner winning with a King";
}

TEST(CardPlay, FollowingLast) {
  Table t;
  t.Hand(kWest, "TS KS QS");
  t.Trick(kNorth, "QS AS JS");
  EXPECT_EQ(t.Play(kWest), "KS") << "partner winning: the cheapest counter";
  t.Trick(kNorth, "AS QS JS");
  EXPECT_EQ(t.Play(kWest), "QS") << "an opponent's Ace: play low";
  t.Hand(kWest, "AS QS");
  t.Trick(kNorth, "KS QS JS");
  EXPECT_EQ(t.Play(kWest), "AS");
}

TEST(CardPlay, TrumpLedToASeatHoldingTheTrumpAce) {
  Table t;
  t.Hand(kWest, "AH KH JH");
  t.Trick(kSouth, "AH");
  EXPECT_EQ(t.Play(kWest), "JH") << "second after an Ace: low";
  t.Trick(kSouth, "KH");
  EXPECT_EQ(t.Play(kWest), "AH");
  t.Trick(kNorth, "QH AH JH");
  EXPECT_EQ(t.Play(kWest), "KH") << "partner winning with an Ace: a counter";
  t.Trick(kNorth, "AH QH JH");
  EXPECT_EQ(t.Play(kWest), "JH") << "an opponent's Ace: low";
  t.Trick(kNorth, "KH QH JH");
  EXPECT_EQ(t.Play(kWest), "AH") << "no Ace yet: play to win";
}

TEST(CardPlay, RandomPlayStartsFromTheSameStepAsTheChanceDraw) {
  Table t;
  TPersonality p = Steady();
  p.Randomness[PersonalityIndex(kWest)] = 10;
  t.Hand(kWest, "AS TS KS QS KC").Trick(kWest, "");
  // From state 0 the first draw is tiny: random play, style 0 (play to win)
  // in the drawn suit, Clubs. Without the chance it would cash the Spade Ace.
  t.g.Seed = 0;
  uint32_t copy = 0;
  ASSERT_LT(RandomReal(copy), 10.0 / 33.0);
  uint32_t styleCopy = 0;
  ASSERT_EQ(Random(styleCopy, 5), 0);
  ASSERT_EQ(Random(styleCopy, 4), kClubs);
  EXPECT_EQ(t.Play(kWest, p), "QS") << "no Club Ace, Queen or Jack: low in a rotating suit";
  EXPECT_EQ(t.Play(kWest), "AS");
  EXPECT_EQ(t.g.Seed, 0u);
}

}  // namespace
