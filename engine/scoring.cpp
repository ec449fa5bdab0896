#include "engine/scoring.h"

#include <string>

#include "engine/bidding.h"
#include "engine/dealing.h"
#include "engine/hand_cycle.h"
#include "engine/meld_phase.h"

namespace {

void RecordGameEnd(TGame& game, THandResult result) {
  TGameState& g = game.State;
  TConfigRec& c = game.Config;
  g.GameInProgress = false;
  ++c.GamesPlayed;
  switch (result) {
    case THandResult::NorthSouthWon:
      ++c.GamesWon;
      g.ScoreNS += c.PointsForSave;
      ++g.CurrentWins;
      break;
    case THandResult::EastWestWon:
      ++c.GamesLost;
      g.ScoreEW += c.PointsForSave;
      ++g.CurrentLosses;
      break;
    default: ++c.GamesTied; break;
  }
  c.CumulNS += g.ScoreNS;
  c.CumulEW += g.ScoreEW;
}

const char* ResultText(THandResult result) {
  switch (result) {
    case THandResult::NorthSouthWon: return kYouWonText;
    case THandResult::EastWestWon: return kEastWestWonText;
    case THandResult::Tie: return kTiedText;
    default: return kNextHandText;
  }
}

void DealNextHand(TGame& game) {
  TGameState& g = game.State;
  TTableModel& t = game.Table;
  t.SetText(TControl::LDealer, "Dealer: " + SeatNameOf(game, NextSeat(g.Dealer)));
  for (int seat = 1; seat <= 4; ++seat) {
    t.Hide(MeldButton(seat));
    t.Hide(LeadLabel(seat));
  }
  t.Hide(TControl::BPlay);
  t.Hide(TControl::LWhoseMeld);
  t.Hide(TControl::gbKbdPlay);
  g.Dealer = NextSeat(g.Dealer);
  g.Eldest = NextSeat(g.Dealer);
  g.MeldView = false;
  g.SouthToPlay = false;
  g.AutoSouth = false;
  g.FinishAll = false;
  g.LastTrickValid = false;
  t.SetText(TControl::LShowCountersNS, "0");
  t.SetText(TControl::LShowCountersEW, "0");
  t.SetText(TControl::LShowBidder, "(none)");
  t.SetText(TControl::LShowTrump, "(none)");
  t.SetText(TControl::LShowBidAmount, "(0)");
  t.SetText(TControl::LShowCountersNeeded, "(0)");
  Repaint(game);
  TDealHooks hooks;
  hooks.LetMessagesRun = [&game] { Repaint(game); };
  Deal(g, game.Config, g.Eldest, hooks);
  HideTable(game);
  ShowHand(game);
  if (game.Config.ShowBeginBid) {
    t.Show(TControl::BBeginBid);
  } else {
    BeginBidding(game);
  }
}

}  // namespace

THandResult ScoreHand(TGame& game) {
  TGameState& g = game.State;
  TConfigRec& c = game.Config;
  TTableModel& t = game.Table;
  g.SouthToPlay = false;
  for (int seat = 1; seat <= 4; ++seat) t.Hide(WinLabel(seat));
  const int32_t prevNS = g.ScoreNS;
  const int32_t prevEW = g.ScoreEW;

  THandTally tally;
  tally.Counters = g.Counters;
  tally.Meld = g.Meld;
  tally.Contract = g.Contract;
  tally.Bidder = g.Bidder;
  tally.BidLost = g.BidLost;
  tally.MeldMinimum = g.WorkingMeldTable.MeldMinimum;
  const THandScore score = ScoreTally(tally, c);
  g.BidLost = score.BidLost;
  g.ScoreNS += score.GainNS;
  g.ScoreEW += score.GainEW;

  const THandResult result = GameResult(g.ScoreNS, g.ScoreEW, g.Bidder, c);
  const bool ended = result != THandResult::Continue;
  if (ended) {
    for (int seat = 1; seat <= 4; ++seat) t.SetCard(TrickCard(seat), 0, 0);
    RecordGameEnd(game, result);
  }
  t.SetText(TControl::LShowScoreNS, std::to_string(g.ScoreNS));
  t.SetText(TControl::LShowScoreEW, std::to_string(g.ScoreEW));
  t.Hide(TControl::BScore);

  TScoreBoxIn box;
  box.PrevNS = std::to_string(prevNS);
  box.PrevEW = std::to_string(prevEW);
  box.MeldNS = std::to_string(score.MeldNS);
  box.MeldEW = std::to_string(score.MeldEW);
  box.CtrsNS = std::to_string(score.CtrNS);
  box.CtrsEW = std::to_string(score.CtrEW);
  box.TotNS = std::to_string(g.ScoreNS);
  box.TotEW = std::to_string(g.ScoreEW);
  box.SetMessage = g.BidLost ? kBidderSetText : "";
  box.Message = ResultText(result);
  game.View.ShowScore(box);

  if (!ended) {
    DealNextHand(game);
  } else {
    t.Hide(TControl::LYourHand);
    for (int seat = 1; seat <= 4; ++seat) t.Hide(LeadLabel(seat));
    game.Store.WriteConfig();
  }
  return result;
}
