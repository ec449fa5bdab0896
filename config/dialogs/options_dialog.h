#pragma once
// The options dialog's logic. ApplyExtConfig fills the controls from the
// profile, GetSetupExt reads them back in a fixed order and stops at the
// first number box that does not convert ("'%s' is not a valid integer
// value"), keeping what it stored before that box. With "Bid by 10's" the
// minimum bid is shown ten times larger and stored divided by 10. Changing
// the Bid Style (by a click, by Restore, or by filling the dialog from a
// profile with the other style) shows the Bid Style note. Restore puts the
// default values into the controls only, and leaves seven of them alone.

#include "config/config_rec.h"
#include "config/message_box.h"
#include "config/profile_view.h"

class TProfiles;
class TProfileWindow;

void ApplyExtConfig(const TConfigRec& config, TOptionsControls& controls, TProfileView& view);
// True when every box converted.
bool GetSetupExt(const TOptionsControls& controls, TConfigRec& config, TMessageSink& messages);

// rgBidByClick: the user selects item (0 or 1) of the Bid Style group.
void rgBidByClick(TOptionsControls& controls, int item, TProfileView& view);
// cbDealSequentialClick: the tick flips, and with it the "Current Game" box's
// enabled state.
void cbDealSequentialClick(TOptionsControls& controls);
// The "&Restore" button, after its question "Reset all options to defaults?".
void RestoreOptions(TOptionsControls& controls, TProfileView& view);
// A click on card image MhCardDeck1..12 picks its back.
void PickCardBack(TOptionsControls& controls, int image);
// The back number image MhCardDeck<image> shows (1..12).
int CardBackOfImage(int image);

// "&General Setup ...": the whole command, ending with the profile written.
void Setupextended1Click(TProfiles& profiles, TProfileView& view, TProfileWindow& window);

// The "'%s' is not a valid integer value" error for a box's text.
void ReportNotAnInteger(const std::string& text, TMessageSink& messages);
