#include "app/session_end.h"

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <cerrno>
#include <cstdio>

#include "ui/main_form.h"

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP};

// The socket pair: the handler writes to [1], the window thread reads [0].
int signalPipe[2] = {-1, -1};

// The handler: only what is safe in one (write, errno kept).
void NoteSignal(int signal) {
  const int savedErrno = errno;
  const auto byte = static_cast<unsigned char>(signal);
  // A full socket already holds a signal to act on: a byte lost loses nothing.
  const ssize_t written = ::write(signalPipe[1], &byte, 1);
  static_cast<void>(written);
  errno = savedErrno;
}

void SetHandler(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(signal, &action, nullptr);
}

}  // namespace

TSessionEnd::TSessionEnd(TMainForm& form) : form_(form) {
  // The manager's request is answered before it goes on to the next program.
  connect(
      qApp, &QGuiApplication::commitDataRequest, this,
      [this](QSessionManager&) { form_.SaveForSessionEnd(true); }, Qt::DirectConnection);

  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, signalPipe) != 0) {
    std::perror("velmoran: no game is kept at a stop by signal: socketpair");
    return;
  }
  notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &TSessionEnd::SignalArrived);
  for (int signal : kSignals) SetHandler(signal, NoteSignal);
}

TSessionEnd::~TSessionEnd() {
  if (!notifier_) return;
  for (int signal : kSignals) SetHandler(signal, SIG_DFL);
  delete notifier_;
  ::close(signalPipe[0]);
  ::close(signalPipe[1]);
  signalPipe[0] = signalPipe[1] = -1;
}

void TSessionEnd::SignalArrived() {
  unsigned char byte = 0;
  if (::read(signalPipe[0], &byte, 1) != 1) return;
  form_.SaveForSessionEnd(false);
  // Ended here and now, as the signal ends a program: an operation waiting
  // in a dialog must not run on, after the save, to a state the file does
  // not hold.
  const int signal = byte;
  SetHandler(signal, SIG_DFL);
  ::raise(signal);
  ::_exit(128 + signal);
}
