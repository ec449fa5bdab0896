#include "ui/table_controls.h"

#include <QMouseEvent>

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
void TTableArea::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  emit resized();
}
