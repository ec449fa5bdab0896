#pragma once
// A client's line buffer. Bytes are kept until a carriage return ends a line;
// of each line only what follows its first "$" is collected, without that "$",
// and backspaces and line feeds inside it are left out. The buffer holds at
// most 8,192 bytes: a line that does not fit is cut where the buffer ends and
// is still ended by its own carriage return, so a client that never sends one
// cannot make the buffer grow, and the next line starts clean.

#include <QByteArray>
#include <QStringList>
#include <array>
#include <cstdint>

class TLineBuffer {
 public:
  static constexpr int kCapacity = 8192;

  // Takes one received chunk; complete lines go to the line list.
  void Append(const QByteArray& chunk);
  // The complete lines collected so far; the caller empties the list.
  QStringList& Lines() { return lines_; }
  int32_t Count() const { return count_; }

 private:
  void SplitLines(bool endAtBufferEnd);

  std::array<char, kCapacity> buffer_{};
  int32_t count_ = 0;
  QString currentLine_;
  QStringList lines_;
};
