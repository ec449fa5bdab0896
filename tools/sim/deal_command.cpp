// velmoran-sim deal: deals hands 1..K of a numbered game as a game would, with
// a new profile's options except the dealing method, the deal rotation and
// "Swap Best Hand to South" when given.

#include <iostream>
#include <string>

#include "config/config_rec.h"
#include "engine/dealing.h"
#include "engine/game_number.h"
#include "rules/cards.h"
#include "rules/game_state.h"
#include "tools/sim/command.h"

namespace {

// A saved game counts its hands in 16 bits; no game runs longer.
constexpr int kMaxHands = 32767;

const char* SeatWord(int seat) {
  switch (seat) {
    case kWest: return "West";
    case kNorth: return "North";
    case kEast: return "East";
    default: return "South";
  }
}

bool ParseMethod(const std::string& text) {
  if (text == "4.0") return false;
  if (text == "2.1") return true;
  throw sim::UsageError("--method: '" + text + "' is not 4.0 or 2.1");
}

void PrintHand(const TGameState& g, int handNumber) {
  std::cout << "hand " << handNumber << " dealer " << SeatWord(g.Dealer) << "\n";
  for (int seat = kWest; seat <= kSouth; ++seat) {
    std::cout << SeatWord(seat) << ":";
    for (const TCard& c : g.Hands[seat]) std::cout << " " << CardCode(c);
    std::cout << "\n";
  }
}

int RunDeal(const sim::Args& args) {
  sim::ArgReader reader(args);
  TConfigRec config;  // a new profile
  long long game = 0;
  long long hands = 1;
  bool gameGiven = false, handsGiven = false, methodGiven = false, rotateGiven = false;
  auto once = [](bool& given, const std::string& option) {
    if (given) throw sim::UsageError(option + " given twice");
    given = true;
  };

  while (!reader.Done()) {
    const std::string arg = reader.Next();
    if (arg == "--game") {
      once(gameGiven, arg);
      game = sim::ParseInteger(reader.Value(arg), 1, kMaxGameNumber, arg);
    } else if (arg == "--hands") {
      once(handsGiven, arg);
      hands = sim::ParseInteger(reader.Value(arg), 1, kMaxHands, arg);
    } else if (arg == "--method") {
      once(methodGiven, arg);
      config.OldDealMethod = ParseMethod(reader.Value(arg));
    } else if (arg == "--rotate") {
      once(rotateGiven, arg);
      config.RotateDeal = static_cast<int16_t>(sim::ParseInteger(reader.Value(arg), 0, 3, arg));
    } else if (arg == "--best-to-south") {
      config.BestToSouth = true;
    } else {
      throw sim::UsageError("unknown argument '" + arg + "'");
    }
  }
  if (!gameGiven) throw sim::UsageError("--game is required");

  // The same road as a new game with a chosen number.
  TGameState g;
  g.RequestedGameNumber = static_cast<int32_t>(game);
  ChooseGameNumber(g, config);
  ChooseFirstDealer(g, config);
  g.Phase = TPhase::Dealt;
  for (int h = 1; h <= hands; ++h) {
    if (h > 1) NextDealer(g);
    Deal(g, config, g.Eldest);
    PrintHand(g, h);
  }
  return 0;
}

const sim::Registration kDeal("deal",
                              "deal --game N [--hands K] [--method 4.0|2.1] [--rotate R] [--best-to-south]",
                              RunDeal);

}  // namespace
