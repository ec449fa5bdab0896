#pragma once
// The listening socket and the threads of the connected clients. Each accepted
// connection is handed, as a bare handle, to a new client thread; the thread's
// end removes its entry from the server window. Once listening, the server
// runs until it is destroyed, which ends every client thread before it goes.

#include <QObject>
#include <QString>
#include <QTcpServer>
#include <cstdint>
#include <vector>

#include "net/net_settings.h"

class TClientThread;
class TForm1;

// Hands accepted connections over as handles, not as sockets of this thread.
class TListenSocket : public QTcpServer {
  Q_OBJECT

 public:
  using QTcpServer::QTcpServer;

 signals:
  void SessionAvailable(qintptr handle);

 protected:
  void incomingConnection(qintptr handle) override { emit SessionAvailable(handle); }
};

class TGameServer : public QObject {
  Q_OBJECT

 public:
  explicit TGameServer(TServerSettings settings = {}, QObject* parent = nullptr);
  ~TGameServer() override;

  // Only the first call listens; false when that failed (ErrorText() says
  // why). Later calls do not try again and return true.
  bool Listen();
  // Where a later first Listen() listens.
  void SetSettings(const TServerSettings& settings) { settings_ = settings; }
  bool IsListening() const { return serverSock_.isListening(); }
  QString ErrorText() const { return errorText_; }
  quint16 Port() const { return serverSock_.serverPort(); }

  TForm1* Window() const { return window_; }
  int ClientCount() const { return static_cast<int>(threads_.size()); }

 private:
  void serverSockSessionAvailable(qintptr handle);
  void ClientThreadTerminate(TClientThread* thread);
  uint32_t NextIdentity();

  TServerSettings settings_;
  TListenSocket serverSock_;
  TForm1* window_;
  bool firstStart_ = true;
  bool closing_ = false;
  QString errorText_;
  uint32_t lastIdentity_ = 0;
  std::vector<TClientThread*> threads_;
};
