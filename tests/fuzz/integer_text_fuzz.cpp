// Any text in a number box of the settings dialogs. The result must agree
// with the rule, worked out here another way: optional leading blanks, an
// optional sign, then decimal digits, or "$" and hexadecimal digits, within
// the 32-bit signed range; nothing else converts.

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "config/integer_text.h"
#include "fuzz_check.h"

namespace {

std::optional<int32_t> ByTheRule(std::string_view text) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return std::nullopt;
  text.remove_prefix(start);
  bool negative = false;
  if (text.front() == '+' || text.front() == '-') {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  int base = 10;
  if (!text.empty() && text.front() == '$') {
    base = 16;
    text.remove_prefix(1);
  }
  // from_chars takes a sign of its own; the rule allows only one.
  if (text.empty() || text.front() == '-' || text.front() == '+') return std::nullopt;
  uint64_t magnitude = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (magnitude > (negative ? uint64_t{1} << 31 : (uint64_t{1} << 31) - 1)) return std::nullopt;
  const int64_t value = negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
  return static_cast<int32_t>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<int32_t> parsed = ParseIntegerText(text);
  FUZZ_CHECK(parsed == ByTheRule(text));
  if (parsed) {
    // The value written out in decimal reads back as itself.
    FUZZ_CHECK(ParseIntegerText(std::to_string(*parsed)) == parsed);
  }
  return 0;
}
