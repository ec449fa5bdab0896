/*
 * Draws both sides' scores hand by hand as two lines, over a grid with numbered axes, a dashed
 * line at the winning score and a legend. SetScores stores the history and asks for a repaint;
 * paintEvent works out the rest afresh from that history and the widget's size. It settles the
 * score range and steps first, then the plot rectangle, then the two mappings from hand and score
 * to pixels that the later drawing goes through. Later strokes cover earlier ones, so the drawing
 * order matters.
 */
#include "ui/score_graph.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

// A step of 1, 2 or 5 times a power of ten that cuts the span into about
// `parts` pieces.
double NiceStep(double span, int parts) {
  // The floor of 1e-9 keeps log10 away from zero when the span is empty. For a span of 1150 in 6
  // parts, raw is about 191.7 and power 100, so 1 is too small and 2 gives a step of 200.
  const double raw = std::max(span / parts, 1e-9);
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 5.0, 10.0})
    if (raw <= m * power) return m * power;
  // The factor 10 normally ends the loop; this covers a rounding error in log10 or pow.
  return 10.0 * power;
}

}  // namespace

TScoreGraph::TScoreGraph(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ScoreGraph"));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TScoreGraph::SetScores(const TScoreHistory& scores) {
  scores_ = scores;
  update();
}

// The points must be in rising order of hand, as the first and last of them set the ends of the
// hand axis.
void TScoreGraph::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), kField);
  p.setPen(QPen(QColor(90, 90, 90), 1));
  p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
  QFont f = font();
  p.setFont(f);
  const QFontMetricsF fm(f);
  const qreal line = fm.height();
  const auto& points = scores_.Points;
  if (points.empty()) {
    p.setPen(Qt::black);
    p.drawText(rect(), Qt::AlignCenter, tr("No game yet."));
    return;
  }

  // The ranges: every score, nothing and the winning score in view.
  double lo = 0, hi = std::max(1, scores_.ScoreToWin);
  // Zero is in the range from the start and hi is at least 1, so hi - lo can't be zero when yOf
  // divides by it. Negative scores pull lo down.
  for (const TScorePoint& pt : points) {
    lo = std::min({lo, double(pt.NS), double(pt.EW)});
    hi = std::max({hi, double(pt.NS), double(pt.EW)});
  }
  const double yStep = NiceStep(hi - lo, 6);
  // Both ends move out to whole steps, with 4% of headroom on top. Scores from -150 with 1000 to
  // win give a step of 200 and an axis from -200 to 1200.
  lo = std::floor(lo / yStep) * yStep;
  hi = std::ceil(hi * 1.04 / yStep) * yStep;
  const int firstHand = points.front().Hand;
  // With a single point the axis still spans one hand, otherwise xOf would divide by zero.
  const int lastHand = std::max(points.back().Hand, firstHand + 1);
  // Hands are whole numbers, so the step never drops below 1: 4 hands would give 0.5, while 12
  // give 2.
  const double xStep = std::max(1.0, NiceStep(lastHand - firstHand, 10));

  QString widest;
  // The extra half step lets the top label in even if repeated adding has drifted slightly past
  // hi.
  for (double v = lo; v <= hi + yStep / 2; v += yStep)
    if (QString::number(v, 'f', 0).size() > widest.size()) widest = QString::number(v, 'f', 0);
  const qreal left = fm.horizontalAdvance(widest) + line;
  const QRectF plot(left, line * 2.2, width() - left - line, height() - line * 2.2 - line * 2.6);
  // Too small for a plot: the field and its border stay as already painted.
  if (plot.width() < 20 || plot.height() < 20) return;
  auto xOf = [&](double hand) {
    return plot.left() + (hand - firstHand) / (lastHand - firstHand) * plot.width();
  };
  auto yOf = [&](double score) { return plot.bottom() - (score - lo) / (hi - lo) * plot.height(); };

  // Grid and axes, with their numbers.
  p.setPen(Qt::black);
  for (double v = lo; v <= hi + yStep / 2; v += yStep) {
    const qreal y = yOf(v);
    p.setPen(QPen(v == 0 ? QColor(90, 90, 90) : QColor(218, 218, 210), 1));
    p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    p.setPen(Qt::black);
    p.drawText(QRectF(0, y - line / 2, left - line / 2, line), Qt::AlignRight | Qt::AlignVCenter,
               QString::number(v, 'f', 0));
  }
  // Starts at the first multiple of the step inside the range: from hand 3 with a step of 2, the
  // first line is at 4.
  for (double h = std::ceil(firstHand / xStep) * xStep; h <= lastHand + 1e-9; h += xStep) {
    const qreal x = xOf(h);
    p.setPen(QPen(QColor(218, 218, 210), 1));
    p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    p.setPen(Qt::black);
    p.drawText(QRectF(x - line * 2, plot.bottom() + 2, line * 4, line), Qt::AlignHCenter | Qt::AlignTop,
               QString::number(h, 'f', 0));
  }
  p.setPen(QPen(QColor(90, 90, 90), 1));
  p.drawRect(plot);
  p.setPen(Qt::black);
  p.drawText(QRectF(plot.left(), plot.bottom() + line * 1.2, plot.width(), line * 1.3), Qt::AlignCenter,
             tr("Hands played"));

  // The winning score.
  if (scores_.ScoreToWin > 0) {
    const qreal y = yOf(scores_.ScoreToWin);
    QPen dashed(kTarget, std::max<qreal>(1.5, line / 9));
    dashed.setStyle(Qt::DashLine);
    p.setPen(dashed);
    p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    p.setPen(kTarget);
    p.drawText(QRectF(plot.left() + 4, y - line - 1, plot.width() - 8, line), Qt::AlignLeft | Qt::AlignBottom,
               tr("To win: %1").arg(scores_.ScoreToWin));
  }

  // Both sides: a line through their scores, a mark at each hand.
  const qreal width = std::max<qreal>(2.0, line / 6);
  const qreal mark = std::max<qreal>(3.0, line / 3.2);
  auto series = [&](const QColor& colour, bool discs, auto score) {
    QPainterPath path;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const QPointF pt(xOf(points[i].Hand), yOf(score(points[i])));
      i == 0 ? path.moveTo(pt) : path.lineTo(pt);
    }
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The marks leave their fill colour in the brush; without this reset the second side's path
    // would be filled as an area.
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(QPen(colour.darker(130), 1));
    p.setBrush(colour);
    for (const TScorePoint& pt : points) {
      const QPointF c(xOf(pt.Hand), yOf(score(pt)));
      if (discs)
        p.drawEllipse(c, mark, mark);
      else
        p.drawRect(QRectF(c.x() - mark, c.y() - mark, 2 * mark, 2 * mark));
    }
  };
  // East - West goes first, so North - South's discs lie on top where the scores meet.
  series(kEastWest, false, [](const TScorePoint& pt) { return double(pt.EW); });
  series(kNorthSouth, true, [](const TScorePoint& pt) { return double(pt.NS); });

  // The legend, with the last scores.
  const TScorePoint& last = points.back();
  qreal x = plot.left();
  const qreal y = line * 0.4;
  // Moves x past its own text, so the next call lands to the right of it.
  auto legend = [&](const QColor& colour, bool discs, const QString& text) {
    const QPointF c(x + mark, y + line / 2);
    p.setPen(QPen(colour.darker(130), 1));
    p.setBrush(colour);
    if (discs)
      p.drawEllipse(c, mark, mark);
    else
      p.drawRect(QRectF(c.x() - mark, c.y() - mark, 2 * mark, 2 * mark));
    p.setPen(Qt::black);
    const qreal tw = fm.horizontalAdvance(text);
    p.drawText(QRectF(x + 2 * mark + 4, y, tw + 2, line), Qt::AlignLeft | Qt::AlignVCenter, text);
    x += 2 * mark + tw + line * 1.5;
  };
  legend(kNorthSouth, true, tr("North - South %1").arg(last.NS));
  legend(kEastWest, false, tr("East - West %1").arg(last.EW));
}
