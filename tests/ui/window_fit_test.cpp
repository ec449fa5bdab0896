// A restored or reset main window fits the screen's available area at any
// scale factor; a window opened beside it covers none of it where there is room.
// The program runs at scale factor 2, as a player with a doubled desktop
// has it.

#include "ui/window_fit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QStatusBar>
#include <QTest>

#include "config/profile_window.h"
#include "main_form_fixture.h"
#include "ui/profile_window_adapter.h"

namespace {

// Before the application exists: Qt reads it once.
const bool kScaled = [] {
  qputenv("QT_SCALE_FACTOR", "2");
  return true;
}();

struct TFitCase {
  const char* what;
  QRect wanted;
  QRect screenPixels;
  double ratio;
  QMargins frame;
  QRect fitted;
};

TEST(FitWindowToScreen, CutsAndMovesTheWindowIntoTheAvailableArea) {
  // A 1920 x 1080 screen with a 30-pixel panel along its foot.
  const QRect hd(0, 0, 1920, 1050);
  const TFitCase cases[] = {
      {"fits as it is", {100, 80, 775, 579}, hd, 1.0, {}, {100, 80, 775, 579}},
      {"a maximised size kept at scale 1, restored at scale 2",
       {0, 0, 1920, 1050},
       hd,
       2.0,
       {},
       {0, 0, 960, 525}},
      {"the reset size at scale 2", {92, -27, 775, 579}, hd, 2.0, {}, {92, 0, 775, 525}},
      {"the frame counts", {92, 0, 775, 579}, hd, 2.0, {4, 30, 4, 4}, {92, 30, 775, 491}},
      {"scale 1.5 leaves 1280 x 700", {0, 0, 1600, 1000}, hd, 1.5, {}, {0, 0, 1280, 700}},
      {"off the right edge", {1800, 100, 760, 571}, hd, 1.0, {}, {1160, 100, 760, 571}},
      {"a second screen to the right",
       {2000, 50, 760, 571},
       {1920, 0, 1920, 1080},
       1.0,
       {},
       {2000, 50, 760, 571}},
      {"above the screen", {10, -300, 760, 571}, hd, 1.0, {}, {10, 0, 760, 571}},
  };
  for (const TFitCase& c : cases) {
    EXPECT_EQ(FitWindowToScreen(c.wanted, c.screenPixels, c.ratio, c.frame), c.fitted) << c.what;
  }
}

TEST(PlaceBeside, OpensWhereTheTableIsNotCovered) {
  const QRect screen(0, 0, 1920, 1050);
  // Room to the right of a window on the left of the screen.
  EXPECT_EQ(PlaceBeside({0, 0, 800, 600}, {500, 400}, screen), QPoint(800, 99));
  // None to the right: to the left.
  EXPECT_EQ(PlaceBeside({1100, 200, 800, 600}, {500, 400}, screen), QPoint(600, 299));
  // Wide window: below it.
  EXPECT_EQ(PlaceBeside({0, 0, 1920, 600}, {500, 400}, screen), QPoint(709, 600));
  // No room anywhere: on the screen, covering as little as it can.
  const QPoint p = PlaceBeside({0, 0, 1920, 1050}, {500, 400}, screen);
  EXPECT_TRUE(screen.contains(QRect(p, QSize(500, 400))));
}

class ScaledWindow : public TMainFormTest {};

TEST_F(ScaledWindow, ResetAndRestoreKeepTheWindowOnTheScreen) {
  ASSERT_TRUE(kScaled);
  const QScreen* screen = form_->screen();
  ASSERT_DOUBLE_EQ(screen->devicePixelRatio(), 2.0);
  const QRect room = screen->availableGeometry();
  ASSERT_LT(room.height(), TMainForm::kResetWindowSize.height())
      << "the test needs a screen smaller than the window";
  form_->Action(QStringLiteral("ResetWindow"))->trigger();
  EXPECT_TRUE(room.contains(form_->frameGeometry())) << "reset";
  // A size kept by a session at scale 1 on a bigger screen.
  form_->ProfileWindow().SetBounds({0, 0, 1920, 1050});
  EXPECT_TRUE(room.contains(form_->frameGeometry())) << "restored";
  EXPECT_FALSE(form_->statusBar()->visibleRegion().isEmpty()) << "the status bar shows";
}

}  // namespace
