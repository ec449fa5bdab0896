/*
 * Lets a card picture take the keyboard focus and answer keys, and describes it to a screen
 * reader. The accessible interface keeps no state of its own: it asks the card each time, and the
 * card's setters send an event when an answer has changed. Space and the screen reader's press
 * action both end in Press, and both are stopped while the card offers nothing.
 */
#include "ui/choice_card.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>

#include "ui/screen_reader.h"

namespace {

// The card of a choice: checked rather than merely selected, and inert
// while it offers nothing. (A table card's mark says "playable"; here a
// frame means something else, so no mark is told.)
class TChoiceCardAccessible : public QAccessibleWidget {
 public:
  explicit TChoiceCardAccessible(TChoiceCard* card) : QAccessibleWidget(card) {}

  TChoiceCard* Card() const { return static_cast<TChoiceCard*>(widget()); }

  QAccessible::Role role() const override { return Card()->SpokenRole(); }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return Card()->SpokenName();
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.selectable = Card()->Offered();
    s.selected = Card()->Chosen();
    const bool checkable = role() == QAccessible::RadioButton || role() == QAccessible::CheckBox;
    s.checkable = checkable;
    // With the Button role a card can be selected, yet it is neither checkable nor checked.
    s.checked = checkable && Card()->Chosen();
    if (!Card()->Offered()) s.disabled = true;
    return s;
  }

  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (Card()->Offered() && Card()->isEnabled()) names.prepend(pressAction());
    return names;
  }

  void doAction(const QString& name) override {
    if (name == pressAction()) {
      // Tested again here, since a reader may act on a list of actions it fetched before the card
      // changed.
      if (Card()->Offered() && Card()->isEnabled()) Card()->Press();
      return;
    }
    QAccessibleWidget::doAction(name);
  }
};

// Null declines the object, and Qt then looks for an interface elsewhere. Qt owns the object
// returned.
QAccessibleInterface* ChoiceCardFactory(const QString& className, QObject* object) {
  if (className != QLatin1String("TChoiceCard") || !object || !object->isWidgetType()) return nullptr;
  return new TChoiceCardAccessible(static_cast<TChoiceCard*>(object));
}

}  // namespace

TChoiceCard::TChoiceCard(QWidget* parent) : TMhCardDeck(parent) {
  // The static lets the first card built install the factory, once for the whole program.
  static const bool installed = [] {
    QAccessible::installFactory(ChoiceCardFactory);
    return true;
  }();
  (void)installed;
  setFocusPolicy(Qt::TabFocus);
}

void TChoiceCard::SetChosen(bool chosen) {
  if (chosen == Chosen()) return;
  SetSelected(chosen);
  if (SpokenRole() != QAccessible::RadioButton && SpokenRole() != QAccessible::CheckBox) return;
  QAccessible::State changed;
  // The flag names the state that changed, not its new value. The reader asks state() for that, so
  // the card is updated before the event goes out.
  changed.checked = true;
  QAccessibleStateChangeEvent event(this, changed);
  TellScreenReader(event);
}

void TChoiceCard::SetOffered(bool offered) {
  if (offered == offered_) return;
  // The widget itself stays enabled, so a card that offers nothing can still hold the focus and be
  // reached by the arrow keys.
  offered_ = offered;
  QAccessible::State changed;
  changed.disabled = true;
  QAccessibleStateChangeEvent event(this, changed);
  TellScreenReader(event);
}

// The chain is a ring: the search wraps from the last card to the first, and coming back to this
// card means there is no other.
TChoiceCard* TChoiceCard::Neighbour(bool forward) const {
  // The next choice card along the focus chain, the way Tab goes.
  QWidget* w = const_cast<TChoiceCard*>(this);
  for (;;) {
    w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
    if (!w || w == this) return nullptr;
    auto* card = qobject_cast<TChoiceCard*>(w);
    if (card && card->window() == window() && card->isVisible() && card->isEnabled()) return card;
  }
}

void TChoiceCard::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Space:
      if (event->modifiers() == Qt::NoModifier) {
        if (offered_) Press();
        return;
      }
      break;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down: {
      const bool forward = event->key() == Qt::Key_Right || event->key() == Qt::Key_Down;
      if (TChoiceCard* next = Neighbour(forward))
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return;
    }
    default: break;
  }
  // The base handler leaves the key unaccepted, which passes it to the parent. This is how letters
  // typed on a focused card reach the dialog.
  TMhCardDeck::keyPressEvent(event);
}

void TChoiceCard::focusInEvent(QFocusEvent* event) {
  TMhCardDeck::focusInEvent(event);
  update();
}

void TChoiceCard::focusOutEvent(QFocusEvent* event) {
  TMhCardDeck::focusOutEvent(event);
  update();
}

void TChoiceCard::paintEvent(QPaintEvent* event) {
  TMhCardDeck::paintEvent(event);
  if (!hasFocus()) return;
  // White under black dots, so the frame shows on any face or back.
  QPainter painter(this);
  // Four pixels in from the picture's edge: at 71 x 95 the frame is 63 x 87.
  const QRectF frame = QRectF(PictureRect(size())).adjusted(4, 4, -4, -4);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::white, 3));
  painter.drawRect(frame);
  painter.setPen(QPen(Qt::black, 3, Qt::DotLine));
  painter.drawRect(frame);
}
