#include "engine/startup.h"

#include <algorithm>
#include <limits>

#include "config/apply_config.h"
#include "config/saved_game.h"
#include "engine/bidding.h"
#include "engine/dealing.h"
#include "engine/game_number.h"
#include "engine/hand_cycle.h"
#include "engine/meld_phase.h"

namespace {

int16_t Geometry(int value) {
  return static_cast<int16_t>(
      std::clamp<int>(value, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

// The labels a new game starts with, for the restored scores.
void ResetGameLabels(TGame& game) {
  TTableModel& t = game.Table;
  const TGameState& g = game.State;
  t.SetText(TControl::LShowScoreNS, std::to_string(g.ScoreNS));
  t.SetText(TControl::LShowScoreEW, std::to_string(g.ScoreEW));
  t.SetText(TControl::LShowCountersNS, "0");
  t.SetText(TControl::LShowCountersEW, "0");
  t.SetText(TControl::LShowBidder, "(none)");
  t.SetText(TControl::LShowTrump, "(none)");
  t.SetText(TControl::LShowBidAmount, "(0)");
  t.SetText(TControl::LShowCountersNeeded, "(0)");
  t.Hide(TControl::GBMeld);
  t.Hide(TControl::GBDoBid);
  t.Show(TControl::GBBid);
  t.Show(TControl::GBScore);
  for (TControl c : {TControl::BMeldSouth, TControl::BMeldNorth, TControl::BMeldWest, TControl::BMeldEast,
                     TControl::LWestLead, TControl::LNorthLead, TControl::LEastLead, TControl::LSouthLead,
                     TControl::LWestWin, TControl::LNorthWin, TControl::LEastWin, TControl::LSouthWin,
                     TControl::BPlay, TControl::LWhoseMeld, TControl::gbKbdPlay, TControl::PNextTrick,
                     TControl::BScore, TControl::BPickTrump, TControl::BBeginBid})
    t.Hide(c);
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
  g.SuitRotation = {{kDiamonds, kClubs, kHearts, kSpades}};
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
  g.GameNumber = saved.GameNumber;
  g.HandsDealt = 0;
  g.ScoreNS = saved.ScoreNS;
  g.ScoreEW = saved.ScoreEW;
  g.GameInProgress = true;
  g.MeldView = false;
  g.SouthToPlay = false;
  g.AutoSouth = false;
  g.FinishAll = false;
  g.BidderLedTrump = false;
  g.WaitNextTrick = false;

  t.SetText(TControl::Caption, GameCaption(g, game.Config));
  t.SetText(TControl::LDealer, kLoadingSavedGameText);
  t.Show(TControl::LDealer);
  ResetGameLabels(game);
  Repaint(game);

  TDealHooks hooks;
  hooks.LetMessagesRun = [&game] { Repaint(game); };
  RedealSavedGame(g, game.Config, saved.GameNumber, saved.HandsDealt, hooks);

  t.SetText(TControl::LDealer, "Dealer: " + SeatNameOf(game, g.Dealer));
  t.SetText(TControl::Caption, GameCaption(g, game.Config));
  HideTable(game);
  ShowHand(game);
  if (game.Config.ShowBeginBid)
    t.Show(TControl::BBeginBid);
  else
    BeginBidding(game);
}

bool MainFormClose(TStartup& s) {
  TGame& game = s.Game;
  TGameState& g = game.State;
  bool close = true;
  if (g.GameInProgress) {
    switch (s.View.ShowSaveOrForfeitDialog()) {
      case TSaveOrForfeit::Save:
        SaveGame(game.Config, s.Profiles, {g.GameNumber, g.HandsDealt, g.ScoreNS, g.ScoreEW});
        break;
      case TSaveOrForfeit::Forfeit: ForfeitGame(game); break;
      case TSaveOrForfeit::Cancel: close = false; break;
    }
  }
  const TWindowBounds bounds = s.Window.Bounds();
  game.Config.WinHeight = Geometry(bounds.Height);
  game.Config.WinWidth = Geometry(bounds.Width);
  game.Config.WinTop = Geometry(bounds.Top);
  game.Config.WinLeft = Geometry(bounds.Left);
  s.Profiles.WriteConfig();
  s.Profiles.CompressConfig();
  return close;
}
