/*
 * Tests the card control together with the shared store that renders its pictures. The control
 * turns a back, a suit and a value into a picture number: 100 + 20 * suit + value for a face, 180
 * + back for a back. The store then supplies that number at a requested pixel size. Checks run
 * from the choice of number through mouse signals to the pixels painted. The store is a single
 * instance used by the whole program, so its counters are compared with earlier readings, not with
 * fixed totals.
 */
#include "ui/card_deck.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <vector>

#include "ui/card_pictures.h"

namespace {

// Googletest runs SetUp before the first test and TearDown after the last, so one application
// object spans all the tests. Widgets and pixmaps need it to exist.
class TQtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    // QApplication keeps referring to argc and argv for as long as it lives, so they are static;
    // plain locals would be gone once SetUp returns.
    static int argc = 1;
    static char name[] = "card_deck_test";
    static char* argv[] = {name, nullptr};
    // If an application already exists, app_ stays empty and TearDown destroys nothing.
    if (!QApplication::instance()) app_ = std::make_unique<QApplication>(argc, argv);
  }
  void TearDown() override { app_.reset(); }

 private:
  std::unique_ptr<QApplication> app_;
};

// The initializer runs before main, which registers the environment in time for RUN_ALL_TESTS.
// Googletest takes ownership of the pointer, so it must not be deleted here.
[[maybe_unused]] ::testing::Environment* const kQt = ::testing::AddGlobalTestEnvironment(new TQtEnvironment);

// Gives 33 numbers: ace, ten, jack, queen and king in four suits (101 to 173, with gaps) and the
// backs 180 to 192.
std::vector<int> AllPictureNumbers() {
  std::vector<int> numbers;
  for (int suit = 0; suit < 4; ++suit)
    for (int value : {1, 10, 11, 12, 13}) numbers.push_back(100 + 20 * suit + value);
  for (int back = 0; back < 13; ++back) numbers.push_back(180 + back);
  return numbers;
}

TEST(CardDeck, NewControlShowsBackZeroAtCardSize) {
  TMhCardDeck card;
  EXPECT_EQ(card.CardBack(), 0);
  EXPECT_EQ(card.Suit(), 0);
  EXPECT_EQ(card.Value(), 0);
  EXPECT_EQ(card.PictureNumber(), 180);
  EXPECT_EQ(card.size(), QSize(71, 95));
}

TEST(CardDeck, PropertiesChooseFaceOrBack) {
  struct TCase {
    int cardBack, suit, value, picture;
  };
  // Rows cover three rules. A value of zero or less shows the back, so {5, 2, 0} gives 180 + 5 =
  // 185. A back outside 0 to 12 falls back to 180. A valid face ignores the back, even a bad one:
  // {-5, 3, 12} gives 100 + 60 + 12 = 172.
  const TCase cases[] = {
      {0, 0, 0, 180},
      {5, 2, 0, 185},
      {7, 3, -4, 187},
      {12, 1, 0, 192},
      {4, 3, -1, 184},
      {0, 3, 12, 172},
      {0, 1, 11, 131},
      {9, 0, 1, 101},
      {2, 2, 13, 153},
      {11, 1, 10, 130},
      {13, 0, 0, 180},
      {-1, 2, 0, 180},
      {99, 3, -7, 180},
      {-5, 3, 12, 172},
      // A face without a picture (a caller's mistake) still shows a card: the back.
      {6, 5, 12, 186},
      {6, 0, 7, 186},
      {-3, 0, 14, 180},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "back " << c.cardBack << " suit " << c.suit << " value " << c.value);
    EXPECT_EQ(TMhCardDeck::PictureNumberFor(c.cardBack, c.suit, c.value), c.picture);
    // Written one property at a time, in either order, and through the property system.
    TMhCardDeck a;
    a.SetCardBack(c.cardBack);
    a.SetSuit(c.suit);
    a.SetValue(c.value);
    EXPECT_EQ(a.PictureNumber(), c.picture);
    TMhCardDeck b;
    ASSERT_TRUE(b.setProperty("Value", c.value));
    ASSERT_TRUE(b.setProperty("Suit", c.suit));
    ASSERT_TRUE(b.setProperty("CardBack", c.cardBack));
    EXPECT_EQ(b.PictureNumber(), c.picture);
    // Properties read back exactly as written, even out of range: a back of 99 stays 99 although
    // picture 180 is shown.
    EXPECT_EQ(b.property("CardBack").toInt(), c.cardBack);
    EXPECT_EQ(b.property("Suit").toInt(), c.suit);
    EXPECT_EQ(b.property("Value").toInt(), c.value);
  }
}

TEST(CardDeck, EveryWriteShowsTheNewChoice) {
  TMhCardDeck card;
  card.SetCardBack(8);
  EXPECT_EQ(card.PictureNumber(), 188);
  card.SetSuit(2);
  EXPECT_EQ(card.PictureNumber(), 188);  // still a back: Value is 0
  card.SetValue(1);
  EXPECT_EQ(card.PictureNumber(), 141);
  card.SetCardBack(3);  // the back does not matter while a face shows
  EXPECT_EQ(card.PictureNumber(), 141);
  card.SetSuit(3);
  EXPECT_EQ(card.PictureNumber(), 161);
  card.SetValue(0);
  EXPECT_EQ(card.PictureNumber(), 183);
  card.SetValue(0);
  EXPECT_EQ(card.PictureNumber(), 183);
}

TEST(CardDeck, ClickAndDoubleClickSignals) {
  TMhCardDeck card;
  card.show();
  QSignalSpy clicks(&card, &TMhCardDeck::clicked);
  QSignalSpy doubles(&card, &TMhCardDeck::doubleClicked);

  QTest::mouseClick(&card, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_EQ(doubles.count(), 0);

  // A right click, and a press that is released off the card, are not clicks.
  QTest::mouseClick(&card, Qt::RightButton, {}, QPoint(10, 10));
  QTest::mousePress(&card, Qt::LeftButton, {}, QPoint(10, 10));
  // x = 200 lies beyond the card's width of 71, so this release happens outside the control.
  QTest::mouseRelease(&card, Qt::LeftButton, {}, QPoint(200, 10));
  EXPECT_EQ(clicks.count(), 1);

  // A double click as a window system delivers it: press, release, double-click press, release.
  clicks.clear();
  const QPointF at(20, 30);
  // A mouse event carries the buttons still held after it, which is why a release has none.
  // sendEvent delivers at once, so the counts can be read straight afterwards.
  auto send = [&](QEvent::Type type) {
    QMouseEvent event(type, at, card.mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&card, &event);
  };
  send(QEvent::MouseButtonPress);
  send(QEvent::MouseButtonRelease);
  send(QEvent::MouseButtonDblClick);
  send(QEvent::MouseButtonRelease);
  // The first press and release make the one click; the release that ends the double click must
  // not add a second.
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_EQ(doubles.count(), 1);

  QTest::mouseDClick(&card, Qt::LeftButton, {}, QPoint(30, 40));
  EXPECT_EQ(doubles.count(), 2);
}

TEST(CardPictures, EveryPictureLoadsAndIsDistinct) {
  auto& pictures = TCardPictures::Instance();
  QSet<QByteArray> seen;
  for (int number : AllPictureNumbers()) {
    SCOPED_TRACE(number);
    ASSERT_TRUE(TCardPictures::Exists(number));
    const QImage image = pictures.Picture(number, QSize(71, 95)).toImage();
    ASSERT_EQ(image.size(), QSize(71, 95));
    // Rounded corners leave the very corner clear; the middle is the card.
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(70, 94)), 0);
    EXPECT_EQ(qAlpha(image.pixel(35, 47)), 255);
    // The edge just inside the corner rounding is the white card or its border, never see-through.
    EXPECT_EQ(qAlpha(image.pixel(35, 2)), 255);
    // Counts opaque pixels darker than grey 200. The limit is 71 * 95 / 50 = 134 in whole numbers,
    // so a picture needs at least 135 of them, about two percent of its area.
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (qAlpha(image.pixel(x, y)) == 255 && qGray(image.pixel(x, y)) < 200) ++inked;
    EXPECT_GT(inked, 71 * 95 / 50) << "nearly blank picture";
    // This constructor copies the pixels, so the entry in the set stays valid after the image is
    // gone.
    const QByteArray bytes(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    EXPECT_FALSE(seen.contains(bytes)) << "same picture as another number";
    seen.insert(bytes);
  }
  // These sit in the gaps and at the edges of the numbering: 102 would be a two, 174 follows the
  // last king, and 179 and 193 lie on either side of the backs.
  for (int missing : {0, 100, 102, 114, 174, 179, 193})
    EXPECT_FALSE(TCardPictures::Exists(missing)) << missing;
  EXPECT_TRUE(pictures.Picture(193, QSize(71, 95)).isNull());
}

TEST(CardPictures, RendersAtTheAskedPixelSize) {
  auto& pictures = TCardPictures::Instance();
  EXPECT_EQ(pictures.Picture(172, QSize(142, 190)).size(), QSize(142, 190));
  EXPECT_EQ(pictures.Picture(180, QSize(213, 285)).size(), QSize(213, 285));
  EXPECT_TRUE(pictures.Picture(180, QSize(0, 95)).isNull());
}

TEST(CardDeck, PaintsTheLargestCardShapeThatFits) {
  struct TCase {
    QSize area;
    QRect picture;
  };
  // The 71 x 95 shape is scaled to fit and centred, with odd remainders rounded down: a width of
  // 200 leaves 129, so the left margin is 64. An area of 107 x 143 is filled completely because
  // the scaled sides round to it. An empty area gives an empty rectangle.
  const TCase cases[] = {
      {{71, 95}, {0, 0, 71, 95}},   {{142, 190}, {0, 0, 142, 190}}, {{200, 95}, {64, 0, 71, 95}},
      {{71, 200}, {0, 52, 71, 95}}, {{107, 143}, {0, 0, 107, 143}}, {{0, 0}, {0, 0, 0, 0}},
  };
  for (const TCase& c : cases) EXPECT_EQ(TMhCardDeck::PictureRect(c.area), c.picture) << c.area.width();

  // A control made twice as large paints the whole card twice as large.
  TMhCardDeck card;
  card.SetSuit(2);
  card.SetValue(13);
  card.resize(142, 190);
  const QImage shown = card.grab().toImage().convertToFormat(QImage::Format_ARGB32);
  const QImage expected = TCardPictures::Instance()
                              .Picture(153, QSize(142, 190))
                              .toImage()
                              .convertToFormat(QImage::Format_ARGB32);
  // Fatal, because the loop reads both images at the same coordinates.
  ASSERT_EQ(shown.size(), expected.size());
  // Where the card is opaque the control shows exactly the picture (the clear corners show the background).
  int different = 0;
  for (int y = 0; y < expected.height(); ++y)
    for (int x = 0; x < expected.width(); ++x)
      if (qAlpha(expected.pixel(x, y)) == 255 && shown.pixel(x, y) != expected.pixel(x, y)) ++different;
  EXPECT_EQ(different, 0);
}

TEST(CardPictures, RepaintingATableUsesTheCache) {
  QWidget table;
  table.resize(800, 300);
  std::vector<TMhCardDeck*> cards;
  for (int i = 0; i < 24; ++i) {
    // The table is the parent and deletes the cards; the vector only borrows the pointers for the
    // resize below.
    auto* card = new TMhCardDeck(&table);
    card->move(10 + 29 * (i % 20), i < 20 ? 10 : 150);
    card->SetCardBack(i % 13);
    // Each third card stays a back and the rest become queens or aces, so the table mixes both
    // kinds. Card 1, for example, has suit 1 and value 12, picture 132.
    if (i % 3) {
      card->SetSuit(i % 4);
      card->SetValue(i % 2 ? 12 : 1);
    }
    cards.push_back(card);
  }
  // The first grab may parse and render, filling the cache. The counters are read only after it,
  // so the next two grabs must leave them unchanged.
  table.grab();
  auto& pictures = TCardPictures::Instance();
  const int parsed = pictures.ParseCount();
  const int rendered = pictures.RenderCount();
  table.grab();
  table.grab();
  EXPECT_EQ(pictures.ParseCount(), parsed);
  EXPECT_EQ(pictures.RenderCount(), rendered);

  // A new size renders again from the already parsed files.
  for (auto* card : cards) card->resize(142, 190);
  table.grab();
  EXPECT_GT(pictures.RenderCount(), rendered);
  EXPECT_EQ(pictures.ParseCount(), parsed);
}

}  // namespace
