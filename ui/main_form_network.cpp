// The Network menu's commands: the game server and the client window. The
// menu is disabled in this version, so these run only when called directly.

#include <QAction>
#include <QLabel>
#include <QMessageBox>

#include "net/game_server.h"
#include "net/server_form.h"
#include "net/vel_client_form.h"
#include "ui/main_form.h"

void TMainForm::BuildNetwork() {
  gameServer_ = new TGameServer(TServerSettings{}, this);
  velClientForm_ = new TVelClientForm(TClientSettings{}, this);
  velClientForm_->SetNetModeSink([this](int mode) { netMode_ = static_cast<uint8_t>(mode); });
}

void TMainForm::ConnecttoServer1Click() { velClientForm_->show(); }

void TMainForm::Disconnect1Click() { velClientForm_->DisconnectButtonClick(); }

void TMainForm::BeaGameServer1Click() {
  if (!gameServer_->Listen()) {
    QMessageBox::critical(this, windowTitle(), gameServer_->ErrorText(), QMessageBox::Ok);
    return;
  }
  if (auto* panel = findChild<QLabel*>(QStringLiteral("StatusPanel1")))
    panel->setText(QStringLiteral("Server Mode"));
  actions_.value(QStringLiteral("ShowServerWindow1"))->setChecked(true);
  gameServer_->Window()->SetAddresses(LocalAddressList());
  gameServer_->Window()->show();
  netMode_ = 1;
}

void TMainForm::ShowServerWindow1Click() {
  // The check mark has already been toggled by the action itself.
  gameServer_->Window()->setVisible(actions_.value(QStringLiteral("ShowServerWindow1"))->isChecked());
}

void TMainForm::Internet1Click() {
  actions_.value(QStringLiteral("ShowServerWindow1"))->setChecked(gameServer_->Window()->isVisible());
  const auto enable = [this](const char* name, bool on) {
    actions_.value(QString::fromLatin1(name))->setEnabled(on);
  };
  enable("Disconnect1", netMode_ == 0);
  enable("ShowServerWindow1", netMode_ == 1);
  enable("EndGameServer1", netMode_ == 1);
  enable("BeaGameServer1", netMode_ == 2);
  enable("ConnecttoServer1", netMode_ == 2);
}
