#pragma once
// How much work an expert seat's estimate of a call or a trump may do:
// the deals it tries and how hard it looks for deals that agree with the
// auction; and what the looking found.

#include <cstdint>

struct TCallEstimateSettings {
  int Samples = 120;          // deals whose hand is played out
  int TrialsPerSample = 150;  // deals drawn for each one wanted before calls that disagree are let in
  int MaxMismatches = 3;      // calls a let-in deal may explain otherwise; beyond it a deal is dropped
  // Ceilings tried for the seat's own later calls after each call, above
  // the call itself (the seat may also stop there, or go on by the rules).
  int Ceilings = 6;
  uint64_t Seed = 1;
};

// How the deals of estimates were found.
struct TSamplingStats {
  int64_t Drawn = 0;     // deals drawn
  int64_t Agreeing = 0;  // of those, deals that agree with every call
  int64_t Taken = 0;     // deals handed out
  int64_t Relaxed = 0;   // of those, deals that explain some call otherwise
  void Add(const TSamplingStats& o) {
    Drawn += o.Drawn;
    Agreeing += o.Agreeing;
    Taken += o.Taken;
    Relaxed += o.Relaxed;
  }
};
