#include "ui/table_controls.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

// A press or release that a child control passed on (a card ignores them
// after handling its own click) belongs to that child, not to this control.
void TClickTracker::Press(QMouseEvent* e, const QWidget* w) {
  pressed_ = e->button() == Qt::LeftButton && !w->childAt(e->position().toPoint());
}

bool TClickTracker::Release(QMouseEvent* e, const QWidget* w) {
  const bool was = pressed_;
  pressed_ = false;
  const QPoint at = e->position().toPoint();
  return was && e->button() == Qt::LeftButton && w->rect().contains(at) && !w->childAt(at);
}

void TTableLabel::mousePressEvent(QMouseEvent* e) { click_.Press(e, this); }
void TTableLabel::mouseDoubleClickEvent(QMouseEvent*) { click_.DoublePress(); }
void TTableLabel::mouseReleaseEvent(QMouseEvent* e) {
  if (click_.Release(e, this)) emit clicked();
}

void TTableGroupBox::mousePressEvent(QMouseEvent* e) { click_.Press(e, this); }
void TTableGroupBox::mouseDoubleClickEvent(QMouseEvent*) { click_.DoublePress(); }
void TTableGroupBox::mouseReleaseEvent(QMouseEvent* e) {
  if (click_.Release(e, this)) emit clicked();
}

void TTableArea::mousePressEvent(QMouseEvent* e) { click_.Press(e, this); }
void TTableArea::mouseDoubleClickEvent(QMouseEvent*) { click_.DoublePress(); }
void TTableArea::mouseReleaseEvent(QMouseEvent* e) {
  if (click_.Release(e, this)) emit clicked();
}

QRect TTableArea::MarkRect() const {
  if (!marked_ || !marked_->isVisible() || marked_->parentWidget() != this) return {};
  return marked_->geometry().adjusted(-padding_, -padding_ / 2, padding_, padding_ / 2);
}

void TTableArea::SetMarked(QLabel* label, int padding) {
  marked_ = label;
  padding_ = padding;
  const QRect now = MarkRect();
  // The mark moves with its label: clear where it was, draw where it is.
  if (now != painted_) {
    update(painted_.adjusted(-2, -2, 2, 2));
    update(now.adjusted(-2, -2, 2, 2));
  }
}

void TTableArea::paintEvent(QPaintEvent* e) {
  QWidget::paintEvent(e);
  painted_ = MarkRect();
  if (painted_.isEmpty()) return;
  // A light mark under dark letters, a dark one under light letters.
  const QColor text = marked_->palette().color(QPalette::WindowText);
  const bool darkText = text.lightness() < 140;
  const QColor fill = darkText ? QColor(255, 236, 140) : QColor(70, 52, 0);
  const QColor edge = darkText ? QColor(196, 146, 0) : QColor(240, 200, 60);
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(edge, std::max(1.0, padding_ / 3.0)));
  p.setBrush(fill);
  const qreal radius = painted_.height() / 3.0;
  p.drawRoundedRect(QRectF(painted_).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

void TTableArea::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  emit resized();
}
