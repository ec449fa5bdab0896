// velmoran-sim auction: hands 1..K of a numbered game through the deal, the
// auction, the trump choice, the exchange (when the bidders pass cards) and
// the meld phase, one JSON object per hand. Between hands the deal passes
// on as after scoring, with the scores unchanged and no card played.

#include <iostream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "config/config_rec.h"
#include "engine/bidding.h"
#include "engine/dealing.h"
#include "engine/game.h"
#include "engine/game_number.h"
#include "engine/hand_cycle.h"
#include "tools/sim/command.h"
#include "tools/sim/option_setter.h"

namespace {

constexpr int kMaxHands = 32767;

const char* SeatWord(int seat) {
  switch (seat) {
    case kWest: return "West";
    case kNorth: return "North";
    case kEast: return "East";
    default: return "South";
  }
}

// The headless table: no one to ask. South's choices are the computer's,
// so the dialogs that ask South never open; the notices are recorded.
class TSimView : public TView {
 public:
  std::string LastReason;

  void Repaint() override {}
  TMsgResult ShowMessage(const std::string& text, TMsgKind, TMsgButtons) override {
    throw std::logic_error("unexpected question: " + text);
  }
  TPickTrumpOut PickTrump(const TPickTrumpIn&) override { throw std::logic_error("unexpected trump dialog"); }
  void AnnounceTrump(const TTrumpAnnouncementIn&) override {}
  void ShowBidLost(const TBidLostIn& in) override { LastReason = in.Reason; }
  TExchangeOut Exchange(const TExchangeIn&) override { throw std::logic_error("unexpected exchange dialog"); }
  void Receive(const TReceiveIn&) override {}
  TForfeitOut AskForfeit() override { return {false}; }
  TSelectGameOut SelectGame(const TSelectGameIn&) override { return {}; }
  TNotLegalOut NotLegal() override { return {}; }
  void ShowLastTrick(const TLastTrickIn&) override {}
  void ShowScore(const TScoreBoxIn&) override {}
};

class TNoStore : public TProfileStore {
 public:
  void WriteConfig() override {}
};

nlohmann::ordered_json CardList(const TArray<TCard, 1, 4>& cards) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const TCard& c : cards) list.push_back(CardCode(c));
  return list;
}

// South's turns: the computer's decision for seat 4, or a pass every time.
void SouthCalls(TGame& game, bool southPasses) {
  while (game.Table.Visible(TControl::GBDoBid)) {
    if (southPasses) {
      game.State.SouthPassed = true;
      MakeBid(game, kSouth, -1, TCaller::Human);
    } else {
      ComputerTurn(game, kSouth);
    }
    ContinueBidding(game);
  }
}

nlohmann::ordered_json HandRecord(const TGame& game, const TSimView& view, int32_t gameNumber, int hand,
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
  out["trump"] =
      g.Trump >= kClubs && g.Trump <= kSpades ? nlohmann::ordered_json(SuitName(g.Trump)) : nullptr;
  if (game.Config.PassFour && game.LastExchange.Done)
    out["passed"] = {{"toBidder", CardList(game.LastExchange.ToBidder)},
                     {"toPartner", CardList(game.LastExchange.ToPartner)}};
  else
    out["passed"] = nullptr;
  out["meld"] = {
      {"West", g.Meld[kWest]}, {"North", g.Meld[kNorth]}, {"East", g.Meld[kEast]}, {"South", g.Meld[kSouth]}};
  out["countersNeeded"] = g.CountersNeeded;
  out["bidLost"] = g.BidLost;
  out["reason"] = g.BidLost ? nlohmann::ordered_json(view.LastReason) : nullptr;
  return out;
}

int RunAuction(const sim::Args& args) {
  sim::ArgReader reader(args);
  TConfigRec config;  // a new profile
  long long number = 0;
  long long hands = 1;
  bool southPasses = false;
  bool gameGiven = false, handsGiven = false, southGiven = false;
  auto once = [](bool& given, const std::string& option) {
    if (given) throw sim::UsageError(option + " given twice");
    given = true;
  };
  while (!reader.Done()) {
    const std::string arg = reader.Next();
    if (arg == "--game") {
      once(gameGiven, arg);
      number = sim::ParseInteger(reader.Value(arg), 1, kMaxGameNumber, arg);
    } else if (arg == "--hands") {
      once(handsGiven, arg);
      hands = sim::ParseInteger(reader.Value(arg), 1, kMaxHands, arg);
    } else if (arg == "--south") {
      once(southGiven, arg);
      const std::string who = reader.Value(arg);
      if (who != "computer" && who != "pass")
        throw sim::UsageError("--south: '" + who + "' is not computer or pass");
      southPasses = who == "pass";
    } else if (arg == "--set") {
      sim::SetOption(config, reader.Value(arg));
    } else {
      throw sim::UsageError("unknown argument '" + arg + "'");
    }
  }
  if (!gameGiven) throw sim::UsageError("--game is required");

  TSimView view;
  TNoStore store;
  TGame game(config, view, store);
  game.ComputerSouth = true;
  game.StopBeforeScoring = true;
  TGameState& g = game.State;

  // A new game with this number; sequential numbering would take the one
  // after "Current Game", so that is set to come out at this number.
  g.RequestedGameNumber = static_cast<int32_t>(number);
  if (config.DealSequential)
    config.LastGameNumber = number == 1 ? kMaxGameNumber : static_cast<int32_t>(number - 1);
  NewGame(game);

  for (int hand = 1; hand <= hands; ++hand) {
    if (hand > 1) {
      g.Dealer = NextSeat(g.Dealer);
      g.Eldest = NextSeat(g.Dealer);
      g.MeldView = false;
      Deal(g, config, g.Eldest);
      BeginBidding(game);
    } else if (game.Table.Visible(TControl::BBeginBid)) {
      BeginBidding(game);
    }
    view.LastReason.clear();
    SouthCalls(game, southPasses);
    std::cout << HandRecord(game, view, g.GameNumber, hand, g.Dealer).dump() << "\n";
  }
  return 0;
}

const sim::Registration kAuction(
    "auction",
    "auction --game N [--hands K] [--south computer|pass] [--set FIELD=VALUE]...  "
    "deal, auction, trump, exchange and meld of each hand, as JSON Lines",
    RunAuction);

}  // namespace
