// The card control on a screen of twice the usual pixel density: its own
// program, because the density is fixed when the application starts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <memory>

#include "ui/card_deck.h"
#include "ui/card_pictures.h"

namespace {

class TDenseScreen : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "card_deck_hidpi_test";
    static char* argv[] = {name, nullptr};
    qputenv("QT_SCALE_FACTOR", "2");
    app_ = std::make_unique<QApplication>(argc, argv);
  }
  void TearDown() override { app_.reset(); }

 private:
  std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] ::testing::Environment* const kScreen =
    ::testing::AddGlobalTestEnvironment(new TDenseScreen);

TEST(CardDeckOnDenseScreen, RendersAtDevicePixelsFromTheCache) {
  TMhCardDeck card;
  card.SetSuit(0);
  card.SetValue(13);
  ASSERT_DOUBLE_EQ(card.devicePixelRatioF(), 2.0);
  EXPECT_EQ(card.size(), QSize(71, 95));

  const QImage shown = card.grab().toImage().convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(shown.size(), QSize(142, 190));
  auto& pictures = TCardPictures::Instance();
  const int rendered = pictures.RenderCount();
  // The control asked for the picture at 142 x 190 device pixels: asking again is a cache hit.
  const QImage expected =
      pictures.Picture(113, QSize(142, 190)).toImage().convertToFormat(QImage::Format_ARGB32);
  EXPECT_EQ(pictures.RenderCount(), rendered);
  int different = 0;
  for (int y = 0; y < expected.height(); ++y)
    for (int x = 0; x < expected.width(); ++x)
      if (qAlpha(expected.pixel(x, y)) == 255 && shown.pixel(x, y) != expected.pixel(x, y)) ++different;
  EXPECT_EQ(different, 0);
}

}  // namespace
