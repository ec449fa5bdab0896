#include "net/game_server.h"

#include <QCoreApplication>
#include <QTcpSocket>
#include <algorithm>

#include "net/client_thread.h"
#include "net/server_form.h"

TGameServer::TGameServer(TServerSettings settings, QObject* parent)
    : QObject(parent), settings_(std::move(settings)), window_(new TForm1) {
  connect(&serverSock_, &TListenSocket::SessionAvailable, this,
          [this](qintptr handle) { serverSockSessionAvailable(handle); });
}

TGameServer::~TGameServer() {
  closing_ = true;
  serverSock_.close();
  for (TClientThread* thread : threads_) {
    thread->disconnect(this);
    thread->requestInterruption();
    thread->quit();
  }
  for (TClientThread* thread : threads_) {
    // A thread may be waiting for the window to take its lines; let it.
    while (!thread->wait(20)) QCoreApplication::sendPostedEvents(window_, QEvent::MetaCall);
    delete thread;
  }
  threads_.clear();
  delete window_;
}

bool TGameServer::Listen() {
  if (!firstStart_) return true;
  firstStart_ = false;
  if (serverSock_.listen(settings_.Address, settings_.Port)) return true;
  errorText_ = serverSock_.errorString();
  return false;
}

void TGameServer::serverSockSessionAvailable(qintptr handle) {
  if (static_cast<int>(threads_.size()) >= settings_.MaxClients) {
    // Full: the connection is closed at once, unanswered.
    QTcpSocket refused;
    if (refused.setSocketDescriptor(handle)) refused.abort();
    return;
  }
  auto* thread =
      new TClientThread(handle, NextIdentity(), settings_.SleepMs, window_, [this](QStringList& lines) {
        if (closing_) {
          lines.clear();
        } else {
          window_->TakeLines(lines);
        }
      });
  connect(thread, &QThread::finished, this, [this, thread] { ClientThreadTerminate(thread); });
  threads_.push_back(thread);
  window_->AddClient(thread->Identity());
  thread->start();
}

void TGameServer::ClientThreadTerminate(TClientThread* thread) {
  const auto it = std::find(threads_.begin(), threads_.end(), thread);
  if (it == threads_.end()) return;
  threads_.erase(it);
  window_->RemoveClient(thread->Identity());
  thread->wait();
  delete thread;
}

uint32_t TGameServer::NextIdentity() {
  // Unique among the live threads: skip any still in use after wrapping.
  for (;;) {
    ++lastIdentity_;
    const bool inUse = std::any_of(threads_.begin(), threads_.end(),
                                   [this](const TClientThread* t) { return t->Identity() == lastIdentity_; });
    if (!inUse) return lastIdentity_;
  }
}
