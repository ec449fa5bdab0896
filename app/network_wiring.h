#pragma once
// The Network menu's target in the program: the game server with its status
// window and the client window, made once with the main window as their parent.

#include "ui/network_target.h"

class TGameServer;
class TMainForm;
class TVelClientForm;

class TNetworkWiring : public TNetworkTarget {
 public:
  explicit TNetworkWiring(TMainForm& form);

  bool StartServer(QString& error) override;
  void SetServerWindowShown(bool shown) override;
  bool ServerWindowShown() const override;
  void ShowClientWindow() override;
  void DisconnectClient() override;

  TGameServer* GameServer() const { return server_; }
  TVelClientForm* ClientForm() const { return client_; }

 private:
  TGameServer* server_;
  TVelClientForm* client_;
};
