// A hand started and a card played from the keyboard only, through the
// window: the keys reach the table whichever control has the focus.

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <cctype>

#include "engine/game.h"
#include "main_form_fixture.h"
#include "rules/legality.h"
#include "ui/card_deck.h"
#include "ui/colour_rule.h"
#include "ui/text_contrast.h"

namespace {

class KeyboardPlayWindow : public TMainFormTest {
 protected:
  // A key typing the character, as the keyboard sends it.
  void Key(char key) {
    Qt::Key code = key == '+' ? Qt::Key_Plus : key == '-' ? Qt::Key_Minus : Qt::Key_unknown;
    if (std::isalpha(static_cast<unsigned char>(key)))
      code = static_cast<Qt::Key>(Qt::Key_A + (std::toupper(static_cast<unsigned char>(key)) - 'A'));
    ASSERT_NE(code, Qt::Key_unknown) << key;
    QTest::sendKeyEvent(QTest::Click, form_->windowHandle(), code, QString(QChar::fromLatin1(key)),
                        Qt::NoModifier);
  }
  void Enter() { QTest::keyClick(form_->windowHandle(), Qt::Key_Return); }
  QString LabelText(const char* name) const { return qobject_cast<QLabel*>(W(name))->text(); }
};

char RankKey(int rank) {
  switch (rank) {
    case kAce: return 'a';
    case kTen: return 't';
    case kKing: return 'k';
    case kQueen: return 'q';
    default: return 'j';
  }
}

TEST_F(KeyboardPlayWindow, BidMeldAndACardByKeys) {
  StartGame(1234);
  ASSERT_TRUE(W("GBDoBid")->isVisible());
  // The spin button has the focus; the keys still reach the table.
  W("BBidOK")->setFocus();
  Key('+');
  EXPECT_EQ(LabelText("LBid"), QStringLiteral("50"));
  Enter();
  for (int turn = 0; turn < 40 && W("GBDoBid")->isVisible(); ++turn) {
    while (form_->Game().Table.Text(TControl::LBid) != "Pass") Key('-');
    Enter();
  }
  ASSERT_FALSE(W("GBDoBid")->isVisible());
  if (W("BPickTrump")->isVisible()) Enter();  // a click on the table: the trump dialog
  ASSERT_TRUE(W("BMeldSouth")->isVisible()) << "the bid is not lost in this game";
  Key('n');
  EXPECT_TRUE(LabelText("LWhoseMeld").startsWith(QStringLiteral("Meld for North")));
  Key('P');
  ASSERT_TRUE(form_->Game().State.SouthToPlay());

  // A card South may play, named by its rank; its suit is guessed or typed.
  const TGameState& g = form_->Game().State;
  TCard card;
  bool found = false;
  for (int slot = 1; slot <= 20 && !found; ++slot) {
    card = g.Hands[kSouth][slot];
    found = !card.Played && (g.TrickCount == 1 || IsLegalPlay(g, form_->Config(), kSouth, card));
  }
  ASSERT_TRUE(found);
  const char suitKey = "cdhs"[card.Suit];
  W("btnKbdCard")->setFocus();
  Key(RankKey(card.Rank));
  EXPECT_TRUE(W("gbKbdPlay")->isVisible());
  Key(suitKey);
  EXPECT_EQ(LabelText("LKbdSuit").toStdString(), SuitName(card.Suit));
  // Red or black (a red's hue, a black's grey), readable on the table.
  const QColor suitColour = W("LKbdSuit")->palette().color(QPalette::WindowText);
  const bool red = card.Suit == kHearts || card.Suit == kDiamonds;
  EXPECT_EQ(suitColour.hslSaturation() > 0 && suitColour.hslHue() == 0, red)
      << suitColour.name().toStdString();
  EXPECT_GE(ContrastRatio(suitColour, BackdropOf(W("LKbdSuit"))), kReadableContrast);
  EXPECT_NE(LabelText("LKbdRank"), QStringLiteral("(none)"));
  EXPECT_TRUE(W("btnKbdCard")->isEnabled());

  const int cardsBefore = g.CardsPlayed;
  Enter();
  auto* played = qobject_cast<TMhCardDeck*>(W("MHSouth"));
  EXPECT_TRUE(played->isVisible());
  EXPECT_EQ(played->Suit(), card.Suit);
  EXPECT_EQ(played->Value(), card.Rank);
  EXPECT_GT(g.CardsPlayed, cardsBefore);
  EXPECT_EQ(LabelText("LKbdRank"), QStringLiteral("(none)"));
  EXPECT_EQ(LabelText("LKbdSuit"), QStringLiteral("(none)"));
  EXPECT_FALSE(W("btnKbdCard")->isEnabled());
  EXPECT_TRUE(W("gbKbdPlay")->isVisible());

  // Enter between tricks takes the next one.
  ASSERT_TRUE(W("PNextTrick")->isVisible());
  Enter();
  EXPECT_FALSE(W("PNextTrick")->isVisible());
  EXPECT_EQ(g.TrickNo, 2);
}

}  // namespace
