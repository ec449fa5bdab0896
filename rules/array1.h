#pragma once
// Arrays indexed the way the rules count: hands from slot 1 to 20, seats from
// 1 to 4, suits from 0 to 4. Keeping the rule's bounds avoids a whole class of
// off-by-one slips when reading the rules next to the code.

#include <array>
#include <cassert>
#include <cstddef>

template <class T, int Lo, int Hi>
struct TArray {
  static_assert(Hi >= Lo);
  static constexpr int kLow = Lo;
  static constexpr int kHigh = Hi;
  static constexpr int kSize = Hi - Lo + 1;

  std::array<T, kSize> items{};

  constexpr T& operator[](int i) {
    assert(i >= Lo && i <= Hi);
    return items[static_cast<std::size_t>(i - Lo)];
  }
  constexpr const T& operator[](int i) const {
    assert(i >= Lo && i <= Hi);
    return items[static_cast<std::size_t>(i - Lo)];
  }
  constexpr void Fill(const T& value) { items.fill(value); }
  constexpr auto begin() { return items.begin(); }
  constexpr auto end() { return items.end(); }
  constexpr auto begin() const { return items.begin(); }
  constexpr auto end() const { return items.end(); }
  friend constexpr bool operator==(const TArray&, const TArray&) = default;
};
