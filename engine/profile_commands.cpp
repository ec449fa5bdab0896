/*
 * Settles the running game before switching profiles, and shows the record with the game's session
 * counts.
 */
#include "engine/profile_commands.h"

#include "config/record.h"

void ChangePlayer1Click(TStartup& s) {
  if (SettleGameInProgress(s)) SwitchPlayer(s);
}

void SwitchPlayer(TStartup& s) {
  TGame& game = s.Game;
  TGameState& g = game.State;
  g.Phase = TPhase::NoGame;
  g.AutoSouth = false;
  g.FinishAll = false;
  g.LastTrickValid = false;
  // The table as the window was created: no cards, the first texts.
  const std::string caption = game.Table.Text(TControl::Caption);
  // The fresh model wipes every text, so the caption is saved first and put back.
  game.Table = TTableModel();
  game.Table.SetText(TControl::Caption, caption);
  s.Profiles.WriteConfig();
  Repaint(game);
  s.Timer.Arm(kStepLoadConfiguration);
}

void showrecord1Click(TGame& game, TProfileView& view) {
  // ShowRecord works on a copy of the counts, so they must be written back to the state
  // afterwards.
  TSessionRecord session{game.State.CurrentWins, game.State.CurrentLosses};
  ShowRecord(game.Config, session, game.Store, view);
  game.State.CurrentWins = session.CurrentWins;
  game.State.CurrentLosses = session.CurrentLosses;
}
