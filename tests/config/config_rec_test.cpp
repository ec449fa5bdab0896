/*
 * Checks the default values of a fresh profile record, which fields a reset leaves alone, and how
 * the fixed-size text field cuts and bounds its contents.
 */
#include "config/config_rec.h"

#include <gtest/gtest.h>

namespace {

TEST(ConfigRec, NewProfileDefaults) {
  TConfigRec c;
  EXPECT_EQ(c.PlayerName.Str(), "South");
  EXPECT_EQ(c.NameNorth.Str(), "North");
  EXPECT_EQ(c.NameWest.Str(), "West");
  EXPECT_EQ(c.LastPlayer.Str(), "");
  EXPECT_EQ(c.ScoreToWin, 350);
  EXPECT_EQ(c.MinimumBid, 50);
  EXPECT_EQ(c.LastGameNumber, 1);
  EXPECT_TRUE(c.ConfirmPass);
  EXPECT_TRUE(c.ShowTips);
  EXPECT_EQ(c.TableColor, 0x8000000Fu);
  EXPECT_EQ(c.MeldTable.Runs[1], 15);
  EXPECT_EQ(c.MeldTable.Pinochles[4], 180);
  // The table a new record starts with is not the one RestoreMeldTable returns: the same entry is
  // 180 in one and 270 in the other.
  EXPECT_EQ(RestoreMeldTable().Pinochles[4], 270);
  EXPECT_EQ(c.Personality.Randomness[PersonalityIndex(1)], 1);
}

TEST(ConfigRec, ResetKeepsTagOpaqueBlockAndReservedBytes) {
  TConfigRec c;
  c.FormatTag = 7;
  c.OpaqueBlock[10] = 0xAB;
  c.Reserved299[3] = 0xCD;
  c.ScoreToWin = 1000;
  c.PlayerName = "Alice";
  c.Reserved162 = 3;
  ResetConfig(c);
  EXPECT_EQ(c.FormatTag, 7);
  EXPECT_EQ(c.OpaqueBlock[10], 0xAB);
  EXPECT_EQ(c.Reserved299[3], 0xCD);
  EXPECT_EQ(c.ScoreToWin, 350);
  EXPECT_EQ(c.PlayerName.Str(), "South");
  EXPECT_EQ(c.Reserved162, 250);
}

TEST(TextField, CutsToCapacityAndClampsLengthByte) {
  TText<12> t;
  t = "A name far too long";
  EXPECT_EQ(t.Str(), "A name far t");
  // Raw[0] holds the length, so 200 claims more than the capacity and Str has to stop at 12.
  t.Raw[0] = 200;
  EXPECT_EQ(t.Str().size(), 12u);
}

}  // namespace
