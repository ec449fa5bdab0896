#pragma once
// velmoran-serve run as a separate process on loopback with an ephemeral
// port, for tests that need its memory, its descriptor limit or a client
// that blocks. Every wait is bounded.

#include <QProcess>
#include <QStringList>
#include <cstdint>

class TServeProcess {
 public:
  static constexpr int kWaitMs = 10000;

  TServeProcess() = default;
  TServeProcess(const TServeProcess&) = delete;
  TServeProcess& operator=(const TServeProcess&) = delete;
  ~TServeProcess();

  // Starts it with these arguments (and "--port 0") and waits for its
  // "listening on PORT"; descriptorLimit > 0 lowers its descriptor limit.
  bool Start(const QStringList& arguments = {}, long descriptorLimit = 0);
  uint16_t Port() const { return port_; }
  // Waits until it has printed this line (after the listening line).
  bool WaitForLine(const QString& line, int waitMs = kWaitMs);
  // Every line printed after the listening line so far.
  QStringList Lines();
  bool IsRunning() const { return process_.state() == QProcess::Running; }
  // Its resident memory in KiB, or -1.
  long ResidentKiB() const;
  QProcess& Process() { return process_; }

 private:
  void TakeOutput();

  QProcess process_;
  uint16_t port_ = 0;
  QByteArray pending_;
  QStringList lines_;
};
