#include "tools/sim/option_setter.h"

#include <cstdint>
#include <limits>
#include <set>
#include <string_view>
#include <type_traits>

#include "config/config_fields.h"
#include "tools/sim/command.h"

namespace sim {
namespace {

// Named fields of the record that are not options.
const std::set<std::string, std::less<>>& NotOptions() {
  static const std::set<std::string, std::less<>> names = {
      "FormatTag",       "OpaqueBlock",  "GamesPlayed",  "GamesWon",  "GamesLost",
      "GamesTied",       "CumulEW",      "CumulNS",      "Deleted",   "PlayerName",
      "LastPlayer",      "SavedScoreEW", "SavedScoreNS", "GameSaved", "SavedGameNumber",
      "SavedHandsDealt", "WinHeight",    "WinWidth",     "WinTop",    "WinLeft",
  };
  return names;
}

template <class T>
struct IsTArray : std::false_type {};
template <class T, int Lo, int Hi>
struct IsTArray<TArray<T, Lo, Hi>> : std::true_type {};

template <class T>
struct IsTText : std::false_type {};
template <int N>
struct IsTText<TText<N>> : std::true_type {};

template <class T>
void SetNumber(T& field, const std::string& text, const std::string& what) {
  if constexpr (std::is_same_v<T, bool>) {
    if (text == "0")
      field = false;
    else if (text == "1")
      field = true;
    else
      throw UsageError(what + ": '" + text + "' is not 0 or 1");
  } else {
    field = static_cast<T>(ParseInteger(text, static_cast<long long>(std::numeric_limits<T>::min()),
                                        static_cast<long long>(std::numeric_limits<T>::max()), what));
  }
}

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
  if (eq == std::string::npos || eq == 0) throw UsageError("--set: '" + assignment + "' is not FIELD=VALUE");
  const std::string name = assignment.substr(0, eq);
  const std::string value = assignment.substr(eq + 1);
  const std::string what = "--set " + name;
  bool found = false;
  VisitConfigFields(config, [&](const char* fieldName, int, auto& field, TFieldKind kind) {
    if (found || name != fieldName) return;
    using T = std::remove_reference_t<decltype(field)>;
    if (kind != TFieldKind::Named || !IsSettable<T>() || NotOptions().contains(name)) return;
    found = true;
    if constexpr (IsTText<T>::value) {
      if (value.size() > static_cast<std::size_t>(T::kCapacity))
        throw UsageError(what + ": at most " + std::to_string(T::kCapacity) + " characters");
      field.Set(value);
    } else if constexpr (IsTArray<T>::value) {
      const std::vector<std::string> parts = SplitCommas(value);
      if (static_cast<int>(parts.size()) != T::kSize)
        throw UsageError(what + ": " + std::to_string(T::kSize) + " comma-separated values are needed");
      for (int i = T::kLow; i <= T::kHigh; ++i)
        SetNumber(field[i], parts[static_cast<std::size_t>(i - T::kLow)], what);
    } else if constexpr (std::is_arithmetic_v<T>) {
      SetNumber(field, value, what);
    }
  });
  if (!found) throw UsageError("--set: '" + name + "' is not an option field");
}

}  // namespace sim
