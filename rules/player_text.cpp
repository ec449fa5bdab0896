#include "rules/player_text.h"

#include <atomic>

namespace {

// Installed once by the window before it shows anything; read from every
// thread that makes texts (the computer players' threads make none, but a
// plain pointer read would still race with the install in a test).
std::atomic<TPlayerTextHook> installedHook{nullptr};

}  // namespace

void InstallPlayerTextHook(TPlayerTextHook hook) { installedHook.store(hook); }

std::string PlayerText(const char* context, const char* source) {
  const TPlayerTextHook hook = installedHook.load();
  return hook ? hook(context, source) : std::string(source);
}

std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
  std::string text;
  text.reserve(pattern.size() + 16);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '%' && i + 1 < pattern.size()) {
      const char next = pattern[i + 1];
      if (next >= '1' && next <= '9') {
        const std::size_t index = static_cast<std::size_t>(next - '1');
        if (index < arguments.size()) {
          text += *(arguments.begin() + index);
          ++i;
          continue;
        }
      }
    }
    text += c;
  }
  return text;
}
