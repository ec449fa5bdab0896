/*
 * Paints card faces through a caller's painter and writes cards as short text. PaintCard takes its
 * picture number from TMhCardDeck and its pixmap from the shared cache, so painted cards match the
 * card controls; CardText adds a suit sign to what RankText returns.
 */
#include "ui/card_painting.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>

#include "ui/card_deck.h"
#include "ui/card_pictures.h"

void PaintCard(QPainter& painter, const QRectF& rect, const TCard& card, bool dimmed, bool marked) {
  const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
  const QSize pixels(qRound(rect.width() * ratio), qRound(rect.height() * ratio));
  QPixmap picture =
      TCardPictures::Instance().Picture(TMhCardDeck::PictureNumberFor(0, card.Suit, card.Rank), pixels);
  // Leaves before save(), so save and restore stay paired.
  if (picture.isNull()) return;
  picture.setDevicePixelRatio(ratio);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.drawPixmap(rect.topLeft(), picture);
  const qreal radius = rect.width() / 12.0;
  if (dimmed) {
    QPainterPath face;
    face.addRoundedRect(rect, radius, radius);
    painter.fillPath(face, QColor(40, 40, 40, 150));
  }
  // Drawn after the veil, so a card that is both dimmed and marked keeps its rim undimmed. The rim
  // is 4 wide on a card 72 wide and never thinner than 2.
  if (marked) {
    const qreal rim = std::max<qreal>(2.0, rect.width() / 18.0);
    painter.setPen(QPen(TMhCardDeck::kMarkRim, rim));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(rect.adjusted(rim / 2, rim / 2, -rim / 2, -rim / 2), radius, radius);
  }
  painter.restore();
}

QString RankText(int rank) {
  switch (rank) {
    case kAce: return QStringLiteral("A");
    case kTen: return QStringLiteral("10");
    case kKing: return QStringLiteral("K");
    case kQueen: return QStringLiteral("Q");
    case kJack: return QStringLiteral("J");
    default: return QString();
  }
}

QString CardText(const TCard& card) {
  static const QString kSigns[] = {QStringLiteral("\u2663"), QStringLiteral("\u2666"),
                                   QStringLiteral("\u2665"), QStringLiteral("\u2660")};
  // Must come before the lookup, since the suit is the index into kSigns.
  if (card.Suit < kClubs || card.Suit > kSpades) return QString();
  const QString sign = kSigns[card.Suit];
  const bool red = card.Suit == kHearts || card.Suit == kDiamonds;
  // A rank that RankText does not know adds no text, leaving the sign alone.
  return RankText(card.Rank) +
         (red ? QStringLiteral("<span style=\"color:#c00000\">%1</span>").arg(sign) : sign);
}
