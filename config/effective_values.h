#pragma once
// Stored values as the program uses them. A damaged or foreign record can
// hold values no dialog would store; where such a value is used it falls
// back to its default, and the stored value itself is left alone.

#include <cstdint>

#include "config/config_rec.h"

inline constexpr int kCardBackCount = 13;  // backs 0..12
// The window system's colours 0x80000000 + n exist for n = 0..30.
inline constexpr uint32_t kSystemColorFlag = 0x80000000u;
inline constexpr int kSystemColorCount = 31;

// Back 0 for a value outside 0..12.
int EffectiveCardBack(const TConfigRec& config);
// Quarter turns 0..3 (the stored value modulo 4).
int EffectiveRotateDeal(const TConfigRec& config);
// At least one hand.
int EffectiveSavedHandsDealt(const TConfigRec& config);

// A colour in use: a plain 0x00BBGGRR colour or an existing system colour;
// anything else gives the fallback.
uint32_t EffectiveColor(uint32_t stored, uint32_t fallback);
bool IsSystemColor(uint32_t colour);
uint32_t EffectiveTableColor(const TConfigRec& config);
uint32_t EffectiveGeneralColor(const TConfigRec& config);
uint32_t EffectiveDataColor(const TConfigRec& config);
uint32_t EffectiveScoringColor(const TConfigRec& config);
uint32_t EffectiveOtherColor(const TConfigRec& config);
