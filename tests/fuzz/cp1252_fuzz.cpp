// Any bytes, as a stored name and as typed UTF-8. A stored name reads as
// UTF-8 that stores back to the same bytes; typed text either stores, one
// byte per character and reading back as typed, or is refused, and then its
// length is refused too.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "config/cp1252.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const std::string utf8 = Cp1252ToUtf8(bytes);
  FUZZ_CHECK(Utf8ToCp1252(utf8) == std::string(bytes));
  FUZZ_CHECK(Cp1252Length(utf8) == static_cast<int>(bytes.size()));

  const std::optional<std::string> stored = Utf8ToCp1252(bytes);
  const std::optional<int> length = Cp1252Length(bytes);
  FUZZ_CHECK(stored.has_value() == length.has_value());
  if (stored) {
    FUZZ_CHECK(static_cast<int>(stored->size()) == *length);
    FUZZ_CHECK(Cp1252ToUtf8(*stored) == bytes);
  }
  return 0;
}
