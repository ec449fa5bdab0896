#pragma once
// One hand at the headless table after its auction and meld phase: the
// tricks, South's cards chosen as by "Play Next", then the scoring, which
// deals the next hand when the game goes on.

#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/game.h"
#include "engine/hand_scoring.h"
#include "tools/sim/sim_table.h"

namespace sim {

inline constexpr int32_t kMaxHandsPerGame = 100000;

struct TPlayedHand {
  THandResult Result = THandResult::Continue;
  bool BidderSet = false;  // set in play or lost in the meld phase
  int64_t GainNS = 0, GainEW = 0;
  nlohmann::ordered_json Record;  // when asked for
};

// The first hand of game `number`, or the hand the last scoring dealt: its
// auction up to the end of the meld phase (South by the computer or passing).
void BidHand(TGame& game, bool southPasses);

// Plays and scores the hand; with `record`, keeps the auction record and the
// tricks, counters, scores and result as one JSON object.
TPlayedHand PlayOutHand(TGame& game, TSimView& view, int hand, bool record);

const char* ResultWord(THandResult result);

}  // namespace sim
