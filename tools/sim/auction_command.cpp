// velmoran-sim auction: hands 1..K of a numbered game through the deal, the
// auction, the trump choice, the exchange (when the bidders pass cards) and
// the meld phase, one JSON object per hand. Between hands the deal passes
// on as after scoring, with the scores unchanged and no card played.

#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "config/config_rec.h"
#include "engine/bidding.h"
#include "engine/dealing.h"
#include "engine/game.h"
#include "engine/game_number.h"
#include "engine/hand_cycle.h"
#include "tools/sim/command.h"
#include "tools/sim/sim_table.h"

namespace {

constexpr int kMaxHands = 32767;

int RunAuction(const sim::Args& args) {
  TConfigRec config;  // a new profile
  const sim::TTableArgs table = sim::ReadTableArgs(args, config, kMaxHands);
  const long long hands = table.Hands == 0 ? 1 : table.Hands;

  sim::TSimView view;
  sim::TNoStore store;
  TGame game(config, view, store);
  game.ComputerSouth = true;
  game.StopBeforeScoring = true;
  TGameState& g = game.State;
  sim::StartNumberedGame(game, static_cast<int32_t>(table.Game));

  for (int hand = 1; hand <= hands; ++hand) {
    if (hand > 1) {
      g.Dealer = NextSeat(g.Dealer);
      g.Eldest = NextSeat(g.Dealer);
      view.LastReason.clear();
      Deal(g, config, g.Eldest);
      g.Phase = TPhase::Dealt;
      BeginBidding(game);
    }
    sim::SouthCalls(game, table.SouthPasses);
    std::cout << sim::AuctionRecord(game, view, g.GameNumber, hand, g.Dealer).dump() << "\n";
  }
  return 0;
}

const sim::Registration kAuction("auction",
                                 "auction --game N [--hands K] [--south computer|pass] [--set "
                                 "FIELD=VALUE]... [--profile DIR --player NAME]  "
                                 "deal, auction, trump, exchange and meld of each hand, as JSON Lines",
                                 RunAuction);

}  // namespace
