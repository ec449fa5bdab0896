#pragma once
// One connected client, served on its own thread with its own socket, line
// buffer and event loop. It greets the client, echoes what arrives, naps on a
// chunk that starts with "*", and hands complete lines to the server without
// waiting for it: the lines wait here until the server takes them.
//
// What a client can make the server hold is bounded: the thread stops
// reading while more than TServerSettings::kMaxUnsentBytes of echo are still
// unsent, or while more than kMaxWaitingLineBytes of lines wait for the
// server; TCP then holds the client back. When the client has finished
// sending, what is queued for it is still sent (within FinishMs) before the
// connection is closed. A client that sends nothing for IdleMs (while it is
// being read from) is told why and closed the same way.

#include <QStringList>
#include <QThread>
#include <cstdint>
#include <functional>
#include <mutex>

#include "net/line_buffer.h"
#include "net/net_settings.h"

class QTimer;
class TClientSocket;

class TClientThread : public QThread {
  Q_OBJECT

 public:
  // Memory the lines waiting for the server may take, text and bookkeeping.
  static constexpr qsizetype kMaxWaitingLineBytes = 128 * 1024;

  // linesWaiting runs on this thread when lines start to wait; the server
  // then calls TakeLines on its own thread.
  using TLinesWaiting = std::function<void(TClientThread*)>;

  TClientThread(qintptr handle, uint32_t identity, const TServerSettings& settings,
                TLinesWaiting linesWaiting);

  uint32_t Identity() const { return identity_; }
  // The lines waiting, in the order they came; a client that stopped for
  // them reads on. Safe from any thread.
  QStringList TakeLines();

 protected:
  void run() override;

 private:
  void ReceiveStep(TClientSocket& socket);
  // Reads on only while this client is within its bounds; false when not.
  bool UpdateReading(TClientSocket& socket);
  // The idle time starts again (or stops while not reading).
  void RestartIdle(bool reading);
  void CloseIdle(TClientSocket& socket);
  void HandOver(QStringList& lines);
  void Nap();

  qintptr handle_;
  uint32_t identity_;
  int sleepMs_;
  int finishMs_;
  int idleMs_;
  QTimer* idle_ = nullptr;  // this thread's, while it runs
  bool closingIdle_ = false;
  TLinesWaiting linesWaiting_;
  TLineBuffer lines_;

  // Shared with the server's thread.
  std::mutex mutex_;
  QStringList waiting_;
  qsizetype waitingBytes_ = 0;
  bool noticeSent_ = false;
  bool stoppedForServer_ = false;
  TClientSocket* session_ = nullptr;
};
