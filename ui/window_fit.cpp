#include "ui/window_fit.h"

#include <algorithm>
#include <cmath>

namespace {

// The logical area whose every pixel is whole device pixels of the screen.
QRect LogicalArea(const QRect& pixels, double ratio) {
  const double r = ratio > 0 ? ratio : 1.0;
  const int left = int(std::ceil(pixels.left() / r));
  const int top = int(std::ceil(pixels.top() / r));
  const int right = int(std::floor((pixels.left() + pixels.width()) / r));
  const int bottom = int(std::floor((pixels.top() + pixels.height()) / r));
  return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// Moves `r` the least it takes to lie inside `area` (its top left wins when
// it is bigger).
QRect Inside(QRect r, const QRect& area) {
  if (r.right() > area.right()) r.moveRight(area.right());
  if (r.bottom() > area.bottom()) r.moveBottom(area.bottom());
  if (r.left() < area.left()) r.moveLeft(area.left());
  if (r.top() < area.top()) r.moveTop(area.top());
  return r;
}

}  // namespace

QRect FitWindowToScreen(const QRect& wanted, const QRect& availablePixels, double pixelRatio,
                        const QMargins& frame) {
  const QRect area = LogicalArea(availablePixels, pixelRatio);
  QRect framed = wanted.marginsAdded(frame);
  framed.setWidth(std::min(framed.width(), area.width()));
  framed.setHeight(std::min(framed.height(), area.height()));
  return Inside(framed, area).marginsRemoved(frame);
}

QPoint PlaceBeside(const QRect& beside, const QSize& size, const QRect& available) {
  const int middleY = beside.center().y() - size.height() / 2;
  const int middleX = beside.center().x() - size.width() / 2;
  const QRect tries[] = {
      QRect(QPoint(beside.right() + 1, middleY), size),
      QRect(QPoint(beside.left() - size.width(), middleY), size),
      QRect(QPoint(middleX, beside.bottom() + 1), size),
      QRect(QPoint(middleX, beside.top() - size.height()), size),
  };
  QRect best;
  long long leastCovered = -1;
  for (const QRect& t : tries) {
    // Slid along the side it keeps to, so it stays on the screen.
    const QRect placed = Inside(t, available);
    const QRect covered = placed.intersected(beside);
    const long long area = covered.isEmpty() ? 0 : 1LL * covered.width() * covered.height();
    if (area == 0) return placed.topLeft();
    if (leastCovered < 0 || area < leastCovered) {
      leastCovered = area;
      best = placed;
    }
  }
  return best.topLeft();
}
