// The window's settings commands: options, meld table and personalities.
// The commands run through the profile's operations, which fill the dialogs
// from the profile, show them through the window and on OK store and write
// the result.

#include "config/dialogs/meld_dialog.h"
#include "config/dialogs/options_dialog.h"
#include "config/dialogs/personality_dialog.h"
#include "config/profiles.h"
#include "engine/game.h"
#include "engine/option_change.h"
#include "players/meld_count.h"
#include "ui/main_form.h"
#include "ui/profile_window_adapter.h"

void TMainForm::Setupextended1Click() {
  RunEngine([this] {
    ::Setupextended1Click(Profiles(), ProfileWindow(), ProfileWindow());
    OptionsChanged(Game());
  });
}

void TMainForm::SetupMeldTable1Click() {
  // The game's working table takes the new values at once, not only at the
  // next deal.
  RunEngine([this] {
    ::SetupMeldTable1Click(Profiles(), ProfileWindow(),
                           [this] { LoadMeldTable(Game().State, Config().MeldTable); });
  });
}

void TMainForm::SetupPersonalities1Click() {
  RunEngine([this] { ::SetupPersonalities1Click(Profiles(), ProfileWindow()); });
}
