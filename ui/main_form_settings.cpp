// The main window's settings dialogs: options, meld table and personalities.
// The commands run through the profile's operations, which fill the dialogs
// from the profile, show them here and on OK store and write the result.

#include "config/dialogs/meld_dialog.h"
#include "config/dialogs/options_dialog.h"
#include "config/dialogs/personality_dialog.h"
#include "config/profiles.h"
#include "engine/game.h"
#include "engine/option_change.h"
#include "players/meld_count.h"
#include "ui/main_form.h"
#include "ui/pers_dlg.h"
#include "ui/setup_ext_dlg.h"
#include "ui/setup_mld_dlg.h"

void TMainForm::BuildSettingsDialogs() {
  dialogs_.Options = new TSetupExtDlg(this);
  dialogs_.MeldTable = new TSetupMldDlg(this);
  dialogs_.Personalities = new TPersonalityDlg(this);
}

bool TMainForm::ShowOptionsDialog(TOptionsControls& controls) {
  return dialogs_.Options->Run(controls, *this);
}

bool TMainForm::ShowMeldDialog(TMeldControls& controls) { return dialogs_.MeldTable->Run(controls, *this); }

bool TMainForm::ShowPersonalityDialog(TPersonalityControls& controls) {
  return dialogs_.Personalities->Run(controls, *this);
}

void TMainForm::Setupextended1Click() {
  RunEngine([this] {
    ::Setupextended1Click(Profiles(), *this, *this);
    OptionsChanged(Game());
  });
}

void TMainForm::SetupMeldTable1Click() {
  // The game's working table takes the new values at once, not only at the
  // next deal.
  RunEngine([this] {
    ::SetupMeldTable1Click(Profiles(), *this, [this] { LoadMeldTable(Game().State, Config().MeldTable); });
  });
}

void TMainForm::SetupPersonalities1Click() {
  RunEngine([this] { ::SetupPersonalities1Click(Profiles(), *this); });
}
