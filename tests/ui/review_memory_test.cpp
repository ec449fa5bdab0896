// The review's memory: opening and closing "Review of the Hand" again and
// again, its analysis finished or stopped by the closing, leaves the
// program's resident memory where it was before the first opening (within a
// bound far below what the analysis's search tables take each time). Prints
// the figures.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QTest>
#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>

#include "engine/hand_record.h"
#include "main_form_fixture.h"
#include "ui/review_dlg.h"

namespace {

long ResidentBytes() {
  long size = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> size >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

constexpr long kMB = 1024 * 1024;

class ReviewMemoryTest : public TMainFormTest {
 protected:
  const THandRecord* PlayedHand() {
    PlayUntilFirstCard(1234);
    form_->Action(QStringLiteral("FinishAll1"))->trigger();
    for (int i = 0; i < 40 && W("PNextTrick")->isVisible(); ++i) ClickOn(W("PNextTrick"));
    EXPECT_TRUE(W("BScore")->isVisible());
    ClickOn(W("BScore"));
    return form_->Recorder().LastFinished();
  }
};

TEST_F(ReviewMemoryTest, ClosingTheReviewGivesItsMemoryBack) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "a sanitizer's allocator holds freed memory back on purpose";
#endif
  const THandRecord* hand = PlayedHand();
  ASSERT_NE(hand, nullptr);
  const std::array<QString, 4> names = {QStringLiteral("West"), QStringLiteral("North"),
                                        QStringLiteral("East"), QStringLiteral("South")};
  TReviewDlg review;
  const long before = ResidentBytes();
  long highest = before;
  constexpr int kOpenings = 40;
  for (int i = 0; i < kOpenings; ++i) {
    // Every other time the analysis runs to its end (on the late positions);
    // otherwise the player closes the review while it works.
    const bool toTheEnd = i % 2 == 0;
    review.SetAnalysisLimits(toTheEnd ? TAnalysisLimits{.MaxCards = 7}
                                      : TAnalysisLimits{.NodeLimit = kReviewNodesPerPosition});
    review.Fill(*hand, names, 20);
    review.show();
    if (toTheEnd)
      review.WaitForAnalysis();
    else
      QTest::qWait(60);
    highest = std::max(highest, ResidentBytes());
    review.hide();
    EXPECT_FALSE(review.AnalysisRunning());
  }

  const long after = ResidentBytes();
  std::printf("resident memory: %ld MB before, %ld MB at most while open, %ld MB after %d openings\n",
              before / kMB, highest / kMB, after / kMB, kOpenings);
  EXPECT_LT(after - before, 30 * kMB);
}

}  // namespace
