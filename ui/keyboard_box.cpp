/*
 * Brings the keyboard box's button and the suit label's colour into line with the game; either
 * widget may be null and is then skipped.
 */
#include "ui/keyboard_box.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

#include "engine/game.h"
#include "engine/keyboard_play.h"
#include "ui/colour_rule.h"

void ShowKeyboardChoice(const TGame& game, QWidget* btnKbdCard, QWidget* LKbdSuit) {
  if (btnKbdCard) btnKbdCard->setEnabled(KbdCardEnabled(game));
  if (!LKbdSuit || game.Keyboard.SuitColour == TKbdSuitColour::ColourClass) return;
  // Red or black as on the cards, drawn readable on the table colour.
  const QColor suit = game.Keyboard.SuitColour == TKbdSuitColour::Red ? QColor(Qt::red) : QColor(Qt::black);
  const QColor colour = ReadableOnBackdrop(LKbdSuit, suit);
  QPalette p = LKbdSuit->palette();
  // Runs at every table refresh, so a label already in this colour is left alone.
  if (p.color(QPalette::WindowText) == colour) return;
  p.setColor(QPalette::WindowText, colour);
  LKbdSuit->setPalette(p);
}
