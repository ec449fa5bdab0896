#pragma once
// The game server as the main window has it: the line server and its status
// window, which lists the connected clients and announces their commands.
// Once listening, it runs until it is destroyed; the client threads end
// before the window goes.

#include <QObject>
#include <QString>
#include <memory>

#include "net/line_server.h"

class TForm1;

class TGameServer : public QObject {
  Q_OBJECT

 public:
  explicit TGameServer(TServerSettings settings = {}, QObject* parent = nullptr);
  ~TGameServer() override;

  // Only the first call listens; false when that failed (ErrorText() says
  // why). Later calls do not try again and return true.
  bool Listen() { return server_->Listen(); }
  // Where a later first Listen() listens.
  void SetSettings(const TServerSettings& settings) { server_->SetSettings(settings); }
  bool IsListening() const { return server_->IsListening(); }
  QString ErrorText() const { return server_->ErrorText(); }
  quint16 Port() const { return server_->Port(); }

  TForm1* Window() const { return window_.get(); }
  TLineServer& Server() const { return *server_; }
  int ClientCount() const { return server_->ClientCount(); }

 private:
  // In this order, so the server and its threads end first.
  std::unique_ptr<TForm1> window_;
  std::unique_ptr<TLineServer> server_;
};
