#pragma once
// A small test client for the game server: it connects to this machine's
// telnet port, shows what arrives, reads one line with a time limit and lists
// this machine's addresses. The chat line and text area have no behaviour yet.

#include <QTcpSocket>
#include <QWidget>
#include <functional>

#include "net/net_settings.h"

class QEventLoop;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QTimer;

class TVelClientForm : public QWidget {
  Q_OBJECT

 public:
  explicit TVelClientForm(TClientSettings settings = {}, QWidget* parent = nullptr);
  ~TVelClientForm() override;

  // Told the network mode: 0 while connected, 2 once the connection closes.
  void SetNetModeSink(std::function<void(int)> sink) { netModeSink_ = std::move(sink); }
  // Reports a failed connect or read; a warning box unless replaced.
  void SetErrorSink(std::function<void(const QString&)> sink) { errorSink_ = std::move(sink); }

  // Where the next "&Connect" goes.
  void SetSettings(const TClientSettings& settings) { settings_ = settings; }

  void ConnectButtonClick();
  void DisconnectButtonClick();
  void IPButtonClick();
  void ReadLineButtonClick();

  QLabel* InfoLabel() const { return infoLabel_; }
  QLabel* DataLabel() const { return dataLabel_; }
  QPushButton* ConnectButton() const { return connectButton_; }
  QPushButton* DisconnectButton() const { return disconnectButton_; }
  QPushButton* ReadLineButton() const { return readLineButton_; }
  QLabel* Wait1() const { return wait1_; }
  QTcpSocket& CliSocket() { return cliSocket_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CliSocketSessionConnected();
  void CliSocketSessionClosed();
  void CliSocketDataAvailable();
  void CliSocketError();
  void StopWait();

  TClientSettings settings_;
  QTcpSocket cliSocket_;
  QLabel* infoLabel_;
  QLabel* dataLabel_;
  QPushButton* connectButton_;
  QPushButton* disconnectButton_;
  QPushButton* ipButton_;
  QPushButton* readLineButton_;
  QLabel* wait1_;
  QTimer* waitTick_;
  QEventLoop* lineWait_ = nullptr;
  bool readingLine_ = false;
  std::function<void(int)> netModeSink_;
  std::function<void(const QString&)> errorSink_;
};
