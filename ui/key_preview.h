#pragma once
// Key preview: a window's key handler sees every character typed anywhere in
// the window before the control with the focus does, and the key then goes
// on to that control as usual. The keys are watched on the window's native
// window, which receives them before any of its widgets.
//
// The handler is given Enter as '\r' and otherwise the typed character;
// keys that type no single plain character (arrows, function keys) and
// keys held with Ctrl or Alt (menu shortcuts) are not passed on.

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;
class QWindow;

class TKeyPreview : public QObject {
 public:
  TKeyPreview(QWidget* window, std::function<void(char)> handler);

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void Hook();

  QWidget* window_;
  QPointer<QWindow> hooked_;
  std::function<void(char)> handler_;
};
