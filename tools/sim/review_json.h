#pragma once
// The review of a hand as JSON: the record kept of it as it was played.

#include <nlohmann/json.hpp>

#include "engine/hand_record.h"

namespace sim {

nlohmann::ordered_json ReviewJson(const THandRecord& hand);

}  // namespace sim
