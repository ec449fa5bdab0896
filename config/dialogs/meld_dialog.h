#pragma once
// The meld table dialog's logic: fill the boxes from the profile, read them
// back in a fixed order (stopping at the first box that does not convert,
// keeping the values stored before it), and Restore's values (four
// pinochles 270, where a new profile has 180).

#include <functional>

#include "config/config_rec.h"
#include "config/message_box.h"
#include "config/profile_view.h"

class TProfiles;

void ApplyMldConfig(const TConfigRec& config, TMeldControls& controls);
bool GetSetupMld(const TMeldControls& controls, TConfigRec& config, TMessageSink& messages);
// "&Restore", after its question "Reset all meld values to defaults?".
void RestoreMeld(TMeldControls& controls, TMessageSink& messages);

// "Setup Meld Table ...": on OK the table is read, handed to the game's
// working table (loadMeldTable) and written.
void SetupMeldTable1Click(TProfiles& profiles, TProfileView& view,
                          const std::function<void()>& loadMeldTable);
