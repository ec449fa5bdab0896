/*
 * Runs the server as a child process and follows it through its standard output. Start must come
 * first: it consumes the line that names the port, and later output is split into lines by
 * TakeOutput, which WaitForLine and Lines call before they look. Bytes travel from the process to
 * pending_ and, once a newline completes them, to lines_, which only grows, so a line seen earlier
 * still satisfies a later wait.
 */
#include "serve_process_fixture.h"

#include <sys/resource.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QRegularExpression>

TServeProcess::~TServeProcess() {
  if (process_.state() != QProcess::NotRunning) {
    process_.kill();
    process_.waitForFinished(kWaitMs);
  }
}

bool TServeProcess::Start(const QStringList& arguments, long descriptorLimit) {
  if (descriptorLimit > 0) {
    // Runs in the child between fork and exec, so the test process keeps its own limit. Soft and
    // hard limits are both set, so an unprivileged server cannot raise its own again.
    process_.setChildProcessModifier([descriptorLimit] {
      const rlimit limit{static_cast<rlim_t>(descriptorLimit), static_cast<rlim_t>(descriptorLimit)};
      ::setrlimit(RLIMIT_NOFILE, &limit);
    });
  }
  // A sanitizer build keeps freed memory aside for a while, which would
  // show as growth in its resident memory; other builds ignore this.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  const QString sanitizer = environment.value(QStringLiteral("ASAN_OPTIONS"));
  // Options are separated by colons and a later one wins, so the caller's settings are kept and
  // these two are added last.
  environment.insert(QStringLiteral("ASAN_OPTIONS"),
                     (sanitizer.isEmpty() ? QString() : sanitizer + QLatin1Char(':')) +
                         QStringLiteral("quarantine_size_mb=0:thread_local_quarantine_size_kb=0"));
  process_.setProcessEnvironment(environment);
  process_.setProcessChannelMode(QProcess::SeparateChannels);
  process_.start(QStringLiteral(VELMORAN_SERVE), arguments + QStringList{"--port", "0"});
  if (!process_.waitForStarted(kWaitMs)) return false;
  const QDeadlineTimer deadline(kWaitMs);
  static const QRegularExpression listening(QStringLiteral("^listening on (\\d+)$"));
  while (!deadline.hasExpired()) {
    if (!pending_.contains('\n') && !process_.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
      return false;
    pending_ += process_.readAllStandardOutput();
    const auto end = pending_.indexOf('\n');
    if (end < 0) continue;
    const QString first = QString::fromUtf8(pending_.left(end));
    // Only the first line is removed; output that arrived in the same chunk stays for TakeOutput.
    pending_.remove(0, end + 1);
    const auto match = listening.match(first);
    if (!match.hasMatch()) return false;
    port_ = static_cast<uint16_t>(match.captured(1).toUInt());
    return port_ != 0;
  }
  return false;
}

void TServeProcess::TakeOutput() {
  pending_ += process_.readAllStandardOutput();
  // An unfinished line waits in pending_: "Command 4" followed by "2 received.\n" gives one entry,
  // "Command 42 received."
  for (auto end = pending_.indexOf('\n'); end >= 0; end = pending_.indexOf('\n')) {
    lines_ << QString::fromUtf8(pending_.left(end));
    pending_.remove(0, end + 1);
  }
}

bool TServeProcess::WaitForLine(const QString& line, int waitMs) {
  const QDeadlineTimer deadline(waitMs);
  for (;;) {
    TakeOutput();
    if (lines_.contains(line)) return true;
    if (deadline.hasExpired() || !process_.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
      break;
  }
  // The wait also fails when the process ends, so output is collected once more before giving up.
  TakeOutput();
  return lines_.contains(line);
}

QStringList TServeProcess::Lines() {
  TakeOutput();
  return lines_;
}

long TServeProcess::ResidentKiB() const {
  QFile status(QStringLiteral("/proc/%1/status").arg(process_.processId()));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    // For "VmRSS:    5120 kB" this drops the six-character label and the padding, then takes
    // "5120".
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').front().toLong();
  }
  return -1;
}
