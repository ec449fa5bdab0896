#pragma once
// The personality dialog's logic: track bar positions to and from the
// profile. Restore puts a new profile's values into the bars (after the
// question "Reset all personalities to defaults?"); Help opens its own topic
// (kPersonalityHelpContext).

#include "config/config_rec.h"
#include "config/message_box.h"
#include "config/profile_view.h"

class TProfiles;

void ApplyPersConfig(const TConfigRec& config, TPersonalityControls& controls);
void GetPersConfig(const TPersonalityControls& controls, TConfigRec& config);
void RestorePersonalities(TPersonalityControls& controls, TMessageSink& messages);

// "&Personalities ...": on OK the bars are read and the profile written.
void SetupPersonalities1Click(TProfiles& profiles, TProfileView& view);
