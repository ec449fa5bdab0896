/*
 * Judges one profile record from its raw bytes and its decoded form together: the format tag
 * first, then a walk over the named yes/no and text fields, then number ranges and colours. One
 * failure rejects the record.
 */
#include "config/profile_soundness.h"

#include <string_view>
#include <type_traits>

#include "config/cp1252.h"
#include "config/effective_values.h"

namespace {

template <class T>
struct IsText : std::false_type {};
template <int N>
struct IsText<TText<N>> : std::true_type {};

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

// The fallback ~colour always differs from colour, so equality means the colour itself was
// accepted: 0x01000000 comes back as 0xFEFFFFFF and fails.
bool SoundColour(uint32_t colour) { return EffectiveColor(colour, ~colour) == colour; }

template <class Array>
bool AllInRange(const Array& values, int low, int high) {
  for (const auto v : values.items)
    if (!InRange(v, low, high)) return false;
  return true;
}

}  // namespace

bool IsSoundProfile(const TRecordBytes& bytes) { return IsSoundProfile(bytes, DecodeConfig(bytes)); }

bool IsSoundProfile(const TRecordBytes& bytes, const TConfigRec& r) {
  if (bytes[0] != kConfigFormatTag) return false;
  // A return inside the visitor ends only that field's visit, so failures collect here; once false
  // it stays false.
  bool sound = true;
  VisitConfigFields(r, [&](const char* name, int offset, const auto& field, TFieldKind kind) {
    using T = std::remove_cvref_t<decltype(field)>;
    if (kind != TFieldKind::Named) return;
    if constexpr (std::is_same_v<T, bool>) {
      // Checked in the raw byte, since a decoded bool cannot show that a 7 was stored.
      sound = sound && bytes[static_cast<std::size_t>(offset)] <= 1;
    } else if constexpr (IsText<T>::value) {
      // LastPlayer means something only in record 0 and is only looked up.
      if (std::string_view(name) == "LastPlayer") return;
      // The byte at the offset is the text's length; when it exceeds the capacity, the characters
      // are not examined.
      sound =
          sound && bytes[static_cast<std::size_t>(offset)] <= T::kCapacity && Cp1252Printable(field.Str());
    }
  });
  const TPersonality& p = r.Personality;
  return sound && InRange(r.RotateDeal, 0, 3) && InRange(r.CardBack, 0, kCardBackCount - 1) &&
         InRange(p.PlaySkill, 1, 5) && InRange(p.BidSkill, 1, 5) && AllInRange(p.Aggressiveness, 0, 10) &&
         AllInRange(p.Randomness, 0, 10) && AllInRange(p.Sandbag, 0, 10) && SoundColour(r.TableColor) &&
         SoundColour(r.GeneralColor) && SoundColour(r.DataColor) && SoundColour(r.ScoringColor) &&
         SoundColour(r.OtherColor);
}
