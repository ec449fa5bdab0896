/*
 * Checks how four cards are passed between the bidder and the partner, at two levels. Some tests
 * lay out one hand, call a single choosing routine and read the chosen cards in order from the
 * game's list of passed cards. The others set a whole table and run the full exchange, with
 * scripted dialog answers standing in for South. These then compare the hands, the recorded
 * dialogs and the last exchange, and most of them also check that no card was lost or doubled.
 */
#include "engine/card_passing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/fake_view_fixture.h"
#include "players/meld_count.h"

namespace {

// South gets the cards these three hands leave over: two A♠, one K♠, four Q♠, two K♥, three Q♥,
// four Q♣ and four K♦. That is why South can answer an exchange below with four K♦ or four Q♣.
constexpr const char* kWeakWest = "JS JS JS JS JH JH JH JH JC JC JC JC TS TS TH TH TC TC TD TD";
constexpr const char* kWeakNorth = "JD JD JD JD TS TS TH TH TC TC TD TD AS AS AH AH AC AC KS QH";
constexpr const char* kWeakEast = "AD AD AD AD AH AH AC AC KS KS KH KH KC KC KC KC QD QD QD QD";

class CardPassingTest : public GameTest {
 protected:
  // The hands here are set and not dealt, so the named cards and the meld table, which a deal
  // would load, are filled in by hand.
  void SetUp() override {
    Config.PassFour = true;
    Game.StopBeforeScoring = true;
    FillNamedCards(G);
    LoadMeldTable(G, Config.MeldTable);
  }
  // Marks every copy of the card in the hand, not just the first one found.
  void Mark(int seat, const std::string& code) {
    for (TCard& c : G.Hands[seat])
      if (CardCode(c) == code) c.InMeld = true;
  }
  std::string Passed() const {
    std::vector<TCard> v(Game.PassedCards.begin(), Game.PassedCards.end());
    return CardsCodes(v);
  }
  // Fills the bidder's 24 places, twenty cards of its own and four received. The places count from
  // 1 and the vector from 0.
  void Holding(const std::string& codes) {
    const std::vector<TCard> cards = Cards(codes);
    ASSERT_EQ(cards.size(), 24u);
    for (int i = 1; i <= 24; ++i) Game.PassHand[i] = cards[static_cast<size_t>(i - 1)];
  }
  // Every card of the pack once per copy across the four hands.
  void ExpectWholePack() {
    std::map<std::string, int> count;
    for (int seat = 1; seat <= 4; ++seat) {
      int n = 0;
      for (const TCard& c : G.Hands[seat]) {
        // A blank left where a card was struck out has rank 0, so a place that was never refilled
        // fails here.
        ASSERT_GE(c.Rank, 1) << "seat " << seat;
        ++count[CardCode(c)];
        ++n;
      }
      EXPECT_EQ(n, 20);
    }
    EXPECT_EQ(count.size(), 20u);
    for (const auto& [code, n] : count) EXPECT_EQ(n, 4) << code;
  }
  // Sorts a copy and compares only the codes, so equal cards may stand in either order.
  static bool Sorted(const THand& h) {
    THand s = h;
    SortHand(s);
    return HandCodes(s) == HandCodes(h);
  }
};

TEST_F(CardPassingTest, PartnerWithEnoughMeldKeepsItsMarkedTrumps) {
  SetHand(G, kNorth, "AS KS QS TS JD JS AD AH AC TH TH TC TC JH JH JC JC QH QC QC");
  for (const char* c : {"AS", "KS", "QS"}) Mark(kNorth, c);
  G.Trump = kSpades;
  G.Meld[kNorth] = 27;  // (30 + 15 + 10) div 2 = 27 is not small
  ChoosePartnerPass(Game, kNorth);
  // The marked ace, king and queen of trumps stay. The unmarked ten goes first, and side cards
  // help to fill the four places.
  EXPECT_EQ(Passed(), "TS JD JS AD");
  int struck = 0;
  // A chosen card leaves a blank in its place, so the hand keeps twenty places until the returned
  // cards come in.
  for (const TCard& c : G.Hands[kNorth]) struck += c.Suit == kNoSuit && c.Rank == 0;
  EXPECT_EQ(struck, 4);
}

TEST_F(CardPassingTest, PartnerWithSmallMeldGivesTrumpsWhateverTheirMarks) {
  SetHand(G, kNorth, "AS KS QS TS JD JS AD AH AC TH TH TC TC JH JH JC JC QH QC QC");
  for (const char* c : {"AS", "KS", "QS"}) Mark(kNorth, c);
  G.Trump = kSpades;
  // One below the limit of 27, so the marks no longer hold the trumps back.
  G.Meld[kNorth] = 26;
  ChoosePartnerPass(Game, kNorth);
  EXPECT_EQ(Passed(), "AS TS KS QS");
}

TEST_F(CardPassingTest, PartnerFallsBackOnAnyCardWhenItHasNoneToFeed) {
  SetHand(G, kNorth, kWeakWest);  // no diamond jack, no ace, no queen of spades
  for (TCard& c : G.Hands[kNorth]) c.InMeld = true;
  G.Trump = kHearts;
  G.Meld[kNorth] = 40;
  ChoosePartnerPass(Game, kNorth);
  // The ten of trumps always may go; then the jacks of the last line.
  EXPECT_EQ(Passed(), "TH TH JS JH");
}

TEST_F(CardPassingTest, BidderReturnsSparePinochleCardsFirst) {
  Holding("QS QS QS JD JD AH TH KH QH JH AC TC KC QC JC AD TD KD AS TS KS JS JC TC");
  Game.PassHand[1].InMeld = true;  // one pinochle: one Q♠ and one J♦ marked
  Game.PassHand[4].InMeld = true;
  G.Trump = kHearts;
  ChooseBidderReturn(Game);
  // Places 2, 3 and 5 are the spares: two Q♠ and one J♦. They go out as queen, jack, queen, and a
  // king outside trumps fills the fourth place.
  EXPECT_EQ(Passed(), "QS JD QS KC");
}

TEST_F(CardPassingTest, WithDiamondsTrumpNoDiamondJackGoesFirst) {
  Holding("QS JD JD KC KH KS AD TD KD QD AH AH AC AC AS AS TH TH TC TC TS TS JH JC");
  G.Trump = kDiamonds;
  ChooseBidderReturn(Game);
  // The two J♦ are unmarked but are trumps here, so the queen goes alone and three kings of other
  // suits follow. K♦ stays for the same reason.
  EXPECT_EQ(Passed(), "QS KC KH KS");
}

TEST_F(CardPassingTest, NorthBidsAndSouthPassesFirstRightToLeft) {
  Config.ReverseOrder = true;
  SetTable(Game, kWeakWest, kWeakNorth, kWeakEast);
  const THand south = G.Hands[kSouth];
  const THand west = G.Hands[kWest];
  G.Bidder = kNorth;
  G.Trump = kSpades;
  View.ExchangeAnswers.push_back(GiveCards("KD KD KD KD"));
  PassCards(Game);

  ASSERT_EQ(View.ExchangeInputs.size(), 1u);
  const TExchangeIn& in = View.ExchangeInputs[0];
  EXPECT_EQ(in.Trumps, "Spades");
  for (int i = 1; i <= 20; ++i) EXPECT_TRUE(CardEquals(in.Cards[i], south[21 - i])) << i;
  // South passes before receiving, so the four extra places are still blank.
  for (int i = 21; i <= 24; ++i) EXPECT_EQ(in.Cards[i].Rank, 0);
  EXPECT_EQ(View.DialogCalls().at(1), "Receive");

  // South: its sixteen kept cards and North's four returns, sorted.
  std::vector<TCard> returned(View.Receipts.at(0).Cards.begin(), View.Receipts.at(0).Cards.end());
  EXPECT_EQ(CardsCodes(returned), CardsCodes(std::vector<TCard>(Game.LastExchange.ToPartner.begin(),
                                                                Game.LastExchange.ToPartner.end())));
  THand expected;
  int n = 0;
  // Sixteen cards remain without the four K♦, and the four returned ones bring the count to
  // twenty.
  for (const TCard& c : south)
    if (CardCode(c) != "KD") expected[++n] = c;
  for (const TCard& r : returned) expected[++n] = r;
  ASSERT_EQ(n, 20);
  SortHand(expected);
  EXPECT_EQ(HandCodes(G.Hands[kSouth]), HandCodes(expected));
  EXPECT_TRUE(Sorted(G.Hands[kSouth])) << HandCodes(G.Hands[kSouth]) << " / " << CardsCodes(returned);
  EXPECT_TRUE(Sorted(G.Hands[kNorth]));
  EXPECT_EQ(G.Hands[kWest], west);
  ExpectWholePack();
  EXPECT_TRUE(Game.LastExchange.Done);
}

TEST_F(CardPassingTest, SouthBidsReceivesFirstThenReturnsFour) {
  SetTable(Game, kWeakWest, kWeakNorth, kWeakEast);
  const THand east = G.Hands[kEast];
  G.Bidder = kSouth;
  G.Trump = kHearts;
  View.ExchangeAnswers.push_back(GiveCards("QC QC QC QC"));
  PassCards(Game);

  const auto calls = View.DialogCalls();
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[0], "Receive");
  EXPECT_EQ(calls[1], "Exchange");
  // North feeds hearts: no ace left after its two... its two aces, the tens.
  const TReceiveIn& received = View.Receipts.at(0);
  EXPECT_EQ(CardCode(received.Cards[1]), "AH");
  EXPECT_EQ(CardCode(received.Cards[2]), "TH");
  // The dialog shows all 24 cards sorted, the received ones among them.
  const TExchangeIn& in = View.ExchangeInputs.at(0);
  // A hand holds twenty cards, so only the first twenty of the 24 shown can go through the order
  // check.
  THand first20;
  for (int i = 1; i <= 20; ++i) first20[i] = in.Cards[i];
  EXPECT_TRUE(Sorted(first20));
  for (int i = 1; i <= 24; ++i) EXPECT_GE(in.Cards[i].Rank, 1);
  // The four places marked received hold the four cards North passed.
  std::vector<std::string> marked, passed;
  for (int i = 1; i <= 24; ++i)
    if (in.Received[i]) marked.push_back(CardCode(in.Cards[i]));
  for (int i = 1; i <= 4; ++i) passed.push_back(CardCode(received.Cards[i]));
  // The marks follow the sorted display and the receipt follows the passing order, so both lists
  // are sorted before they are compared.
  std::sort(marked.begin(), marked.end());
  std::sort(passed.begin(), passed.end());
  EXPECT_EQ(marked, passed);

  // South held all four Q♣ and North none, so the counts 0 and 4 come from the return alone.
  EXPECT_EQ(CountCard(G.Hands[kSouth], MakeCard(kClubs, kQueen)), 0);
  EXPECT_EQ(CountCard(G.Hands[kNorth], MakeCard(kClubs, kQueen)), 4);
  EXPECT_TRUE(Sorted(G.Hands[kSouth]));
  EXPECT_TRUE(Sorted(G.Hands[kNorth]));
  EXPECT_EQ(G.Hands[kEast], east);
  ExpectWholePack();
}

TEST_F(CardPassingTest, EastBidsAndBothComputersExchange) {
  SetTable(Game, kWeakWest, kWeakNorth, kWeakEast);
  const THand north = G.Hands[kNorth];
  const THand south = G.Hands[kSouth];
  G.Bidder = kEast;
  G.Trump = kClubs;
  PassCards(Game);
  // South is not in this exchange, so neither an exchange nor a receipt may come first. Play runs
  // on after the passing, so a lost bid may be reported.
  EXPECT_TRUE(View.DialogCalls().empty() || View.DialogCalls()[0] == "BidLost");
  EXPECT_EQ(G.Hands[kNorth], north);
  EXPECT_EQ(G.Hands[kSouth], south);
  EXPECT_TRUE(Sorted(G.Hands[kWest]));
  EXPECT_TRUE(Sorted(G.Hands[kEast]));
  // West feeds clubs: its tens of clubs (its jacks of clubs are kept for later).
  EXPECT_EQ(CardCode(Game.LastExchange.ToBidder[1]), "TC");
  ExpectWholePack();
}

}  // namespace
