/*
 * Draws and describes a call estimate as a table of suits against contract levels, with the
 * possible calls in rows beneath. SetEstimate stores a new estimate and its note, and uses the
 * text from Lines both to tell whether anything has changed and as the accessible description.
 * paintEvent lays the same estimate out afresh from the widget's size, asking FittedFont for a
 * type that suits the column and line. Lines and paintEvent build their output separately, so a
 * change to one needs matching in the other.
 */
#include "ui/bid_advisor_chart.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/bid_advice_words.h"
#include "ui/text_contrast.h"

namespace {

// The light field of a text box and its dark words, whatever the table's
// colours; the shares are tinted towards green as they grow.
const QColor kField(255, 253, 240);
const QColor kWords(0, 0, 0);
const QColor kFrame(96, 96, 96);
const QColor kMade(170, 225, 170);
const QColor kPreferred(255, 222, 130);

// The lines are as high as for the title, the levels, two suits and a row
// of calls, or lower when there are more.
constexpr int kFewestLines = 5;
constexpr int kCallColumns = 4;

// Mixes a towards b channel by channel, with t from 0 to 1. Halfway from kField to kMade, red is
// 212.5, rounded to 213, and the colour comes out as (213, 239, 205).
QColor Blend(const QColor& a, const QColor& b, double t) {
  const auto mix = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
  return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

// Goes from Spades down, which sets the order of the rows; a suit that may not be named gets no
// row in the text or the drawing.
std::vector<int> NamedSuits(const TCallEstimate& e) {
  std::vector<int> suits;
  for (int s = kSpades; s >= kClubs; --s)
    if (e.Trumps[s].Allowed) suits.push_back(s);
  return suits;
}

// The levels of the chart: every suit has the same.
std::vector<int32_t> Levels(const TCallEstimate& e) {
  for (int s = kClubs; s <= kSpades; ++s)
    if (e.Trumps[s].Allowed) return e.Trumps[s].Levels;
  return {};
}

// A share of the deals played out; none before the first.
QString Share(const TCallEstimate& e, double share) {
  return e.Deals > 0 ? AdvisedPercent(share) : QStringLiteral("-");
}

QString CallCell(const TCallEstimate& e, const TCallValue& c) {
  return AdvisedCallWords(c, e.ByTens) + QLatin1Char(' ') + AdvisedPoints(c.Expected);
}

}  // namespace

TBidAdvisorChart::TBidAdvisorChart(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("BidAdvisor"));
  setAccessibleName(QCoreApplication::translate("TBidAdvisor", "Bid Advisor"));
  // A click on it is a click on the table.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBidAdvisorChart::SetEstimate(const TCallEstimate& estimate, const QString& note) {
  // The old text has to be taken before the members are overwritten, as Lines reads them.
  const QString was = Lines().join(QLatin1Char('\n'));
  estimate_ = estimate;
  note_ = note;
  const QString now = Lines().join(QLatin1Char('\n'));
  // The title carries the deal count, so a further deal changes the text. A poll that finds
  // nothing new ends here, without a repaint or another announcement to a screen reader.
  if (now == was) return;
  setAccessibleDescription(now);
  update();
  if (QAccessible::isActive()) {
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
  }
}

QStringList TBidAdvisorChart::Lines() const {
  const TCallEstimate& e = estimate_;
  QStringList lines;
  //: The chart's title: %1 how far the advisor has come ("64 of 120 deals").
  lines << QCoreApplication::translate("TBidAdvisor", "Bid Advisor: %1").arg(AdvisedProgress(e));
  const std::vector<int32_t> levels = Levels(e);
  QStringList heads;
  for (int32_t level : levels) heads << AdvisedLevel(level, e.ByTens);
  //: Before the contract levels of the chart; the shares under them are percentages.
  lines << QCoreApplication::translate("TBidAdvisor", "Made at (%):") + QLatin1Char(' ') +
               heads.join(QLatin1Char(' '));
  const std::vector<int> suits = NamedSuits(e);
  for (int suit : suits) {
    QStringList shares;
    for (double share : e.Trumps[suit].MakeChance) shares << Share(e, share);
    lines << AdvisedSuitSymbol(suit) + QLatin1Char(' ') + AdvisedSuitName(suit) + QLatin1Char(':') +
                 QLatin1Char(' ') + shares.join(QLatin1Char(' '));
  }
  if (suits.empty()) lines << QCoreApplication::translate("TBidAdvisor", "No suit you may name as trump");
  for (std::size_t c = 0; c < e.Calls.size(); ++c) {
    const QString cell = CallCell(e, e.Calls[c]);
    lines << (static_cast<int>(c) == e.Chosen ? QLatin1Char('*') + cell + QLatin1Char('*') : cell);
  }
  if (!note_.isEmpty()) lines << note_;
  return lines;
}

// Steps down from three quarters of the line height, one pixel at a time, until both the level
// texts and the call texts fit, and settles for 6 pixels if they never do. A line of 20 starts at
// 15. The texts are measured in bold, since the level heads and marked cells are drawn so, but the
// font is returned plain and paintEvent makes its own bold copy.
QFont TBidAdvisorChart::FittedFont(int columnWidth, int lineHeight) const {
  const TCallEstimate& e = estimate_;
  QFont f = font();
  int pixels = std::max(6, lineHeight * 3 / 4);
  // The widest texts of a level's column and of a call's.
  QStringList level{QStringLiteral("100")};
  for (int32_t l : Levels(e)) level << AdvisedLevel(l, e.ByTens);
  QStringList calls;
  for (const TCallValue& c : e.Calls) calls << CallCell(e, c);
  const int callWidth = (width() - 8) / kCallColumns - 6;
  for (; pixels > 6; --pixels) {
    f.setPixelSize(pixels);
    f.setBold(true);
    const QFontMetrics m(f);
    const bool levelsFit = std::all_of(level.begin(), level.end(), [&](const QString& t) {
      return m.horizontalAdvance(t) <= columnWidth * 4 / 5;
    });
    const bool callsFit = std::all_of(calls.begin(), calls.end(),
                                      [&](const QString& t) { return m.horizontalAdvance(t) <= callWidth; });
    if (levelsFit && callsFit) break;
  }
  f.setPixelSize(pixels);
  f.setBold(false);
  return f;
}

void TBidAdvisorChart::paintEvent(QPaintEvent*) {
  const TCallEstimate& e = estimate_;
  QPainter p(this);
  p.setRenderHint(QPainter::TextAntialiasing);
  const QRect all = rect();
  p.fillRect(all, kField);
  p.setPen(kFrame);
  p.drawRect(all.adjusted(0, 0, -1, -1));

  const int pad = std::max(3, height() / 40);
  const QRect inner = all.adjusted(pad, pad, -pad, -pad);
  const std::vector<int> suits = NamedSuits(e);
  const int suitRows = std::max<int>(1, static_cast<int>(suits.size()));
  // Rounded up to whole rows: 5 calls give (5 + 3) / 4 = 2, and no calls still reserve one.
  const int callRows = std::max<int>(1, (static_cast<int>(e.Calls.size()) + kCallColumns - 1) / kCallColumns);
  const int lines = 2 + suitRows + callRows + (note_.isEmpty() ? 0 : 1);
  // With four suits, six calls and a note there are 2 + 4 + 2 + 1 = 9 lines; a widget 180 high has
  // a pad of 4, so each line gets 172 / 9 = 19 pixels. With less to show the divisor stays at 5,
  // which keeps the type from growing to fill the chart.
  const int line = inner.height() / std::max(kFewestLines, lines);
  const std::vector<int32_t> levels = Levels(e);
  const int labelWidth = line * 2;
  const int columns = std::max<int>(1, static_cast<int>(levels.size()));
  const int column = (inner.width() - labelWidth) / columns;
  const QFont plain = FittedFont(column, line);
  QFont bold = plain;
  bold.setBold(true);
  const QColor words = ReadableOn(kWords, kField);
  // Sets the font and pen on each call, so a pen meant for a frame has to be set just before that
  // frame is drawn.
  const auto text = [&](QRect r, const QString& t, int align, const QFont& f, const QColor& colour) {
    p.setFont(f);
    p.setPen(colour);
    p.drawText(r, align | Qt::AlignVCenter | Qt::TextSingleLine, t);
  };

  int y = inner.top();
  text({inner.left(), y, inner.width(), line}, QCoreApplication::translate("TBidAdvisor", "Bid Advisor"),
       Qt::AlignLeft, bold, words);
  text({inner.left(), y, inner.width(), line}, AdvisedProgress(e), Qt::AlignRight, plain, words);
  y += line;
  text({inner.left(), y, labelWidth, line}, QStringLiteral("%"), Qt::AlignLeft, plain, words);
  // columns is at least 1 so that the division above cannot be by zero; the second test is what
  // stops an empty list of levels from being read.
  for (int l = 0; l < columns && l < static_cast<int>(levels.size()); ++l)
    text({inner.left() + labelWidth + l * column, y, column, line},
         AdvisedLevel(levels[static_cast<std::size_t>(l)], e.ByTens), Qt::AlignHCenter, bold, words);
  y += line;

  const TCallValue* chosen = e.ChosenCall();
  if (suits.empty()) {
    text({inner.left(), y, inner.width(), line},
         QCoreApplication::translate("TBidAdvisor", "No suit you may name as trump"), Qt::AlignLeft, plain,
         words);
    y += line;
  }
  for (const int suit : suits) {
    const TTrumpOutlook& o = e.Trumps[suit];
    // Diamonds and Hearts in the red of the cards, as far as it reads.
    const QColor symbol =
        suit == kDiamonds || suit == kHearts ? ReadableOn(QColor(200, 0, 0), kField) : words;
    QFont big = bold;
    big.setPixelSize(std::max(7, line * 4 / 5));
    text({inner.left(), y, labelWidth, line}, AdvisedSuitSymbol(suit), Qt::AlignLeft, big, symbol);
    for (std::size_t l = 0; l < o.MakeChance.size() && l < levels.size(); ++l) {
      // One pixel narrower than its column and two shorter than its line, so the plain field shows
      // as a gap between the tints.
      const QRect cell(inner.left() + labelWidth + static_cast<int>(l) * column, y + 1, column - 1, line - 2);
      const QColor back = Blend(kField, kMade, o.MakeChance[l]);
      p.fillRect(cell, back);
      const bool marked = chosen && e.Deals > 0 && chosen->Trump == suit && chosen->Bid == levels[l];
      if (marked) {
        p.setPen(words);
        p.drawRect(cell.adjusted(0, 0, -1, -1));
      }
      text(cell, Share(e, o.MakeChance[l]), Qt::AlignHCenter, marked ? bold : plain,
           ReadableOn(kWords, back));
    }
    y += line;
  }

  const int callWidth = inner.width() / kCallColumns;
  for (std::size_t c = 0; c < e.Calls.size(); ++c) {
    // Calls fill the rows from left to right in the estimate's order: the call at index 5 lands in
    // row 1, column 1.
    const int row = static_cast<int>(c) / kCallColumns;
    const int col = static_cast<int>(c) % kCallColumns;
    const QRect cell(inner.left() + col * callWidth, y + row * line + 1, callWidth - 2, line - 2);
    const bool preferred = static_cast<int>(c) == e.Chosen;
    if (preferred) {
      p.fillRect(cell, kPreferred);
      p.setPen(words);
      p.drawRect(cell.adjusted(0, 0, -1, -1));
    }
    text(cell.adjusted(2, 0, 0, 0), CallCell(e, e.Calls[c]), Qt::AlignLeft, preferred ? bold : plain,
         ReadableOn(kWords, preferred ? kPreferred : kField));
  }
  y += callRows * line;
  if (!note_.isEmpty()) text({inner.left(), y, inner.width(), line}, note_, Qt::AlignLeft, plain, words);
}
