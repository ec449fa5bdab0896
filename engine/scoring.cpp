/*
 * Scores a finished hand and moves the game on. ScoreHand tallies the hand, adds the gains to the
 * running scores and asks whether the game has ended. An ended game goes through EndGame, which
 * adds the winner's extra points and updates the record; otherwise the next hand is dealt.
 * Listeners and the score box get the same figures before that deal replaces the hand's state.
 */
#include "engine/scoring.h"

#include <string>

#include "config/record.h"
#include "engine/bidding.h"
#include "engine/dealing.h"
#include "engine/game_number.h"
#include "engine/hand_cycle.h"
#include "engine/hand_start.h"
#include "engine/meld_phase.h"
#include "rules/exact_sum.h"
#include "rules/player_text.h"

namespace {

// The side that won gets the points for the save, then the record counts the game.
void EndGame(TGame& game, THandResult result) {
  TGameState& g = game.State;
  const TConfigRec& c = game.Config;
  g.Phase = TPhase::NoGame;
  TGameOutcome outcome = TGameOutcome::Tie;
  if (result == THandResult::NorthSouthWon) {
    // The sum is formed in 64 bits and then clamped, so it cannot wrap around. A tie adds nothing
    // to either side.
    g.ScoreNS = Saturate32(int64_t{g.ScoreNS} + c.PointsForSave);
    outcome = TGameOutcome::NorthSouthWon;
  } else if (result == THandResult::EastWestWon) {
    g.ScoreEW = Saturate32(int64_t{g.ScoreEW} + c.PointsForSave);
    outcome = TGameOutcome::EastWestWon;
  }
  TSessionRecord session{g.CurrentWins, g.CurrentLosses};
  // Must follow the added points, because the record takes the final scores.
  RecordGameEnd(game.Config, session, outcome, g.ScoreNS, g.ScoreEW);
  g.CurrentWins = session.CurrentWins;
  g.CurrentLosses = session.CurrentLosses;
}

std::string ResultText(THandResult result) {
  switch (result) {
    case THandResult::NorthSouthWon: return PlayerText("Score", kYouWonText);
    case THandResult::EastWestWon: return PlayerText("Score", kEastWestWonText);
    case THandResult::Tie: return PlayerText("Score", kTiedText);
    default: return PlayerText("Score", kNextHandText);
  }
}

void DealNextHand(TGame& game) {
  TGameState& g = game.State;
  // The label is set before NextDealer advances the seat, so it has to name the following seat
  // itself.
  game.Table.SetText(TControl::LDealer,
                     Filled(PlayerText("Table", "Dealer: %1"), {SeatNameOf(game, NextSeat(g.Dealer))}));
  NextDealer(g);
  StartHand(game,
            [&game](const TDealHooks& hooks) { Deal(game.State, game.Config, game.State.Eldest, hooks); });
}

}  // namespace

TScoreBoxIn ScoreBoxOf(const TScoreFigures& figures) {
  TScoreBoxIn box;
  box.PrevNS = std::to_string(figures.PrevNS);
  box.PrevEW = std::to_string(figures.PrevEW);
  box.MeldNS = std::to_string(figures.MeldNS);
  box.MeldEW = std::to_string(figures.MeldEW);
  box.CtrsNS = std::to_string(figures.CountersNS);
  box.CtrsEW = std::to_string(figures.CountersEW);
  box.TotNS = std::to_string(figures.TotalNS);
  box.TotEW = std::to_string(figures.TotalEW);
  box.SetMessage = figures.Set ? PlayerText("Score", kBidderSetText) : std::string();
  box.Message = ResultText(figures.Result);
  return box;
}

THandResult ScoreHand(TGame& game) {
  TGameState& g = game.State;
  TTableModel& t = game.Table;
  // Both outcomes below leave HandOver, so a second call for the same hand adds nothing and
  // returns Continue.
  if (g.Phase != TPhase::HandOver) return THandResult::Continue;
  for (int seat = 1; seat <= 4; ++seat) t.Hide(WinLabel(seat));
  // Kept before the gains are added, because the score box shows the earlier scores beside the new
  // totals.
  const int32_t prevNS = g.ScoreNS;
  const int32_t prevEW = g.ScoreEW;

  THandTally tally;
  tally.Counters = g.Counters;
  tally.Meld = g.Meld;
  tally.Contract = g.Contract;
  tally.Bidder = g.Bidder;
  tally.BidLost = g.BidLost;
  tally.MeldMinimum = g.WorkingMeldTable.MeldMinimum;
  const TGameRules rules = HandRules(game);
  const THandScore score = ScoreTally(tally, rules);
  // The tally can also find the bid lost through play, so its verdict replaces the one from the
  // meld.
  g.BidLost = score.BidLost;
  g.ScoreNS = Saturate32(g.ScoreNS + score.GainNS);
  g.ScoreEW = Saturate32(g.ScoreEW + score.GainEW);

  const THandResult result = GameResult(g.ScoreNS, g.ScoreEW, g.Bidder, rules);
  const bool ended = result != THandResult::Continue;
  // Names the hand about to be dealt with the scores it starts from: after hand 6 the resume point
  // is hand 7. It is set before DealNextHand runs.
  if (!ended) game.ResumePoint = {g.GameNumber, g.HandsDealt + 1, g.ScoreNS, g.ScoreEW};
  if (ended) {
    for (int seat = 1; seat <= 4; ++seat) t.SetCard(TrickCard(seat), 0, 0);
    EndGame(game, result);
  } else {
    // The score box shows this hand's score, then the next is dealt.
    g.Phase = TPhase::Dealing;
  }
  t.SetText(TControl::LShowScoreNS, std::to_string(g.ScoreNS));
  t.SetText(TControl::LShowScoreEW, std::to_string(g.ScoreEW));
  t.Hide(TControl::BScore);

  TScoreFigures figures;
  figures.PrevNS = prevNS;
  figures.PrevEW = prevEW;
  figures.MeldNS = score.MeldNS;
  figures.MeldEW = score.MeldEW;
  figures.CountersNS = score.CtrNS;
  figures.CountersEW = score.CtrEW;
  // Read after EndGame, so a won game's total includes the points for the save and can exceed the
  // previous score plus this hand's gain.
  figures.TotalNS = g.ScoreNS;
  figures.TotalEW = g.ScoreEW;
  figures.Set = g.BidLost;
  figures.Result = result;
  // The payload points to a local variable, so a listener must copy what it wants to keep beyond
  // the call.
  Notify(game, {.Kind = TGameEventKind::HandScored,
                .Amount = static_cast<int32_t>(result),
                .Payload = {.Score = &figures}});
  game.View.ShowScore(ScoreBoxOf(figures));

  if (!ended) {
    // Dealing comes after the score box, which would otherwise appear over the next hand's table.
    DealNextHand(game);
  } else {
    t.Hide(TControl::LYourHand);
    for (int seat = 1; seat <= 4; ++seat) t.Hide(LeadLabel(seat));
    // EndGame has already updated the record in the configuration, so this write includes the
    // finished game.
    game.Store.WriteConfig();
  }
  return result;
}
