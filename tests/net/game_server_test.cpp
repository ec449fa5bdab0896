// The game server on loopback with an ephemeral port: the greeting, the echo,
// the "*" nap, command announcements, the overlong-line rule, several
// clients at once, the client limit and the clean-up when a client leaves.

#include "net/game_server.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <memory>

#include "net/server_form.h"
#include "net_app_fixture.h"

namespace {

constexpr int kWaitMs = 5000;
const QByteArray kGreeting = "Velmoran server ready!\n\r> ";

class GameServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NetTestApp();
    TServerSettings settings;
    settings.Address = QHostAddress(QHostAddress::LocalHost);
    settings.Port = 0;
    settings.SleepMs = 50;
    settings.MaxClients = 3;
    server_ = std::make_unique<TGameServer>(settings);
    ASSERT_TRUE(server_->Listen()) << server_->ErrorText().toStdString();
    server_->Window()->SetAnnouncer([this](const QString& text) { announced_ << text; });
  }

  std::unique_ptr<QTcpSocket> Connect() {
    auto socket = std::make_unique<QTcpSocket>();
    socket->connectToHost(QHostAddress(QHostAddress::LocalHost), server_->Port());
    EXPECT_TRUE(socket->waitForConnected(kWaitMs));
    return socket;
  }

  // Reads until exactly `size` bytes have come, or the wait runs out.
  static QByteArray ReadBytes(QTcpSocket& socket, qsizetype size) {
    QByteArray data;
    QSignalSpy spy(&socket, &QTcpSocket::readyRead);
    while (data.size() < size) {
      data += socket.read(size - data.size());
      if (data.size() >= size) break;
      if (socket.bytesAvailable() == 0 && !spy.wait(kWaitMs)) break;
    }
    return data;
  }

  bool WaitFor(const std::function<bool()>& done) {
    for (int waited = 0; waited < kWaitMs; waited += 10) {
      if (done()) return true;
      QTest::qWait(10);
    }
    return done();
  }

  QStringList ListEntries() const {
    QStringList entries;
    const QListWidget* list = server_->Window()->ClientListBox();
    for (int row = 0; row < list->count(); ++row) entries << list->item(row)->text();
    return entries;
  }

  std::unique_ptr<TGameServer> server_;
  QStringList announced_;
};

TEST_F(GameServerTest, GreetsAndEchoesUnchanged) {
  auto client = Connect();
  EXPECT_EQ(ReadBytes(*client, kGreeting.size()), kGreeting);
  const QByteArray typed = "hello $there\b\n";
  client->write(typed);
  EXPECT_EQ(ReadBytes(*client, typed.size()), typed);
}

TEST_F(GameServerTest, AnnouncesNumberedCommandsOnly) {
  auto client = Connect();
  ReadBytes(*client, kGreeting.size());
  // Five characters after the first "$" ("$_999") are one too few.
  const QByteArray typed = "go $$_042!\r$_007x\r$$_12\rno dollar\r$$_abcd\r$$_999\r$$_314 pi\r";
  client->write(typed);
  ReadBytes(*client, typed.size());
  ASSERT_TRUE(WaitFor([this] { return announced_.size() >= 2; }));
  // The echo has come back, so the server has taken every line by now.
  QTest::qWait(50);
  EXPECT_EQ(announced_, (QStringList{"Command 42 received.", "Command 314 received."}));
}

TEST_F(GameServerTest, AsteriskNapsWithoutEcho) {
  auto client = Connect();
  ReadBytes(*client, kGreeting.size());
  client->write("*$_123\r");
  const QByteArray expected = "Velmoran is asleep for 5 sec...\n\rWake up !\n\r";
  EXPECT_EQ(ReadBytes(*client, expected.size()), expected);
  client->write("x\r");
  EXPECT_EQ(ReadBytes(*client, 2), "x\r");
  EXPECT_TRUE(announced_.isEmpty());
}

TEST_F(GameServerTest, AnOverlongLineIsCutAndTheClientCarriesOn) {
  auto client = Connect();
  ReadBytes(*client, kGreeting.size());
  const QByteArray flood = "$_1" + QByteArray(20000, 'z');
  client->write(flood);
  EXPECT_EQ(ReadBytes(*client, flood.size()).size(), flood.size());
  EXPECT_TRUE(announced_.isEmpty());
  client->write("\r$$_321!\r");
  ReadBytes(*client, 9);
  ASSERT_TRUE(WaitFor([this] { return !announced_.isEmpty(); }));
  EXPECT_EQ(announced_, QStringList{"Command 321 received."});
}

TEST_F(GameServerTest, TwoClientsAndOnlyTheLeaverIsRemoved) {
  auto first = Connect();
  auto second = Connect();
  EXPECT_EQ(ReadBytes(*first, kGreeting.size()), kGreeting);
  EXPECT_EQ(ReadBytes(*second, kGreeting.size()), kGreeting);
  ASSERT_TRUE(WaitFor([this] { return ListEntries().size() == 2; }));
  const QStringList both = ListEntries();
  for (const QString& id : both)
    EXPECT_TRUE(QRegularExpression("^[0-9A-F]{8}$").match(id).hasMatch()) << id.toStdString();
  EXPECT_NE(both[0], both[1]);

  first->disconnectFromHost();
  ASSERT_TRUE(WaitFor([this] { return server_->ClientCount() == 1; }));
  EXPECT_EQ(ListEntries(), QStringList{both[1]});

  second->write("still here\r");
  EXPECT_EQ(ReadBytes(*second, 11), "still here\r");
  second->disconnectFromHost();
  ASSERT_TRUE(WaitFor([this] { return server_->ClientCount() == 0; }));
  EXPECT_TRUE(ListEntries().isEmpty());
}

TEST_F(GameServerTest, ClientsBeyondTheLimitAreClosed) {
  std::vector<std::unique_ptr<QTcpSocket>> clients;
  for (int i = 0; i < 3; ++i) {
    clients.push_back(Connect());
    EXPECT_EQ(ReadBytes(*clients.back(), kGreeting.size()), kGreeting);
  }
  auto extra = Connect();
  QSignalSpy closed(extra.get(), &QTcpSocket::disconnected);
  EXPECT_TRUE(extra->state() != QAbstractSocket::ConnectedState || closed.wait(kWaitMs));
  EXPECT_TRUE(extra->readAll().isEmpty());
  EXPECT_EQ(server_->ClientCount(), 3);
}

TEST_F(GameServerTest, EndingTheServerEndsConnectedClients) {
  auto client = Connect();
  ReadBytes(*client, kGreeting.size());
  ASSERT_TRUE(WaitFor([this] { return server_->ClientCount() == 1; }));
  QSignalSpy closed(client.get(), &QTcpSocket::disconnected);
  server_.reset();
  EXPECT_TRUE(client->state() != QAbstractSocket::ConnectedState || closed.wait(kWaitMs));
}

TEST(GameServer, OnlyTheFirstStartListens) {
  NetTestApp();
  QTcpServer taken;
  ASSERT_TRUE(taken.listen(QHostAddress(QHostAddress::LocalHost), 0));
  TServerSettings settings;
  settings.Address = QHostAddress(QHostAddress::LocalHost);
  settings.Port = taken.serverPort();
  TGameServer server(settings);
  EXPECT_FALSE(server.Listen());
  EXPECT_FALSE(server.ErrorText().isEmpty());
  taken.close();
  EXPECT_TRUE(server.Listen());
  EXPECT_FALSE(server.IsListening());
}

TEST(GameServer, DefaultsAreEveryAddressOnTheTelnetPort) {
  const TServerSettings settings;
  EXPECT_EQ(settings.Address.toString(), "0.0.0.0");
  EXPECT_EQ(settings.Port, 23);
  EXPECT_EQ(settings.SleepMs, 5000);
}

}  // namespace
