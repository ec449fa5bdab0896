#include "engine/table_prompt.h"

namespace {

// South takes part in the exchange and has not yet given four cards.
bool SouthStillToPass(const TGame& game) {
  const TGameState& g = game.State;
  const TExchangeRecord& x = game.LastExchange;
  if (g.Bidder == kNorth) return x.ToBidder[1].Rank < 1;
  if (g.Bidder == kSouth) return x.ToPartner[1].Rank < 1;
  return false;
}

}  // namespace

TTablePrompt PromptFor(const TGame& game) {
  const TGameState& g = game.State;
  switch (g.Phase) {
    case TPhase::NoGame: return {kPromptNoGame, 0};
    case TPhase::Dealing: return {};
    case TPhase::Dealt: return {kPromptBeginBidding, 0};
    case TPhase::Bidding:
      // Three passes after a bid end the auction; the phase moves on once
      // trump is named.
      if (g.PassCount >= 3) return {};
      if (g.ToBid == kSouth) return {kPromptYourBid, kSouth};
      return {"", g.ToBid};
    case TPhase::ChooseTrump: return {kPromptChooseTrump, kSouth};
    case TPhase::Exchange:
      return SouthStillToPass(game) && !game.ComputerSouth ? TTablePrompt{kPromptPassFour, kSouth}
                                                           : TTablePrompt{};
    case TPhase::MeldView: return {kPromptPressPlay, 0};
    case TPhase::Playing:
      // The card of the seat NextToPlay, the TrickCount-th of the trick, is
      // on show: the turn has passed to the seat after it, unless the trick
      // is complete.
      return {"", g.TrickCount >= 1 && g.TrickCount < 4 ? NextSeat(g.NextToPlay) : 0};
    case TPhase::SouthToPlay: return {kPromptPlayACard, kSouth};
    case TPhase::TrickDone: return {kPromptNextTrick, 0};
    case TPhase::HandOver:
      // A bid lost in the meld is scored at once, with nothing to press.
      return g.BidLost ? TTablePrompt{} : TTablePrompt{kPromptPressScore, 0};
  }
  return {};
}
