// velmoran-cards: draws every card picture onto one sheet for review.
//
//   velmoran-cards --sheet FILE.png [--scale S] [--dpr D]
//
// The sheet shows the twenty faces and thirteen backs in a grid with their
// picture numbers beneath, then a hand of twenty overlapping cards laid out
// as the table lays out South's hand (each card 29 units right of the one
// before), and the same hand showing backs and faces mixed as during a meld.
// --scale sizes everything as a scaled table would; --dpr renders as on a
// screen of that pixel density. The cards are real card controls, so the
// sheet shows exactly what the window shows.

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ui/card_deck.h"

namespace {

constexpr int kHandStep = 29;
constexpr int kColumns = 11;
constexpr int kMargin = 20;
constexpr int kCellGap = 12;
constexpr int kLabelHeight = 18;

struct TArgs {
  std::string sheet;
  double scale = 1.0;
  double dpr = 1.0;
};

[[noreturn]] void Usage(const std::string& problem) {
  std::fprintf(stderr, "velmoran-cards: %s\nusage: velmoran-cards --sheet FILE.png [--scale S] [--dpr D]\n",
               problem.c_str());
  std::exit(2);
}

double PositiveNumber(const char* text, const char* option) {
  char* end = nullptr;
  const double value = std::strtod(text, &end);
  if (end == text || *end != '\0' || !(value > 0.0) || value > 8.0)
    Usage(std::string(option) + " needs a number above 0 and at most 8");
  return value;
}

TArgs ParseArgs(int argc, char** argv) {
  TArgs args;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (i + 1 >= argc) Usage("missing value after " + option);
    const char* value = argv[++i];
    if (option == "--sheet") {
      args.sheet = value;
    } else if (option == "--scale") {
      args.scale = PositiveNumber(value, "--scale");
    } else if (option == "--dpr") {
      args.dpr = PositiveNumber(value, "--dpr");
    } else {
      Usage("unknown option " + option);
    }
  }
  if (args.sheet.empty()) Usage("--sheet FILE.png is required");
  return args;
}

struct TShownCard {
  int suit;
  int value;
};

// South's sorted hand: Spades, Hearts, Clubs, Diamonds, each Ace down to Jack.
std::vector<TShownCard> SortedHand() {
  std::vector<TShownCard> hand;
  for (int suit : {3, 2, 0, 1})
    for (int value : {1, 10, 13, 12, 11}) hand.push_back({suit, value});
  return hand;
}

class TSheet : public QWidget {
 public:
  explicit TSheet(double scale) : scale_(scale) {
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0x0b, 0x5d, 0x35));
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);

    std::vector<int> numbers;
    for (int suit = 0; suit < 4; ++suit)
      for (int value : {1, 10, 11, 12, 13}) numbers.push_back(100 + 20 * suit + value);
    for (int back = 0; back < TMhCardDeck::kBackCount; ++back) numbers.push_back(180 + back);

    const int cellWidth = TMhCardDeck::kWidth + kCellGap;
    const int cellHeight = TMhCardDeck::kHeight + kLabelHeight + kCellGap;
    for (size_t i = 0; i < numbers.size(); ++i) {
      const int x = kMargin + int(i % kColumns) * cellWidth;
      const int y = kMargin + int(i / kColumns) * cellHeight;
      auto* card = Card(x, y);
      const int number = numbers[i];
      if (number >= 180) {
        card->SetCardBack(number - 180);
      } else {
        card->SetSuit((number - 100) / 20);
        card->SetValue((number - 100) % 20);
      }
      auto* label = new QLabel(QString::number(number), this);
      label->setAlignment(Qt::AlignCenter);
      QFont font = label->font();
      font.setPixelSize(std::max(8, int(12 * scale_)));
      label->setFont(font);
      label->setGeometry(Scaled(x, y + TMhCardDeck::kHeight + 2, TMhCardDeck::kWidth, kLabelHeight - 4));
    }

    int y = kMargin + 3 * cellHeight + kCellGap;
    const auto hand = SortedHand();
    for (size_t i = 0; i < hand.size(); ++i) {
      auto* card = Card(kMargin + kHandStep * int(i), y);
      card->SetSuit(hand[i].suit);
      card->SetValue(hand[i].value);
    }
    // A meld on display: the melded cards packed left, backs after them.
    y += TMhCardDeck::kHeight + kCellGap;
    for (size_t i = 0; i < hand.size(); ++i) {
      auto* card = Card(kMargin + kHandStep * int(i), y);
      card->SetCardBack(int(i) % TMhCardDeck::kBackCount);
      if (i < 7) {
        card->SetSuit(hand[i * 2].suit);
        card->SetValue(hand[i * 2].value);
      }
    }
    const int width = kMargin * 2 + kColumns * cellWidth - kCellGap;
    const int height = y + TMhCardDeck::kHeight + kMargin;
    setFixedSize(Scaled(0, 0, width, height).size());
  }

 private:
  QRect Scaled(int x, int y, int w, int h) const {
    return QRect(qRound(x * scale_), qRound(y * scale_), qRound(w * scale_), qRound(h * scale_));
  }
  TMhCardDeck* Card(int x, int y) {
    auto* card = new TMhCardDeck(this);
    card->setGeometry(Scaled(x, y, TMhCardDeck::kWidth, TMhCardDeck::kHeight));
    return card;
  }

  double scale_;
};

}  // namespace

int main(int argc, char** argv) {
  const TArgs args = ParseArgs(argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (args.dpr != 1.0) qputenv("QT_SCALE_FACTOR", QByteArray::number(args.dpr));
  QApplication app(argc, argv);
  TSheet sheet(args.scale);
  sheet.show();
  app.processEvents();
  const QPixmap picture = sheet.grab();
  if (!picture.save(QString::fromStdString(args.sheet), "PNG")) {
    std::fprintf(stderr, "velmoran-cards: cannot write %s\n", args.sheet.c_str());
    return 1;
  }
  return 0;
}
