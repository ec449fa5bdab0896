#pragma once
// A connected TCP socket served from the event loop of the thread that made
// it. QTcpSocket closes the connection and drops its unsent bytes as soon as
// it reads the peer's end of sending, so a client that sends a line and then
// shuts down its sending side (a half-closed connection) would lose the echo.
// This socket keeps sending after the peer has finished, and reads only when
// it is read from, so a peer that sends faster than it is served is held back
// by TCP itself instead of by memory here.

#include <QByteArray>
#include <QObject>

class QSocketNotifier;
class QTimer;

class TClientSocket : public QObject {
  Q_OBJECT

 public:
  // Takes over a connected descriptor; closes it when destroyed.
  explicit TClientSocket(qintptr descriptor, QObject* parent = nullptr);
  ~TClientSocket() override;

  // Up to maxSize bytes that have arrived; empty when none have, and then
  // PeerFinished() or Failed() may say why.
  QByteArray Read(qint64 maxSize);
  // Queues the bytes and sends what the peer takes at once.
  void Write(const QByteArray& data);
  qint64 BytesToWrite() const { return outbox_.size() - sent_; }
  // While off, ReadyRead is not emitted; what arrives waits in the kernel.
  void SetReading(bool on);

  bool PeerFinished() const { return peerFinished_; }
  bool Failed() const { return failed_; }
  bool IsOpen() const { return descriptor_ >= 0; }

  // Sends what is queued, ends this side's sending and drops what still
  // arrives until the peer ends too; closes when both are done or when
  // limitMs has passed, then emits Finished.
  void Finish(int limitMs);

 signals:
  void ReadyRead();
  void BytesWritten();
  // The connection broke (reset, or the peer went away while being sent to).
  void Broken();
  void Finished();

 private:
  void Send();
  void Drain();
  void CompleteFinish();
  void Fail();
  void Close();

  int descriptor_ = -1;
  QSocketNotifier* readNotifier_;
  QSocketNotifier* writeNotifier_;
  QTimer* finishLimit_ = nullptr;
  QByteArray outbox_;
  qint64 sent_ = 0;
  bool reading_ = true;
  bool peerFinished_ = false;
  bool failed_ = false;
  bool finishing_ = false;
  bool shutDown_ = false;
  bool finishNoticed_ = false;
};
