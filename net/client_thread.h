#pragma once
// One connected client, served on its own thread with its own socket, line
// buffer and event loop. It greets the client, echoes what arrives, naps on a
// chunk that starts with "*", and hands complete lines to the server window,
// waiting while the window thread takes them.

#include <QThread>
#include <cstdint>
#include <functional>

#include "net/line_buffer.h"

class QTcpSocket;

class TClientThread : public QThread {
  Q_OBJECT

 public:
  // handOver runs on the window thread while this thread waits; it takes the
  // lines out of the list it is given.
  using THandOver = std::function<void(QStringList&)>;

  TClientThread(qintptr handle, uint32_t identity, int sleepMs, QObject* window, THandOver handOver);

  uint32_t Identity() const { return identity_; }

 protected:
  void run() override;

 private:
  void ReceiveStep(QTcpSocket& socket);
  void Nap();

  qintptr handle_;
  uint32_t identity_;
  int sleepMs_;
  QObject* window_;
  THandOver handOver_;
  TLineBuffer lines_;
};
