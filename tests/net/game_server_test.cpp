// The game server on loopback with an ephemeral port: the greeting, the echo,
// the "*" nap, command announcements, the overlong-line rule, several
// clients at once, the client limit and the clean-up when a client leaves,
// and the announcement boxes, which hold up no client.

#include "net/game_server.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <memory>

#include "net/server_form.h"
#include "net_app_fixture.h"

namespace {

constexpr int kWaitMs = 5000;
const QByteArray kGreeting = "Velmoran server ready!\n\r> ";

// Each test gets its own listening server, whose window records announcements in announced_
// instead of opening boxes. The sockets and the listener depend on this thread's event loop, so
// the helpers wait by running it; a plain sleep would stall both sides.
class GameServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NetTestApp();
    server_ = std::make_unique<TGameServer>(Settings());
    ASSERT_TRUE(server_->Listen()) << server_->ErrorText().toStdString();
    server_->Window()->SetAnnouncer([this](const QString& text) { announced_ << text; });
  }

  static TServerSettings Settings() {
    TServerSettings settings;
    settings.Address = QHostAddress(QHostAddress::LocalHost);
    // Port 0 lets the system pick a free port, so Connect has to ask the server for the real one
    // after Listen.
    settings.Port = 0;
    settings.SleepMs = 50;
    // The limit test and the open-box test both fill exactly three slots; change their loops along
    // with this value.
    settings.MaxClients = 3;
    return settings;
  }

  std::unique_ptr<QTcpSocket> Connect() {
    auto socket = std::make_unique<QTcpSocket>();
    socket->connectToHost(QHostAddress(QHostAddress::LocalHost), server_->Port());
    // The kernel completes the handshake for a listening socket, so this can succeed before the
    // server has accepted the client.
    EXPECT_TRUE(socket->waitForConnected(kWaitMs));
    return socket;
  }

  // Reads until exactly `size` bytes have come, or the wait runs out.
  static QByteArray ReadBytes(QTcpSocket& socket, qsizetype size) {
    QByteArray data;
    QSignalSpy spy(&socket, &QTcpSocket::readyRead);
    while (data.size() < size) {
      // Asks only for what is still missing, so surplus bytes stay in the socket for the next
      // call.
      data += socket.read(size - data.size());
      if (data.size() >= size) break;
      // Bytes already buffered bring no new readyRead, so it waits only when there are none. The
      // limit applies to each wait, not to the whole read, and running out returns the short data
      // for the caller's comparison to fail on.
      if (socket.bytesAvailable() == 0 && !spy.wait(kWaitMs)) break;
    }
    return data;
  }

  bool WaitFor(const std::function<bool()>& done) {
    for (int waited = 0; waited < kWaitMs; waited += 10) {
      if (done()) return true;
      QTest::qWait(10);
    }
    // One last look, for a change that came during the final 10 ms wait.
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
  // The "$", the backspace and the line feed are characters the line collection drops; the echo
  // must still carry them.
  const QByteArray typed = "hello $there\b\n";
  client->write(typed);
  EXPECT_EQ(ReadBytes(*client, typed.size()), typed);
}

// The line collection drops a line's first "$", so a command is typed with two: "$$_042!" leaves
// "$_042!" and counts, while "$_007x" leaves "_007x" and does not.
TEST_F(GameServerTest, AnnouncesNumberedCommandsOnly) {
  auto client = Connect();
  ReadBytes(*client, kGreeting.size());
  // Five characters after the first "$" ("$_999") are one too few.
  const QByteArray typed = "go $$_042!\r$_007x\r$$_12\rno dollar\r$$_abcd\r$$_999\r$$_314 pi\r";
  client->write(typed);
  ReadBytes(*client, typed.size());
  // Returns at the second announcement; the pause below gives a wrongly announced extra one time
  // to arrive before the whole list is compared.
  ASSERT_TRUE(WaitFor([this] { return announced_.size() >= 2; }));
  // The echo has come back, so the server has taken every line by now.
  QTest::qWait(50);
  EXPECT_EQ(announced_, (QStringList{"Command 42 received.", "Command 314 received."}));
}

TEST_F(GameServerTest, AsteriskNapsWithoutEcho) {
  auto client = Connect();
  ReadBytes(*client, kGreeting.size());
  client->write("*$_123\r");
  // The text says 5 sec whatever the setting; the nap here is the 50 ms from Settings().
  const QByteArray expected = "Velmoran is asleep for 5 sec...\n\rWake up !\n\r";
  EXPECT_EQ(ReadBytes(*client, expected.size()), expected);
  client->write("x\r");
  // Getting "x\r" as the very next bytes shows that nothing typed after the asterisk was echoed
  // late.
  EXPECT_EQ(ReadBytes(*client, 2), "x\r");
  EXPECT_TRUE(announced_.isEmpty());
}

TEST_F(GameServerTest, AnOverlongLineIsCutAndTheClientCarriesOn) {
  auto client = Connect();
  ReadBytes(*client, kGreeting.size());
  const QByteArray flood = "$_1" + QByteArray(20000, 'z');
  client->write(flood);
  // All 20003 bytes come back: the cut concerns the collected line, not the echo.
  EXPECT_EQ(ReadBytes(*client, flood.size()).size(), flood.size());
  EXPECT_TRUE(announced_.isEmpty());
  // The first carriage return ends the cut line, so "$$_321!" starts a fresh one. The echo of this
  // write is the 9 bytes read next.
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
  // Taken while both are connected; the check after the first client leaves relies on the rows
  // being in connection order, which makes both[1] the second client.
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

TEST_F(GameServerTest, ClientsBeyondTheLimitAreToldTheServerIsFull) {
  std::vector<std::unique_ptr<QTcpSocket>> clients;
  for (int i = 0; i < 3; ++i) {
    clients.push_back(Connect());
    EXPECT_EQ(ReadBytes(*clients.back(), kGreeting.size()), kGreeting);
  }
  auto extra = Connect();
  // sizeof counts the terminating zero, which is not sent, hence the - 1.
  EXPECT_EQ(ReadBytes(*extra, sizeof kFullLine - 1), QByteArray(kFullLine));
  QSignalSpy closed(extra.get(), &QTcpSocket::disconnected);
  // The disconnect may already have happened while the line was being read, and the spy would then
  // wait for a signal that never comes, so the state is tested first.
  EXPECT_TRUE(extra->state() != QAbstractSocket::ConnectedState || closed.wait(kWaitMs));
  EXPECT_EQ(server_->ClientCount(), 3);
  EXPECT_EQ(ListEntries().size(), 3);
}

TEST_F(GameServerTest, OpenAnnouncementsHoldUpNoClient) {
  // A server whose window keeps its own announcer: one information box at a time.
  server_ = std::make_unique<TGameServer>(Settings());
  ASSERT_TRUE(server_->Listen());
  TForm1* window = server_->Window();

  // Three clients each send a command and leave; each still gets its echo.
  for (int i = 1; i <= 3; ++i) {
    auto client = Connect();
    ASSERT_EQ(ReadBytes(*client, kGreeting.size()), kGreeting);
    // For i = 1 this is "$$_001!\r", collected as "$_001!" and announced as "Command 1 received."
    const QByteArray line = "$$_00" + QByteArray::number(i) + "!\r";
    client->write(line);
    EXPECT_EQ(ReadBytes(*client, line.size()), line) << i;
    // The echo goes out before the line is handed over: wait for the
    // announcement, so that the next client's command comes after it.
    ASSERT_TRUE(WaitFor([&] {
      // The open box does not count as waiting: the first client leaves 0 waiting, the second 1
      // and the third 2.
      return window->AnnouncementBox() != nullptr && window->WaitingAnnouncements() == i - 1;
    })) << i;
    client->disconnectFromHost();
  }
  // Their slots are free again while the first box is still open.
  ASSERT_TRUE(WaitFor([this] { return server_->ClientCount() == 0 && ListEntries().isEmpty(); }));
  ASSERT_TRUE(WaitFor([&] { return window->WaitingAnnouncements() == 2; }));
  std::vector<std::unique_ptr<QTcpSocket>> later;
  // Three greetings fill the limit again, so a slot still held by a departed client would show up
  // as the full line.
  for (int i = 0; i < 3; ++i) {
    later.push_back(Connect());
    EXPECT_EQ(ReadBytes(*later.back(), kGreeting.size()), kGreeting);
  }

  // The boxes come one after another, in the order the commands came.
  for (const char* text : {"Command 1 received.", "Command 2 received.", "Command 3 received."}) {
    ASSERT_TRUE(WaitFor([&] { return window->AnnouncementBox() != nullptr; })) << text;
    QMessageBox* box = window->AnnouncementBox();
    EXPECT_EQ(box->text(), text);
    EXPECT_EQ(box->icon(), QMessageBox::Information);
    // Counts every box that is a child of the window, so a closed one that was not deleted would
    // be noticed too.
    EXPECT_EQ(window->findChildren<QMessageBox*>().size(), 1);
    // Closing this box is what lets the next waiting text open its own.
    box->button(QMessageBox::Ok)->click();
  }
  ASSERT_TRUE(WaitFor([&] { return window->findChildren<QMessageBox*>().isEmpty(); }));
  EXPECT_EQ(window->AnnouncementBox(), nullptr);
  EXPECT_EQ(window->WaitingAnnouncements(), 0);
}

// Feeds a window directly, without a server or clients. Of the 3 * kMaxWaitingAnnouncements
// commands one is shown, kMaxWaitingAnnouncements wait and the rest are dropped, while the
// caller's list is emptied all the same.
TEST_F(GameServerTest, ACommandFloodWaitsBehindTheOpenBoxOnlySoFar) {
  TForm1 window;
  QStringList lines;
  for (int i = 0; i < 3 * TForm1::kMaxWaitingAnnouncements; ++i) lines << QStringLiteral("$_123!");
  window.TakeLines(lines);
  EXPECT_TRUE(lines.isEmpty());
  ASSERT_NE(window.AnnouncementBox(), nullptr);
  EXPECT_EQ(window.WaitingAnnouncements(), TForm1::kMaxWaitingAnnouncements);
}

TEST_F(GameServerTest, EndingTheServerEndsConnectedClients) {
  auto client = Connect();
  ReadBytes(*client, kGreeting.size());
  ASSERT_TRUE(WaitFor([this] { return server_->ClientCount() == 1; }));
  // Set up before the server goes, so that a disconnect noticed during its destruction is not
  // missed.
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
  // With the port free a second attempt could succeed, so not listening afterwards shows that none
  // was made. A true result from a repeated Listen therefore does not mean that the server
  // listens.
  taken.close();
  EXPECT_TRUE(server.Listen());
  EXPECT_FALSE(server.IsListening());
}

TEST(GameServer, DefaultsAreLoopbackOnTheTelnetPort) {
  const TServerSettings settings;
  EXPECT_EQ(settings.Address.toString(), "127.0.0.1");
  EXPECT_EQ(settings.Port, 23);
  EXPECT_EQ(settings.MaxClients, 32);
  // Matches the "5 sec" in the nap text; change the two together.
  EXPECT_EQ(settings.SleepMs, 5000);
}

}  // namespace
