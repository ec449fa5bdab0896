#pragma once
// A game interrupted at exit or at a change of player is kept as its number,
// the hands dealt and the two scores; taking it up deals the game again from
// its number up to the interrupted hand. One saved game per profile.

#include <cstdint>

#include "config/config_rec.h"
#include "config/profile_store.h"

inline constexpr char kScoresFromSavedGame[] = "Scores from saved game.";

struct TSavedGame {
  int32_t GameNumber = 0;
  int32_t HandsDealt = 0;
  int32_t ScoreNS = 0;
  int32_t ScoreEW = 0;
};

// Stores the game in the profile and writes it.
void SaveGame(TConfigRec& config, TProfileStore& store, const TSavedGame& game);

// Takes the saved game out of the profile and writes it: the saved flag and
// scores are cleared, the number and hands dealt stay. At least one hand is
// re-dealt even when the stored count is below 1.
TSavedGame RestoreSavedGame(TConfigRec& config, TProfileStore& store);

// Discards the saved game and counts it as a forfeit, writing the profile.
// Nothing is added to the cumulative points: the scores the engine holds at
// that moment are never the saved game's (0 after start, or the previous
// player's last game after a change of player).
void ForfeitSavedGame(TConfigRec& config, TProfileStore& store);
