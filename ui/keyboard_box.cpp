/*
 * Copies the keyboard-play state of the game onto the OK button and suit label; either widget may
 * be null.
 */
#include "ui/keyboard_box.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

#include "engine/game.h"
#include "engine/keyboard_play.h"

void ShowKeyboardChoice(const TGame& game, QWidget* btnKbdCard, QWidget* LKbdSuit) {
  if (btnKbdCard) btnKbdCard->setEnabled(KbdCardEnabled(game));
  if (!LKbdSuit || game.Keyboard.SuitColour == TKbdSuitColour::ColourClass) return;
  const QColor colour = game.Keyboard.SuitColour == TKbdSuitColour::Red ? QColor(Qt::red) : QColor(Qt::black);
  QPalette p = LKbdSuit->palette();
  // An unchanged colour ends here, as this runs at each refresh and setting a palette can cause a
  // repaint.
  if (p.color(QPalette::WindowText) == colour) return;
  p.setColor(QPalette::WindowText, colour);
  LKbdSuit->setPalette(p);
}
