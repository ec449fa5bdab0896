// The client socket over a local socket pair: what is queued still goes out
// after the peer has finished sending, finishing waits for the peer to end
// too but only up to its time limit, and a peer that goes away while being
// sent to breaks it.

#include "net/client_socket.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSignalSpy>
#include <QTest>
#include <array>
#include <cerrno>

#include "net_app_fixture.h"

namespace {

constexpr int kWaitMs = 10000;

class ClientSocketTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NetTestApp();
    std::array<int, 2> pair{};
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair.data()), 0);
    peer_ = pair[1];
    socket_ = std::make_unique<TClientSocket>(pair[0]);
  }
  void TearDown() override {
    socket_.reset();
    if (peer_ >= 0) ::close(peer_);
  }

  // Everything the peer can read until the socket has closed, while the event loop runs.
  QByteArray PeerReadsToEnd() {
    QByteArray data;
    std::array<char, 65536> buffer{};
    for (int waited = 0; waited < kWaitMs; waited += 1) {
      const ssize_t got = ::recv(peer_, buffer.data(), buffer.size(), MSG_DONTWAIT);
      if (got > 0) {
        data.append(buffer.data(), got);
        continue;
      }
      if (got == 0) return data;
      QTest::qWait(1);
    }
    ADD_FAILURE() << "the socket never closed";
    return data;
  }

  std::unique_ptr<TClientSocket> socket_;
  int peer_ = -1;
};

TEST_F(ClientSocketTest, WhatIsQueuedGoesOutAfterThePeerHasFinishedSending) {
  const QByteArray echo(4 * 1024 * 1024, 'e');
  socket_->Write(echo);
  EXPECT_GT(socket_->BytesToWrite(), 0);
  ASSERT_EQ(::send(peer_, "bye\r", 4, 0), 4);
  ::shutdown(peer_, SHUT_WR);
  QSignalSpy finished(socket_.get(), &TClientSocket::Finished);

  ASSERT_TRUE(QTest::qWaitFor([&] { return !socket_->Read(4096).isEmpty(); }, kWaitMs));
  EXPECT_TRUE(socket_->Read(4096).isEmpty());
  EXPECT_TRUE(socket_->PeerFinished());
  socket_->Finish(kWaitMs);
  EXPECT_EQ(PeerReadsToEnd(), echo);
  EXPECT_TRUE(finished.count() == 1 || finished.wait(kWaitMs));
  EXPECT_FALSE(socket_->IsOpen());
  EXPECT_FALSE(socket_->Failed());
}

TEST_F(ClientSocketTest, FinishingEndsSendingAndWaitsForThePeerWithinItsLimit) {
  socket_->Write("last words");
  QSignalSpy finished(socket_.get(), &TClientSocket::Finished);
  socket_->Finish(kWaitMs);
  std::array<char, 64> buffer{};
  // The peer sees the words and then the end, while the socket still waits.
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return ::recv(peer_, buffer.data(), buffer.size(), MSG_DONTWAIT) == 10; }));
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return ::recv(peer_, buffer.data(), buffer.size(), MSG_DONTWAIT) == 0; }));
  EXPECT_TRUE(socket_->IsOpen());
  ASSERT_EQ(::send(peer_, "ignored", 7, 0), 7);
  ::shutdown(peer_, SHUT_WR);
  EXPECT_TRUE(finished.wait(kWaitMs));
  EXPECT_FALSE(socket_->IsOpen());
}

TEST_F(ClientSocketTest, APeerThatNeitherReadsNorEndsIsGivenUpAtTheLimit) {
  socket_->Write(QByteArray(4 * 1024 * 1024, 'x'));
  QSignalSpy givenUp(socket_.get(), &TClientSocket::Finished);
  socket_->Finish(50);
  EXPECT_TRUE(givenUp.wait(kWaitMs));
  EXPECT_FALSE(socket_->IsOpen());
}

TEST_F(ClientSocketTest, APeerThatGoesAwayWhileBeingSentToBreaksIt) {
  QSignalSpy broken(socket_.get(), &TClientSocket::Broken);
  socket_->Write(QByteArray(4 * 1024 * 1024, 'x'));
  ::close(peer_);
  peer_ = -1;
  EXPECT_TRUE(broken.wait(kWaitMs));
  EXPECT_TRUE(socket_->Failed());
  EXPECT_FALSE(socket_->IsOpen());
  EXPECT_EQ(socket_->BytesToWrite(), 0);
}

}  // namespace
