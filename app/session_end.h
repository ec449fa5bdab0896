#pragma once
// The end of the desktop session loses nothing: when the session manager
// asks the program to save, or when it is stopped with SIGTERM (a logout, a
// shutdown, `kill`) or SIGHUP (its terminal went away), the game in progress
// is kept and the profile written as "Save" at exit does, without a question
// and even while a dialog is open. After a signal the program then ends as
// that signal ends a program; after the session manager's request it goes
// on, as the session may.
//
// A signal handler may do almost nothing safely, so it only writes the
// signal's number into a socket pair; the window thread's event loop (any
// of them, a dialog's too) reads it there and does the saving.

#include <QObject>

class QSocketNotifier;
class TMainForm;

class TSessionEnd : public QObject {
 public:
  explicit TSessionEnd(TMainForm& form);
  ~TSessionEnd() override;
  TSessionEnd(const TSessionEnd&) = delete;
  TSessionEnd& operator=(const TSessionEnd&) = delete;

 private:
  void SignalArrived();

  TMainForm& form_;
  QSocketNotifier* notifier_ = nullptr;
};
