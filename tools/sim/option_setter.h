#pragma once
// "--set FIELD=VALUE": changes one option field of a profile by its name in
// the profile record, to a value the settings dialogs could store there.
// Booleans take 0 or 1; a number must be one its dialog control offers (the
// deal rotation 0..3, a card back 0..12, the skills 1..5, the per-seat personality values 0..10, a colour
// 0x00BBGGRR or a system colour), any other number must fit the field; array fields take comma-separated
// values in their stored order (the meld table's rows, the personalities' per-seat values in the order North,
// East, West, South); the seat names take text. The record's bookkeeping
// (win/loss record, saved game, window placement, format and reserved
// bytes) is not an option and cannot be set.

#include <string>
#include <vector>

#include "config/config_rec.h"

namespace sim {

// Applies "FIELD=VALUE" to the profile; throws UsageError for bad input.
void SetOption(TConfigRec& config, const std::string& assignment);
// The names SetOption accepts, in record order.
std::vector<std::string> OptionNames();

}  // namespace sim
