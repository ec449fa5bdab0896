/*
 * Draws a focus frame over the current card of a row of twenty and turns keys into moves along the
 * cards that show. The current index counts the whole row, while key steps and screen reader
 * positions count shown cards, so code that moves between the two goes through Shown() and
 * Current(). Events watched on the cards lead to Refresh() when one is shown or hidden and to
 * Follow() when one moves or changes size. Follow() fits this widget to the frame, and shrinks it
 * to nothing without the focus or a current card.
 */
#include "ui/hand_list.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

#include "ui/card_deck.h"
#include "ui/colour_rule.h"
#include "ui/screen_reader.h"
#include "ui/table_accessibility.h"
#include "ui/text_contrast.h"

namespace {

// A mark that is not text needs 3 to 1 against what is behind it.
constexpr double kFrameContrast = 3.0;

}  // namespace

THandList::THandList(QWidget* table, const std::array<TMhCardDeck*, 20>& cards)
    : QWidget(table), cards_(cards) {
  InstallTableAccessibility();
  setObjectName(QStringLiteral("SouthHand"));
  // The cards under it take the clicks.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  for (TMhCardDeck* card : cards_) {
    card->SetSpokenList(this);
    card->installEventFilter(this);
  }
  setGeometry(QRect());
}

QList<TMhCardDeck*> THandList::Shown() const {
  QList<TMhCardDeck*> shown;
  // isHidden() is about cards hidden explicitly, so the others still count while the table itself
  // is not on screen.
  for (TMhCardDeck* card : cards_)
    if (!card->isHidden()) shown << card;
  return shown;
}

TMhCardDeck* THandList::Current() const {
  TMhCardDeck* card = cards_[static_cast<std::size_t>(current_)];
  return card->isHidden() ? nullptr : card;
}

void THandList::SetCurrent(TMhCardDeck* card) {
  const auto at = std::find(cards_.begin(), cards_.end(), card);
  // Null or a card from elsewhere is not found, and the test stops before card is used.
  if (at == cards_.end() || card->isHidden()) return;
  const int index = static_cast<int>(at - cards_.begin());
  if (index == current_) return;
  current_ = index;
  Follow();
  TellFocus();
}

void THandList::FocusCard(TMhCardDeck* card) {
  SetCurrent(card);
  // SetCurrent() refuses a hidden card; the focus then stays where it was instead of landing on
  // another card.
  if (Current() == card) setFocus(Qt::OtherFocusReason);
}

void THandList::PressCurrent() {
  if (TMhCardDeck* card = Current()) card->Press();
}

void THandList::Refresh() {
  const QList<TMhCardDeck*> shown = Shown();
  setFocusPolicy(shown.isEmpty() ? Qt::NoFocus : Qt::TabFocus);
  if (!shown.isEmpty() && !Current()) {
    // The card that took the place of the one played, else the nearest left.
    int next = -1;
    // With position 5 gone and 6 hidden, 7 is taken if it shows; when nothing to the right shows,
    // the second loop searches down from 4.
    for (int i = current_ + 1; i < 20 && next < 0; ++i)
      if (!cards_[static_cast<std::size_t>(i)]->isHidden()) next = i;
    for (int i = current_ - 1; i >= 0 && next < 0; --i)
      if (!cards_[static_cast<std::size_t>(i)]->isHidden()) next = i;
    if (next >= 0) current_ = next;
    TellFocus();
  }
  Follow();
}

int THandList::FrameWidth() const {
  const TMhCardDeck* card = cards_.front();
  // A card 96 wide gives 4; one under 72 gives 2.
  return std::max(2, card->width() / 24);
}

QRect THandList::VisiblePart(const TMhCardDeck* card) const {
  QRect part = card->geometry();
  // The cards to its right lie above it.
  const auto at = std::find(cards_.begin(), cards_.end(), card);
  for (auto above = at + 1; above != cards_.end(); ++above) {
    if ((*above)->isHidden()) continue;
    const QRect g = (*above)->geometry();
    // A card spanning 100 to 169 with the next shown one starting at 120 keeps 100 to 119. A
    // neighbour that does not start further right is ignored, as cutting there would leave no part
    // at all.
    if (g.intersects(part) && g.left() > part.left()) part.setRight(g.left() - 1);
    break;
  }
  return part;
}

QRect THandList::FrameRect() const {
  const TMhCardDeck* card = Current();
  if (!card || !hasFocus()) return {};
  const int w = FrameWidth();
  return VisiblePart(card).adjusted(-w, -w, w, w);
}

void THandList::Follow() {
  // Turns away a nested call while the geometry is being set, so placing the frame cannot recurse.
  if (following_) return;
  following_ = true;
  const QRect frame = FrameRect();
  if (frame.isEmpty()) {
    // Out of the way of the table's controls while it draws nothing.
    const TMhCardDeck* card = Current() ? Current() : cards_.front();
    setGeometry(QRect(card->geometry().topLeft(), QSize(0, 0)));
  } else {
    setGeometry(frame);
    raise();
  }
  update();
  following_ = false;
}

void THandList::TellFocus() {
  // The child number counts shown cards: with positions 0 to 2 hidden, position 3 is child 0.
  // Without a current card the search gives -1 and nothing is sent.
  const int index = static_cast<int>(Shown().indexOf(Current()));
  if (!hasFocus() || index < 0) return;
  QAccessibleEvent event(this, QAccessible::Focus);
  event.setChild(index);
  TellScreenReader(event);
}

bool THandList::eventFilter(QObject* watched, QEvent* e) {
  switch (e->type()) {
    case QEvent::Move:
    case QEvent::Resize: Follow(); break;
    case QEvent::Show:
    case QEvent::Hide:
      if (watched->isWidgetType()) Refresh();
      break;
    default: break;
  }
  return QWidget::eventFilter(watched, e);
}

void THandList::keyPressEvent(QKeyEvent* e) {
  const QList<TMhCardDeck*> shown = Shown();
  const int at = static_cast<int>(shown.indexOf(Current()));
  if (shown.isEmpty() || at < 0) {
    QWidget::keyPressEvent(e);
    return;
  }
  const int last = static_cast<int>(shown.size()) - 1;
  switch (e->key()) {
    case Qt::Key_Left: SetCurrent(shown[std::max(0, at - 1)]); break;
    case Qt::Key_Right: SetCurrent(shown[std::min(last, at + 1)]); break;
    case Qt::Key_Home: SetCurrent(shown.front()); break;
    case Qt::Key_End: SetCurrent(shown.back()); break;
    case Qt::Key_Space: PressCurrent(); break;
    // The window's keys have had Enter already.
    case Qt::Key_Return:
    case Qt::Key_Enter: break;
    default: QWidget::keyPressEvent(e); return;
  }
  // Handled keys, Enter included, stop here. Others went to QWidget, which ignores them so that
  // they pass on to the parent.
  e->accept();
}

void THandList::focusInEvent(QFocusEvent* e) {
  QWidget::focusInEvent(e);
  Follow();
  TellFocus();
}

void THandList::focusOutEvent(QFocusEvent* e) {
  QWidget::focusOutEvent(e);
  // hasFocus() is already false here, so FrameRect() is empty and the frame goes.
  Follow();
}

THandList::TFrameColours THandList::FrameColours(const QColor& focus, const QColor& table) {
  return {ReadableOn(focus, table, kFrameContrast), ReadableOn(focus, Qt::white, kFrameContrast)};
}

void THandList::paintEvent(QPaintEvent*) {
  if (FrameRect().isEmpty()) return;
  // A ring outside the card, readable on the table, and one just inside
  // its edge, readable on the card's white.
  const TFrameColours colours =
      FrameColours(QApplication::palette().color(QPalette::Highlight), BackdropOf(parentWidget()));
  // With w at 4, the first ring's pen is centred 2 in and covers 0 to 4, just outside the card;
  // the second, centred 6 in, covers 4 to 8, on the card. This relies on FrameRect() having grown
  // the card's part by w.
  const int w = FrameWidth();
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(Qt::NoBrush);
  const qreal radius = w * 2.0;
  p.setPen(QPen(colours.OnTable, w));
  p.drawRoundedRect(QRectF(rect()).adjusted(w / 2.0, w / 2.0, -w / 2.0, -w / 2.0), radius, radius);
  p.setPen(QPen(colours.OnCard, w));
  p.drawRoundedRect(QRectF(rect()).adjusted(w * 1.5, w * 1.5, -w * 1.5, -w * 1.5), radius, radius);
}
