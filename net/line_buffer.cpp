/*
 * Collects bytes in a fixed array and cuts them into lines at carriage returns. Append calls
 * SplitLines after a chunk that held one, or at once when one meets a full buffer.
 */
#include "net/line_buffer.h"

#include <cstring>

namespace {
constexpr char kCr = 13;
constexpr char kLf = 10;
constexpr char kBackspace = 8;
}  // namespace

void TLineBuffer::Append(const QByteArray& chunk) {
  bool sawCr = false;
  for (char byte : chunk) {
    if (byte == kCr) sawCr = true;
    // Once full, further bytes are dropped until a carriage return comes.
    if (count_ < kCapacity) {
      buffer_[static_cast<std::size_t>(count_++)] = byte;
    } else if (byte == kCr) {
      // The buffer is full of one line without its end: end it here.
      SplitLines(true);
    }
  }
  if (sawCr) SplitLines(false);
}

void TLineBuffer::SplitLines(bool endAtBufferEnd) {
  // An unfinished line is scanned again from its start, so leftover text must go.
  currentLine_.clear();
  bool collecting = false;
  int32_t consumed = 0;
  for (int32_t i = 0; i < count_; ++i) {
    const char byte = buffer_[static_cast<std::size_t>(i)];
    if (byte == kCr) {
      lines_.append(currentLine_);
      currentLine_.clear();
      consumed = i + 1;
      collecting = false;
    } else if (collecting) {
      if (byte != kBackspace && byte != kLf) currentLine_.append(QChar::fromLatin1(byte));
    } else if (byte == '$') {
      collecting = true;
    }
  }
  if (endAtBufferEnd) {
    lines_.append(currentLine_);
    currentLine_.clear();
    consumed = count_;
  }
  // "$ab\r$c" yields "ab"; 4 bytes are consumed and "$c" moves to the front.
  std::memmove(buffer_.data(), buffer_.data() + consumed, static_cast<std::size_t>(count_ - consumed));
  count_ = count_ - consumed < 0 ? 0 : count_ - consumed;
}
