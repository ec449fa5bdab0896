#include "engine/hand_tryout.h"

#include "engine/bidding.h"
#include "engine/card_passing.h"
#include "engine/meld_phase.h"
#include "players/meld_count.h"
#include "players/rule_playout.h"

TTriedHand TryHand(TScratchGame& work, const TGame& position, int bidder, int trump, uint32_t seed,
                   const TDecidedExchange* exchange) {
  work.Load(position);
  TGame& game = work.Game();
  TGameState& g = game.State;
  const TGameRules rules = HandRules(game);
  g.Seed = seed;
  g.Bidder = static_cast<TSeat>(bidder);
  g.ToBid = g.Bidder;
  // The lowest contract: the play is the same at any, and only a contract
  // that needs more counters than there are could keep it from being played.
  g.CurrentBid = rules.MinimumBid;
  g.Trump = trump;
  g.Phase = TPhase::Bidding;
  if (trump != kNoSuit && rules.PassFour && exchange) {
    ExchangeDecidedCards(game, exchange->ToBidder, exchange->ToPartner);
    ShowMeld(game);
  } else if (trump != kNoSuit && rules.PassFour) {
    PassCards(game);
  } else {
    ShowMeld(game);
  }

  TTriedHand out;
  out.Bidder = bidder;
  out.Trump = trump;
  out.Meld = g.Meld;
  out.LostAtAnyContract = g.BidLost;
  // The fast play-out plays as the table's computer seats would from here,
  // without the table's bookkeeping.
  if (g.Phase == TPhase::MeldView) out.Counters = PlayOutFromFirstLead(g, rules).Counters;
  return out;
}

THandScore ScoreTriedHand(const TTriedHand& tried, int32_t contract, const TGameRules& rules,
                          int32_t meldMinimum) {
  const int64_t scale = rules.BidByTens ? 10 : 1;
  const int64_t sideMeld = int64_t{tried.Meld[tried.Bidder]} + tried.Meld[Partner(tried.Bidder)];
  int64_t needed = int64_t{contract} * scale - sideMeld;
  if (needed < rules.CountersToSave) needed = rules.CountersToSave;
  const int64_t counters = (rules.BidByTens ? 480 : 48) + int64_t{rules.LastTrickPoints};
  const bool lost = tried.LostAtAnyContract || needed > counters;
  THandTally tally;
  if (!lost) tally.Counters = tried.Counters;
  tally.Meld = tried.Meld;
  tally.Contract = contract;
  tally.Bidder = tried.Bidder;
  tally.BidLost = lost;
  tally.MeldMinimum = meldMinimum;
  return ScoreTally(tally, rules);
}
