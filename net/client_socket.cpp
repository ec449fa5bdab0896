/*
 * Runs a non-blocking socket from two notifiers: arrival is announced and the owner reads, while
 * written bytes wait in outbox_ until Send can pass them on. Finish leads through Send, which ends
 * the sending side, and Drain, which waits for the peer, to CompleteFinish. A descriptor_ of -1
 * marks the connection closed.
 */
#include "net/client_socket.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <QTimer>
#include <array>
#include <cerrno>

namespace {
// Sent bytes leave the front of the queue in steps this large, not each time.
constexpr qint64 kCompactAt = 64 * 1024;

bool WouldBlock(int error) { return error == EAGAIN || error == EWOULDBLOCK; }
}  // namespace

TClientSocket::TClientSocket(qintptr descriptor, QObject* parent)
    : QObject(parent), descriptor_(static_cast<int>(descriptor)) {
  readNotifier_ = new QSocketNotifier(descriptor, QSocketNotifier::Read, this);
  writeNotifier_ = new QSocketNotifier(descriptor, QSocketNotifier::Write, this);
  // Enabled only while bytes are queued; an idle socket is nearly always writable and would keep
  // waking the loop.
  writeNotifier_->setEnabled(false);
  connect(readNotifier_, &QSocketNotifier::activated, this, [this] {
    if (finishing_) {
      Drain();
    } else {
      emit ReadyRead();
    }
  });
  connect(writeNotifier_, &QSocketNotifier::activated, this, [this] {
    Send();
    if (!failed_) emit BytesWritten();
  });
  const int flags = ::fcntl(descriptor_, F_GETFL);
  // Broken is emitted through the event queue, so an owner that connects after construction still
  // hears of a failure here.
  if (flags < 0 || ::fcntl(descriptor_, F_SETFL, flags | O_NONBLOCK) < 0) Fail();
}

TClientSocket::~TClientSocket() { Close(); }

QByteArray TClientSocket::Read(qint64 maxSize) {
  QByteArray data;
  if (descriptor_ < 0 || peerFinished_ || maxSize <= 0) return data;
  data.resize(maxSize);
  ssize_t got = 0;
  do {
    got = ::recv(descriptor_, data.data(), static_cast<size_t>(maxSize), 0);
  } while (got < 0 && errno == EINTR);
  if (got > 0) {
    data.resize(got);
    return data;
  }
  data.clear();
  // Zero bytes mean the peer has ended its sending. Such a socket stays readable, so the notifier
  // would fire endlessly if left on.
  if (got == 0) {
    peerFinished_ = true;
    readNotifier_->setEnabled(false);
  } else if (!WouldBlock(errno)) {
    Fail();
  }
  return data;
}

void TClientSocket::Write(const QByteArray& data) {
  if (descriptor_ < 0 || shutDown_ || data.isEmpty()) return;
  outbox_.append(data);
  Send();
}

void TClientSocket::SetReading(bool on) {
  reading_ = on;
  if (descriptor_ >= 0 && !finishing_) readNotifier_->setEnabled(on && !peerFinished_);
}

void TClientSocket::Send() {
  while (descriptor_ >= 0 && BytesToWrite() > 0) {
    const ssize_t n =
        ::send(descriptor_, outbox_.constData() + sent_, static_cast<size_t>(BytesToWrite()), MSG_NOSIGNAL);
    if (n > 0) {
      sent_ += n;
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && WouldBlock(errno)) {
      // The kernel's buffer is full; the write notifier, enabled below, resumes from sent_.
      break;
    } else {
      Fail();
      return;
    }
  }
  if (descriptor_ < 0) return;
  const bool empty = BytesToWrite() == 0;
  if (empty) {
    outbox_.clear();
    sent_ = 0;
  } else if (sent_ >= kCompactAt) {
    // With 100,000 bytes queued and 65,536 sent, the remaining 34,464 move to the front.
    outbox_.remove(0, sent_);
    sent_ = 0;
  }
  writeNotifier_->setEnabled(!empty);
  // Sending ends only once the queue is empty, so everything written before Finish goes out first.
  if (finishing_ && empty && !shutDown_) {
    shutDown_ = true;
    ::shutdown(descriptor_, SHUT_WR);
    if (peerFinished_) CompleteFinish();
  }
}

void TClientSocket::Finish(int limitMs) {
  if (finishing_) return;
  finishing_ = true;
  if (descriptor_ < 0) {
    CompleteFinish();
    return;
  }
  finishLimit_ = new QTimer(this);
  finishLimit_->setSingleShot(true);
  connect(finishLimit_, &QTimer::timeout, this, [this] { CompleteFinish(); });
  finishLimit_->start(limitMs);
  readNotifier_->setEnabled(!peerFinished_);
  // Needed even with nothing queued, because Send also shuts down the sending side.
  Send();
}

void TClientSocket::Drain() {
  // What a finishing connection still receives is not served, only taken
  // out of the way, so that closing does not reset the connection.
  std::array<char, 4096> scratch{};
  // At most 64 reads of 4096 bytes per wake-up, so a busy peer cannot hold the loop; the notifier
  // fires again for the rest.
  for (int round = 0; round < 64 && descriptor_ >= 0; ++round) {
    const ssize_t got = ::recv(descriptor_, scratch.data(), scratch.size(), 0);
    if (got > 0) continue;
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 && WouldBlock(errno)) return;
    if (got < 0) {
      Fail();
      return;
    }
    peerFinished_ = true;
    readNotifier_->setEnabled(false);
    if (shutDown_) CompleteFinish();
    return;
  }
}

// The time limit, Send, Drain and Fail can all lead here; finishNoticed_ lets Finished be emitted
// once.
void TClientSocket::CompleteFinish() {
  if (finishNoticed_) return;
  finishNoticed_ = true;
  if (finishLimit_) finishLimit_->stop();
  Close();
  QMetaObject::invokeMethod(
      this, [this] { emit Finished(); }, Qt::QueuedConnection);
}

void TClientSocket::Fail() {
  failed_ = true;
  Close();
  QMetaObject::invokeMethod(
      this, [this] { emit Broken(); }, Qt::QueuedConnection);
  // A failure while finishing emits Broken and then Finished.
  if (finishing_) CompleteFinish();
}

void TClientSocket::Close() {
  if (descriptor_ < 0) return;
  // The notifiers are switched off before the descriptor is closed, as the system may reuse its
  // number at once.
  readNotifier_->setEnabled(false);
  writeNotifier_->setEnabled(false);
  ::close(descriptor_);
  descriptor_ = -1;
  outbox_.clear();
  sent_ = 0;
}
