/*
 * Corrects out-of-range settings as they are read, without writing to the record. The five colour
 * functions share one validity test and take their fallback from a newly constructed record, so
 * defaults are not repeated here.
 */
#include "config/effective_values.h"

int EffectiveCardBack(const TConfigRec& config) {
  return config.CardBack >= 0 && config.CardBack < kCardBackCount ? config.CardBack : 0;
}

// C++ remainders keep the sign of the dividend, hence the added 4: -1 gives -1, then 3, and 5
// gives 1.
int EffectiveRotateDeal(const TConfigRec& config) { return ((config.RotateDeal % 4) + 4) % 4; }

int EffectiveSavedHandsDealt(const TConfigRec& config) {
  return config.SavedHandsDealt < 1 ? 1 : config.SavedHandsDealt;
}

bool IsSystemColor(uint32_t colour) { return (colour & kSystemColorFlag) != 0; }

uint32_t EffectiveColor(uint32_t stored, uint32_t fallback) {
  // Subtracting the flag leaves the colour's index: 0x8000001E gives 30 and is kept, 0x8000001F
  // gives 31 and falls back.
  if (IsSystemColor(stored)) return stored - kSystemColorFlag < kSystemColorCount ? stored : fallback;
  // A plain colour has nothing above its blue byte.
  return (stored & 0xFF000000u) == 0 ? stored : fallback;
}

uint32_t EffectiveTableColor(const TConfigRec& c) {
  return EffectiveColor(c.TableColor, TConfigRec().TableColor);
}
uint32_t EffectiveGeneralColor(const TConfigRec& c) {
  return EffectiveColor(c.GeneralColor, TConfigRec().GeneralColor);
}
uint32_t EffectiveDataColor(const TConfigRec& c) {
  return EffectiveColor(c.DataColor, TConfigRec().DataColor);
}
uint32_t EffectiveScoringColor(const TConfigRec& c) {
  return EffectiveColor(c.ScoringColor, TConfigRec().ScoringColor);
}
uint32_t EffectiveOtherColor(const TConfigRec& c) {
  return EffectiveColor(c.OtherColor, TConfigRec().OtherColor);
}
