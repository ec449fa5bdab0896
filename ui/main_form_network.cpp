// The Network menu's commands. The menu is disabled in this version, so these run
// only when called directly; what they reach is the program's network target.

#include <QAction>
#include <QLabel>
#include <QMessageBox>

#include "ui/main_form.h"
#include "ui/network_target.h"

void TMainForm::ConnecttoServer1Click() {
  if (network_) network_->ShowClientWindow();
}

void TMainForm::Disconnect1Click() {
  if (network_) network_->DisconnectClient();
}

void TMainForm::BeaGameServer1Click() {
  if (!network_) return;
  QString error;
  if (!network_->StartServer(error)) {
    QMessageBox::critical(this, windowTitle(), error, QMessageBox::Ok);
    return;
  }
  if (auto* panel = findChild<QLabel*>(QStringLiteral("StatusPanel1"))) panel->setText(tr("Server Mode"));
  actions_.value(QStringLiteral("ShowServerWindow1"))->setChecked(true);
  netMode_ = 1;
}

void TMainForm::ShowServerWindow1Click() {
  // The check mark has already been toggled by the action itself.
  if (network_)
    network_->SetServerWindowShown(actions_.value(QStringLiteral("ShowServerWindow1"))->isChecked());
}

void TMainForm::Internet1Click() {
  actions_.value(QStringLiteral("ShowServerWindow1"))->setChecked(network_ && network_->ServerWindowShown());
  const auto enable = [this](const char* name, bool on) {
    actions_.value(QString::fromLatin1(name))->setEnabled(on);
  };
  enable("Disconnect1", netMode_ == 0);
  enable("ShowServerWindow1", netMode_ == 1);
  enable("EndGameServer1", netMode_ == 1);
  enable("BeaGameServer1", netMode_ == 2);
  enable("ConnecttoServer1", netMode_ == 2);
}
