/*
 * Turns the profile record into its file bytes and back by walking the shared field list with a
 * visitor. For each field the compiler picks the Codec matching its type, and array codecs hand
 * their elements on to the element's codec, so a type without one does not compile. The layout and
 * the text listing come from the same walk, which keeps them in step with the bytes. No state is
 * kept between calls.
 */
#include "config/config_codec.h"

#include <cstdio>
#include <type_traits>

#include "config/cp1252.h"

namespace {

template <class T>
void PutInt(TRecordBytes& b, int offset, T value) {
  using U = std::make_unsigned_t<T>;
  // Shifting is done on the unsigned form so that negative values split cleanly: an int16_t of -2
  // becomes 0xFFFE and is stored as FE, FF. The caller's offset is not checked against the
  // record's size.
  const U u = static_cast<U>(value);
  for (std::size_t i = 0; i < sizeof(T); ++i) b[offset + i] = static_cast<uint8_t>(u >> (8 * i));
}

template <class T>
T GetInt(const TRecordBytes& b, int offset) {
  using U = std::make_unsigned_t<T>;
  U u = 0;
  // Rebuilds from the low byte up: FE, FF gives 0xFFFE, which the final cast turns back into -2
  // for an int16_t.
  for (std::size_t i = 0; i < sizeof(T); ++i)
    u = static_cast<U>(u | (static_cast<U>(b[offset + i]) << (8 * i)));
  return static_cast<T>(u);
}

// Each field type knows its size, how it is written and how it is read.
template <class T>
struct Codec;

template <>
struct Codec<bool> {
  static constexpr int kSize = 1;
  static void Put(TRecordBytes& b, int o, bool v) { b[o] = v ? 1 : 0; }
  static void Get(const TRecordBytes& b, int o, bool& v) { v = b[o] != 0; }
};

template <class T>
requires std::is_integral_v<T> &&(!std::is_same_v<T, bool>)struct Codec<T> {
  static constexpr int kSize = sizeof(T);
  static void Put(TRecordBytes& b, int o, T v) { PutInt<T>(b, o, v); }
  static void Get(const TRecordBytes& b, int o, T& v) { v = GetInt<T>(b, o); }
};

template <int N>
struct Codec<TText<N>> {
  // The extra byte is the length, so a 12-character name takes 13 bytes. Put writes Length() while
  // Get copies the raw length byte.
  static constexpr int kSize = N + 1;
  static void Put(TRecordBytes& b, int o, const TText<N>& v) {
    b[o] = static_cast<uint8_t>(v.Length());
    for (int i = 1; i <= N; ++i) b[o + i] = v.Raw[i];
  }
  static void Get(const TRecordBytes& b, int o, TText<N>& v) {
    for (int i = 0; i <= N; ++i) v.Raw[i] = b[o + i];
  }
};

template <class T, std::size_t N>
struct Codec<std::array<T, N>> {
  // Elements lie end to end with no padding: four int32_t values take 16 bytes, the third starting
  // 8 bytes in.
  static constexpr int kSize = static_cast<int>(N) * Codec<T>::kSize;
  static void Put(TRecordBytes& b, int o, const std::array<T, N>& v) {
    for (std::size_t i = 0; i < N; ++i) Codec<T>::Put(b, o + static_cast<int>(i) * Codec<T>::kSize, v[i]);
  }
  static void Get(const TRecordBytes& b, int o, std::array<T, N>& v) {
    for (std::size_t i = 0; i < N; ++i) Codec<T>::Get(b, o + static_cast<int>(i) * Codec<T>::kSize, v[i]);
  }
};

template <class T, int Lo, int Hi>
struct Codec<TArray<T, Lo, Hi>> {
  using Items = decltype(TArray<T, Lo, Hi>::items);
  static constexpr int kSize = Codec<Items>::kSize;
  static void Put(TRecordBytes& b, int o, const TArray<T, Lo, Hi>& v) { Codec<Items>::Put(b, o, v.items); }
  static void Get(const TRecordBytes& b, int o, TArray<T, Lo, Hi>& v) { Codec<Items>::Get(b, o, v.items); }
};

template <class T>
std::string ValueText(const T& v) {
  // The order of the tests matters: bool and uint32_t are integral too, so they must be caught
  // before the general integer case, and texts before the list case.
  if constexpr (std::is_same_v<T, bool>) {
    return v ? "1" : "0";
  } else if constexpr (std::is_same_v<T, uint32_t>) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%08X", v);
    return buf;
  } else if constexpr (std::is_integral_v<T>) {
    return std::to_string(static_cast<long long>(v));
  } else if constexpr (requires { v.Str(); }) {
    return Cp1252ToUtf8(v.Str());
  } else {
    std::string out;
    for (const auto& item : v) {
      if (!out.empty()) out += ',';
      out += ValueText(item);
    }
    return out;
  }
}

}  // namespace

TRecordBytes EncodeConfig(const TConfigRec& config) {
  // Starts zeroed, so a byte that no field covers is written as 0.
  TRecordBytes bytes{};
  VisitConfigFields(config, [&](const char*, int offset, const auto& field, TFieldKind) {
    Codec<std::remove_cvref_t<decltype(field)>>::Put(bytes, offset, field);
  });
  return bytes;
}

TConfigRec DecodeConfig(const TRecordBytes& bytes) {
  TConfigRec config;
  VisitConfigFields(config, [&](const char*, int offset, auto& field, TFieldKind) {
    Codec<std::remove_cvref_t<decltype(field)>>::Get(bytes, offset, field);
  });
  return config;
}

std::vector<TConfigFieldInfo> ConfigFieldLayout() {
  std::vector<TConfigFieldInfo> layout;
  // This record only supplies the field types; its values are not used.
  const TConfigRec config;
  VisitConfigFields(config, [&](const char* name, int offset, const auto& field, TFieldKind kind) {
    layout.push_back({name, offset, Codec<std::remove_cvref_t<decltype(field)>>::kSize, kind});
  });
  return layout;
}

std::vector<TConfigFieldValue> DescribeConfig(const TConfigRec& config) {
  std::vector<TConfigFieldValue> values;
  VisitConfigFields(config, [&](const char* name, int, const auto& field, TFieldKind kind) {
    // Reserved fields are left out of the listing, though encoding and decoding still carry them.
    if (kind == TFieldKind::Named) values.push_back({name, ValueText(field)});
  });
  return values;
}
