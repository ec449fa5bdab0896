// One client thread over a local socket pair whose buffers are kept small,
// so that what the thread holds, and not what the kernel holds, decides:
// echo queued when the client finishes sending still reaches it, the thread
// stops reading while its echo is unread, and lines wait for the server only
// up to their bound.

#include "net/client_thread.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QTest>
#include <array>
#include <atomic>
#include <memory>

#include "net_app_fixture.h"

namespace {

constexpr int kWaitMs = 10000;
const QByteArray kGreeting = "Velmoran server ready!\n\r> ";

class ClientThreadTest : public ::testing::Test {
 protected:
  void SetUp() override { NetTestApp(); }

  void Start(TClientThread::TLinesWaiting linesWaiting = {}) {
    std::array<int, 2> pair{};
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair.data()), 0);
    const int small = 4096;
    ::setsockopt(pair[0], SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
    ::setsockopt(pair[1], SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
    peer_ = pair[1];
    TServerSettings settings;
    thread_ = std::make_unique<TClientThread>(pair[0], 1, settings, std::move(linesWaiting));
    thread_->start();
  }

  void TearDown() override {
    if (thread_) {
      thread_->requestInterruption();
      thread_->quit();
      EXPECT_TRUE(thread_->wait(kWaitMs));
    }
    if (peer_ >= 0) ::close(peer_);
  }

  // Sends without reading until nothing more is taken for a while.
  qsizetype SendUntilHeldBack(const QByteArray& data) {
    qsizetype sent = 0;
    QDeadlineTimer stalled(300);
    while (sent < data.size() && !stalled.hasExpired()) {
      const ssize_t now = ::send(peer_, data.constData() + sent, static_cast<size_t>(data.size() - sent),
                                 MSG_DONTWAIT | MSG_NOSIGNAL);
      if (now > 0) {
        sent += now;
        stalled.setRemainingTime(300);
      } else {
        QTest::qSleep(2);
      }
    }
    return sent;
  }

  // Sends and reads at once until nothing more is taken for a while.
  qsizetype ExchangeUntilHeldBack(const QByteArray& data, QByteArray& received) {
    qsizetype sent = 0;
    QDeadlineTimer stalled(300);
    while (sent < data.size() && !stalled.hasExpired()) {
      pollfd poller{peer_, POLLIN | POLLOUT, 0};
      ::poll(&poller, 1, 10);
      std::array<char, 65536> buffer{};
      const ssize_t got = ::recv(peer_, buffer.data(), buffer.size(), MSG_DONTWAIT);
      if (got > 0) received.append(buffer.data(), got);
      const ssize_t now = ::send(peer_, data.constData() + sent, static_cast<size_t>(data.size() - sent),
                                 MSG_DONTWAIT | MSG_NOSIGNAL);
      if (now > 0) {
        sent += now;
        stalled.setRemainingTime(300);
      }
    }
    // What is still on its way back.
    for (QDeadlineTimer quiet(100); !quiet.hasExpired();) {
      std::array<char, 65536> buffer{};
      const ssize_t got = ::recv(peer_, buffer.data(), buffer.size(), MSG_DONTWAIT);
      if (got > 0) {
        received.append(buffer.data(), got);
        quiet.setRemainingTime(100);
      } else {
        QTest::qSleep(2);
      }
    }
    return sent;
  }

  // Reads `size` bytes, or to the end when size < 0.
  QByteArray PeerReads(qsizetype size) {
    QByteArray data;
    const QDeadlineTimer deadline(kWaitMs);
    while (size < 0 || data.size() < size) {
      pollfd poller{peer_, POLLIN, 0};
      if (::poll(&poller, 1, static_cast<int>(deadline.remainingTime())) <= 0) break;
      std::array<char, 65536> buffer{};
      const auto wanted = size < 0 ? buffer.size() : std::min<size_t>(buffer.size(), size - data.size());
      const ssize_t got = ::recv(peer_, buffer.data(), wanted, 0);
      if (got <= 0) break;
      data.append(buffer.data(), got);
    }
    return data;
  }

  // Members, so they outlive the thread, which ends only in TearDown.
  std::atomic<int> notices_ = 0;
  std::unique_ptr<TClientThread> thread_;
  int peer_ = -1;
};

TEST_F(ClientThreadTest, EchoQueuedWhenTheClientFinishesSendingStillReachesIt) {
  Start();
  ASSERT_EQ(PeerReads(kGreeting.size()), kGreeting);
  // More than the small buffers hold, less than the thread reads ahead.
  const QByteArray sent(32 * 1024, 'a');
  ASSERT_EQ(SendUntilHeldBack(sent), sent.size());
  ::shutdown(peer_, SHUT_WR);
  // The thread has read to the end of what was sent before anything is read here.
  QTest::qSleep(100);
  EXPECT_EQ(PeerReads(-1), sent);
  EXPECT_TRUE(thread_->wait(kWaitMs)) << "the connection was not closed after the echo";
}

TEST_F(ClientThreadTest, ReadingStopsWhileTheEchoIsUnread) {
  Start();
  ASSERT_EQ(PeerReads(kGreeting.size()), kGreeting);
  const QByteArray data(16 * 1024 * 1024, 'b');
  const qsizetype sent = SendUntilHeldBack(data);
  EXPECT_LT(sent, 4 * TServerSettings::kMaxUnsentBytes);
  EXPECT_EQ(PeerReads(sent), data.left(sent));
  // Once it is read, the thread reads on.
  ASSERT_EQ(::send(peer_, "c", 1, 0), 1);
  EXPECT_EQ(PeerReads(1), "c");
}

TEST_F(ClientThreadTest, LinesWaitForTheServerOnlyUpToTheirBound) {
  Start([this](TClientThread*) { ++notices_; });
  ASSERT_EQ(PeerReads(kGreeting.size()), kGreeting);
  // Empty lines, the most a line can cost to keep for what it takes to send;
  // the echo is read, so only the waiting lines can hold the client back.
  const QByteArray lines(4 * 1024 * 1024, '\r');
  QByteArray echo;
  const qsizetype sent = ExchangeUntilHeldBack(lines, echo);
  EXPECT_LT(echo.size(), lines.size() / 16);
  EXPECT_EQ(notices_, 1) << "one notice until the lines are taken";

  const QStringList first = thread_->TakeLines();
  EXPECT_EQ(first.size(), echo.size()) << "every line read waits, none is lost";
  const auto perLine = static_cast<qsizetype>(sizeof(QString));
  EXPECT_LE(first.size() * perLine, TClientThread::kMaxWaitingLineBytes + 4096 * perLine);

  // Taking them lets the client on.
  QByteArray more;
  ExchangeUntilHeldBack(lines.mid(sent), more);
  EXPECT_FALSE(more.isEmpty());
  EXPECT_EQ(notices_, 2);
  EXPECT_EQ(thread_->TakeLines().size(), more.size());
}

}  // namespace
