// Option changes and the player's answers in the middle of a hand: the
// amounts of a hand keep their meaning until the next deal, South's row is
// drawn again in the order chosen, a click on a slot whose card is gone does
// nothing, and the exchange dialog's answer must fit the cards it showed.

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "engine/auto_play.h"
#include "engine/bidding.h"
#include "engine/card_passing.h"
#include "engine/fake_view_fixture.h"
#include "engine/hand_cycle.h"
#include "engine/option_change.h"
#include "engine/play_fixture.h"
#include "engine/scoring.h"
#include "engine/trick_play.h"
#include "engine/undo.h"

namespace {

class MidHandTest : public GameTest {
 protected:
  MidHandTest() {
    SteadyPersonalities(Config);
    Config.ConfirmPass = false;
  }
  // Every hand position shows the card of the slot it stands for, and only
  // while that card is held.
  void ExpectRowShowsTheHand() {
    for (int slot = 1; slot <= 20; ++slot) {
      const TCard& card = G.Hands[kSouth][slot];
      const TControl position = SouthControlForSlot(Game, slot);
      SCOPED_TRACE("slot " + std::to_string(slot));
      EXPECT_EQ(Game.Table.Visible(position), !card.Played);
      if (card.Played) continue;
      EXPECT_EQ(Game.Table[position].Suit, card.Suit);
      EXPECT_EQ(Game.Table[position].Rank, card.Rank);
    }
  }
};

TEST_F(MidHandTest, ABidShownStaysThatBidWhenTheStyleChanges) {
  StartPlayDealt(Game, 1234, kSpades, kSouth);  // a dealt table
  G.Phase = TPhase::Dealt;
  G.Dealer = kEast;  // South calls first
  G.Eldest = kSouth;
  BeginBidding(Game);
  ASSERT_TRUE(Game.Table.Visible(TControl::GBDoBid));
  TypeBid(Game, 51);
  Config.BidByTens = true;  // Options ... OK during the auction
  Config.MinimumBid = 5;
  OptionsChanged(Game);
  BidOK(Game);
  ASSERT_FALSE(Game.Auction.empty());
  EXPECT_EQ(Game.Auction[0].Seat, kSouth);
  EXPECT_EQ(Game.Auction[0].Bid, 51) << "a bid of 51, not a pass";
  EXPECT_TRUE(View.Messages.empty());
}

TEST_F(MidHandTest, AHandIsScoredInTheUnitsItWasBidIn) {
  FixHandAmounts(Game);  // the auction began by 1's
  Config.BidByTens = true;
  Config.CountersToSave = Config.CountersForMeld = 200;
  Config.LastTrickPoints = 20;
  G.Phase = TPhase::HandOver;
  G.WorkingMeldTable.MeldMinimum = 20;
  G.Bidder = kSouth;
  G.Contract = 50;
  G.Counters[kNorth] = 5;
  G.Counters[kWest] = 45;
  G.Meld[kSouth] = 30;
  Config.ShowBeginBid = true;
  ScoreHand(Game);
  const TScoreBoxIn& box = View.ScoreBoxes.at(0);
  EXPECT_EQ(box.CtrsNS, "-50");
  EXPECT_EQ(box.CtrsEW, "45");
  EXPECT_EQ(G.ScoreNS, -50);
  // The next hand's auction counts by tens.
  BeginBidding(Game);
  EXPECT_TRUE(Amounts(Game).BidByTens);
  EXPECT_EQ(Amounts(Game).CountersToSave, 200);
}

TEST_F(MidHandTest, TheRowIsDrawnAgainInTheOrderChosen) {
  StartPlayDealt(Game, 4242, kHearts, kSouth);
  // Two tricks played, then the order is reversed in the options.
  for (int trick = 0; trick < 2; ++trick) {
    PlayNext(Game);
    NextTrick(Game);
  }
  ASSERT_TRUE(G.SouthToPlay());
  Config.ReverseOrder = !Config.ReverseOrder;
  OptionsChanged(Game);
  ExpectRowShowsTheHand();
  // A click on a position plays the card it shows.
  int tag = 20;
  while (G.Hands[kSouth][Config.ReverseOrder ? 21 - tag : tag].Played) --tag;
  const TCard shown = MakeCard(Game.Table[HandCard(tag)].Suit, Game.Table[HandCard(tag)].Rank);
  View.NotLegalAnswers.push_back({false});
  CardClick(Game, tag);
  if (View.Count("NotLegal") == 0) {
    EXPECT_TRUE(CardEquals(G.TrickBySeat[kSouth], shown));
  }
  while (!G.SouthToPlay()) NextTrick(Game);
  // Taken back, the row still shows each slot's card where it belongs.
  Undo(Game);
  ExpectRowShowsTheHand();
}

TEST_F(MidHandTest, AClickOnASlotWhoseCardIsGoneDoesNothing) {
  StartPlayDealt(Game, 4242, kHearts, kSouth);
  PlayNext(Game);
  NextTrick(Game);
  ASSERT_TRUE(G.SouthToPlay());
  int gone = 0;
  for (int slot = 1; slot <= 20; ++slot)
    if (G.Hands[kSouth][slot].Played) gone = slot;
  ASSERT_NE(gone, 0);
  const int tag = Config.ReverseOrder ? 21 - gone : gone;
  // Not a card played, not a dialog, not even the choice typed so far touched.
  Game.Keyboard.KbdRank = kAce;
  View.ClearRecord();
  const int played = G.CardsPlayed;
  CardClick(Game, tag);
  Config.DoubleClickPlay = true;
  CardDoubleClick(Game, tag);
  EXPECT_EQ(G.CardsPlayed, played);
  EXPECT_TRUE(G.SouthToPlay());
  EXPECT_EQ(Game.Keyboard.KbdRank, kAce);
  EXPECT_TRUE(View.DialogCalls().empty());
}

class ExchangeAnswerTest : public GameTest {
 protected:
  void SetUp() override {
    SetTable(Game, "JS JS JS JS JH JH JH JH JC JC JC JC TS TS TH TH TC TC TD TD",
             "AS AS KS KS QS QS JD JD AH AH AC AC TS TS TH TH TC TC TD TD",
             "KH KH KC KC KD KD QH QH QC QC QD QD AD AD AD AD AS AS KS KS");
    Config.PassFour = true;
    G.Bidder = kSouth;
    G.Trump = kSpades;
    G.CurrentBid = 50;
    Game.StopBeforeScoring = true;
  }
  // How many of each card the four hands hold.
  std::map<std::string, int> Pack() const {
    std::map<std::string, int> pack;
    for (int seat = 1; seat <= 4; ++seat)
      for (const TCard& c : G.Hands[seat]) ++pack[CardCode(c)];
    return pack;
  }
};

TEST_F(ExchangeAnswerTest, AnAnswerThatDoesNotFitTheCardsShownIsRefused) {
  const auto pack = Pack();
  // Four Aces of hearts South was never shown, then a fitting answer.
  View.ExchangeAnswers.push_back([](const TExchangeIn& in) {
    TExchangeOut out = GiveFirstFour(in);
    for (TCard& c : out.Passed) c = MakeCard(kHearts, kAce);
    return out;
  });
  // A card given and kept both.
  View.ExchangeAnswers.push_back([](const TExchangeIn& in) {
    TExchangeOut out = GiveFirstFour(in);
    out.Kept[1] = out.Passed[1];
    return out;
  });
  View.ExchangeAnswers.push_back(GiveFirstFour);
  PassCards(Game);
  EXPECT_EQ(View.Count("Exchange"), 3);
  EXPECT_EQ(Pack(), pack) << "every card still once where it was dealt or passed";
  EXPECT_TRUE(Game.LastExchange.Done);
}

TEST_F(ExchangeAnswerTest, AWindowThatNeverAnswersFittinglyIsAFault) {
  const auto hands = G.Hands;
  View.ExchangeAnswerer = [](const TExchangeIn& in) {
    TExchangeOut out = GiveFirstFour(in);
    out.Passed[4] = MakeCard(kDiamonds, kQueen);
    out.Passed[3] = MakeCard(kDiamonds, kQueen);
    out.Passed[2] = MakeCard(kDiamonds, kQueen);
    out.Passed[1] = MakeCard(kDiamonds, kQueen);
    return out;
  };
  EXPECT_THROW(PassCards(Game), std::logic_error);
  EXPECT_EQ(View.Count("Exchange"), kExchangeAsks);
  EXPECT_EQ(G.Hands[kSouth], hands[kSouth]) << "South's hand is not touched";
}

// A new game, or another game number, in the middle of play: the last
// trick shown is none of the old game's, and the dealer is shown.
TEST_F(MidHandTest, ANewGameHasNoLastTrickYet) {
  for (const bool selectGame : {false, true}) {
    SCOPED_TRACE(selectGame ? "Select Game" : "New Game");
    StartPlayDealt(Game, 4242, kHearts, kSouth);
    PlayNext(Game);
    NextTrick(Game);
    ASSERT_TRUE(G.LastTrickValid);
    Config.ShowBeginBid = true;
    View.ForfeitAnswers.push_back({true});
    if (selectGame) {
      View.SelectGameAnswers.push_back({true, "777"});
      SelectGameCommand(Game);
    } else {
      NewGameCommand(Game);
    }
    ASSERT_EQ(G.Phase, TPhase::Dealt);
    ShowLastTrick(Game);
    ASSERT_FALSE(View.LastTricks.empty());
    EXPECT_FALSE(View.LastTricks.back().Valid);
    EXPECT_TRUE(Game.Table.Visible(TControl::LDealer));
  }
}

TEST_F(MidHandTest, TheDealerIsShownAfterEveryDeal) {
  StartPlayDealt(Game, 4242, kHearts, kSouth);
  Game.Table.Hide(TControl::LDealer);  // as the meld phase leaves it
  Config.ShowBeginBid = true;
  PlayToScore(Game);
  ScoreHand(Game);
  ASSERT_EQ(G.Phase, TPhase::Dealt);
  EXPECT_TRUE(Game.Table.Visible(TControl::LDealer));
  EXPECT_EQ(Game.Table.Text(TControl::LDealer), "Dealer: " + SeatNameOf(Game, G.Dealer));
}

}  // namespace
