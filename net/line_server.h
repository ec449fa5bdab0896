#pragma once
// The listening socket and the threads of the connected clients, without a
// window: the status window and the headless server both run this. Each
// accepted connection is handed, as a bare handle, to a new client thread;
// the lines clients send arrive here on this object's thread and are passed
// on as LinesArrived, never waited for by the client. Once listening, the
// server runs until it is destroyed, which ends every client thread first.
//
// A connection is refused with kFullLine when MaxClients are being served or
// when serving it would leave fewer than kDescriptorReserve descriptors free;
// a refusal is kept open a moment for the line to be read only while that
// too leaves the reserve free, and is otherwise closed at once. A client
// idle for IdleMs is told so and closed (TClientThread).

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <cstdint>
#include <vector>

#include "net/descriptor_budget.h"
#include "net/net_settings.h"

class TClientThread;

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

class TLineServer : public QObject {
  Q_OBJECT

 public:
  explicit TLineServer(TServerSettings settings = {}, QObject* parent = nullptr);
  ~TLineServer() override;

  // Only the first call listens; false when that failed (ErrorText() says
  // why). Later calls do not try again and return true.
  bool Listen();
  // Where a later first Listen() listens, and the limits from then on.
  void SetSettings(const TServerSettings& settings) { settings_ = settings; }
  bool IsListening() const { return serverSock_.isListening(); }
  QString ErrorText() const { return errorText_; }
  quint16 Port() const { return serverSock_.serverPort(); }
  int ClientCount() const { return static_cast<int>(threads_.size()); }

 signals:
  void ClientAdded(uint32_t identity);
  void ClientRemoved(uint32_t identity);
  // A client's complete lines (what followed each line's first "$"), in order.
  void LinesArrived(const QStringList& lines);

 private:
  void serverSockSessionAvailable(qintptr handle);
  void Refuse(qintptr handle);
  void RefuseAtOnce(qintptr handle);
  void TakeLinesOf(TClientThread* thread);
  void ClientThreadTerminate(TClientThread* thread);
  uint32_t NextIdentity();

  TServerSettings settings_;
  TListenSocket serverSock_;
  bool firstStart_ = true;
  bool closing_ = false;
  QString errorText_;
  uint32_t lastIdentity_ = 0;
  int refusing_ = 0;
  TDescriptorBudget descriptors_{TServerSettings::kDescriptorsPerClient, TServerSettings::kDescriptorReserve};
  std::vector<TClientThread*> threads_;
};
