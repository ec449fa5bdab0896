/*
 * Writes one named field of a profile record from "FIELD=VALUE" text, and lists the names that can
 * be written. Both entry points walk the record with VisitConfigFields and apply the same test of
 * kind, type and NotOptions, so the list and the setter agree. The visitor is compiled once per
 * field type, and compile-time branches send a field to text, array or number handling; array
 * elements go through the same number checks as single values. Bad input leaves as a UsageError.
 */
#include "tools/sim/option_setter.h"

#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string_view>
#include <type_traits>

#include "config/config_fields.h"
#include "tools/sim/command.h"

namespace sim {
namespace {

// Named fields of the record that are not options.
const std::set<std::string, std::less<>>& NotOptions() {
  // A field added to the record for bookkeeping has to be named here too, or it becomes settable
  // when its kind is Named and its type passes IsSettable.
  static const std::set<std::string, std::less<>> names = {
      "FormatTag",       "OpaqueBlock",  "GamesPlayed",  "GamesWon",  "GamesLost",
      "GamesTied",       "CumulEW",      "CumulNS",      "Deleted",   "PlayerName",
      "LastPlayer",      "SavedScoreEW", "SavedScoreNS", "GameSaved", "SavedGameNumber",
      "SavedHandsDealt", "WinHeight",    "WinWidth",     "WinTop",    "WinLeft",
  };
  return names;
}

// True only for a plain TArray. A reference type would not match the specialisation, which is why
// the visitors strip the reference from the field's type first.
template <class T>
struct IsTArray : std::false_type {};
template <class T, int Lo, int Hi>
struct IsTArray<TArray<T, Lo, Hi>> : std::true_type {};

template <class T>
struct IsTText : std::false_type {};
template <int N>
struct IsTText<TText<N>> : std::true_type {};

// Both ends are allowed values.
struct TRange {
  long long Lowest;
  long long Highest;
};

// Fields whose dialog control offers fewer values than the field holds: the
// radio groups, the track bars and the card backs. Every number box takes any
// value of its field.
const std::map<std::string, TRange, std::less<>>& DialogRanges() {
  // The lookup is by field name, so for an array field the range holds for each element.
  static const std::map<std::string, TRange, std::less<>> ranges = {
      {"RotateDeal", {0, 3}},      {"CardBack", {0, 12}},   {"PlaySkill", {1, 5}}, {"BidSkill", {1, 5}},
      {"Aggressiveness", {0, 10}}, {"Randomness", {0, 10}}, {"Sandbag", {0, 10}},
  };
  return ranges;
}

// The colour fields: a plain 0x00BBGGRR colour, or a system colour.
bool IsColourField(std::string_view name) { return name.ends_with("Color"); }
// Two separate ranges: the numbers between 0xFFFFFF and 0x80000000 belong to neither and are
// refused.
constexpr long long kLastPlainColour = 0xFFFFFF;
constexpr long long kFirstSystemColour = 0x80000000LL;
constexpr long long kLastSystemColour = 0x8000001ELL;

// The name selects the rule (colour, dialog range or the type's limits); what only labels the
// error messages.
template <class T>
void SetNumber(T& field, const std::string& name, const std::string& text, const std::string& what) {
  if constexpr (std::is_same_v<T, bool>) {
    if (text == "0")
      field = false;
    else if (text == "1")
      field = true;
    else
      throw UsageError(what + ": '" + text + "' is not 0 or 1");
  } else if (IsColourField(name)) {
    // The first check only keeps the number within 32 bits; the gap is tested next. 16777216
    // (0x1000000) passes here and is refused below, while 2147483648 (0x80000000) is accepted.
    const long long v = ParseInteger(text, 0, std::numeric_limits<uint32_t>::max(), what);
    if (v > kLastPlainColour && (v < kFirstSystemColour || v > kLastSystemColour))
      throw UsageError(what + ": " + text + " is outside 0.." + std::to_string(kLastPlainColour) +
                       " (a colour 0x00BBGGRR) and " + std::to_string(kFirstSystemColour) + ".." +
                       std::to_string(kLastSystemColour) + " (a system colour)");
    // In a signed 32-bit field a system colour keeps its bits but reads as negative: 2147483653 is
    // stored as -2147483643.
    field = static_cast<T>(v);
  } else {
    // Without a dialog range the integer type's own limits apply, so the cast below cannot change
    // the value: a 16-bit signed field takes -32768..32767.
    TRange range{static_cast<long long>(std::numeric_limits<T>::min()),
                 static_cast<long long>(std::numeric_limits<T>::max())};
    if (const auto it = DialogRanges().find(name); it != DialogRanges().end()) range = it->second;
    field = static_cast<T>(ParseInteger(text, range.Lowest, range.Highest, what));
  }
}

// Empty parts are kept: "1,,3" gives three parts and an empty text gives one. A gap in a number
// list therefore counts as a value and is then refused by ParseInteger, instead of shifting the
// later values down.
std::vector<std::string> SplitCommas(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  while (true) {
    const std::size_t comma = text.find(',', from);
    parts.push_back(text.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  return parts;
}

template <class T>
constexpr bool IsSettable() {
  return std::is_arithmetic_v<T> || IsTArray<T>::value || IsTText<T>::value;
}

}  // namespace

std::vector<std::string> OptionNames() {
  std::vector<std::string> names;
  // Only lends its field names and types to the visit; its values are not read.
  TConfigRec probe;
  VisitConfigFields(probe, [&](const char* name, int, auto& field, TFieldKind kind) {
    using T = std::remove_reference_t<decltype(field)>;
    if (kind == TFieldKind::Named && IsSettable<T>() && !NotOptions().contains(std::string_view(name)))
      names.emplace_back(name);
  });
  return names;
}

void SetOption(TConfigRec& config, const std::string& assignment) {
  const std::size_t eq = assignment.find('=');
  // The split is at the first '=', so a text value may itself contain one. An empty name is
  // refused here, but an empty value goes on to the field's own check.
  if (eq == std::string::npos || eq == 0) throw UsageError("--set: '" + assignment + "' is not FIELD=VALUE");
  const std::string name = assignment.substr(0, eq);
  const std::string value = assignment.substr(eq + 1);
  const std::string what = "--set " + name;
  bool found = false;
  VisitConfigFields(config, [&](const char* fieldName, int, auto& field, TFieldKind kind) {
    // Names must match exactly, including case. Once a field has been set, the rest of the visit
    // does nothing.
    if (found || name != fieldName) return;
    using T = std::remove_reference_t<decltype(field)>;
    if (kind != TFieldKind::Named || !IsSettable<T>() || NotOptions().contains(name)) return;
    found = true;
    // These branches must be if constexpr: members such as kCapacity, Set and kLow exist only in
    // some of the field types, and the others would not compile.
    if constexpr (IsTText<T>::value) {
      if (value.size() > static_cast<std::size_t>(T::kCapacity))
        throw UsageError(what + ": at most " + std::to_string(T::kCapacity) + " characters");
      field.Set(value);
    } else if constexpr (IsTArray<T>::value) {
      const std::vector<std::string> parts = SplitCommas(value);
      if (static_cast<int>(parts.size()) != T::kSize)
        throw UsageError(what + ": " + std::to_string(T::kSize) + " comma-separated values are needed");
      // The array's indexes start at kLow, the parts at 0: with kLow 1, field[1] takes parts[0].
      for (int i = T::kLow; i <= T::kHigh; ++i)
        SetNumber(field[i], name, parts[static_cast<std::size_t>(i - T::kLow)], what);
    } else if constexpr (std::is_arithmetic_v<T>) {
      SetNumber(field, name, value, what);
    }
  });
  // A bookkeeping field gets the same message as a name that does not exist.
  if (!found) throw UsageError("--set: '" + name + "' is not an option field");
}

}  // namespace sim
