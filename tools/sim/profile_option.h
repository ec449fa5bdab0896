#pragma once
// "--profile DIR --player NAME" for the commands that play: the options,
// meld table and personalities come from that player's stored profile in
// DIR/Velmoran40.CFG instead of a new profile's. The file is only read.
//
// In a command's option loop:
//   sim::TProfileOption profile;
//   ...
//   } else if (profile.Take(arg, reader)) {
//   ...
//   profile.Load(config);  // after the loop, before other option overrides

#include <string>

#include "config/config_rec.h"
#include "tools/sim/command.h"

namespace sim {

class TProfileOption {
 public:
  // Takes "--profile" or "--player" with its value; false for any other
  // argument. Throws UsageError for a missing value or an option given twice.
  bool Take(const std::string& arg, ArgReader& reader);
  bool Given() const { return dirGiven_ || playerGiven_; }
  // Puts the named player's profile into config when the options were given.
  // Throws UsageError when only one of the two is given, when the file is
  // missing or unreadable, or when no live profile has the name.
  void Load(TConfigRec& config) const;

 private:
  std::string dir_;
  std::string player_;
  bool dirGiven_ = false;
  bool playerGiven_ = false;
};

}  // namespace sim
