// Where the table fought its player: plain letters must never open a menu
// and the hint has a key of its own at every moment it applies; the score
// sheet opens beside the table; the turn mark leaves nothing behind when the
// table is laid out anew; the review steps tricks with the arrows; the
// status line says what the table waits for while a box waits or the
// computers play, and the bid box takes the keys as soon as it shows.

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <map>
#include <set>

#include "engine/game.h"
#include "engine/table_prompt.h"
#include "main_form_fixture.h"
#include "ui/card_deck.h"
#include "ui/score_sheet_dlg.h"
#include "ui/table_controls.h"

namespace {

class TableFaults : public TMainFormTest {
 protected:
  // The menu the letter would open, if any is open now.
  static QWidget* OpenMenu() {
    QWidget* popup = QApplication::activePopupWidget();
    return popup && popup->isVisible() ? popup : nullptr;
  }
  void Type(Qt::Key key) {
    QTest::keyClick(form_->windowHandle(), key, Qt::NoModifier);
    QApplication::processEvents();
  }
};

TEST_F(TableFaults, PlainLettersOpenNoMenu) {
  StartGame(1234);
  BidThroughAuction();
  ASSERT_TRUE(W("BPlay")->isVisible());
  // Every letter that is a menu's access key, at the meld view.
  for (Qt::Key key : {Qt::Key_F, Qt::Key_V, Qt::Key_O, Qt::Key_N, Qt::Key_H}) {
    Type(key);
    EXPECT_EQ(OpenMenu(), nullptr) << key;
    if (QWidget* m = OpenMenu()) m->close();
  }
  // Alt pressed and let go alone puts the menu bar in keyboard mode; a
  // letter typed next is still the table's.
  QTest::keyClick(form_->windowHandle(), Qt::Key_Alt, Qt::NoModifier);
  QApplication::processEvents();
  Type(Qt::Key_P);
  EXPECT_EQ(OpenMenu(), nullptr) << "P starts play and opens no menu";
  if (QWidget* m = OpenMenu()) m->close();
  ASSERT_TRUE(form_->Game().State.SouthToPlay()) << "P started play";
  Type(Qt::Key_H);
  EXPECT_EQ(OpenMenu(), nullptr) << "H in play";
}

TEST_F(TableFaults, TheHintKeyWorksWhereverAHintApplies) {
  form_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  StartGame(1234);
  ASSERT_TRUE(W("GBDoBid")->isVisible());
  // After Alt on its own, as after looking through a menu with the keys.
  QTest::keyClick(form_->windowHandle(), Qt::Key_Alt, Qt::NoModifier);
  Type(Qt::Key_H);
  EXPECT_EQ(OpenMenu(), nullptr);
  EXPECT_TRUE(form_->HintBox()->isVisible()) << "H gives the hint for the bid";
  BidThroughAuction();
  ClickOn(W("BPlay"));
  ASSERT_TRUE(form_->Game().State.SouthToPlay());
  MakeActive();
  form_->Config().KeyboardPlay = true;
  Type(Qt::Key_H);
  EXPECT_TRUE(form_->HintBox()->isVisible()) << "H gives the hint for the card";
  EXPECT_EQ(form_->Game().Table.Text(TControl::LKbdSuit), "(none)");
}

TEST_F(TableFaults, TheScoreSheetOpensBesideTheTable) {
  const QRect room = form_->screen()->availableGeometry();
  // A table on the left of the screen leaves room on its right.
  form_->setGeometry(room.left(), room.top() + 40, room.width() / 2, room.height() / 2);
  TScoreSheetDlg* sheet = form_->ScoreSheetWindow();
  sheet->resize(room.width() / 3, room.height() / 3);
  form_->ScoreSheet1Click();
  ASSERT_TRUE(sheet->isVisible());
  EXPECT_FALSE(sheet->frameGeometry().intersects(form_->frameGeometry()));
  EXPECT_TRUE(room.contains(sheet->frameGeometry()));
  sheet->close();
}

class TableFaultsWithAids : public TableFaults {
 protected:
  TableFaultsWithAids() { classic_ = false; }

  // The window as the screen has it, stale pixels and all.
  QImage OnScreen() const {
    QTest::qWait(20);
    return form_->screen()->grabWindow(form_->winId()).toImage();
  }
  // Pixels of the turn mark's fill outside the rectangle it should cover.
  int MarkPixelsOutside(const QImage& shot, QRect mark) const {
    mark = QRect(form_->TableArea()->mapTo(form_.get(), mark.topLeft()), mark.size()).adjusted(-2, -2, 2, 2);
    const QColor fills[] = {QColor(255, 236, 140), QColor(70, 52, 0)};
    int stale = 0;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x)
        if (!mark.contains(x, y))
          for (const QColor& f : fills) stale += shot.pixelColor(x, y) == f ? 1 : 0;
    return stale;
  }
};

TEST_F(TableFaultsWithAids, TheTurnMarkLeavesNothingBehindWhenTheTableIsLaidOutAnew) {
  StartGame(1234);
  ASSERT_TRUE(W("GBDoBid")->isVisible());
  ASSERT_EQ(form_->TableArea()->Marked(), W("LSouth"));
  EXPECT_EQ(MarkPixelsOutside(OnScreen(), form_->TableArea()->MarkRect()), 0);
  for (bool compact : {true, false, true}) {
    form_->SetCompactLayout(compact);
    EXPECT_EQ(MarkPixelsOutside(OnScreen(), form_->TableArea()->MarkRect()), 0) << compact;
    // The mark stays clear of South's cards, which would cover it.
    for (int tag : VisibleHandTags())
      EXPECT_FALSE(form_->TableArea()->MarkRect().intersects(form_->HandCardControl(tag)->geometry()));
  }
  // The auction log off: everything scales anew.
  TViewChoices c = form_->ViewSettings().Choices();
  c.AuctionLog = false;
  form_->SetViewChoices(c);
  EXPECT_EQ(MarkPixelsOutside(OnScreen(), form_->TableArea()->MarkRect()), 0) << "log off";
}

TEST_F(TableFaultsWithAids, TheStatusLineSaysWhatIsAwaitedWhileABoxWaitsOrTheComputersPlay) {
  std::map<QString, QString> duringBox;
  answers_->Custom = [&](QWidget* modal) {
    duringBox[modal->objectName()] = form_->StatusPrompt()->text();
    return false;
  };
  std::set<QString> seen;
  std::vector<std::string> wrong;
  form_->SetRepaintObserver([&] {
    const QString words = form_->StatusPrompt()->text();
    seen.insert(words);
    const TPhase phase = form_->Game().State.Phase;
    if ((phase == TPhase::Playing || phase == TPhase::Bidding) && words.isEmpty() &&
        !QApplication::activeModalWidget())
      wrong.push_back("blank at phase " + std::to_string(int(phase)) + " seat " +
                      std::to_string(PromptFor(form_->Game()).TurnSeat));
    if (words.startsWith(QStringLiteral("Your bid")) && !W("GBDoBid")->isVisible())
      wrong.push_back("Your bid before the bid box");
  });
  StartGame(1234);
  BidThroughAuction();
  ClickOn(W("BPlay"));
  for (int trick = 1; trick <= 20 && form_->Game().State.GameInProgress(); ++trick) {
    if (form_->Game().State.SouthToPlay()) ClickSomeLegalCard();
    if (W("PNextTrick")->isVisible()) ClickOn(W("PNextTrick"));
  }
  if (W("BScore")->isVisible()) ClickOn(W("BScore"));
  form_->SetRepaintObserver(nullptr);
  EXPECT_EQ(wrong, std::vector<std::string>{});
  for (const char* seat : {"West", "North", "East"})
    EXPECT_TRUE(seen.count(QStringLiteral("%1 is playing").arg(QString::fromLatin1(seat)))) << seat;
  for (const char* box : {"TTrmpDlgBox", "TShowScoreDlg"}) {
    ASSERT_TRUE(duringBox.count(QString::fromLatin1(box))) << box;
    EXPECT_TRUE(duringBox[QString::fromLatin1(box)].startsWith(QStringLiteral("Press Enter or click ")))
        << box;
  }
}

TEST_F(TableFaults, TheBidBoxHasTheKeysAsSoonAsItShows) {
  form_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  // Something else had the focus: a button of the table, since hidden.
  form_->Config().ShowBeginBid = true;
  StartGame(1234);
  ASSERT_TRUE(W("BBeginBid")->isVisible());
  W("BBeginBid")->setFocus();
  ClickOn(W("BBeginBid"));
  ASSERT_TRUE(W("GBDoBid")->isVisible());
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  EXPECT_TRUE(W("GBDoBid")->isAncestorOf(focus)) << focus->objectName().toStdString();
  const std::string before = form_->Game().Table.Text(TControl::LBid);
  QTest::keyClick(form_->windowHandle(), Qt::Key_Plus, Qt::NoModifier);
  EXPECT_NE(form_->Game().Table.Text(TControl::LBid), before) << "+ raises the bid at once";
}

}  // namespace
