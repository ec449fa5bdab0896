#pragma once
// Cards painted straight onto a widget (the review's hands and tricks), from
// the shared card pictures at the screen's pixel density, so they stay sharp
// at any scale; and cards written as text with their suit's sign.

#include <QRectF>
#include <QString>

#include "rules/cards.h"

class QPainter;

// The card's face in `rect`; dimmed shows it as gone, marked as the one meant.
void PaintCard(QPainter& painter, const QRectF& rect, const TCard& card, bool dimmed = false,
               bool marked = false);
// "A♠", "10♥": rich text, the red suits in red.
QString CardText(const TCard& card);
// The rank as the card shows it: A, 10, K, Q, J.
QString RankText(int rank);
