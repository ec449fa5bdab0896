/*
 * Gives a new record its default names, and resets a used one while carrying over the parts that
 * must survive.
 */
#include "config/config_rec.h"

TConfigRec::TConfigRec() {
  NameNorth = "North";
  NameSouth = "South";
  NameEast = "East";
  NameWest = "West";
  PlayerName = "South";
}

void ResetConfig(TConfigRec& config) {
  const uint8_t tag = config.FormatTag;
  const auto opaque = config.OpaqueBlock;
  const auto reserved299 = config.Reserved299;
  // Overwrites the whole record, so the three kept parts are copied out first.
  config = TConfigRec();
  config.FormatTag = tag;
  config.OpaqueBlock = opaque;
  config.Reserved299 = reserved299;
}
