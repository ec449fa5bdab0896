#pragma once
// A fixed-capacity single-byte text as the profile file stores it: a length
// byte and N character bytes. The raw bytes are kept so that the unused tail
// of a field is carried through unchanged; a length byte above N reads as N.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

template <int N>
struct TText {
  std::array<uint8_t, N + 1> Raw{};

  static constexpr int kCapacity = N;

  int Length() const { return Raw[0] > N ? N : Raw[0]; }
  std::string Str() const {
    return std::string(reinterpret_cast<const char*>(Raw.data() + 1), static_cast<std::size_t>(Length()));
  }
  // Longer text is cut to the capacity.
  void Set(std::string_view s) {
    const std::size_t n = s.size() > static_cast<std::size_t>(N) ? static_cast<std::size_t>(N) : s.size();
    Raw[0] = static_cast<uint8_t>(n);
    for (std::size_t i = 0; i < n; ++i) Raw[i + 1] = static_cast<uint8_t>(s[i]);
  }
  TText& operator=(std::string_view s) {
    Set(s);
    return *this;
  }
  friend bool operator==(const TText&, const TText&) = default;
};
