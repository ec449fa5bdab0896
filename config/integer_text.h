#pragma once
// The number boxes of the settings dialogs hold text; this turns it into a
// 32-bit signed value: optional leading blanks, an optional sign, then
// decimal digits, or "$" and hexadecimal digits. Anything else, an empty
// text, or a value outside the 32-bit signed range does not convert.

#include <cstdint>
#include <optional>
#include <string_view>

std::optional<int32_t> ParseIntegerText(std::string_view text);
// The same for any range of 64-bit values.
std::optional<int64_t> ParseIntegerText(std::string_view text, int64_t lowest, int64_t highest);
