// South's row spreads into the width the scaled table leaves empty beside
// it: evenly to both sides while both have room, into the one side that has
// it otherwise, never past the table's edge margin or the caption before it,
// and never further than the cards standing a full width apart.

#include "ui/table_layout.h"

#include <gtest/gtest.h>

#include <QSize>
#include <algorithm>
#include <string>

namespace {

constexpr int kCardWidth = 71;
constexpr int kMargin = 7;
const TRowDesign kHand = HandRowDesign(kCardWidth, 6);

struct TSpreadCase {
  const char* what;
  QSize table;
  QSize extent;
  double left;  // the first card's design left edge
  double step;  // 0: only the rules below are checked
};

// The row's span in design units: from its caption to its last card's right edge.
double CaptionLeft(const TRowSpan& s) { return kHand.CaptionLeft + (s.Left - kHand.Left); }
double RowRight(const TRowSpan& s) { return s.Left + s.Step * (kHand.Count - 1) + kCardWidth; }

TEST(SpreadRow, FillsTheEmptyWidthBesideTheRowUpToAFullCardApart) {
  // The normal layout's extent with the auction log beside it, and without.
  const QSize withLog(959, 545);
  const QSize withoutLog(760, 545);
  const TSpreadCase cases[] = {
      // Exactly the extent: nothing to spare left of the caption, the log's
      // column under the log on the right.
      {"the design size, the log beside", withLog, withLog, 65, 29 + (959 - 7 - 687) / 19.0},
      // Maximised at 1920 x 1080: the height sets the scale, both sides of
      // the row have room and the narrower one (left) is used up.
      {"maximised, the log off", {1920, 1010}, withoutLog, 0, 0},
      {"maximised, the log beside", {1920, 1010}, withLog, 0, 0},
      // Room enough for the cards side by side: centred where designed.
      {"a very wide window", {4000, 1000}, kDesignTableSize, 376 - (19 * 71 + 71) / 2.0, 71},
      // A tall window: the width sets the scale, the design's right margin
      // is all the room there is.
      {"a tall window", {800, 1200}, kDesignTableSize, 65, 29 + (752 - 7 - 687) / 19.0},
      // The extent ends at the row's right margin: no room anywhere.
      {"no room", {694, 490}, {694, 490}, 65, 29},
  };
  for (const TSpreadCase& c : cases) {
    SCOPED_TRACE(c.what);
    const TRowSpan s = SpreadRow(c.table, c.extent, kHand);
    const TDesignFit fit = FitDesign(c.table, c.extent);
    // The caption stands a unit inside the margin by design.
    const double shownLeft = std::min(-fit.Origin.x() / fit.Scale + kMargin, double(kHand.CaptionLeft));
    const double shownRight = (c.table.width() - fit.Origin.x()) / fit.Scale - kMargin;
    EXPECT_GE(s.Step, 29);
    EXPECT_LE(s.Step, kCardWidth);
    // Inside the table's margins, caption and all.
    EXPECT_GE(CaptionLeft(s), shownLeft - 1e-6);
    EXPECT_LE(RowRight(s), shownRight + 1e-6);
    // Short of a full card apart, the row reaches the margin on at least
    // one side; the side with room left over grew no less than the other.
    const double leftGap = CaptionLeft(s) - shownLeft;
    const double rightGap = shownRight - RowRight(s);
    const double toLeft = kHand.Left - s.Left;
    const double toRight = RowRight(s) - (kHand.Left + kHand.Step * 19 + kCardWidth);
    if (s.Step < kCardWidth - 1e-6) {
      EXPECT_NEAR(std::min(leftGap, rightGap), 0, 1e-6);
    }
    if (leftGap > 1e-6) {
      EXPECT_GE(toLeft, toRight - 1e-6);
    }
    if (rightGap > 1e-6) {
      EXPECT_GE(toRight, toLeft - 1e-6);
    }
    if (c.step > 0) {
      EXPECT_NEAR(s.Step, c.step, 1e-6);
      EXPECT_NEAR(s.Left, c.left, 1e-6);
    }
  }
  // Maximised with the log off, the room is that of the window.
  const TRowSpan wide = SpreadRow({1920, 1010}, withoutLog, kHand);
  const TDesignFit fit = FitDesign({1920, 1010}, withoutLog);
  const double room = 1920 / fit.Scale - 2 * kMargin - (kHand.Left - kHand.CaptionLeft);
  EXPECT_NEAR(wide.Step, (room - kCardWidth) / 19, 1e-6);
  EXPECT_GT(wide.Step, 45);
}

TEST(SpreadRow, ARowAFullCardApartStaysCentredWhereDesigned) {
  // The middle of the designed row is the design's middle column.
  const double middle = kHand.Left + (kHand.Step * 19 + kCardWidth) / 2.0;
  ASSERT_EQ(middle, 376);
  for (const QSize table : {QSize(2560, 800), QSize(3000, 900), QSize(4000, 1000)}) {
    SCOPED_TRACE(std::to_string(table.width()) + "x" + std::to_string(table.height()));
    const TRowSpan s = SpreadRow(table, kDesignTableSize, kHand);
    EXPECT_EQ(s.Step, kCardWidth);
    EXPECT_NEAR((s.Left + RowRight(s)) / 2, middle, 1e-6);
  }
}

}  // namespace
