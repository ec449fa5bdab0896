#pragma once
// "--set FIELD=VALUE": changes one option field of a profile by its name in
// the profile record. Booleans take 0 or 1; numbers must fit the field;
// array fields take comma-separated values in their stored order (the meld
// table's rows, the personalities' per-seat values in the order North,
// East, West, South); the seat names take text. The record's bookkeeping
// (win/loss record, saved game, window placement, format and reserved
// bytes) is not an option and cannot be set.

#include <string>
#include <vector>

#include "rules/config_rec.h"

namespace sim {

// Applies "FIELD=VALUE" to the profile; throws UsageError for bad input.
void SetOption(TConfigRec& config, const std::string& assignment);
// The names SetOption accepts, in record order.
std::vector<std::string> OptionNames();

}  // namespace sim
