#pragma once
// The scores of a game hand by hand, for its graph: where the game started
// (nothing, or the scores a restored game carried) and both sides' scores
// after every hand scored, read off the game's score sheet.

#include <cstdint>
#include <vector>

#include "engine/score_sheet.h"

struct TScorePoint {
  int32_t Hand = 0;  // hands played; 0 the start of the game
  int32_t NS = 0;
  int32_t EW = 0;
  friend bool operator==(const TScorePoint&, const TScorePoint&) = default;
};

struct TScoreHistory {
  int32_t GameNumber = 0;
  int32_t ScoreToWin = 0;
  std::vector<TScorePoint> Points;  // none before the first game
  bool Ended = false;
};

TScoreHistory ScoreHistoryOf(const TScoreSheet& sheet, int32_t scoreToWin);
