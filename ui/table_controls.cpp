#include "ui/table_controls.h"

#include <QMouseEvent>

void TClickTracker::Press(QMouseEvent* e) { pressed_ = e->button() == Qt::LeftButton; }

bool TClickTracker::Release(QMouseEvent* e, const QWidget* w) {
  const bool was = pressed_;
  pressed_ = false;
  return was && e->button() == Qt::LeftButton && w->rect().contains(e->position().toPoint());
}

void TTableLabel::mousePressEvent(QMouseEvent* e) { click_.Press(e); }
void TTableLabel::mouseDoubleClickEvent(QMouseEvent*) { click_.DoublePress(); }
void TTableLabel::mouseReleaseEvent(QMouseEvent* e) {
  if (click_.Release(e, this)) emit clicked();
}

void TTableGroupBox::mousePressEvent(QMouseEvent* e) { click_.Press(e); }
void TTableGroupBox::mouseDoubleClickEvent(QMouseEvent*) { click_.DoublePress(); }
void TTableGroupBox::mouseReleaseEvent(QMouseEvent* e) {
  if (click_.Release(e, this)) emit clicked();
}

void TTableArea::mousePressEvent(QMouseEvent* e) { click_.Press(e); }
void TTableArea::mouseDoubleClickEvent(QMouseEvent*) { click_.DoublePress(); }
void TTableArea::mouseReleaseEvent(QMouseEvent* e) {
  if (click_.Release(e, this)) emit clicked();
}
void TTableArea::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  emit resized();
}
