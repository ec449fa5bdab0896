#include "net/line_server.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QTimer>
#include <algorithm>

#include "net/client_socket.h"
#include "net/client_thread.h"
#include "net/descriptor_budget.h"

namespace {
// A refused client's connection stays open this long for the full line to
// be read, so that closing does not reset it before it arrives.
constexpr int kRefusalMs = 2000;
// Refusals kept open at once; beyond them (or short of descriptors) a
// refusal closes at once.
constexpr int kMaxRefusing = 16;
// Reads of what a refused client sent before it is closed.
constexpr int kRefusalDrains = 8;
// After a failed accept (out of descriptors after all), listen again this soon.
constexpr int kAcceptRetryMs = 100;
}  // namespace

TLineServer::TLineServer(TServerSettings settings, QObject* parent)
    : QObject(parent), settings_(std::move(settings)) {
  connect(&serverSock_, &TListenSocket::SessionAvailable, this,
          [this](qintptr handle) { serverSockSessionAvailable(handle); });
  // The listener stops accepting after such a failure; it must not stay stopped.
  connect(&serverSock_, &QTcpServer::acceptError, this,
          [this] { QTimer::singleShot(kAcceptRetryMs, this, [this] { serverSock_.resumeAccepting(); }); });
}

TLineServer::~TLineServer() {
  closing_ = true;
  serverSock_.close();
  for (TClientThread* thread : threads_) {
    thread->disconnect(this);
    thread->requestInterruption();
    thread->quit();
  }
  // No client thread waits for this one, so each ends on its own.
  for (TClientThread* thread : threads_) {
    thread->wait();
    delete thread;
  }
  threads_.clear();
}

bool TLineServer::Listen() {
  if (!firstStart_) return true;
  firstStart_ = false;
  if (serverSock_.listen(settings_.Address, settings_.Port)) return true;
  errorText_ = serverSock_.errorString();
  return false;
}

void TLineServer::serverSockSessionAvailable(qintptr handle) {
  if (ClientCount() >= settings_.MaxClients || !descriptors_.Affords()) {
    Refuse(handle);
    return;
  }
  auto* thread = new TClientThread(handle, NextIdentity(), settings_, [this](TClientThread* sender) {
    QMetaObject::invokeMethod(
        this, [this, sender] { TakeLinesOf(sender); }, Qt::QueuedConnection);
  });
  // Queued from the client's thread, once its event loop's descriptors exist
  // and before it can finish.
  connect(thread, &QThread::started, this, [this] { descriptors_.Settled(); });
  connect(thread, &QThread::finished, this, [this, thread] { ClientThreadTerminate(thread); });
  threads_.push_back(thread);
  thread->start();
  if (!thread->isRunning() && !thread->isFinished()) {
    // No thread could be made for it: the handle is still this one's.
    threads_.pop_back();
    delete thread;
    Refuse(handle);
    return;
  }
  descriptors_.Took();
  emit ClientAdded(thread->Identity());
}

void TLineServer::Refuse(qintptr handle) {
  if (refusing_ >= kMaxRefusing || !descriptors_.AffordsRefusal()) {
    RefuseAtOnce(handle);
    return;
  }
  auto* socket = new TClientSocket(handle, this);
  ++refusing_;
  descriptors_.TookRefusal();
  connect(socket, &TClientSocket::Finished, this, [this, socket] {
    --refusing_;
    descriptors_.ReleasedRefusal();
    socket->deleteLater();
  });
  socket->Write(kFullLine);
  socket->Finish(kRefusalMs);
}

void TLineServer::RefuseAtOnce(qintptr handle) {
  // Closed before the next connection is accepted, so a flood of them holds
  // no descriptors. What the client already sent is read first: closing on
  // unread bytes would reset the connection and could lose the line.
  const int fd = static_cast<int>(handle);
  char unread[1024];
  for (int i = 0; i<kRefusalDrains&& ::recv(fd, unread, sizeof unread, MSG_DONTWAIT)> 0; ++i) {
  }
  (void)::send(fd, kFullLine, sizeof kFullLine - 1, MSG_DONTWAIT | MSG_NOSIGNAL);
  ::close(fd);
}

void TLineServer::TakeLinesOf(TClientThread* thread) {
  if (std::find(threads_.begin(), threads_.end(), thread) == threads_.end()) return;
  const QStringList lines = thread->TakeLines();
  if (!lines.isEmpty() && !closing_) emit LinesArrived(lines);
}

void TLineServer::ClientThreadTerminate(TClientThread* thread) {
  const auto it = std::find(threads_.begin(), threads_.end(), thread);
  if (it == threads_.end()) return;
  TakeLinesOf(thread);
  threads_.erase(it);
  descriptors_.Released();
  thread->wait();
  const uint32_t identity = thread->Identity();
  delete thread;
  emit ClientRemoved(identity);
}

uint32_t TLineServer::NextIdentity() {
  // Unique among the live threads: skip any still in use after wrapping.
  for (;;) {
    ++lastIdentity_;
    const bool inUse = std::any_of(threads_.begin(), threads_.end(),
                                   [this](const TClientThread* t) { return t->Identity() == lastIdentity_; });
    if (!inUse) return lastIdentity_;
  }
}
