#pragma once
// A plain TCP client on loopback for tests against a server in another
// process: it can stop reading, shut down its sending side, or send and read
// at once. Every wait is bounded.

#include <QByteArray>
#include <cstdint>

class TRawClient {
 public:
  static constexpr int kWaitMs = 10000;

  TRawClient() = default;
  TRawClient(const TRawClient&) = delete;
  TRawClient& operator=(const TRawClient&) = delete;
  ~TRawClient();

  // receiveBuffer > 0 keeps this side's kernel buffer that small, so that
  // what the server sends waits on the server's side.
  bool Connect(uint16_t port, int receiveBuffer = 0);
  // Reads until `size` bytes have come, the peer ends or the wait runs out.
  QByteArray Read(qsizetype size, int waitMs = kWaitMs);
  // Reads until the peer ends (true) or the wait runs out (false).
  bool ReadToEnd(QByteArray& data, int waitMs = kWaitMs);
  // Sends all of it without reading; false when the wait ran out first.
  bool Send(const QByteArray& data, int waitMs = kWaitMs);
  // Sends what the peer takes without waiting; the count sent.
  qsizetype SendSome(const char* data, qsizetype size);
  // Sends all of it while reading what comes back into `received`; false
  // when the wait ran out first.
  bool SendWhileReading(const QByteArray& data, QByteArray& received, int waitMs = kWaitMs);
  void ShutdownSending();
  void Close();
  int Descriptor() const { return fd_; }

 private:
  int fd_ = -1;
};
