/*
 * Drives one TCP connection from a few buttons and shows its state and data in labels. The
 * socket's signals, not the button clicks, switch the buttons and report the network mode.
 * Arriving data normally goes straight to the data label, but while readingLine_ is set it stays
 * in the socket for ReadLineButtonClick, which waits in a nested event loop. lineWait_ points to
 * that loop while it exists, so that new data, a closed connection or a closing window can end the
 * wait.
 */
#include "net/vel_client_form.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>

TVelClientForm::TVelClientForm(TClientSettings settings, QWidget* parent)
    : QWidget(parent, Qt::Window), settings_(std::move(settings)) {
  setObjectName(QStringLiteral("VelClientForm"));
  setWindowTitle(tr("Velmoran Chat Window"));
  resize(1024, 768);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // Centres the window by subtracting its own middle from the screen's. With 1920 x 1080
    // available at the origin, (959, 539) - (511, 383) puts the corner at (448, 156).
    move(screen->availableGeometry().center() - rect().center());
  }

  auto* label1 = new QLabel(tr("Chat messages are broadcast to all players in game"), this);
  label1->setObjectName(QStringLiteral("Label1"));
  label1->move(4, 12);

  auto* edit1 = new QLineEdit(this);
  edit1->setObjectName(QStringLiteral("Edit1"));
  edit1->setGeometry(4, 40, 577, 24);

  auto* richEdit1 = new QTextEdit(this);
  richEdit1->setObjectName(QStringLiteral("RichEdit1"));
  richEdit1->setGeometry(4, 72, 681, 317);

  infoLabel_ = new QLabel(QStringLiteral("InfoLabel"), this);
  infoLabel_->setObjectName(QStringLiteral("InfoLabel"));
  infoLabel_->move(69, 402);
  infoLabel_->setMinimumWidth(900);

  dataLabel_ = new QLabel(QStringLiteral("DataLabel"), this);
  dataLabel_->setObjectName(QStringLiteral("DataLabel"));
  dataLabel_->move(69, 431);
  dataLabel_->setMinimumWidth(900);

  connectButton_ = new QPushButton(tr("&Connect"), this);
  connectButton_->setObjectName(QStringLiteral("ConnectButton"));
  connectButton_->setGeometry(10, 461, 92, 31);
  connectButton_->setDefault(true);
  connect(connectButton_, &QPushButton::clicked, this, [this] { ConnectButtonClick(); });

  disconnectButton_ = new QPushButton(tr("&Disconnect"), this);
  disconnectButton_->setObjectName(QStringLiteral("DisconnectButton"));
  disconnectButton_->setGeometry(118, 461, 92, 31);
  // Enabled only while a session is open; keyPressEvent relies on this state too.
  disconnectButton_->setEnabled(false);
  connect(disconnectButton_, &QPushButton::clicked, this, [this] { DisconnectButtonClick(); });

  ipButton_ = new QPushButton(tr("&IP address"), this);
  ipButton_->setObjectName(QStringLiteral("IPButton"));
  ipButton_->setGeometry(236, 461, 93, 31);
  connect(ipButton_, &QPushButton::clicked, this, [this] { IPButtonClick(); });

  readLineButton_ = new QPushButton(tr("&Read line"), this);
  readLineButton_->setObjectName(QStringLiteral("ReadLineButton"));
  readLineButton_->setGeometry(10, 510, 92, 31);
  connect(readLineButton_, &QPushButton::clicked, this, [this] { ReadLineButtonClick(); });

  wait1_ = new QLabel(QStringLiteral("60"), this);
  wait1_->setObjectName(QStringLiteral("Wait1"));
  wait1_->setGeometry(118, 510, 208, 31);
  wait1_->setAlignment(Qt::AlignCenter);
  wait1_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  waitTick_ = new QTimer(this);
  waitTick_->setInterval(1000);

  connect(&cliSocket_, &QTcpSocket::connected, this, [this] { CliSocketSessionConnected(); });
  connect(&cliSocket_, &QTcpSocket::disconnected, this, [this] { CliSocketSessionClosed(); });
  connect(&cliSocket_, &QTcpSocket::readyRead, this, [this] { CliSocketDataAvailable(); });
  connect(&cliSocket_, &QTcpSocket::errorOccurred, this, [this] { CliSocketError(); });

  // The default sink blocks in a modal box until it is dismissed. SetErrorSink can replace it,
  // also with an empty function, which is why callers test it first.
  errorSink_ = [this](const QString& text) {
    QMessageBox::warning(this, windowTitle(), text, QMessageBox::Ok);
  };
}

TVelClientForm::~TVelClientForm() {
  StopWait();
  // Must come before abort, which can emit disconnected and would otherwise run
  // CliSocketSessionClosed and the network mode sink during destruction.
  cliSocket_.disconnect(this);
  cliSocket_.abort();
}

void TVelClientForm::ConnectButtonClick() {
  // A click while connecting, connected or still closing is ignored.
  if (cliSocket_.state() != QAbstractSocket::UnconnectedState) return;
  cliSocket_.connectToHost(settings_.Address, settings_.Port);
}

// Data still to be written is sent first; the labels and buttons change later, when the socket
// reports disconnected.
void TVelClientForm::DisconnectButtonClick() { cliSocket_.disconnectFromHost(); }

void TVelClientForm::CliSocketSessionConnected() {
  infoLabel_->setText(tr("Connected"));
  disconnectButton_->setEnabled(true);
  connectButton_->setEnabled(false);
  if (netModeSink_) netModeSink_(0);
}

void TVelClientForm::CliSocketSessionClosed() {
  dataLabel_->clear();
  infoLabel_->setText(tr("Disconnected"));
  disconnectButton_->setEnabled(false);
  connectButton_->setEnabled(true);
  if (netModeSink_) netModeSink_(2);
  // A line can no longer arrive, so a pending read ends now instead of running to its limit.
  StopWait();
}

void TVelClientForm::CliSocketDataAvailable() {
  // A pending line read takes the data itself.
  if (readingLine_) {
    // Woken only by a complete line; a partial one stays buffered and the wait goes on.
    if (cliSocket_.canReadLine() && lineWait_) lineWait_->quit();
    return;
  }
  // Shows whatever has arrived so far, replacing the previous text, so one message may appear in
  // pieces.
  dataLabel_->setText(QString::fromLatin1(cliSocket_.readAll()));
}

void TVelClientForm::CliSocketError() {
  // The peer closing is the normal end of a session, not a failure.
  if (cliSocket_.error() == QAbstractSocket::RemoteHostClosedError) return;
  if (errorSink_) errorSink_(cliSocket_.errorString());
}

void TVelClientForm::IPButtonClick() { infoLabel_->setText(LocalAddressList()); }

// Looks like a blocking call but keeps the window alive: a nested event loop runs until a full
// line is buffered, the time limit passes or StopWait is called. The result goes to the data
// label.
void TVelClientForm::ReadLineButtonClick() {
  // The nested loop still delivers events, so this can be entered again while a read is pending; a
  // second loop would overwrite lineWait_.
  if (readingLine_) return;
  readLineButton_->setEnabled(false);
  readingLine_ = true;
  QString line;
  if (cliSocket_.state() != QAbstractSocket::ConnectedState) {
    if (errorSink_) errorSink_(tr("Socket is not connected"));
  } else {
    // Rounded up to whole seconds: 30000 ms shows 30, 1500 ms shows 2.
    int secondsLeft = (settings_.ReadLineMs + 999) / 1000;
    wait1_->setText(QString::number(secondsLeft));
    // The lambda holds a reference to the local secondsLeft, so the connection must be removed
    // before this function returns.
    const QMetaObject::Connection tick = connect(waitTick_, &QTimer::timeout, this, [this, &secondsLeft] {
      if (secondsLeft > 0) --secondsLeft;
      wait1_->setText(QString::number(secondsLeft));
    });
    QEventLoop loop;
    lineWait_ = &loop;
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    limit.start(settings_.ReadLineMs);
    waitTick_->start();
    // A line already buffered may bring no further readyRead, so it is taken without waiting.
    if (!cliSocket_.canReadLine()) loop.exec();
    lineWait_ = nullptr;
    waitTick_->stop();
    disconnect(tick);
    // Every way of ending the loop is the same quit, so the socket itself is asked whether a line
    // came. After a timeout, a partial line stays buffered.
    if (cliSocket_.canReadLine()) {
      // The line end is stripped below: "OK\r\n" becomes "OK".
      line = QString::fromLatin1(cliSocket_.readLine());
      while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r'))) line.chop(1);
    }
  }
  // Reached on each path, so a failed or timed-out read blanks the label, just as an empty line
  // does.
  dataLabel_->setText(line);
  readingLine_ = false;
  readLineButton_->setEnabled(true);
}

void TVelClientForm::StopWait() {
  // Does nothing when no read is waiting.
  if (lineWait_) lineWait_->quit();
}

void TVelClientForm::closeEvent(QCloseEvent* event) {
  // Only the wait ends here; the connection itself is left as it is.
  StopWait();
  event->accept();
}

void TVelClientForm::keyPressEvent(QKeyEvent* event) {
  // Esc is the Disconnect button's key, while that button can be pressed.
  if (event->key() == Qt::Key_Escape && disconnectButton_->isEnabled()) {
    // Goes through the button, so the key and the mouse take the same path.
    disconnectButton_->click();
    return;
  }
  QWidget::keyPressEvent(event);
}
