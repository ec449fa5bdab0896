/*
 * Shows one playing card as a widget and tells its owner and a screen reader about it. Back, suit
 * and value together choose a picture number, which paintEvent draws to fit the widget and
 * SpokenName uses to tell a face from a back. Marks are painted over the picture, and mouse clicks
 * become signals on release.
 */
#include "ui/card_deck.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "ui/card_names.h"
#include "ui/card_pictures.h"
#include "ui/screen_reader.h"
#include "ui/table_accessibility.h"

namespace {
// Backs are numbered from here up and faces below; SpokenName depends on that split.
constexpr int kFirstBack = 180;

int BackNumber(int cardBack) {
  const bool known = cardBack >= 0 && cardBack < TMhCardDeck::kBackCount;
  return kFirstBack + (known ? cardBack : 0);
}
}  // namespace

TMhCardDeck::TMhCardDeck(QWidget* parent) : QWidget(parent) {
  InstallTableAccessibility();
  resize(kWidth, kHeight);
  pictureNumber_ = PictureNumberFor(cardBack_, suit_, value_);
}

// A value below 1 means face down. Suit 2 with value 12 gives 100 + 40 + 12 = 152; a number that
// has no picture falls back to the card's back.
int TMhCardDeck::PictureNumberFor(int cardBack, int suit, int value) {
  if (value >= 1) {
    const int face = 100 + 20 * suit + value;
    if (TCardPictures::Exists(face)) return face;
  }
  return BackNumber(cardBack);
}

// Finds the largest rectangle of the card's proportions that fits the area, and centres it. The
// full width is tried first, and the height rules only when the result would be too tall. Adding
// half the divisor rounds to the nearest pixel.
QRect TMhCardDeck::PictureRect(QSize area) {
  int width = area.width();
  int height = (width * kHeight + kWidth / 2) / kWidth;
  if (height > area.height()) {
    height = area.height();
    width = (height * kWidth + kHeight / 2) / kHeight;
  }
  return QRect((area.width() - width) / 2, (area.height() - height) / 2, width, height);
}

void TMhCardDeck::SetCardBack(int cardBack) {
  cardBack_ = cardBack;
  ChoosePicture();
}

void TMhCardDeck::SetSuit(int suit) {
  suit_ = suit;
  ChoosePicture();
}

void TMhCardDeck::SetValue(int value) {
  value_ = value;
  ChoosePicture();
}

void TMhCardDeck::ChoosePicture() {
  const int was = pictureNumber_;
  pictureNumber_ = PictureNumberFor(cardBack_, suit_, value_);
  update();
  // While the value is 0 a new suit leaves the same back showing, so no new name is announced.
  if (pictureNumber_ != was) NameMayHaveChanged();
}

QString TMhCardDeck::SpokenName() const {
  if (namer_) return namer_();
  return pictureNumber_ < kFirstBack ? CardName(suit_, value_) : FaceDownCardName();
}

void TMhCardDeck::SetSpokenName(std::function<QString()> namer) {
  namer_ = std::move(namer);
  NameMayHaveChanged();
}

void TMhCardDeck::NameMayHaveChanged() { TellScreenReader(this, QAccessible::NameChanged); }

void TMhCardDeck::SetSelected(bool selected) {
  if (selected == selected_) return;
  selected_ = selected;
  // The bit names the state that changed, not its new value, so it is set for deselecting too.
  // There is no repaint because paintEvent does not use the selection.
  QAccessible::State changed;
  changed.selected = true;
  QAccessibleStateChangeEvent event(this, changed);
  TellScreenReader(event);
}

void TMhCardDeck::Press() {
  if (press_)
    press_();
  else
    emit clicked();
}

void TMhCardDeck::paintEvent(QPaintEvent*) {
  const QRect target = PictureRect(size());
  if (target.isEmpty()) return;
  const qreal ratio = devicePixelRatioF();
  // Asked for in device pixels to stay sharp: 71 wide at a ratio of 1.5 is 107. The ratio set on
  // the picture below brings it back to its logical size.
  const QSize pixels(qRound(target.width() * ratio), qRound(target.height() * ratio));
  QPixmap picture = TCardPictures::Instance().Picture(pictureNumber_, pixels);
  if (picture.isNull()) return;
  picture.setDevicePixelRatio(ratio);
  QPainter painter(this);
  painter.drawPixmap(target.topLeft(), picture);
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal radius = target.width() / 12.0;
  if (mark_ == TMark::NotPlayable) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(70, 70, 70, 120));
    painter.drawRoundedRect(QRectF(target), radius, radius);
  } else if (mark_ == TMark::Playable) {
    const qreal pen = std::max(2.0, target.width() / 28.0);
    painter.setPen(QPen(QColor(230, 160, 0), pen));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(target).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2), radius, radius);
  }
  if (!marked_) return;
  // The hint's mark above any other: a tint over the whole face and a thick
  // rim, so the part of an overlapped card that shows still shows it.
  const qreal rim = std::max<qreal>(2.0, target.width() / 20.0);
  // Moved in by half the rim, because a stroke straddles its path and the outer half would fall
  // outside the card.
  const QRectF inner = QRectF(target).adjusted(rim / 2, rim / 2, -rim / 2, -rim / 2);
  painter.setBrush(kMarkTint);
  painter.setPen(QPen(kMarkRim, rim));
  painter.drawRoundedRect(inner, rim * 1.5, rim * 1.5);
}

void TMhCardDeck::SetMark(TMark mark) {
  if (mark == mark_) return;
  mark_ = mark;
  update();
  // Whether it may be played is part of what a screen reader tells.
  QAccessible::State changed;
  changed.disabled = true;
  QAccessibleStateChangeEvent event(this, changed);
  TellScreenReader(event);
  TellScreenReader(this, QAccessible::DescriptionChanged);
}

void TMhCardDeck::SetMarked(bool marked) {
  if (marked == marked_) return;
  marked_ = marked;
  update();
  TellScreenReader(this, QAccessible::DescriptionChanged);
}

void TMhCardDeck::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pressed_ = true;
  QWidget::mousePressEvent(event);
}

void TMhCardDeck::mouseReleaseEvent(QMouseEvent* event) {
  // A click needs the left button pressed and released on the card; releasing another button in
  // between also clears the pending press.
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  QWidget::mouseReleaseEvent(event);
  if (click) emit clicked();
}

// A double click arrives as press, release, double click, release, so it gives one clicked and one
// doubleClicked; the cleared flag keeps the last release from counting.
void TMhCardDeck::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double click is the double click only, not another click.
  // (The base class would turn it into a press.)
  pressed_ = false;
  event->accept();
  if (event->button() == Qt::LeftButton) emit doubleClicked();
}
