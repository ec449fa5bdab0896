/*
 * Filters the menu bar's key presses, swallowing a plain printable character and sending the bar
 * Esc in its place.
 */
#include "ui/menu_bar_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenuBar>

TMenuBarKeys::TMenuBarKeys(QMenuBar* bar) : QObject(bar), bar_(bar) { bar_->installEventFilter(this); }

bool TMenuBarKeys::eventFilter(QObject* watched, QEvent* e) {
  if (watched != bar_ || e->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(e);
  if (key->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) return false;
  const QString text = key->text();
  if (text.size() != 1 || !text.at(0).isPrint() || text.at(0).isSpace()) return false;
  // This Esc passes through the same filter, but its text is empty, so the test above lets it
  // reach the bar.
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(bar_, &escape);
  return true;
}
