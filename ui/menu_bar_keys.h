#pragma once
// The menu bar opens a menu only with Alt held (or by the mouse). Alt
// pressed and let go on its own leaves a menu bar in keyboard mode, where a
// plain letter would open the menu it is the access key of; at the table a
// plain letter is a card, a seat or a command (the window's key handler has
// it already), so the menu bar leaves keyboard mode and opens nothing.
// Arrows, Enter and Esc still move through the menu bar as usual.

#include <QObject>

class QMenuBar;

class TMenuBarKeys : public QObject {
 public:
  explicit TMenuBarKeys(QMenuBar* bar);

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  QMenuBar* bar_;
};
