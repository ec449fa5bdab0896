// A whole hand played with the mouse only, as a player would: the buttons
// of the hand cycle, the bid box, the meld buttons, the cards, the
// next-trick panel and the score box.

#include <QPushButton>
#include <QTest>

#include "engine/game.h"
#include "main_form_fixture.h"
#include "ui/card_deck.h"

namespace {

class HandByClicks : public TMainFormTest {
 protected:
  // From the meld to the next deal, by the meld buttons, the cards, the
  // next-trick panel and "Score ...".
  void MeldPlayAndScore() {
    ASSERT_TRUE(W("BPlay")->isVisible()) << "the bid is not lost in this game";
    for (const char* meld : {"BMeldNorth", "BMeldWest", "BMeldEast", "BMeldSouth"}) {
      ClickOn(W(meld));
      EXPECT_TRUE(W("LWhoseMeld")->isVisible() || std::string(meld) == "BMeldSouth") << meld;
    }
    ClickOn(W("BPlay"));
    for (int trick = 1; trick <= 20; ++trick) {
      // A computer seat may lead; South is to play once the seats before it have.
      ASSERT_TRUE(form_->Game().State.SouthToPlay()) << "trick " << trick;
      const int tag = ClickSomeLegalCard();
      ASSERT_NE(tag, 0) << "no card could be played in trick " << trick;
      EXPECT_TRUE(W("MHSouth")->isVisible());
      if (trick < 20) {
        ASSERT_TRUE(W("PNextTrick")->isVisible()) << "trick " << trick;
        ClickOn(W("PNextTrick"));
      }
    }
    EXPECT_TRUE(VisibleHandTags().empty());
    ASSERT_TRUE(W("BScore")->isVisible());
    const int handsBefore = form_->Game().State.HandsDealt;
    ClickOn(W("BScore"));
    EXPECT_TRUE(answers_->Seen.contains(QStringLiteral("TShowScoreDlg")))
        << answers_->Seen.join(' ').toStdString();
    // The next hand is dealt.
    EXPECT_EQ(form_->Game().State.HandsDealt, handsBefore + 1);
    EXPECT_EQ(VisibleHandTags().size(), 20u);
  }
};

TEST_F(HandByClicks, WholeHandFromBiddingToScore) {
  form_->Config().ShowBeginBid = true;
  StartGame(1234);
  ASSERT_TRUE(Shows(TControl::BBeginBid));
  EXPECT_TRUE(W("BBeginBid")->isVisible());
  EXPECT_EQ(VisibleHandTags().size(), 20u);

  ClickOn(W("BBeginBid"));
  EXPECT_FALSE(W("BBeginBid")->isVisible());

  BidThroughAuction();
  ASSERT_FALSE(W("GBDoBid")->isVisible());
  ASSERT_NE(form_->Game().State.Trump, kNoSuit);
  EXPECT_TRUE(answers_->Seen.contains(QStringLiteral("TTrmpDlgBox"))) << "a computer named trump";
  MeldPlayAndScore();
}

// South outbids everyone, then "Continue ..." and the trump dialog.
TEST_F(HandByClicks, SouthWinsTheBidAndNamesTrump) {
  bool played = false;
  for (int game = 1; game <= 60 && !played; ++game) {
    StartGame(game);
    for (int turn = 0; turn < 40 && W("GBDoBid")->isVisible(); ++turn) {
      ClickOn(W("SBBidUp"));
      ClickOn(W("BBidOK"));
    }
    if (!W("BPickTrump")->isVisible()) continue;
    answers_->Seen.clear();
    ClickOn(W("BPickTrump"));
    if (!W("BPlay")->isVisible()) continue;  // no marriage: the bid is lost
    EXPECT_TRUE(answers_->Seen.contains(QStringLiteral("TPickTrumpDlg")));
    EXPECT_FALSE(W("BPickTrump")->isVisible());
    EXPECT_EQ(form_->Game().State.Bidder, kSouth);
    EXPECT_NE(form_->Game().State.Trump, kNoSuit);
    MeldPlayAndScore();
    played = true;
  }
  EXPECT_TRUE(played) << "no game in the range let South win the bid and play";
}

}  // namespace
