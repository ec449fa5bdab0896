/*
 * Takes a game through one hand at a time, steered by the phase in its state. BidHand must come
 * first, then PlayOutHand, and a caller repeats the pair while the result is Continue. Scoring may
 * already have dealt the next hand into the same state, so whatever the record needs from this
 * hand is copied out before it.
 */
#include "tools/sim/hand_play.h"

#include <stdexcept>

#include "engine/auto_play.h"
#include "engine/bidding.h"
#include "engine/scoring.h"
#include "engine/trick_play.h"

namespace sim {

namespace {

nlohmann::ordered_json TrickList(const TGameState& g) {
  nlohmann::ordered_json tricks = nlohmann::ordered_json::array();
  // Steps through the history, which counts from 1, by whole tricks: with 8 cards played, first is
  // 1 and then 5, and 9 ends the loop. A trick short of four cards is left out.
  for (int first = 1; first + 3 <= g.CardsPlayed; first += 4) {
    TTrick trick;
    nlohmann::ordered_json cards = nlohmann::ordered_json::array();
    for (int pos = 1; pos <= 4; ++pos) {
      trick[pos] = g.History[first + pos - 1];
      cards.push_back(CardCode(trick[pos]));
    }
    // TrickWinnerIndex gives a place within the trick, not a seat, so the seat comes from the
    // card's PlayedBy.
    tricks.push_back({{"leader", SeatWord(trick[1].PlayedBy)},
                      {"cards", cards},
                      {"winner", SeatWord(trick[TrickWinnerIndex(trick, 4, g.Trump)].PlayedBy)}});
  }
  return tricks;
}

}  // namespace

const char* ResultWord(THandResult result) {
  switch (result) {
    case THandResult::NorthSouthWon: return "NS";
    case THandResult::EastWestWon: return "EW";
    case THandResult::Tie: return "tie";
    default: return "continue";
  }
}

void BidHand(TGame& game, bool southPasses) {
  // Bidding is begun only for a hand still in the Dealt phase; one that has moved on goes straight
  // to South's calls.
  if (game.State.Phase == TPhase::Dealt) BeginBidding(game);
  SouthCalls(game, southPasses);
}

TPlayedHand PlayOutHand(TGame& game, TSimView& view, int hand, bool record) {
  TGameState& g = game.State;
  TPlayedHand out;
  if (record) out.Record = AuctionRecord(game, view, g.GameNumber, hand, g.Dealer);
  if (g.Phase == TPhase::MeldView) {
    StartPlay(game);
    while (g.Phase != TPhase::HandOver) {
      if (g.Phase == TPhase::TrickDone) {
        NextTrick(game);
      } else if (g.Phase == TPhase::SouthToPlay) {
        PlayNext(game);
      } else {
        // Any other phase would leave the loop with no step to take, so it throws instead of
        // spinning forever.
        throw std::logic_error("the table waits for nothing");
      }
    }
    if (record) out.Record["tricks"] = TrickList(g);
  } else if (record) {
    out.Record["tricks"] = nlohmann::ordered_json::array();
  }
  if (record)
    out.Record["counters"] = {{"West", g.Counters[kWest]},
                              {"North", g.Counters[kNorth]},
                              {"East", g.Counters[kEast]},
                              {"South", g.Counters[kSouth]}};

  // ScoreHand changes the running totals in place, so the gains need the values from before it.
  const int32_t prevNS = g.ScoreNS, prevEW = g.ScoreEW;
  view.LastReason.clear();  // the next hand's meld phase may run inside the scoring
  out.Result = ScoreHand(game);
  out.BidderSet = !view.LastScore.SetMessage.empty();
  // The scores as scoring leaves them (dealing the next hand does not touch them).
  out.GainNS = int64_t{g.ScoreNS} - prevNS;
  // Widened before subtracting, so the difference cannot overflow 32 bits; going from 200 to 150
  // gives -50.
  out.GainEW = int64_t{g.ScoreEW} - prevEW;
  if (record) {
    out.Record["scoreNS"] = g.ScoreNS;
    out.Record["scoreEW"] = g.ScoreEW;
    out.Record["result"] = ResultWord(out.Result);
  }
  return out;
}

}  // namespace sim
