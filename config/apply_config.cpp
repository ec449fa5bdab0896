#include "config/apply_config.h"

#include "config/dialogs/options_dialog.h"
#include "config/dialogs/player_dialog.h"
#include "config/effective_values.h"
#include "config/profile_window.h"
#include "config/profiles.h"
#include "config/saved_game.h"

TStartupAction ApplyConfig(TProfiles& profiles, TProfileView& view, TProfileWindow& window) {
  window.LetPendingEventsRun();
  profiles.LoadConfigFile();
  profiles.LoadLastPlayer();
  window.RestoreCursor();

  profiles.SelectedPlayer.clear();
  TPlayerDialog dialog(profiles, view);
  view.ShowPlayerDialog(dialog);
  if (!profiles.GetConfigFor(profiles.SelectedPlayer, true) && profiles.PlayerCount() > 1)
    profiles.LoadLastPlayer();

  TConfigRec& config = profiles.Config;
  window.RefreshCaption();
  if (config.WinHeight > 0)
    window.SetBounds({config.WinLeft, config.WinTop, config.WinWidth, config.WinHeight});
  window.ApplyColours(config);
  window.ShowSeatLabels(ShownSeatName(config, 4), ShownSeatName(config, 2), ShownSeatName(config, 3),
                        ShownSeatName(config, 1), true);
  // The meld table dialog is filled afresh at each opening; the options
  // dialog is filled here because filling it can bring up the Bid Style note.
  ApplyExtConfig(config, profiles.OptionsDialog, view);
  // The layout the profile holds, whichever the window had before.
  window.SetCompactLayout(config.Windows95Mode);
  window.ShowCardBacks(EffectiveCardBack(config), true);
  window.LetPendingEventsRun();
  if (config.ShowTips) config.ShowTips = window.ShowTip();

  if (config.GameSaved) {
    if (view.ShowLoadGameDialog() == TLoadGameChoice::Load) return TStartupAction::RestoreSavedGame;
    ForfeitSavedGame(config, profiles);
    return TStartupAction::None;
  }
  return config.NewAtStart ? TStartupAction::NewGame : TStartupAction::None;
}
