/*
 * Builds the game server and the client window as children of the main form, which therefore
 * deletes them, and passes the menu's calls on to them. The raw pointers held here own nothing.
 */
#include "app/network_wiring.h"

#include "net/game_server.h"
#include "net/server_form.h"
#include "net/vel_client_form.h"
#include "ui/main_form.h"

TNetworkWiring::TNetworkWiring(TMainForm& form)
    : server_(new TGameServer(TServerSettings{}, &form)),
      client_(new TVelClientForm(TClientSettings{}, &form)) {
  client_->SetNetModeSink([&form](int mode) { form.SetNetMode(static_cast<uint8_t>(mode)); });
  form.SetNetworkTarget(this);
}

// The window appears only once listening has succeeded; error is written only on failure.
bool TNetworkWiring::StartServer(QString& error) {
  if (!server_->Listen()) {
    error = server_->ErrorText();
    return false;
  }
  server_->Window()->SetAddresses(LocalAddressList());
  server_->Window()->show();
  return true;
}

void TNetworkWiring::SetServerWindowShown(bool shown) { server_->Window()->setVisible(shown); }

bool TNetworkWiring::ServerWindowShown() const { return server_->Window()->isVisible(); }

void TNetworkWiring::ShowClientWindow() { client_->show(); }

void TNetworkWiring::DisconnectClient() { client_->DisconnectButtonClick(); }
