// The table as its description has it where the first version strayed: the
// seat names show as soon as a profile is loaded, the table colour stays on
// the table (not on the menu bar or the status bar), and the About box and
// "Save or Forfeit Game" keep the platform's margins round their content.

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include "config/profiles.h"
#include "engine/game.h"
#include "main_form_fixture.h"
#include "ui/about_box.h"
#include "ui/forf_exit_dlg.h"
#include "ui/game_dialog_parts.h"
#include "ui/profile_window_adapter.h"

namespace {

class TableMends : public TMainFormTest {};

bool WaitFor(const std::function<bool()>& done) {
  for (int i = 0; i < 500 && !done(); ++i) QTest::qWait(10);
  return done();
}

TEST_F(TableMends, LoadingTheProfileShowsTheSeatNames) {
  for (const char* seat : {"LWest", "LNorth", "LEast", "LSouth"}) {
    EXPECT_FALSE(W(seat)->isVisible()) << seat;
  }
  form_->Config().NameWest = "Wendy";
  form_->Profiles().WriteConfig();
  form_->FinishCreation(nullptr);
  ASSERT_TRUE(WaitFor([this] { return answers_->Seen.contains(QStringLiteral("ProfileDlg")); }));
  ASSERT_TRUE(WaitFor([this] { return !form_->EngineBusy() && !form_->Timer1()->isActive(); }));
  ASSERT_FALSE(form_->Game().State.GameInProgress());
  for (int seat = 1; seat <= 4; ++seat) {
    EXPECT_TRUE(form_->Bound(SeatLabel(seat))->isVisible()) << seat;
    EXPECT_TRUE(form_->Game().Table.Visible(SeatLabel(seat))) << seat;
  }
  EXPECT_EQ(static_cast<QLabel*>(W("LWest"))->text(), QStringLiteral("Wendy"));
  // A change of names in the options renames them and shows nothing more.
  StartGame(1234);
  BidThroughAuction();
  ASSERT_TRUE(W("BPlay")->isVisible());
  ASSERT_FALSE(W("LWest")->isVisible()) << "the meld view hides the seat names";
  form_->ProfileWindow().ShowSeatLabels("South", "North", "East", "Wilma", false);
  EXPECT_FALSE(W("LWest")->isVisible());
  EXPECT_EQ(static_cast<QLabel*>(W("LWest"))->text(), QStringLiteral("Wilma"));
}

TEST_F(TableMends, TheTableColourStaysOnTheTable) {
  const QColor menuBefore = form_->menuBar()->palette().color(QPalette::Window);
  const QColor statusBefore = form_->statusBar()->palette().color(QPalette::Window);
  TConfigRec& c = form_->Config();
  c.TableColor = 0x00008000;  // green
  form_->ProfileWindow().ApplyColours(c);
  QApplication::processEvents();
  EXPECT_EQ(W("Table")->palette().color(QPalette::Window), QColor(0, 0x80, 0));
  EXPECT_EQ(form_->menuBar()->palette().color(QPalette::Window), menuBefore);
  EXPECT_EQ(form_->statusBar()->palette().color(QPalette::Window), statusBefore);
  EXPECT_EQ(menuBefore, QApplication::palette(form_->menuBar()).color(QPalette::Window));
  // What is painted there, too: the menu bar and the status bar are not green.
  const QImage shot = form_->grab().toImage();
  for (QWidget* bar : {static_cast<QWidget*>(form_->menuBar()), static_cast<QWidget*>(form_->statusBar())}) {
    const QPoint inside = bar->mapTo(form_.get(), QPoint(bar->width() - 4, bar->height() / 2));
    EXPECT_NE(shot.pixelColor(inside * shot.devicePixelRatio()), QColor(0, 0x80, 0))
        << bar->objectName().toStdString();
  }
  const QPoint table = W("Table")->mapTo(form_.get(), QPoint(2, 2));
  EXPECT_EQ(shot.pixelColor(table * shot.devicePixelRatio()), QColor(0, 0x80, 0));
}

// Every control of the dialog lies inside the style's margins, and its row
// of buttons stands a double space below the content above it.
void ExpectPlatformMargins(QDialog& dlg, const std::vector<QPushButton*>& buttons) {
  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  const QRect inside = dlg.rect().marginsRemoved(PlatformMargins(&dlg));
  int contentBottom = 0;
  for (QWidget* w : dlg.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!w->isVisible()) continue;
    SCOPED_TRACE(w->objectName().toStdString());
    EXPECT_TRUE(inside.contains(w->geometry())) << "inside the margins";
    if (std::find(buttons.begin(), buttons.end(), w) == buttons.end()) {
      contentBottom = std::max(contentBottom, w->geometry().bottom());
    }
  }
  for (QPushButton* b : buttons) {
    SCOPED_TRACE(b->objectName().toStdString());
    EXPECT_GE(b->geometry().top() - contentBottom - 1, 2 * PlatformSpacing(&dlg));
  }
  dlg.hide();
}

TEST(DialogMargins, AboutBoxAndSaveOrForfeitHaveThePlatformsMargins) {
  EnsureApplication();
  TAboutMoreDlg more;
  TAboutBox about(&more);
  ExpectPlatformMargins(about, {about.OKBtn, about.MoreBtn});
  ExpectPlatformMargins(more, {more.OKBtn});
  TForfExitDlg exit;
  ExpectPlatformMargins(exit, {exit.BitBtn1, exit.OKBtn, exit.CancelBtn});
  EXPECT_GE(PlatformMargins(&exit).left(), 6);
}

}  // namespace
