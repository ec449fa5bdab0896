/*
 * Paints the auction as a four-column log: seat names over a rule, the latest rounds that fit, and
 * the bid and trump lines held to the bottom edge. SetLog is the one way in; it stores the log,
 * asks for a repaint and reports the new text to screen readers. Heights are counted in lines of
 * the widget's font, so RowsRoom and paintEvent must agree on the same layout. Mouse events go
 * through click_, which decides when clicked() is emitted.
 */
#include "ui/auction_log_box.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "config/config_rec.h"
#include "ui/colour_rule.h"
#include "ui/screen_reader.h"
#include "ui/table_accessibility.h"

namespace {

// The bid lines under the calls: the bid may take two lines, trump one.
constexpr int kSummaryLines = 3;

}  // namespace

TAuctionLogView::TAuctionLogView(QWidget* parent) : QWidget(parent) {
  InstallTableAccessibility();
  setObjectName(QStringLiteral("AuctionLogView"));
}

void TAuctionLogView::SetLog(const TAuctionLog& log) {
  // An unchanged log causes neither a repaint nor a repeated announcement.
  if (log == log_) return;
  // The old wording has to be taken before log_ is overwritten, since the event below carries both
  // texts.
  const QString was = SpokenAuctionLog(log_);
  log_ = log;
  update();
  QAccessibleTextUpdateEvent event(this, 0, was, SpokenAuctionLog(log_));
  TellScreenReader(event);
}

// Tag 2 picks the scoring colour, 3 the data colour and any other the general one. The configured
// colour is then adjusted to the backdrop; without a configuration the palette's text colour is
// returned as it is.
QColor TAuctionLogView::Colour(int tag) const {
  if (!config_) return palette().color(QPalette::WindowText);
  uint32_t value = config_->GeneralColor;
  if (tag == 2) value = config_->ScoringColor;
  if (tag == 3) value = config_->DataColor;
  return ReadableOnBackdrop(this, ColorFromConfig(value));
}

QColor TAuctionLogView::MutedColour() const {
  // Half way to the table colour, as far as it stays readable.
  const QColor text = Colour(1);
  const QColor back = BackdropOf(this);
  const auto half = [](int a, int b) { return (a + b) / 2; };
  const QColor muted(half(text.red(), back.red()), half(text.green(), back.green()),
                     half(text.blue(), back.blue()));
  return ReadableOnBackdrop(this, muted);
}

// With a height of 200 and lines of 16, 200 - 64 - 8 leaves 128, room for 8 rounds. A widget too
// low for even one still answers 1.
int TAuctionLogView::RowsRoom() const {
  const int line = QFontMetrics(font()).height();
  // The seats' line, a gap, the rounds, a gap, the bid lines.
  return std::max(1, (height() - line * (1 + kSummaryLines) - line / 2) / line);
}

int TAuctionLogView::RowsShown() const { return std::min(static_cast<int>(log_.Rows.size()), RowsRoom()); }

// Shrinks the type until the widest name fits its column, but not below two thirds. At width 200
// the room is 48; a name 60 wide at size 15 gives 12, above the floor of 10. Names still too wide
// at the floor are elided in paintEvent.
QFont TAuctionLogView::NamesFont() const {
  QFont f = font();
  f.setBold(false);
  const int room = width() / 4 - 2;
  int widest = 0;
  for (const std::string& seat : log_.Seats)
    widest = std::max(widest, QFontMetrics(f).horizontalAdvance(QString::fromStdString(seat)));
  // The test for zero guards the division below: under 8 pixels of width the room is negative, and
  // even empty names would exceed it.
  if (widest <= room || widest == 0) return f;
  // pixelSize() is -1 for a font set in points, so the size is read, and later written back, in
  // the unit the font uses.
  const qreal size = f.pixelSize() > 0 ? f.pixelSize() : f.pointSizeF();
  const qreal smaller = std::max(size * 2 / 3, size * room / widest);
  if (f.pixelSize() > 0)
    f.setPixelSize(std::max(1, int(smaller)));
  else
    f.setPointSizeF(smaller);
  return f;
}

void TAuctionLogView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::TextAntialiasing);
  // The calls in the table's type without its weight: a log reads lighter.
  QFont plain = font();
  plain.setBold(false);
  p.setFont(plain);
  const QFontMetrics fm(plain);
  const int line = fm.height();
  const int column = width() / 4;
  auto cell = [&](int col, int top) { return QRect(col * column, top, column, line); };

  p.setPen(Colour(1));
  const QFont names = NamesFont();
  const QFontMetrics namesMetrics(names);
  p.setFont(names);
  for (int col = 0; col < 4; ++col) {
    const QString name = QString::fromStdString(log_.Seats[static_cast<std::size_t>(col)]);
    p.drawText(cell(col, 0), Qt::AlignCenter, namesMetrics.elidedText(name, Qt::ElideRight, column - 2));
  }
  p.setFont(plain);
  QColor rule = Colour(1);
  rule.setAlpha(110);
  p.setPen(QPen(rule, std::max(1, line / 14)));
  p.drawLine(2, line + line / 8, width() - 3, line + line / 8);

  const int shown = RowsShown();
  if (log_.Rows.empty()) {
    // Before the first call of a hand the log says what it will hold.
    p.setPen(MutedColour());
    p.drawText(QRect(0, line + line / 4, width(), line), Qt::AlignCenter, tr("No calls yet"));
  }
  // The oldest rounds drop out first: with 10 rounds and room for 6, drawing starts at index 4. An
  // empty log gives 0 and the loop does not run.
  const int first = static_cast<int>(log_.Rows.size()) - shown;
  p.setPen(Colour(3));
  for (int r = 0; r < shown; ++r) {
    const auto& row = log_.Rows[static_cast<std::size_t>(first + r)];
    for (int col = 0; col < 4; ++col) {
      const int top = line + line / 4 + r * line;
      p.drawText(cell(col, top), Qt::AlignCenter, QString::fromStdString(row[static_cast<std::size_t>(col)]));
    }
  }

  p.setFont(font());
  p.setPen(Colour(2));
  const int summaryTop = height() - kSummaryLines * line;
  const QRect bid(2, summaryTop, width() - 4, 2 * line);
  // Bottom alignment puts a one-line bid directly above the trump line, leaving the spare line
  // over it.
  p.drawText(bid, Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap, QString::fromStdString(log_.Bid));
  p.drawText(QRect(2, summaryTop + 2 * line, width() - 4, line), Qt::AlignLeft | Qt::AlignVCenter,
             fm.elidedText(QString::fromStdString(log_.Trump), Qt::ElideRight, width() - 4));
}

void TAuctionLogView::mousePressEvent(QMouseEvent* e) { click_.Press(e, this); }
void TAuctionLogView::mouseDoubleClickEvent(QMouseEvent*) { click_.DoublePress(); }
void TAuctionLogView::mouseReleaseEvent(QMouseEvent* e) {
  // A release counts as a click only if click_ accepts it, judged with the presses passed to it
  // above.
  if (click_.Release(e, this)) emit clicked();
}
