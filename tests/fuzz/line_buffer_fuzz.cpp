// Any bytes from a client, cut into chunks as the network might deliver
// them. Whatever arrives: the buffer never holds more than its capacity,
// every carriage return ends exactly one line, and no line holds a carriage
// return, a line feed or a backspace or runs past the capacity. Input that
// fits the buffer whole gives the same lines however it is cut, and the
// lines the rule gives: the text after each line's first "$", without its
// backspaces and line feeds.
//
// The first byte picks the chunk sizes; the rest is what the client sent.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "fuzz_check.h"
#include "net/line_buffer.h"

namespace {

QStringList Received(const QByteArray& sent, int chunk) {
  TLineBuffer buffer;
  QStringList lines;
  for (qsizetype at = 0; at < sent.size(); at += chunk) {
    buffer.Append(sent.mid(at, chunk));
    FUZZ_CHECK(buffer.Count() >= 0 && buffer.Count() <= TLineBuffer::kCapacity);
    lines += buffer.Lines();
    buffer.Lines().clear();
  }
  return lines;
}

QStringList ByTheRule(const QByteArray& sent) {
  QStringList lines;
  const QList<QByteArray> parts = sent.split('\r');
  for (qsizetype i = 0; i + 1 < parts.size(); ++i) {  // the last part has no end yet
    const QByteArray& part = parts[i];
    QString line;
    const qsizetype dollar = part.indexOf('$');
    if (dollar >= 0) {
      for (char c : part.mid(dollar + 1))
        if (c != '\b' && c != '\n') line += QChar::fromLatin1(c);
    }
    lines << line;
  }
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int chunk = 1 + data[0] * 37;  // 1 to 9436 bytes
  const QByteArray sent(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
  const QStringList lines = Received(sent, chunk);

  FUZZ_CHECK(lines.size() == sent.count('\r'));
  for (const QString& line : lines) {
    FUZZ_CHECK(line.size() <= TLineBuffer::kCapacity);
    FUZZ_CHECK(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')) &&
               !line.contains(QLatin1Char('\b')));
  }
  if (sent.size() <= TLineBuffer::kCapacity) {
    FUZZ_CHECK(lines == ByTheRule(sent));
    // Byte by byte costs a call per byte: kept to short input, so the
    // fuzzer stays quick.
    if (sent.size() <= 1024) FUZZ_CHECK(Received(sent, 1) == lines);
    FUZZ_CHECK(Received(sent, static_cast<int>(sent.size()) + 1) == lines);
  }
  return 0;
}
