/*
 * Reads number text in one pass: blanks, sign, base mark, then digits gathered as an unsigned
 * magnitude that is checked against the range. The 32-bit form calls the 64-bit one with its own
 * limits.
 */
#include "config/integer_text.h"

#include <limits>

std::optional<int64_t> ParseIntegerText(std::string_view text, int64_t lowest, int64_t highest) {
  std::size_t pos = 0;
  while (pos < text.size() && text[pos] == ' ') ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
  int base = 10;
  if (pos < text.size() && text[pos] == '$') {
    base = 16;
    ++pos;
  }
  // Refuses text without digits, such as "", "-" or "$".
  if (pos == text.size()) return std::nullopt;
  // The magnitude is gathered as an unsigned value, so the lowest value of
  // the range is reached too.
  const uint64_t limit = negative ? 0 - static_cast<uint64_t>(lowest) : static_cast<uint64_t>(highest);
  // A sign that cannot lead into the range is refused here, because its limit would have wrapped
  // to a huge number.
  if (negative ? lowest > 0 : highest < 0) return std::nullopt;
  uint64_t value = 0;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (base == 16 && c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (base == 16 && c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return std::nullopt;
    }
    // Tests before multiplying. With limit 2147483647 and value 214748364, digit 7 passes, but
    // digit 8 lowers the quotient to 214748363 and is refused.
    if (value > (limit - static_cast<uint64_t>(digit)) / static_cast<uint64_t>(base)) return std::nullopt;
    value = value * static_cast<uint64_t>(base) + static_cast<uint64_t>(digit);
  }
  const int64_t result = negative ? static_cast<int64_t>(0 - value) : static_cast<int64_t>(value);
  // The limit bounds only the magnitude; for a range of 1..100, "0" gets this far and is refused
  // here.
  if (result < lowest || result > highest) return std::nullopt;
  return result;
}

std::optional<int32_t> ParseIntegerText(std::string_view text) {
  const auto value =
      ParseIntegerText(text, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
  if (!value) return std::nullopt;
  return static_cast<int32_t>(*value);
}
