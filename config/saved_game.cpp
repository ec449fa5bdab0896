/*
 * Moves an interrupted game between a TSavedGame and the profile's config record. Each of the
 * three functions changes the record in memory first and calls WriteConfig last, so the written
 * profile includes every change.
 */
#include "config/saved_game.h"

#include "config/effective_values.h"
#include "config/record.h"

void SaveGame(TConfigRec& config, TProfileStore& store, const TSavedGame& game) {
  config.GameSaved = true;
  config.SavedGameNumber = game.GameNumber;
  config.SavedHandsDealt = static_cast<int16_t>(game.HandsDealt);
  config.SavedScoreEW = game.ScoreEW;
  config.SavedScoreNS = game.ScoreNS;
  store.WriteConfig();
}

TSavedGame RestoreSavedGame(TConfigRec& config, TProfileStore& store) {
  TSavedGame game;
  game.GameNumber = config.SavedGameNumber;
  game.HandsDealt = EffectiveSavedHandsDealt(config);
  game.ScoreNS = config.SavedScoreNS;
  game.ScoreEW = config.SavedScoreEW;
  // The scores are already copied into the result, so clearing them here loses nothing.
  config.GameSaved = false;
  config.SavedScoreEW = 0;
  config.SavedScoreNS = 0;
  store.WriteConfig();
  return game;
}

void ForfeitSavedGame(TConfigRec& config, TProfileStore& store) {
  config.GameSaved = false;
  config.SavedScoreEW = 0;
  config.SavedScoreNS = 0;
  RecordForfeit(config, 0, 0);
  store.WriteConfig();
}
