// The play dialogs' own rules: what can be chosen, what enables OK, and the
// dialogs that refuse every way out but their OK button.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "main_form_fixture.h"
#include "rules/cards.h"
#include "ui/card_deck.h"
#include "ui/exchange_dlg.h"
#include "ui/last_trick_dlg.h"
#include "ui/not_legal_dlg.h"
#include "ui/pick_trump_dlg.h"
#include "ui/show_score_dlg.h"

namespace {

// Turns a code such as "AC" into a card. A code that does not parse adds a failure naming it, but
// the test runs on with whatever the card then holds.
TCard Code(const char* code) {
  TCard c;
  EXPECT_TRUE(ParseCardCode(code, c)) << code;
  return c;
}

// Widgets may only be built once a QApplication exists. The tests build their dialogs in their own
// bodies, which run after SetUp, so making the application here is early enough.
class PlayDialogs : public ::testing::Test {
 protected:
  void SetUp() override { EnsureApplication(); }
};

TEST_F(PlayDialogs, PickTrumpOffersOnlyFacesAndCannotBeLeftWithoutOk) {
  TPickTrumpDlg d;
  TPickTrumpIn in;
  // Offered counts its places from 1 while MhTrump counts from 0, so the Ace of Clubs lands in
  // MhTrump[0], the King of Diamonds in MhTrump[1], and MhTrump[2] and MhTrump[3] show backs.
  in.Offered[1] = Code("AC");
  in.Offered[2] = Code("KD");
  in.Offered[3] = MakeCard(0, 0);
  in.Offered[4] = MakeCard(0, 0);
  in.CardBack = 3;
  d.Fill(in);
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  EXPECT_FALSE(d.OKBtn->isEnabled());
  // Value 0 is how the show card reads while nothing is chosen.
  EXPECT_EQ(d.MhTrumpShow->Value(), 0);
  EXPECT_EQ(d.MhTrump[2]->CardBack(), 3);
  ClickOn(d.MhTrump[2]);  // a back
  EXPECT_FALSE(d.OKBtn->isEnabled());
  // Neither the close box nor Esc ends the choice.
  d.close();
  EXPECT_TRUE(d.isVisible());
  QTest::keyClick(&d, Qt::Key_Escape);
  EXPECT_TRUE(d.isVisible());
  ClickOn(d.MhTrump[1]);
  EXPECT_TRUE(d.OKBtn->isEnabled());
  EXPECT_EQ(d.MhTrumpShow->Suit(), kDiamonds);
  ClickOn(d.MhTrump[0]);  // choosing again replaces the choice
  EXPECT_EQ(d.MhTrumpShow->Suit(), kClubs);
  EXPECT_EQ(d.MhTrumpShow->Value(), kAce);
  ClickOn(d.OKBtn);
  EXPECT_FALSE(d.isVisible());
  // The result is read after the dialog has gone, and must be the second choice, clubs, not the
  // diamonds clicked first.
  EXPECT_EQ(d.Result().Suit, kClubs);
}

TEST_F(PlayDialogs, PickTrumpKeysClickThePlaces) {
  TPickTrumpDlg d;
  TPickTrumpIn in;
  in.Offered[1] = Code("AS");
  in.Offered[2] = Code("TH");
  in.Offered[3] = MakeCard(0, 0);
  in.Offered[4] = MakeCard(0, 0);
  d.Fill(in);
  d.show();
  // Digits name a place counted from 1, and a letter names a suit: 3 is the blank Offered[3], H
  // finds the Ten of Hearts in place 2, and 1 takes the Ace of Spades.
  QTest::keyClick(&d, Qt::Key_3);  // a back: nothing
  EXPECT_FALSE(d.OKBtn->isEnabled());
  QTest::keyClick(&d, Qt::Key_H);
  EXPECT_EQ(d.MhTrumpShow->Suit(), kHearts);
  QTest::keyClick(&d, Qt::Key_1);
  EXPECT_EQ(d.MhTrumpShow->Suit(), kSpades);
}

TEST_F(PlayDialogs, PickTrumpWithNothingToOfferStillHasAWayOut) {
  TPickTrumpDlg d;
  TPickTrumpIn in;
  for (int i = 1; i <= 4; ++i) in.Offered[i] = MakeCard(0, 0);
  d.Fill(in);
  d.show();
  // With four blank places no click could ever enable OK, and the dialog refuses its other exits,
  // so OK has to be enabled from the start.
  EXPECT_TRUE(d.OKBtn->isEnabled());
  ClickOn(d.OKBtn);
  EXPECT_EQ(d.Result().Suit, kNoSuit);
}

// Every test here starts from the same open dialog, with twenty cards in slots 1 to 20 and blanks
// in 21 to 24. The tests name cards by slot, so changing the order of the hand changes what they
// check.
class Exchange : public PlayDialogs {
 protected:
  void SetUp() override {
    PlayDialogs::SetUp();
    // The two Aces of Spades in slots 1 and 2 are the equal pair that the return and keyboard
    // tests depend on.
    const char* hand[] = {"AS", "AS", "TS", "KS", "QS", "JS", "AH", "TH", "KH", "QH",
                          "JH", "AC", "TC", "KC", "QC", "JC", "AD", "TD", "KD", "QD"};
    TExchangeIn in;
    in.Trumps = "Spades";
    for (int i = 1; i <= 20; ++i) in.Cards[i] = Code(hand[i - 1]);
    for (int i = 21; i <= 24; ++i) in.Cards[i] = MakeCard(0, 0);
    in.CardBack = 5;
    dialog_ = std::make_unique<TExchangeDlg>();
    dialog_->Fill(in);
    dialog_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog_.get()));
  }
  // Takes the slot number used by TExchangeIn, from 1, and turns it into an index from 0: slot 20
  // is Card[19]. Slot 0 is not allowed, since the cast would make it a huge index.
  TMhCardDeck* Card(int i) { return dialog_->Card[static_cast<std::size_t>(i - 1)]; }
  TMhCardDeck* Pass(int i) { return dialog_->Pass[static_cast<std::size_t>(i - 1)]; }
  // Made after the application exists.
  std::unique_ptr<TExchangeDlg> dialog_;
};

TEST_F(Exchange, FiveClicksFillFourPlacesAndTheFifthCardStays) {
  EXPECT_EQ(dialog_->LTrumps->text(), QStringLiteral("Spades"));
  EXPECT_FALSE(dialog_->OKBtn->isEnabled());
  for (int i : {20, 19, 18, 17}) ClickOn(Card(i));  // the top cards, each fully shown
  EXPECT_TRUE(dialog_->OKBtn->isEnabled());
  dialog_->CardClick(3);  // a fifth
  EXPECT_FALSE(Card(3)->isHidden());
  // The count stays at the four places there are; a fifth click neither replaces a chosen card nor
  // hides the clicked one.
  EXPECT_EQ(dialog_->ChosenCount(), 4);
  EXPECT_EQ(Pass(1)->Value(), kQueen);  // QD went first
  dialog_->CardClick(21);               // an inert blank place
  EXPECT_FALSE(Card(21)->isHidden());
}

TEST_F(Exchange, TheCardsThePartnerPassedAreFramedWithTheLiveFacts) {
  TExchangeIn in;
  in.Trumps = "Spades";
  // All slots hold the same card, so a frame can only come from the Received flag of its slot and
  // not from the card's value.
  for (int i = 1; i <= 24; ++i) in.Cards[i] = MakeCard(kSpades, kJack);
  for (int i : {3, 9, 10, 24}) in.Received[i] = true;
  dialog_->Fill(in);
  // Shown comes before hidden, so the second round also proves that frames already drawn are taken
  // off without another Fill.
  for (bool shown : {true, false}) {
    SCOPED_TRACE(shown);
    dialog_->SetReceivedShown(shown);
    for (int i = 1; i <= 24; ++i) {
      const bool received = i == 3 || i == 9 || i == 10 || i == 24;
      EXPECT_EQ(Card(i)->Mark(), shown && received ? TMhCardDeck::TMark::Playable : TMhCardDeck::TMark::None)
          << i;
    }
    EXPECT_EQ(dialog_->LReceived->isVisible(), shown);
  }
  // A hand with nothing received (South's partner bid) says nothing of it.
  dialog_->SetReceivedShown(true);
  // SetReceivedShown(true) is still in force here, so it is the new Fill with no flags set that
  // must remove both the label and the old frames.
  in.Received = {};
  dialog_->Fill(in);
  EXPECT_FALSE(dialog_->LReceived->isVisible());
  EXPECT_EQ(Card(3)->Mark(), TMhCardDeck::TMark::None);
}

TEST_F(Exchange, ReturningACardShowsTheFirstHiddenEqualOne) {
  dialog_->CardClick(2);  // the second Ace of Spades
  dialog_->CardClick(1);  // the first
  EXPECT_TRUE(Card(1)->isHidden() && Card(2)->isHidden());
  dialog_->PassClick(1);  // holds the one clicked first (slot 2)
  EXPECT_FALSE(Card(1)->isHidden()) << "the first hidden equal card comes back";
  EXPECT_TRUE(Card(2)->isHidden());
  EXPECT_EQ(Pass(1)->Value(), 0);
  dialog_->PassClick(1);  // empty: nothing
  // Two were chosen and one returned. The click on the empty place must not touch the card still
  // held in place 2.
  EXPECT_EQ(dialog_->ChosenCount(), 1);
}

TEST_F(Exchange, ClosingIsRefusedUntilFourAreChosenAndResultIsReadBack) {
  // Three cards are one short of the four needed, so the close box, Esc and the disabled OK button
  // must all leave the dialog up.
  for (int i : {7, 8, 9}) dialog_->CardClick(i);
  dialog_->close();
  QTest::keyClick(dialog_.get(), Qt::Key_Escape);
  EXPECT_TRUE(dialog_->isVisible());
  ClickOn(dialog_->OKBtn);
  EXPECT_TRUE(dialog_->isVisible());
  dialog_->CardClick(10);
  ClickOn(dialog_->OKBtn);
  EXPECT_FALSE(dialog_->isVisible());
  // With four chosen the close box ends it as OK does.
  dialog_->show();
  dialog_->close();
  EXPECT_FALSE(dialog_->isVisible());
  EXPECT_EQ(dialog_->result(), QDialog::Accepted);
  const TExchangeOut out = dialog_->Result();
  // Passed keeps the order of the clicks: slots 7, 8, 9 and 10 give AH, TH, KH and QH.
  EXPECT_EQ(CardCode(out.Passed[1]), "AH");
  EXPECT_EQ(CardCode(out.Passed[4]), "QH");
  // Sixteen kept cards and the four blank places, read as rank 0.
  EXPECT_EQ(CardCode(out.Kept[6]), "JS");
  // Kept closes the gap left by the passed cards. Slots 7 to 10 drop out, so JH moves from slot 11
  // to Kept[7], and slot 20 ends up in Kept[16].
  EXPECT_EQ(CardCode(out.Kept[7]), "JH");
  EXPECT_EQ(out.Kept[17].Rank, 0);
  EXPECT_EQ(out.Kept[20].Rank, 0);
}

TEST_F(Exchange, KeysChooseTheLastMatchingCardAndSlashReturnsAll) {
  QTest::keyClicks(dialog_.get(), "as");
  EXPECT_TRUE(Card(2)->isHidden()) << "the last Ace of Spades";
  EXPECT_FALSE(Card(1)->isHidden());
  // Rank and suit may be typed in either order. Slot 2 is already hidden, so the last Ace of
  // Spades still in the hand is now slot 1.
  QTest::keyClicks(dialog_.get(), "sa");
  EXPECT_TRUE(Card(1)->isHidden());
  QTest::keyClicks(dialog_.get(), "qd");
  QTest::keyClicks(dialog_.get(), "tc");
  // The two Aces, QD and TC make four, which is what enables OK.
  EXPECT_TRUE(dialog_->OKBtn->isEnabled());
  QTest::keyClicks(dialog_.get(), "/");
  EXPECT_EQ(dialog_->ChosenCount(), 0);
  EXPECT_FALSE(dialog_->OKBtn->isEnabled());
  for (int i = 1; i <= 20; ++i) EXPECT_FALSE(Card(i)->isHidden()) << i;
}

TEST_F(PlayDialogs, NotLegalReportsItsCheckBoxAndStartsUnchecked) {
  TNotLegalDlg d;
  d.CBNoMessage->setChecked(true);
  // Ask does not return until the dialog is answered, so the clicks are queued beforehand and run
  // while it is up. The box was ticked above to show that Ask clears it.
  QTimer::singleShot(0, &d, [&d] {
    EXPECT_FALSE(d.CBNoMessage->isChecked());
    ClickOn(d.CBNoMessage);
    ClickOn(d.OKBtn);
  });
  EXPECT_TRUE(d.Ask());
  QTimer::singleShot(0, &d, [&d] { ClickOn(d.OKBtn); });
  // The tick from the first Ask must not carry over: OK alone now reports false.
  EXPECT_FALSE(d.Ask());
}

TEST_F(PlayDialogs, LastTrickShowsSouthWestNorthEastOrTheError) {
  TLastTrckDlg d;
  TLastTrickIn in;
  in.Valid = true;
  in.BySeat[kWest] = Code("AH");
  in.BySeat[kNorth] = Code("TH");
  in.BySeat[kEast] = Code("KH");
  in.BySeat[kSouth] = Code("QH");
  d.Fill(in);
  EXPECT_TRUE(d.LError->isHidden());
  EXPECT_EQ(d.MhCardDeck[0]->Value(), kQueen);  // South first
  EXPECT_EQ(d.MhCardDeck[1]->Value(), kAce);
  EXPECT_EQ(d.MhCardDeck[3]->Value(), kKing);
  // BySeat still holds the four cards, so Valid alone must be enough to turn every place into a
  // back and bring up the error.
  in.Valid = false;
  in.CardBack = 7;
  d.Fill(in);
  EXPECT_FALSE(d.LError->isHidden());
  for (TMhCardDeck* c : d.MhCardDeck) {
    EXPECT_EQ(c->Value(), 0);
    EXPECT_EQ(c->CardBack(), 7);
  }
}

}  // namespace
