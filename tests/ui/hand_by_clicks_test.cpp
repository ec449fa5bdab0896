// A whole hand played with the mouse only, as a player would: the buttons
// of the hand cycle, the bid box, the meld buttons, the cards, the
// next-trick panel and the score box.

#include <QPushButton>
#include <QTest>

#include "engine/game.h"
#include "main_form_fixture.h"
#include "ui/card_deck.h"

namespace {

class HandByClicks : public TMainFormTest {};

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

  ASSERT_TRUE(W("BPlay")->isVisible()) << "the bid is not lost in this game";
  {
    for (const char* meld : {"BMeldNorth", "BMeldWest", "BMeldEast", "BMeldSouth"}) {
      ClickOn(W(meld));
      EXPECT_TRUE(W("LWhoseMeld")->isVisible() || std::string(meld) == "BMeldSouth");
    }
    ClickOn(W("BPlay"));
    for (int trick = 1; trick <= 20; ++trick) {
      ASSERT_TRUE(form_->Game().State.SouthToPlay) << "trick " << trick;
      const int tag = ClickSomeLegalCard();
      ASSERT_NE(tag, 0) << "no card could be played in trick " << trick;
      EXPECT_TRUE(W("MHSouth")->isVisible());
      if (trick < 20) {
        ASSERT_TRUE(W("PNextTrick")->isVisible()) << "trick " << trick;
        ClickOn(W("PNextTrick"));
      }
      // A computer seat may lead; South is then to play once they have.
    }
    EXPECT_TRUE(VisibleHandTags().empty());
  }
  ASSERT_TRUE(W("BScore")->isVisible());
  const int handsBefore = form_->Game().State.HandsDealt;
  ClickOn(W("BScore"));
  EXPECT_TRUE(answers_->Seen.contains(QStringLiteral("TShowScoreDlg")))
      << answers_->Seen.join(' ').toStdString();
  // The next hand is dealt.
  EXPECT_EQ(form_->Game().State.HandsDealt, handsBefore + 1);
  EXPECT_EQ(VisibleHandTags().size(), 20u);
}

}  // namespace
