/*
 * Moves the program from an empty window to a game, and at the end back to a written profile.
 * MainFormCreate arms the load step, and the tick that loads arms at most one further step, so
 * loading and dealing run in separate timer events. The closing paths first settle or save the
 * game and only then store the window and write the profile, since StoreWindowAndWrite is the last
 * write they make. The resume point ties the two halves together: restoring sets it and a session
 * end saves it.
 */
#include "engine/startup.h"

#include <algorithm>
#include <limits>

#include "config/apply_config.h"
#include "config/saved_game.h"
#include "engine/bidding.h"
#include "engine/dealing.h"
#include "engine/game_number.h"
#include "engine/hand_cycle.h"
#include "engine/hand_start.h"
#include "engine/meld_phase.h"

namespace {

// Saturates instead of wrapping: 40000 is stored as 32767, where a bare cast would turn it into
// -25536.
int16_t Geometry(int value) {
  return static_cast<int16_t>(
      std::clamp<int>(value, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

// The end of every close: the window's place and size in the profile, which
// is then written and compacted. A program stopped before it has loaded a
// profile has nothing of a player's to write.
void StoreWindowAndWrite(TStartup& s) {
  if (!s.Profiles.FileLoaded()) return;
  TConfigRec& config = s.Game.Config;
  const TWindowBounds bounds = s.Window.Bounds();
  config.WinHeight = Geometry(bounds.Height);
  config.WinWidth = Geometry(bounds.Width);
  config.WinTop = Geometry(bounds.Top);
  config.WinLeft = Geometry(bounds.Left);
  s.Profiles.WriteConfig();
  s.Profiles.CompressConfig();
}

}  // namespace

void MainFormCreate(TStartup& s) {
  TGameState& g = s.Game.State;
  g.RequestedGameNumber = 0;
  g.Dealer = kSouth;
  g.HideNotLegal = false;
  g.CurrentWins = 0;
  g.CurrentLosses = 0;
  g.LastTrickValid = false;
  g.Memory.SuitRotation = kFirstSuitRotation;
  BuildReferenceDeck(g.ReferenceDeck);
  s.Window.LetPendingEventsRun();
  s.Timer.Arm(kStepLoadConfiguration);
  s.Window.RestoreCursor();
}

void StartupTick(TStartup& s, int step) {
  switch (step) {
    case kStepLoadConfiguration:
      switch (ApplyConfig(s.Profiles, s.View, s.Window)) {
        case TStartupAction::NewGame: s.Timer.Arm(kStepNewGame); break;
        case TStartupAction::RestoreSavedGame: s.Timer.Arm(kStepRestoreSavedGame); break;
        case TStartupAction::None: break;
      }
      break;
    case kStepNewGame: NewGame(s.Game); break;
    case kStepRestoreSavedGame: RestoreSavedGameStep(s); break;
    default: break;
  }
}

void RestoreSavedGameStep(TStartup& s) {
  TGame& game = s.Game;
  TGameState& g = game.State;
  TTableModel& t = game.Table;
  const TSavedGame saved = RestoreSavedGame(game.Config, s.Profiles);
  // Set before the deal begins: a session end during it saves this record, while the live
  // HandsDealt has just been reset to 0.
  game.ResumePoint = saved;
  g.GameNumber = saved.GameNumber;
  g.HandsDealt = 0;
  g.ScoreNS = saved.ScoreNS;
  g.ScoreEW = saved.ScoreEW;
  g.Phase = TPhase::Dealing;
  g.Memory.BidderLedTrump = false;

  t.SetText(TControl::Caption, GameCaption(g, game.Config));
  t.SetText(TControl::LDealer, PlayerText("Table", kLoadingSavedGameText));
  t.Show(TControl::LDealer);
  ResetGameTable(game);
  // The lambda holds references to locals of this function, so StartHand must run it before
  // returning.
  StartHand(game, [&game, &saved](const TDealHooks& hooks) {
    RedealSavedGame(game.State, game.Config, saved.GameNumber, saved.HandsDealt, hooks);
  });
}

bool SettleGameInProgress(TStartup& s) {
  TGame& game = s.Game;
  const TGameState& g = game.State;
  if (!g.GameInProgress()) return true;
  switch (s.View.ShowSaveOrForfeitDialog()) {
    case TSaveOrForfeit::Save:
      SaveGame(game.Config, s.Profiles, {g.GameNumber, g.HandsDealt, g.ScoreNS, g.ScoreEW});
      return true;
    case TSaveOrForfeit::Forfeit: ForfeitGame(game); return true;
    case TSaveOrForfeit::Cancel: return false;
  }
  // Reached only by a value outside the three cases, which then counts as Cancel.
  return false;
}

bool MainFormClose(TStartup& s) {
  const bool close = SettleGameInProgress(s);
  StoreWindowAndWrite(s);
  return close;
}

void SessionEndSave(TStartup& s) {
  TGame& game = s.Game;
  if (game.State.GameInProgress()) SaveGame(game.Config, s.Profiles, game.ResumePoint);
  StoreWindowAndWrite(s);
}

void CommitSessionData(TStartup& s) {
  SessionEndSave(s);
  if (!s.Game.State.GameInProgress()) return;  // a saved game not yet taken up stays
  TConfigRec& config = s.Game.Config;
  // Cleared only after SessionEndSave has written the profile, so the file keeps the saved game
  // that memory now drops.
  config.GameSaved = false;
  config.SavedScoreNS = 0;
  config.SavedScoreEW = 0;
}
