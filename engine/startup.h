#pragma once
// Start-up and shut-down, the engine's side.
//
// Creating the main window initialises the game once (dealer South, no game
// requested, the suit order of the computer players, the reference deck)
// and arms the start-up timer. Its ticks run one step each: 2 loads the
// configuration (and may arm 1 or 3), 1 starts a new game, 3 deals a saved
// game again up to its interrupted hand. Closing the window with a game in
// progress asks to save or forfeit it, or to stay; in every case the window
// geometry is stored and the profile written and compressed. The end of the
// session does the same as "Save" without asking.

#include "config/profile_view.h"
#include "config/profile_window.h"
#include "config/profiles.h"
#include "engine/game.h"

inline constexpr int kStepNewGame = 1;
inline constexpr int kStepLoadConfiguration = 2;
inline constexpr int kStepRestoreSavedGame = 3;

// The window's start-up timer: Arm(step) makes StartupTick(step) run once,
// after the current event has finished.
class TStartupTimer {
 public:
  virtual ~TStartupTimer() = default;
  virtual void Arm(int step) = 0;
};

// What start-up and shut-down work on; the window owns all of it.
struct TStartup {
  TGame& Game;
  TProfiles& Profiles;
  TProfileView& View;
  TProfileWindow& Window;
  TStartupTimer& Timer;
};

void MainFormCreate(TStartup& s);
void StartupTick(TStartup& s, int step);
// Step 3: the saved game taken out of the profile and dealt again.
void RestoreSavedGameStep(TStartup& s);
// A game in progress, before the window closes or another player's profile
// is loaded: saved, forfeited, or kept (Cancel). False when the player keeps it.
bool SettleGameInProgress(TStartup& s);
// True when the window may close.
bool MainFormClose(TStartup& s);
// The session ends, or the program is told to stop: the game in progress is
// kept as "&Save" at exit keeps it and the profile written as at exit, with
// no question asked. It may come in the middle of any operation (from within
// a dialog, or while the computers' cards are shown one by one), so the game
// kept is the game's resume point, never a half-changed state.
void SessionEndSave(TStartup& s);
// The session manager's request to save, after which the session may go on
// (a logout can still be cancelled): the game is kept on disk as at the
// session's end and goes on as before. The profile in memory holds no saved
// game again, so a game played on is not also offered at the next start
// once the profile is next written.
void CommitSessionData(TStartup& s);
