// velmoran-serve, the server without a window, from outside: its arguments,
// its output, and what no client can do to it. A client that never reads
// cannot make it grow, a client that shuts down its sending side still gets
// all of its echo, a refused client is told why, and running short of
// descriptors refuses clients instead of ending the program.

#include <dirent.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QProcess>
#include <QTcpSocket>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "net/net_settings.h"
#include "net_app_fixture.h"
#include "raw_client_fixture.h"
#include "serve_process_fixture.h"

namespace {

const QByteArray kGreeting = "Velmoran server ready!\n\r> ";

// Line after line of text without an asterisk, which would start a nap
// wherever it happened to begin what the server reads at once.
QByteArray Lines(qsizetype size) {
  QByteArray data;
  data.reserve(size);
  for (int line = 0; data.size() < size; ++line) {
    data += "line " + QByteArray::number(line) + " of typed text, $$_1x and some more\r\n";
  }
  data.truncate(size);
  return data;
}

class ServeTest : public ::testing::Test {
 protected:
  void SetUp() override { NetTestApp(); }

  // A client that has been greeted.
  std::unique_ptr<TRawClient> Greeted(TServeProcess& serve) {
    auto client = std::make_unique<TRawClient>();
    EXPECT_TRUE(client->Connect(serve.Port()));
    EXPECT_EQ(client->Read(kGreeting.size()), kGreeting);
    return client;
  }
};

TEST_F(ServeTest, BadArgumentsGiveOneLineOnStandardErrorAndStatusTwo) {
  const QList<QStringList> cases = {
      {"--port", "70000"},
      {"--port", "x"},
      {"--port"},
      {"--max-clients", "0"},
      {"--address", "nowhere"},
      {"--address", "300.1.1.1"},
      {"--bogus"},
      {"port", "23"},
      {"--idle-seconds", "-1"},
      {"--idle-seconds", "86401"},
      {"--idle-seconds", "5s"},
  };
  for (const QStringList& arguments : cases) {
    QProcess serve;
    serve.start(QStringLiteral(VELMORAN_SERVE), arguments);
    ASSERT_TRUE(serve.waitForFinished(TServeProcess::kWaitMs)) << arguments.join(' ').toStdString();
    EXPECT_EQ(serve.exitCode(), 2) << arguments.join(' ').toStdString();
    EXPECT_TRUE(serve.readAllStandardOutput().isEmpty());
    const QByteArray error = serve.readAllStandardError();
    EXPECT_EQ(error.count('\n'), 1) << error.toStdString();
    EXPECT_TRUE(error.startsWith("velmoran-serve: ")) << error.toStdString();
  }
}

TEST_F(ServeTest, ListensOnLoopbackUnlessAskedAndAnnouncesCommands) {
  TServeProcess serve;
  ASSERT_TRUE(serve.Start());
  auto client = Greeted(serve);
  const QByteArray typed = "go $$_042!\r$$_12\rno dollar\r$$_314 pi\r";
  ASSERT_EQ(client->SendSome(typed.constData(), typed.size()), typed.size());
  EXPECT_EQ(client->Read(typed.size()), typed);
  ASSERT_TRUE(serve.WaitForLine("Command 314 received."));
  EXPECT_EQ(serve.Lines(), (QStringList{"Command 42 received.", "Command 314 received."}));

  // Only loopback listens: another address of this machine is not served.
  for (const QString& text : LocalAddressList().split(QStringLiteral("   "), Qt::SkipEmptyParts)) {
    const QHostAddress address(text);
    if (address.isLoopback()) continue;
    QTcpSocket other;
    other.connectToHost(address, serve.Port());
    EXPECT_FALSE(other.waitForConnected(TServeProcess::kWaitMs)) << text.toStdString();
  }
  TServeProcess everywhere;
  ASSERT_TRUE(everywhere.Start({"--address", "0.0.0.0"}));
  Greeted(everywhere);
}

TEST_F(ServeTest, AHalfClosedClientGetsAllOfItsEcho) {
  TServeProcess serve;
  ASSERT_TRUE(serve.Start());
  struct Case {
    QByteArray sent;
    // A client that reads only after it has shut down its sending side,
    // through a small buffer: its echo is still queued in the server then.
    bool readsAfterwards;
  } cases[] = {
      {"go $$_042!\r", false},
      {Lines(200 * 1024), false},
      {Lines(64 * 1024), true},
      {Lines(8 * 1024 * 1024), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sent.size() << (c.readsAfterwards ? " read afterwards" : ""));
    TRawClient client;
    ASSERT_TRUE(client.Connect(serve.Port(), c.readsAfterwards ? 4096 : 0));
    QByteArray received;
    if (c.readsAfterwards) {
      ASSERT_TRUE(client.Send(c.sent));
    } else {
      ASSERT_TRUE(client.SendWhileReading(c.sent, received));
    }
    client.ShutdownSending();
    EXPECT_TRUE(client.ReadToEnd(received)) << "the server did not close after the echo";
    EXPECT_EQ(received.size(), kGreeting.size() + c.sent.size());
    EXPECT_TRUE(received == kGreeting + c.sent);
  }
  EXPECT_TRUE(serve.WaitForLine("Command 42 received."));
}

TEST_F(ServeTest, AClientThatNeverReadsCannotMakeTheServerGrow) {
  TServeProcess serve;
  ASSERT_TRUE(serve.Start());
  auto client = Greeted(serve);
  const long before = serve.ResidentKiB();
  ASSERT_GT(before, 0);

  // Send until the server stops taking anything (or 64 MB have gone).
  const QByteArray data = Lines(64 * 1024 * 1024);
  qsizetype sent = 0;
  QDeadlineTimer stalled(300);
  while (sent < data.size() && !stalled.hasExpired()) {
    const qsizetype now =
        client->SendSome(data.constData() + sent, std::min<qsizetype>(65536, data.size() - sent));
    if (now > 0) stalled.setRemainingTime(300);
    sent += now;
    if (now == 0) QTest::qSleep(5);
  }
  EXPECT_LT(sent, data.size()) << "the server read everything without its echo being read";
  const long grown = serve.ResidentKiB() - before;
#ifdef __SANITIZE_ADDRESS__
  // The address sanitizer keeps freed blocks in quarantine and shadows what it
  // hands out, so the same traffic costs it more resident memory.
  constexpr long kGrowthLimitKiB = 48 * 1024;
#else
  constexpr long kGrowthLimitKiB = 8 * 1024;
#endif
  EXPECT_LT(grown, kGrowthLimitKiB) << "KiB grown while " << sent << " bytes were sent";

  // Reading now brings every byte back, and the server reads on.
  QByteArray received;
  ASSERT_TRUE(client->SendWhileReading(data.mid(sent, 4 * 1024 * 1024), received));
  client->ShutdownSending();
  EXPECT_TRUE(client->ReadToEnd(received, 30000));
  EXPECT_TRUE(received == data.left(sent + 4 * 1024 * 1024)) << received.size();
}

TEST_F(ServeTest, AClientBeyondTheLimitIsToldTheServerIsFull) {
  TServeProcess serve;
  ASSERT_TRUE(serve.Start({"--max-clients", "2"}));
  auto first = Greeted(serve);
  auto second = Greeted(serve);
  TRawClient extra;
  ASSERT_TRUE(extra.Connect(serve.Port()));
  QByteArray told;
  EXPECT_TRUE(extra.ReadToEnd(told));
  EXPECT_EQ(told, QByteArray(kFullLine));

  // A slot that comes free is served again.
  first->Close();
  for (int attempt = 0; attempt < 100; ++attempt) {
    TRawClient next;
    ASSERT_TRUE(next.Connect(serve.Port()));
    const QByteArray answer = next.Read(kGreeting.size());
    if (answer == kGreeting) return;
    EXPECT_EQ(answer, QByteArray(kFullLine));
    QTest::qSleep(20);
  }
  ADD_FAILURE() << "the freed slot was never served";
}

TEST_F(ServeTest, RunningShortOfDescriptorsRefusesInsteadOfEnding) {
  TServeProcess serve;
  ASSERT_TRUE(serve.Start({"--max-clients", "1000"}, 160));
  std::vector<std::unique_ptr<TRawClient>> clients;
  int greeted = 0;
  int refused = 0;
  for (int i = 0; i < 120 && serve.IsRunning(); ++i) {
    auto client = std::make_unique<TRawClient>();
    ASSERT_TRUE(client->Connect(serve.Port()));
    const QByteArray answer = client->Read(kGreeting.size());
    if (answer == kGreeting) {
      ++greeted;
    } else {
      EXPECT_EQ(answer, QByteArray(kFullLine));
      ++refused;
    }
    clients.push_back(std::move(client));
  }
  EXPECT_TRUE(serve.IsRunning());
  EXPECT_GT(greeted, 0);
  EXPECT_GT(refused, 0);
  EXPECT_EQ(greeted + refused, 120);

  // Those served still are, and once they leave others are served again.
  const QByteArray line = "still here\r";
  ASSERT_EQ(clients.front()->SendSome(line.constData(), line.size()), line.size());
  EXPECT_EQ(clients.front()->Read(line.size()), line);
  clients.clear();
  for (int attempt = 0; attempt < 100; ++attempt) {
    TRawClient next;
    ASSERT_TRUE(next.Connect(serve.Port()));
    if (next.Read(kGreeting.size()) == kGreeting) return;
    QTest::qSleep(20);
  }
  ADD_FAILURE() << "no client was served after the others left";
}

// A client that sends nothing for the idle time is told why and closed, so
// silent connections cannot keep everyone else out; one that keeps talking
// stays.
TEST_F(ServeTest, AnIdleClientIsToldWhyAndClosedSoOthersGetIn) {
  TServeProcess serve;
  ASSERT_TRUE(serve.Start({"--max-clients", "2", "--idle-seconds", "2"}));
  auto silent = Greeted(serve);
  auto talking = Greeted(serve);
  TRawClient extra;
  ASSERT_TRUE(extra.Connect(serve.Port()));
  QByteArray told;
  EXPECT_TRUE(extra.ReadToEnd(told));
  EXPECT_EQ(told, QByteArray(kFullLine));

  // Talking every quarter second, far within the idle time, until the silent
  // one has been closed.
  QByteArray silentGot;
  bool silentEnded = false;
  for (int round = 0; round < 80 && !silentEnded; ++round) {
    ASSERT_EQ(talking->SendSome("x\r", 2), 2);
    ASSERT_EQ(talking->Read(2), "x\r");
    silentEnded = silent->ReadToEnd(silentGot, 250);
  }
  EXPECT_TRUE(silentEnded);
  EXPECT_EQ(silentGot, IdleLine(2000));
  EXPECT_EQ(silentGot, "Velmoran server: nothing received for 2 seconds; closing the connection.\n\r");
  ASSERT_EQ(talking->SendSome("y\r", 2), 2);
  EXPECT_EQ(talking->Read(2), "y\r");

  // The slot that came free is served.
  bool served = false;
  for (int attempt = 0; attempt < 100 && !served; ++attempt) {
    TRawClient next;
    ASSERT_TRUE(next.Connect(serve.Port()));
    served = next.Read(kGreeting.size()) == kGreeting;
    if (!served) QTest::qSleep(50);
  }
  EXPECT_TRUE(served);
}

// Descriptors the process has open, or -1.
long OpenDescriptors(qint64 pid) {
  DIR* dir = ::opendir(("/proc/" + std::to_string(pid) + "/fd").c_str());
  if (dir == nullptr) return -1;
  long count = 0;
  while (const dirent* entry = ::readdir(dir)) count += entry->d_name[0] != '.';
  ::closedir(dir);
  return count;
}

// A flood of connections, far past what the descriptors allow, is refused
// before the reserve is touched: refused connections hold none.
TEST_F(ServeTest, AConnectionFloodLeavesTheDescriptorReserveFree) {
  constexpr long kLimit = 256;
  TServeProcess serve;
  ASSERT_TRUE(serve.Start({"--max-clients", "2000"}, kLimit));
  const qint64 pid = serve.Process().processId();
  std::atomic<bool> stop = false;
  std::atomic<long> most = 0;
  std::thread sampler([&] {
    while (!stop) {
      most = std::max(most.load(), OpenDescriptors(pid));
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
  });
  std::vector<std::unique_ptr<TRawClient>> clients;
  for (int i = 0; i < 300 && serve.IsRunning(); ++i) {
    auto client = std::make_unique<TRawClient>();
    ASSERT_TRUE(client->Connect(serve.Port()));
    clients.push_back(std::move(client));
  }
  int greeted = 0, refused = 0;
  for (auto& client : clients) {
    const QByteArray answer = client->Read(kGreeting.size());
    if (answer == kGreeting) {
      ++greeted;
    } else {
      EXPECT_EQ(answer, QByteArray(kFullLine).left(answer.size()));
      ++refused;
    }
  }
  stop = true;
  sampler.join();
  EXPECT_TRUE(serve.IsRunning());
  EXPECT_GT(greeted, 0);
  EXPECT_GT(refused, 0);
  EXPECT_GT(most.load(), 0);
  EXPECT_LE(most.load(), kLimit - TServerSettings::kDescriptorReserve);
}

}  // namespace
