#include "ui/table_controls.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "ui/card_deck.h"
#include "ui/screen_reader.h"
#include "ui/table_accessibility.h"

TTableLabel::TTableLabel(QWidget* parent) : QLabel(parent) { InstallTableAccessibility(); }
TTableArea::TTableArea(QWidget* parent) : QWidget(parent) { InstallTableAccessibility(); }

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
  QRect r = marked_->geometry().adjusted(-padding_, -padding_ / 2, padding_, padding_ / 2);
  // The cards lie over the table: the mark stops short of any card it would
  // otherwise run under, rather than show half of itself.
  for (const QObject* o : children()) {
    const auto* card = qobject_cast<const TMhCardDeck*>(o);
    if (!card || !card->isVisible() || !r.intersects(card->geometry())) continue;
    const QRect c = card->geometry();
    if (c.top() > marked_->geometry().top()) r.setBottom(std::min(r.bottom(), c.top() - 1));
  }
  return r;
}

void TTableArea::SetMarked(QLabel* label, int padding) {
  if (marked_ != label) {
    if (marked_) marked_->removeEventFilter(this);
    if (label) label->installEventFilter(this);
    // A screen reader hears the turn pass (ui/table_accessibility.h).
    QLabel* was = marked_;
    marked_ = label;
    if (was) TellScreenReader(was, QAccessible::DescriptionChanged);
    if (label) TellScreenReader(label, QAccessible::DescriptionChanged);
    TellScreenReader(this, QAccessible::DescriptionChanged);
  }
  marked_ = label;
  padding_ = padding;
  RedrawMark();
}

void TTableArea::RedrawMark() {
  // Clear where the mark was last asked for, draw where it is now: a label
  // moved by a relayout repaints only its own rectangle, not the mark's rim.
  const QRect now = MarkRect();
  if (now == requested_) return;
  update(requested_.adjusted(-2, -2, 2, 2));
  update(now.adjusted(-2, -2, 2, 2));
  requested_ = now;
}

bool TTableArea::eventFilter(QObject* watched, QEvent* e) {
  if (watched == marked_) {
    switch (e->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::Hide: RedrawMark(); break;
      default: break;
    }
  }
  return QWidget::eventFilter(watched, e);
}

void TTableArea::paintEvent(QPaintEvent* e) {
  QWidget::paintEvent(e);
  const QRect mark = MarkRect();
  if (mark.isEmpty()) return;
  // A light mark under dark letters, a dark one under light letters.
  const QColor text = marked_->palette().color(QPalette::WindowText);
  const bool darkText = text.lightness() < 140;
  const QColor fill = darkText ? QColor(255, 236, 140) : QColor(70, 52, 0);
  const QColor edge = darkText ? QColor(196, 146, 0) : QColor(240, 200, 60);
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(edge, std::max(1.0, padding_ / 3.0)));
  p.setBrush(fill);
  const qreal radius = mark.height() / 3.0;
  p.drawRoundedRect(QRectF(mark).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

void TTableArea::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  emit resized();
}
