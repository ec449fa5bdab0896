#pragma once
// How much work an expert seat's estimate of a call, a trump or an exchange
// may do: the deals it tries and how hard it looks for deals that agree
// with the auction.

#include <cstdint>

struct TCallEstimateSettings {
  int Samples = 120;          // deals whose hand is played out
  int TrialsPerSample = 150;  // deals drawn for each one wanted before calls that disagree are let in
  int MaxMismatches = 3;      // calls a let-in deal may explain otherwise; beyond it a deal is dropped
  uint64_t Seed = 1;
};
