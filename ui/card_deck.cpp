/*
 * Turns a suit, a value and a card back into one picture number and paints that picture, with an
 * optional mark, centred in the widget. The property setters go through ChoosePicture, which keeps
 * the number in step with the three values, while SetMark only asks for a repaint. The mouse
 * handlers share pressed_ to make a click out of a press and a release.
 */
#include "ui/card_deck.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "ui/card_pictures.h"

namespace {
constexpr int kFirstBack = 180;

int BackNumber(int cardBack) {
  const bool known = cardBack >= 0 && cardBack < TMhCardDeck::kBackCount;
  return kFirstBack + (known ? cardBack : 0);
}
}  // namespace

TMhCardDeck::TMhCardDeck(QWidget* parent) : QWidget(parent) {
  resize(kWidth, kHeight);
  ChoosePicture();
}

// The Queen of Spades is 100 + 20 x 3 + 12 = 172.
int TMhCardDeck::PictureNumberFor(int cardBack, int suit, int value) {
  if (value >= 1) {
    const int face = 100 + 20 * suit + value;
    if (TCardPictures::Exists(face)) return face;
  }
  return BackNumber(cardBack);
}

// Fits the width first and falls back to the height; adding half the divisor rounds to the nearest
// pixel. A 142 x 100 area first gives height 190, too tall, so the card becomes 75 x 100 at x 33.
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
  pictureNumber_ = PictureNumberFor(cardBack_, suit_, value_);
  update();
}

void TMhCardDeck::paintEvent(QPaintEvent*) {
  const QRect target = PictureRect(size());
  if (target.isEmpty()) return;
  const qreal ratio = devicePixelRatioF();
  const QSize pixels(qRound(target.width() * ratio), qRound(target.height() * ratio));
  QPixmap picture = TCardPictures::Instance().Picture(pictureNumber_, pixels);
  if (picture.isNull()) return;
  // Without this, a 142 x 190 rendering for a 71 x 95 card at ratio 2 would be drawn at twice the
  // card's size.
  picture.setDevicePixelRatio(ratio);
  QPainter painter(this);
  painter.drawPixmap(target.topLeft(), picture);
  if (mark_ == TMark::None) return;
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal radius = target.width() / 12.0;
  if (mark_ == TMark::NotPlayable) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(70, 70, 70, 120));
    painter.drawRoundedRect(QRectF(target), radius, radius);
    return;
  }
  const qreal pen = std::max(2.0, target.width() / 28.0);
  painter.setPen(QPen(QColor(230, 160, 0), pen));
  painter.setBrush(Qt::NoBrush);
  // The stroke is centred on its path, so the frame moves in by half a pen to stay within the
  // card.
  painter.drawRoundedRect(QRectF(target).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2), radius, radius);
}

void TMhCardDeck::SetMark(TMark mark) {
  if (mark == mark_) return;
  mark_ = mark;
  update();
}

void TMhCardDeck::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pressed_ = true;
  QWidget::mousePressEvent(event);
}

void TMhCardDeck::mouseReleaseEvent(QMouseEvent* event) {
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  QWidget::mouseReleaseEvent(event);
  // Emitted last, with pressed_ already cleared, because a handler may change this card, as the
  // exchange dialog does by hiding it.
  if (click) emit clicked();
}

void TMhCardDeck::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double click is the double click only, not another click.
  // (The base class would turn it into a press.)
  pressed_ = false;
  event->accept();
  if (event->button() == Qt::LeftButton) emit doubleClicked();
}
