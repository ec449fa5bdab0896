/*
 * Drives one blocking IPv4 socket by hand: each transfer loop turns its wait into a single
 * deadline, polls for what is left of it, then moves as many bytes as the kernel allows. Connect
 * must succeed first; with no descriptor the loops are skipped, so reads come back empty. Send and
 * SendWhileReading both push bytes through SendSome and advance by its count, while ReadToEnd and
 * SendWhileReading drain input through ReadAvailable.
 */
#include "raw_client_fixture.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

// Clamped at 0 because poll takes a negative timeout as "wait forever", which would undo the
// bound.
int MsLeft(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

// Appends what can be read now; false once the peer has ended or failed.
bool ReadAvailable(int fd, QByteArray& data) {
  std::array<char, 65536> buffer{};
  for (;;) {
    const ssize_t got = ::recv(fd, buffer.data(), buffer.size(), MSG_DONTWAIT);
    if (got > 0) {
      data.append(buffer.data(), got);
      continue;
    }
    if (got < 0 && errno == EINTR) continue;
    // An empty socket means "drained for now" and gives true; an orderly end (0) or another error
    // gives false.
    return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
  }
}

}  // namespace

TRawClient::~TRawClient() { Close(); }

bool TRawClient::Connect(uint16_t port, int receiveBuffer) {
  Close();
  fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd_ < 0) return false;
  // Set before connect, since the receive window is negotiated during the handshake.
  if (receiveBuffer > 0) ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    Close();
    return false;
  }
  return true;
}

QByteArray TRawClient::Read(qsizetype size, int waitMs) {
  QByteArray data;
  const auto deadline = Clock::now() + std::chrono::milliseconds(waitMs);
  while (fd_ >= 0 && data.size() < size) {
    pollfd poller{fd_, POLLIN, 0};
    if (::poll(&poller, 1, MsLeft(deadline)) <= 0) break;
    std::array<char, 65536> buffer{};
    // Never asks for more than is missing, so later bytes stay in the kernel for the next call:
    // with size 26 and 20 bytes read, it asks for 6.
    const auto wanted = static_cast<size_t>(std::min<qsizetype>(size - data.size(), buffer.size()));
    const ssize_t got = ::recv(fd_, buffer.data(), wanted, 0);
    if (got <= 0) break;
    data.append(buffer.data(), got);
  }
  return data;
}

bool TRawClient::ReadToEnd(QByteArray& data, int waitMs) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(waitMs);
  while (fd_ >= 0) {
    pollfd poller{fd_, POLLIN, 0};
    if (::poll(&poller, 1, MsLeft(deadline)) <= 0) return false;
    if (!ReadAvailable(fd_, data)) return true;
  }
  return false;
}

bool TRawClient::Send(const QByteArray& data, int waitMs) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(waitMs);
  qsizetype sent = 0;
  while (fd_ >= 0 && sent < data.size()) {
    pollfd poller{fd_, POLLOUT, 0};
    if (::poll(&poller, 1, MsLeft(deadline)) <= 0) return false;
    sent += SendSome(data.constData() + sent, data.size() - sent);
  }
  return sent == data.size();
}

qsizetype TRawClient::SendSome(const char* data, qsizetype size) {
  // MSG_NOSIGNAL turns a write to a closed peer into an error return; otherwise SIGPIPE would end
  // the test program.
  const ssize_t sent = ::send(fd_, data, static_cast<size_t>(size), MSG_DONTWAIT | MSG_NOSIGNAL);
  // A full send buffer and a failed send both count as 0, so callers can add the result to their
  // offset unchecked.
  return sent > 0 ? sent : 0;
}

bool TRawClient::SendWhileReading(const QByteArray& data, QByteArray& received, int waitMs) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(waitMs);
  qsizetype sent = 0;
  while (fd_ >= 0 && sent < data.size()) {
    pollfd poller{fd_, POLLIN | POLLOUT, 0};
    if (::poll(&poller, 1, MsLeft(deadline)) <= 0) return false;
    // Draining the echo on each round keeps both directions moving; if it piled up, the server
    // could stop reading and the sending would stall.
    if (poller.revents & POLLIN) ReadAvailable(fd_, received);
    if (poller.revents & POLLOUT) sent += SendSome(data.constData() + sent, data.size() - sent);
    if (poller.revents & (POLLERR | POLLHUP)) return false;
  }
  return sent == data.size();
}

void TRawClient::ShutdownSending() {
  if (fd_ >= 0) ::shutdown(fd_, SHUT_WR);
}

void TRawClient::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}
