#pragma once
// Whether a record of the profile file is a profile this program could have
// written, so that a damaged file gives up only what is really lost:
// - it carries the format tag 31;
// - every yes/no field holds 0 or 1;
// - the player's name and the four seat names fit their fields and are
//   made of printable Windows-1252 characters (an empty name is repaired as
//   any blank one is);
// - the deal rotation is 0..3, the card back 0..12, the two skills 1..5,
//   each seat's aggressiveness, randomness and sandbagging 0..10;
// - every colour is a plain colour or one of the window system's colours.
// Numbers the dialogs take as any integer (scores, bids, meld values, the
// window's place) and the parts the program does not read are not judged.

#include "config/config_codec.h"

bool IsSoundProfile(const TRecordBytes& bytes);
// The same for bytes already decoded into record.
bool IsSoundProfile(const TRecordBytes& bytes, const TConfigRec& record);
