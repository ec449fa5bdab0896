/*
 * Turns command-line arguments into a numbered game, and the auction's outcome into JSON.
 * ReadTableArgs fills the config and the run's arguments, StartNumberedGame deals and opens the
 * bidding, and SouthCalls answers for South until that phase ends. AuctionRecord changes nothing:
 * it copies out what the game holds at that moment, plus the lost-bid reason kept by the view, so
 * it has to come after the auction.
 */
#include "tools/sim/sim_table.h"

#include <stdexcept>
#include <vector>

#include "engine/bidding.h"
#include "engine/game_number.h"
#include "engine/hand_cycle.h"
#include "tools/sim/option_setter.h"
#include "tools/sim/profile_option.h"

namespace sim {

namespace {

nlohmann::ordered_json CardList(const TArray<TCard, 1, 4>& cards) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const TCard& c : cards) list.push_back(CardCode(c));
  return list;
}

}  // namespace

const char* SeatWord(int seat) {
  switch (seat) {
    case kWest: return "West";
    case kNorth: return "North";
    case kEast: return "East";
    default: return "South";
  }
}

// Throws rather than return a made-up answer, so a run cannot go on with a choice nobody made. A
// std::logic_error is not a NotReached, so RunStudy lets it through.
TMsgResult TSimView::ShowMessage(const std::string& text, TMsgKind, TMsgButtons) {
  throw std::logic_error("unexpected question: " + text);
}
TPickTrumpOut TSimView::PickTrump(const TPickTrumpIn&) { throw std::logic_error("unexpected trump dialog"); }
TExchangeOut TSimView::Exchange(const TExchangeIn&) { throw std::logic_error("unexpected exchange dialog"); }

TTableArgs ReadTableArgs(const Args& args, TConfigRec& config, long long maxHands) {
  ArgReader reader(args);
  TTableArgs out;
  bool gameGiven = false, handsGiven = false, southGiven = false;
  TProfileOption profile;
  std::vector<std::string> settings;
  auto once = [](bool& given, const std::string& option) {
    if (given) throw UsageError(option + " given twice");
    given = true;
  };
  while (!reader.Done()) {
    const std::string arg = reader.Next();
    if (arg == "--game") {
      once(gameGiven, arg);
      out.Game = ParseInteger(reader.Value(arg), 1, kMaxGameNumber, arg);
    } else if (arg == "--hands") {
      once(handsGiven, arg);
      out.Hands = ParseInteger(reader.Value(arg), 1, maxHands, arg);
    } else if (arg == "--south") {
      once(southGiven, arg);
      const std::string who = reader.Value(arg);
      if (who != "computer" && who != "pass")
        throw UsageError("--south: '" + who + "' is not computer or pass");
      out.SouthPasses = who == "pass";
    } else if (arg == "--set") {
      // Held back until the profile is loaded, then applied in the order given.
      settings.push_back(reader.Value(arg));
    } else if (!profile.Take(arg, reader)) {
      throw UsageError("unknown argument '" + arg + "'");
    }
  }
  if (!gameGiven) throw UsageError("--game is required");
  // A stored profile first, so that --set changes it rather than being lost.
  profile.Load(config);
  for (const std::string& setting : settings) SetOption(config, setting);
  return out;
}

void StartNumberedGame(TGame& game, int32_t number) {
  // Sequential numbering would take the one after "Current Game", so that is
  // set to come out at this number.
  game.State.RequestedGameNumber = number;
  // Number 58 stores 57. Number 1 has no predecessor in 1..kMaxGameNumber, so it stores the top of
  // the range, from which the numbering wraps round.
  if (game.Config.DealSequential) game.Config.LastGameNumber = number == 1 ? kMaxGameNumber : number - 1;
  NewGame(game);
  if (game.State.Phase == TPhase::Dealt) BeginBidding(game);
}

// Each round makes one call for South and lets ContinueBidding carry the auction on. Only a change
// of phase ends the loop, and outside the bidding phase nothing happens.
void SouthCalls(TGame& game, bool southPasses) {
  while (game.State.Phase == TPhase::Bidding) {
    if (southPasses) {
      game.State.SouthPassed = true;
      MakeBid(game, kSouth, -1, TCaller::Human);
    } else {
      ComputerTurn(game, kSouth);
    }
    ContinueBidding(game);
  }
}

nlohmann::ordered_json AuctionRecord(const TGame& game, const TSimView& view, int32_t gameNumber, int hand,
                                     int dealer) {
  const TGameState& g = game.State;
  nlohmann::ordered_json out;
  out["game"] = gameNumber;
  out["hand"] = hand;
  out["dealer"] = SeatWord(dealer);
  nlohmann::ordered_json bids = nlohmann::ordered_json::array();
  for (const TBidCall& call : game.Auction)
    bids.push_back({{"seat", SeatWord(call.Seat)}, {"bid", call.Bid}});
  out["bids"] = bids;
  out["bidder"] = SeatWord(g.Bidder);
  out["contract"] = g.Contract;
  // The range check keeps a value that is no suit away from SuitName; such a trump is written as
  // null.
  out["trump"] =
      g.Trump >= kClubs && g.Trump <= kSpades ? nlohmann::ordered_json(SuitName(g.Trump)) : nullptr;
  // The option alone is not enough: a hand whose exchange was not done also records null.
  if (game.Config.PassFour && game.LastExchange.Done)
    out["passed"] = {{"toBidder", CardList(game.LastExchange.ToBidder)},
                     {"toPartner", CardList(game.LastExchange.ToPartner)}};
  else
    out["passed"] = nullptr;
  out["meld"] = {
      {"West", g.Meld[kWest]}, {"North", g.Meld[kNorth]}, {"East", g.Meld[kEast]}, {"South", g.Meld[kSouth]}};
  out["countersNeeded"] = g.CountersNeeded;
  out["bidLost"] = g.BidLost;
  // The view keeps the last reason and does not clear it between hands, so it is written only when
  // this hand's bid was lost.
  out["reason"] = g.BidLost ? nlohmann::ordered_json(view.LastReason) : nullptr;
  return out;
}

}  // namespace sim
