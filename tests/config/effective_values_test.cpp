/*
 * Checks the functions that turn stored settings into usable ones: a value out of range gets a
 * fallback when it is read, while the record keeps what was stored.
 */
#include "config/effective_values.h"

#include <gtest/gtest.h>

namespace {

TEST(EffectiveValues, OutOfRangeValuesFallBackWhereUsed) {
  TConfigRec c;
  struct BackCase {
    int16_t Stored;
    int Used;
  } backs[] = {{0, 0}, {9, 9}, {12, 12}, {13, 0}, {-1, 0}, {32767, 0}};
  for (auto b : backs) {
    c.CardBack = b.Stored;
    EXPECT_EQ(EffectiveCardBack(c), b.Used) << b.Stored;
  }
  // Rotation wraps modulo 4 and is never negative: 7 gives 3, and -1 gives 3 where the % operator
  // would give -1.
  struct RotateCase {
    int16_t Stored;
    int Used;
  } rotations[] = {{0, 0}, {3, 3}, {4, 0}, {7, 3}, {-1, 3}, {-32768, 0}};
  for (auto r : rotations) {
    c.RotateDeal = r.Stored;
    EXPECT_EQ(EffectiveRotateDeal(c), r.Used) << r.Stored;
  }
  for (int16_t hands : {-5, 0, 1}) {
    c.SavedHandsDealt = hands;
    EXPECT_EQ(EffectiveSavedHandsDealt(c), 1);
  }
  c.SavedHandsDealt = 12;
  EXPECT_EQ(EffectiveSavedHandsDealt(c), 12);
}

TEST(EffectiveValues, ColoursMustBePlainOrAnExistingSystemColour) {
  EXPECT_EQ(EffectiveColor(0x00123456, 7), 0x00123456u);
  EXPECT_EQ(EffectiveColor(0x8000000F, 7), 0x8000000Fu);
  // 0x1E is the last system colour index accepted; 0x1F already falls back.
  EXPECT_EQ(EffectiveColor(0x8000001E, 7), 0x8000001Eu);
  EXPECT_EQ(EffectiveColor(0x8000001F, 7), 7u);
  EXPECT_EQ(EffectiveColor(0xFFFFFFFF, 7), 7u);
  // A plain colour must have a zero top byte.
  EXPECT_EQ(EffectiveColor(0x01000001, 7), 7u);
  TConfigRec c;
  c.TableColor = 0x800000FF;
  c.DataColor = 0x02000000;
  EXPECT_EQ(EffectiveTableColor(c), 0x8000000Fu);
  EXPECT_EQ(EffectiveDataColor(c), 0x00800000u);
  EXPECT_EQ(c.TableColor, 0x800000FFu);
}

}  // namespace
