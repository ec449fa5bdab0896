/*
 * Clears the table and brings a newly dealt hand onto it, up to the start of the auction.
 * ResetHandTable is the common part: ResetGameTable adds the scores and the boxes of a fresh game
 * to it, StartHand runs it before each deal. StartHand then deals through the caller's function,
 * records where to resume, draws South's hand, reports the deal and hands control to the bidding.
 * The labels are filled from the game state, so the state must be set before the table is reset.
 */
#include "engine/hand_start.h"

#include <string>

#include "engine/bidding.h"
#include "engine/hand_cycle.h"
#include "engine/meld_phase.h"
#include "rules/player_text.h"

namespace {

// What a hand leaves on the table that the next one must not show.
void ResetHandTable(TGame& game) {
  TTableModel& t = game.Table;
  t.SetText(TControl::LShowCountersNS, "0");
  t.SetText(TControl::LShowCountersEW, "0");
  t.SetText(TControl::LShowBidder, PlayerText("Table", "(none)"));
  t.SetText(TControl::LShowTrump, PlayerText("Table", "(none)"));
  t.SetText(TControl::LShowBidAmount, "(0)");
  t.SetText(TControl::LShowCountersNeeded, "(0)");
  for (int seat = 1; seat <= 4; ++seat) {
    t.Hide(MeldButton(seat));
    t.Hide(LeadLabel(seat));
  }
  t.Hide(TControl::BPlay);
  t.Hide(TControl::LWhoseMeld);
  t.Hide(TControl::gbKbdPlay);
}

}  // namespace

// Reads the scores from the state, so a restored game needs its scores in place before this call.
void ResetGameTable(TGame& game) {
  TTableModel& t = game.Table;
  const TGameState& g = game.State;
  ResetHandTable(game);
  t.SetText(TControl::LShowScoreNS, std::to_string(g.ScoreNS));
  t.SetText(TControl::LShowScoreEW, std::to_string(g.ScoreEW));
  t.Hide(TControl::GBMeld);
  t.Hide(TControl::GBDoBid);
  t.Show(TControl::GBBid);
  t.Show(TControl::GBScore);
  for (int seat = 1; seat <= 4; ++seat) t.Hide(WinLabel(seat));
  for (TControl c : {TControl::PNextTrick, TControl::BScore, TControl::BPickTrump, TControl::BBeginBid})
    t.Hide(c);
}

void StartHand(TGame& game, const std::function<void(const TDealHooks&)>& deal) {
  TGameState& g = game.State;
  TTableModel& t = game.Table;
  g.Phase = TPhase::Dealing;
  g.AutoSouth = false;
  g.FinishAll = false;
  // The last trick shown is one of this hand's, once one has been gathered.
  g.LastTrickValid = false;
  ResetHandTable(game);
  Repaint(game);

  // The hook refers to the game by reference and lives only as long as this call, so the deal
  // function must not keep it.
  TDealHooks hooks;
  hooks.LetMessagesRun = [&game] { Repaint(game); };
  deal(hooks);

  game.ResumePoint = {g.GameNumber, g.HandsDealt, g.ScoreNS, g.ScoreEW};
  t.SetText(TControl::LDealer, Filled(PlayerText("Table", "Dealer: %1"), {SeatNameOf(game, g.Dealer)}));
  t.Show(TControl::LDealer);
  HideTable(game);
  ShowHand(game);
  g.Phase = TPhase::Dealt;
  // The event carries pointers to this local and to the live hands, so a listener must copy what
  // it wants to keep after Notify returns.
  const TDealt dealt{g.GameNumber, g.HandsDealt, g.ScoreNS, g.ScoreEW, Amounts(game).BidByTens, &g.Hands};
  Notify(game, {.Kind = TGameEventKind::HandDealt, .Seat = g.Dealer, .Payload = {.Deal = &dealt}});
  if (game.Config.ShowBeginBid)
    t.Show(TControl::BBeginBid);
  else
    BeginBidding(game);
}
