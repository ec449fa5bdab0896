#pragma once
// The meld values of a profile. Each "[1..4]" entry is the value of one, two,
// three or four sets of that meld (the double deck holds four of every card).
// The four-of-a-kind values are by rank power: 1 Ace, 2 Ten, 3 King, 4 Queen,
// 5 Jack. Stored as 48 little-endian 32-bit integers in the profile record.

#include <cstdint>

#include "rules/array1.h"

struct TMeldTable {
  TArray<int32_t, 1, 4> AcesAround;
  TArray<int32_t, 1, 4> TensAround;
  TArray<int32_t, 1, 4> KingsAround;
  TArray<int32_t, 1, 4> QueensAround;
  TArray<int32_t, 1, 4> JacksAround;
  TArray<int32_t, 1, 4> Runs;
  TArray<int32_t, 1, 4> Pinochles;
  TArray<int32_t, 1, 5> FourOfKindTrump;
  TArray<int32_t, 1, 5> FourOfKindOther;
  TArray<int32_t, 1, 4> TrumpMarriages;
  TArray<int32_t, 1, 4> OtherMarriages;
  int32_t MeldMinimum = 0;
  int32_t MeldBase = 0;

  friend bool operator==(const TMeldTable&, const TMeldTable&) = default;
};

// The values of a new profile.
TMeldTable DefaultMeldTable();
// The values the meld table dialog's Restore button puts back (four
// pinochles differ from a new profile's).
TMeldTable RestoreMeldTable();
