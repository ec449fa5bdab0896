// The client window against a local game server and a scripted peer on
// loopback: connect shows the greeting, the buttons and the network mode
// follow the connection, and "&Read line" gives a line or nothing in time.

#include "net/vel_client_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "net/game_server.h"
#include "net_app_fixture.h"

namespace {

constexpr int kWaitMs = 5000;

// Polls every 10 ms through qWait, which runs the event loop so that sockets and timers can make
// progress; a plain sleep would starve them. The condition is tested once more after the last
// wait.
bool WaitFor(const std::function<bool()>& done) {
  for (int waited = 0; waited < kWaitMs; waited += 10) {
    if (done()) return true;
    QTest::qWait(10);
  }
  return done();
}

TClientSettings LoopbackTo(quint16 port, int readLineMs = 30000) {
  TClientSettings settings;
  settings.Address = QHostAddress(QHostAddress::LocalHost);
  settings.Port = port;
  settings.ReadLineMs = readLineMs;
  return settings;
}

TEST(VelClientForm, StartsDisconnectedWithItsTexts) {
  NetTestApp();
  TVelClientForm form;
  EXPECT_EQ(form.windowTitle(), "Velmoran Chat Window");
  EXPECT_EQ(form.InfoLabel()->text(), "InfoLabel");
  EXPECT_EQ(form.DataLabel()->text(), "DataLabel");
  EXPECT_EQ(form.Wait1()->text(), "60");
  EXPECT_TRUE(form.ConnectButton()->isEnabled());
  EXPECT_TRUE(form.ConnectButton()->isDefault());
  EXPECT_FALSE(form.DisconnectButton()->isEnabled());
  EXPECT_EQ(form.size(), QSize(1024, 768));
  const TClientSettings defaults;
  EXPECT_EQ(defaults.Address, QHostAddress(QHostAddress::LocalHost));
  EXPECT_EQ(defaults.Port, 23);
}

TEST(VelClientForm, ConnectsToTheServerAndSeesTheGreeting) {
  NetTestApp();
  TServerSettings serverSettings;
  serverSettings.Address = QHostAddress(QHostAddress::LocalHost);
  // Port 0 lets the system choose a free port, so Port() is meaningful only after Listen has
  // succeeded.
  serverSettings.Port = 0;
  TGameServer server(serverSettings);
  ASSERT_TRUE(server.Listen());

  TVelClientForm form(LoopbackTo(server.Port()));
  QList<int> modes;
  form.SetNetModeSink([&modes](int mode) { modes << mode; });
  QStringList errors;
  form.SetErrorSink([&errors](const QString& text) { errors << text; });

  form.ConnectButton()->click();
  ASSERT_TRUE(WaitFor([&] { return form.InfoLabel()->text() == "Connected"; }));
  EXPECT_FALSE(form.ConnectButton()->isEnabled());
  EXPECT_TRUE(form.DisconnectButton()->isEnabled());
  ASSERT_TRUE(WaitFor([&] { return form.DataLabel()->text() == "Velmoran server ready!\n\r> "; }))
      << form.DataLabel()->text().toStdString();
  // The sink has received exactly one value, 0, by now; after the disconnect the list must be 0
  // then 2, which also shows that neither was reported twice.
  EXPECT_EQ(modes, QList<int>{0});
  // The server's count is polled separately, because the client can see its connection before the
  // server has handled it.
  ASSERT_TRUE(WaitFor([&] { return server.ClientCount() == 1; }));

  form.DisconnectButton()->click();
  ASSERT_TRUE(WaitFor([&] { return form.InfoLabel()->text() == "Disconnected"; }));
  EXPECT_TRUE(form.DataLabel()->text().isEmpty());
  EXPECT_TRUE(form.ConnectButton()->isEnabled());
  EXPECT_FALSE(form.DisconnectButton()->isEnabled());
  EXPECT_EQ(modes, (QList<int>{0, 2}));
  EXPECT_TRUE(WaitFor([&] { return server.ClientCount() == 0; }));
  // A disconnect the user asked for must not reach the error sink.
  EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
}

// Accepts a connection and sends nothing by itself, so the test decides what arrives and when.
// Peer() is null until the event loop has delivered newConnection, and a further connection would
// replace and delete the earlier socket.
class ScriptedPeer {
 public:
  ScriptedPeer() {
    EXPECT_TRUE(server_.listen(QHostAddress(QHostAddress::LocalHost), 0));
    QObject::connect(&server_, &QTcpServer::newConnection,
                     [this] { peer_.reset(server_.nextPendingConnection()); });
  }
  quint16 Port() const { return server_.serverPort(); }
  QTcpSocket* Peer() const { return peer_.get(); }

 private:
  QTcpServer server_;
  // Declared after server_ so that it is destroyed first: the socket is a child of the server,
  // which would otherwise delete it before this pointer did so again.
  std::unique_ptr<QTcpSocket> peer_;
};

TEST(VelClientForm, ReadLineTakesOneLineOrNothingInTime) {
  NetTestApp();
  ScriptedPeer peer;
  TVelClientForm form(LoopbackTo(peer.Port(), 300));
  form.ConnectButton()->click();
  // Both ends are awaited, since the kernel can complete the connection before the peer has taken
  // its socket, and the write below needs that socket.
  ASSERT_TRUE(WaitFor([&] { return form.InfoLabel()->text() == "Connected" && peer.Peer(); }));

  // Nothing comes: the label is emptied and the button is back.
  form.ReadLineButton()->click();
  // Checked right after click() without WaitFor, so the whole read, including its 300 ms limit,
  // has to finish inside the click.
  EXPECT_TRUE(form.DataLabel()->text().isEmpty());
  EXPECT_TRUE(form.ReadLineButton()->isEnabled());

  // The write fires 20 ms into the next click, well within the 300 ms limit, and depends on events
  // being processed while the read waits. The label must end up without the "\r\n" and without the
  // unfinished "second".
  QTimer::singleShot(20, [&] { peer.Peer()->write("first line\r\nsecond"); });
  // Looks at the button in the middle of the read, when data arrives; with the form as context,
  // the connection ends when the form does.
  TVelClientForm::connect(&form.CliSocket(), &QTcpSocket::readyRead, &form,
                          [&] { EXPECT_FALSE(form.ReadLineButton()->isEnabled()); });
  form.ReadLineButton()->click();
  EXPECT_EQ(form.DataLabel()->text(), "first line");
  EXPECT_TRUE(form.ReadLineButton()->isEnabled());
}

TEST(VelClientForm, AFailedConnectIsReportedAndTheButtonsStay) {
  NetTestApp();
  quint16 closedPort = 0;
  {
    // The probe obtains a free port and releases it at the end of the block, so that nothing
    // should be listening there when the form connects.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress(QHostAddress::LocalHost), 0));
    closedPort = probe.serverPort();
  }
  TVelClientForm form(LoopbackTo(closedPort));
  QStringList errors;
  form.SetErrorSink([&errors](const QString& text) { errors << text; });
  form.ConnectButton()->click();
  ASSERT_TRUE(WaitFor([&] { return !errors.isEmpty(); }));
  EXPECT_TRUE(form.ConnectButton()->isEnabled());
  EXPECT_FALSE(form.DisconnectButton()->isEnabled());
}

TEST(VelClientForm, IpButtonListsAddressesAfterThreeBlanks) {
  NetTestApp();
  TVelClientForm form;
  // Looked up by object name, so renaming the widget would make this a null pointer.
  form.findChild<QPushButton*>("IPButton")->click();
  const QString text = form.InfoLabel()->text();
  EXPECT_EQ(text, LocalAddressList());
  // Splitting on three blanks and skipping empty parts copes with a leading separator: "   A   B"
  // yields A and B, and each part must parse as an address.
  for (const QString& part : text.split("   ", Qt::SkipEmptyParts)) {
    EXPECT_FALSE(QHostAddress(part).isNull()) << part.toStdString();
  }
}

}  // namespace
