#include "net/client_thread.h"

#include <QMetaObject>
#include <QTcpSocket>
#include <algorithm>

#include "net/net_settings.h"

namespace {
constexpr qint64 kChunkSize = 4096;
}

TClientThread::TClientThread(qintptr handle, uint32_t identity, int sleepMs, QObject* window,
                             THandOver handOver)
    : handle_(handle),
      identity_(identity),
      sleepMs_(std::clamp(sleepMs, 0, TServerSettings::kMaxSleepMs)),
      window_(window),
      handOver_(std::move(handOver)) {}

void TClientThread::run() {
  // Created here so its events arrive on this thread's loop.
  QTcpSocket socket;
  if (!socket.setSocketDescriptor(handle_)) return;
  connect(&socket, &QTcpSocket::readyRead, &socket, [this, &socket] { ReceiveStep(socket); });
  connect(&socket, &QTcpSocket::disconnected, &socket, [this] { quit(); });
  socket.write("Velmoran server ready!\n\r> ");
  if (socket.state() == QAbstractSocket::ConnectedState) exec();
  socket.abort();
}

void TClientThread::ReceiveStep(QTcpSocket& socket) {
  // Qt signals once for everything buffered, so take it a chunk at a time.
  while (socket.bytesAvailable() > 0 && !isInterruptionRequested()) {
    const QByteArray chunk = socket.read(kChunkSize);
    if (chunk.isEmpty()) return;
    if (chunk.front() == '*') {
      socket.write("Velmoran is asleep for 5 sec...\n\r");
      socket.flush();
      Nap();
      socket.write("Wake up !\n\r");
      continue;
    }
    socket.write(chunk);
    lines_.Append(chunk);
    if (!lines_.Lines().isEmpty() && !isInterruptionRequested()) {
      QStringList& lines = lines_.Lines();
      QMetaObject::invokeMethod(
          window_, [this, &lines] { handOver_(lines); }, Qt::BlockingQueuedConnection);
      lines.clear();
    }
  }
}

void TClientThread::Nap() {
  // In short steps, so a program that is ending need not wait the whole nap.
  constexpr int kStepMs = 20;
  for (int slept = 0; slept < sleepMs_ && !isInterruptionRequested(); slept += kStepMs) {
    msleep(static_cast<unsigned long>(std::min(kStepMs, sleepMs_ - slept)));
  }
}
