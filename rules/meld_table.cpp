/*
 * Builds the two preset meld tables; the second starts from the first, so a changed default
 * reaches both.
 */
#include "rules/meld_table.h"

TMeldTable DefaultMeldTable() {
  TMeldTable t;
  t.AcesAround = {{10, 100, 200, 400}};
  t.TensAround = {{0, 0, 0, 0}};
  t.KingsAround = {{8, 80, 160, 320}};
  t.QueensAround = {{6, 60, 120, 240}};
  t.JacksAround = {{4, 40, 80, 160}};
  t.Runs = {{15, 150, 300, 600}};
  t.Pinochles = {{4, 30, 90, 180}};
  t.FourOfKindTrump = {{0, 0, 0, 0, 0}};
  t.FourOfKindOther = {{0, 0, 0, 0, 0}};
  t.TrumpMarriages = {{4, 8, 12, 16}};
  t.OtherMarriages = {{2, 4, 6, 8}};
  t.MeldMinimum = 20;
  t.MeldBase = 0;
  return t;
}

TMeldTable RestoreMeldTable() {
  TMeldTable t = DefaultMeldTable();
  // Elements count from 1, so this is the last one: 180 becomes 270.
  t.Pinochles[4] = 270;
  return t;
}
