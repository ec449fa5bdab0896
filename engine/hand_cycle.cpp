#include "engine/hand_cycle.h"

#include <cctype>
#include <cstdint>

#include "config/record.h"
#include "engine/bidding.h"
#include "engine/dealing.h"
#include "engine/game_number.h"
#include "engine/meld_phase.h"
#include "engine/scoring.h"
#include "engine/trick_play.h"

namespace {

// The hand position's slot: its tag, counted from the right with reverse order.
int SlotOfTag(const TGame& game, int tag) { return game.Config.ReverseOrder ? 21 - tag : tag; }

}  // namespace

void HideTable(TGame& game) {
  for (int seat = 1; seat <= 4; ++seat) {
    game.Table.Hide(TrickCard(seat));
    game.Table.Hide(SeatLabel(seat));
  }
  for (int seat = 1; seat <= 4; ++seat) {
    game.Table.Hide(BidLabel(seat));
    game.Table.SetText(BidLabel(seat), "");
  }
}

void NewGame(TGame& game) {
  TGameState& g = game.State;
  TTableModel& t = game.Table;
  g.GameInProgress = true;
  g.MeldView = false;
  g.SouthToPlay = false;
  g.AutoSouth = false;
  g.FinishAll = false;
  g.BidderLedTrump = false;
  // A game replaced in mid-hand must not leave the old hand's waits behind:
  // a click on the new table would otherwise act on them.
  g.WaitNextTrick = false;

  ChooseGameNumber(g, game.Config);
  ChooseFirstDealer(g, game.Config);
  g.HandsDealt = 0;
  game.Store.WriteConfig();  // "Current Game" is stored with the options
  t.SetText(TControl::Caption, GameCaption(g, game.Config));

  g.ScoreNS = g.ScoreEW = 0;
  for (TControl c :
       {TControl::LShowScoreNS, TControl::LShowScoreEW, TControl::LShowCountersNS, TControl::LShowCountersEW})
    t.SetText(c, "0");
  t.SetText(TControl::LShowBidder, "(none)");
  t.SetText(TControl::LShowTrump, "(none)");
  t.SetText(TControl::LShowBidAmount, "(0)");
  t.SetText(TControl::LShowCountersNeeded, "(0)");
  t.SetText(TControl::LDealer, "Dealer: " + SeatNameOf(game, g.Dealer));
  t.Show(TControl::LDealer);

  t.Hide(TControl::GBMeld);
  t.Hide(TControl::GBDoBid);
  t.Show(TControl::GBBid);
  t.Show(TControl::GBScore);
  for (int seat = 1; seat <= 4; ++seat) {
    t.Hide(MeldButton(seat));
    t.Hide(LeadLabel(seat));
    t.Hide(WinLabel(seat));
  }
  t.Hide(TControl::BPlay);
  t.Hide(TControl::LWhoseMeld);
  t.Hide(TControl::gbKbdPlay);
  for (TControl c : {TControl::PNextTrick, TControl::BScore, TControl::BPickTrump, TControl::BBeginBid})
    t.Hide(c);
  Repaint(game);

  TDealHooks hooks;
  hooks.LetMessagesRun = [&game] { Repaint(game); };
  Deal(g, game.Config, g.Eldest, hooks);

  HideTable(game);
  ShowHand(game);
  if (game.Config.ShowBeginBid)
    t.Show(TControl::BBeginBid);
  else
    BeginBidding(game);
}

void ForfeitGame(TGame& game) {
  RecordForfeit(game.Config, game.State.ScoreNS, game.State.ScoreEW);
  game.Store.WriteConfig();
}

void NewGameCommand(TGame& game) {
  if (game.State.GameInProgress) {
    if (!game.View.AskForfeit().Forfeit) return;
    ForfeitGame(game);
  }
  NewGame(game);
}

int32_t ParseGameNumber(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::size_t digitsFrom = i;
  int64_t value = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > kMaxGameNumber) return 0;  // also keeps long inputs from overflowing
  }
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  if (i == digitsFrom || i != text.size() || negative) return 0;
  return IsValidGameNumber(value) ? static_cast<int32_t>(value) : 0;
}

void SelectGameCommand(TGame& game) {
  TGameState& g = game.State;
  if (g.GameInProgress && !game.View.AskForfeit().Forfeit) return;
  g.RequestedGameNumber = 0;
  const TSelectGameOut out = game.View.SelectGame(TSelectGameIn{"", 8});
  if (out.Ok) g.RequestedGameNumber = ParseGameNumber(out.Number);
  if (g.RequestedGameNumber == 0) return;
  if (g.GameInProgress) ForfeitGame(game);
  NewGame(game);
}

void ClickAnywhere(TGame& game) {
  const TTableModel& t = game.Table;
  if (t.Visible(TControl::PNextTrick))
    NextTrick(game);
  else if (t.Visible(TControl::BScore) && game.Config.ScoreClick)
    ScoreHand(game);
  else if (t.Visible(TControl::BPickTrump))
    PickTrump(game);
  else if (t.Visible(TControl::BBeginBid))
    BeginBidding(game);
}

void CardClick(TGame& game, int tag) {
  if (game.State.SouthToPlay && !game.Config.DoubleClickPlay && tag >= 1 && tag <= 20)
    HumanPlay(game, SlotOfTag(game, tag));
  else
    ClickAnywhere(game);
}

void CardDoubleClick(TGame& game, int tag) {
  if (game.Config.DoubleClickPlay && tag >= 1 && tag <= 20) HumanPlay(game, SlotOfTag(game, tag));
}
