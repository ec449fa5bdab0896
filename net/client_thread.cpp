#include "net/client_thread.h"

#include <QMetaObject>
#include <QTimer>
#include <algorithm>

#include "net/client_socket.h"

namespace {
constexpr qint64 kChunkSize = 4096;
// Chunks taken per wake-up; the socket wakes the loop again for the rest.
constexpr int kChunksPerWake = 16;
// An idle client has this long to take the line that says why it is closed:
// it has sent nothing that could be lost by closing, and its slot is wanted.
constexpr int kIdleFinishMs = 2000;

// Counts the string object as well as its characters, so empty lines also use up the limit.
qsizetype LineBytes(const QString& line) {
  return static_cast<qsizetype>(sizeof(QString)) + line.size() * static_cast<qsizetype>(sizeof(QChar));
}
}  // namespace

TClientThread::TClientThread(qintptr handle, uint32_t identity, const TServerSettings& settings,
                             TLinesWaiting linesWaiting)
    : handle_(handle),
      identity_(identity),
      sleepMs_(std::clamp(settings.SleepMs, 0, TServerSettings::kMaxSleepMs)),
      finishMs_(std::max(settings.FinishMs, 0)),
      idleMs_(std::clamp(settings.IdleMs, 0, TServerSettings::kMaxIdleSeconds * 1000)),
      linesWaiting_(std::move(linesWaiting)) {}

void TClientThread::run() {
  // Made here so its events arrive on this thread's loop.
  TClientSocket socket(handle_);
  {
    const std::lock_guard lock(mutex_);
    session_ = &socket;
  }
  connect(&socket, &TClientSocket::ReadyRead, &socket, [this, &socket] { ReceiveStep(socket); });
  connect(&socket, &TClientSocket::BytesWritten, &socket, [this, &socket] { UpdateReading(socket); });
  connect(&socket, &TClientSocket::Broken, &socket, [this] { quit(); });
  connect(&socket, &TClientSocket::Finished, &socket, [this] { quit(); });
  QTimer idle;
  idle.setSingleShot(true);
  connect(&idle, &QTimer::timeout, &socket, [this, &socket] { CloseIdle(socket); });
  idle_ = idleMs_ > 0 ? &idle : nullptr;
  socket.Write("Velmoran server ready!\n\r> ");
  RestartIdle(true);
  if (socket.IsOpen() && !isInterruptionRequested()) exec();
  idle_ = nullptr;
  const std::lock_guard lock(mutex_);
  session_ = nullptr;
}

void TClientThread::RestartIdle(bool reading) {
  if (idle_ == nullptr || closingIdle_) return;
  if (reading) {
    idle_->start(idleMs_);
  } else {
    idle_->stop();
  }
}

void TClientThread::CloseIdle(TClientSocket& socket) {
  closingIdle_ = true;
  socket.Write(IdleLine(idleMs_));
  socket.Finish(std::min(finishMs_, kIdleFinishMs));
}

void TClientThread::ReceiveStep(TClientSocket& socket) {
  for (int round = 0; round < kChunksPerWake; ++round) {
    if (isInterruptionRequested()) {
      quit();
      return;
    }
    if (!UpdateReading(socket)) return;
    const QByteArray chunk = socket.Read(kChunkSize);
    if (chunk.isEmpty()) {
      if (socket.PeerFinished()) socket.Finish(finishMs_);
      return;
    }
    RestartIdle(true);
    if (chunk.front() == '*') {
      socket.Write("Velmoran is asleep for 5 sec...\n\r");
      Nap();
      socket.Write("Wake up !\n\r");
      continue;
    }
    // The echo goes out before the lines are handed over, and nothing here
    // waits for the server to take them.
    socket.Write(chunk);
    lines_.Append(chunk);
    if (!lines_.Lines().isEmpty()) HandOver(lines_.Lines());
  }
}

bool TClientThread::UpdateReading(TClientSocket& socket) {
  bool lineRoom = false;
  {
    const std::lock_guard lock(mutex_);
    lineRoom = waitingBytes_ < kMaxWaitingLineBytes;
    stoppedForServer_ = !lineRoom;
  }
  const bool on = lineRoom && socket.BytesToWrite() < TServerSettings::kMaxUnsentBytes;
  socket.SetReading(on);
  // Held back by the server, a client is not idle; reading again, its time
  // starts afresh.
  if (idle_ != nullptr && on != idle_->isActive()) RestartIdle(on);
  return on;
}

void TClientThread::HandOver(QStringList& lines) {
  bool notify = false;
  {
    const std::lock_guard lock(mutex_);
    for (QString& line : lines) {
      waitingBytes_ += LineBytes(line);
      waiting_.append(std::move(line));
    }
    // One notice covers all lines until TakeLines resets the flag. The callback runs after the
    // lock is released, so it may itself call TakeLines.
    notify = !noticeSent_;
    noticeSent_ = true;
  }
  lines.clear();
  if (notify && linesWaiting_) linesWaiting_(this);
}

QStringList TClientThread::TakeLines() {
  const std::lock_guard lock(mutex_);
  QStringList taken;
  taken.swap(waiting_);
  waitingBytes_ = 0;
  noticeSent_ = false;
  if (stoppedForServer_ && session_ != nullptr) {
    stoppedForServer_ = false;
    TClientSocket* session = session_;
    // Queued to the socket's own thread, because its notifiers may only be switched there.
    QMetaObject::invokeMethod(
        session, [this, session] { UpdateReading(*session); }, Qt::QueuedConnection);
  }
  return taken;
}

void TClientThread::Nap() {
  // In short steps, so a program that is ending need not wait the whole nap.
  constexpr int kStepMs = 20;
  for (int slept = 0; slept < sleepMs_ && !isInterruptionRequested(); slept += kStepMs) {
    // A nap of 50 ms sleeps 20, 20 and then 10.
    msleep(static_cast<unsigned long>(std::min(kStepMs, sleepMs_ - slept)));
  }
}
