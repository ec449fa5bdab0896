// velmoran-sim meld: counts the meld of the given cards with a new profile's
// meld table, as the meld phase (or, with --estimate, the bidding) would.

#include <algorithm>
#include <cctype>
#include <iostream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "config/config_rec.h"
#include "players/meld_count.h"
#include "rules/cards.h"
#include "rules/game_state.h"
#include "tools/sim/command.h"

namespace {

// The upper bound for the larger holding; a list of up to kHandCards goes into a THand instead.
constexpr int kMaxCards = 24;
constexpr int kHandCards = 20;
constexpr int kCopiesPerCard = 4;

// Compares an upper-cased copy, so "s" and "None" are accepted while the error still quotes the
// text as typed. Only the exact forms match: "spades" is refused.
int ParseTrump(const std::string& text) {
  std::string t;
  for (char c : text) t += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (t == "S") return kSpades;
  if (t == "H") return kHearts;
  if (t == "C") return kClubs;
  if (t == "D") return kDiamonds;
  if (t == "NONE") return kNoSuit;
  throw sim::UsageError("--trump: '" + text + "' is not one of S, H, C, D, none");
}

// Holdings are indexed from 1: cards[0] lands in holding[1] with Slot 1. With fewer cards than
// kSize, the remaining places stay as the holding was constructed.
template <class THolding>
void FillHolding(THolding& holding, const std::vector<TCard>& cards) {
  // Bounded by the holding as well: the caller has checked the count, but the
  // optimiser cannot see that and warns about the larger holding.
  const int count = std::min(static_cast<int>(cards.size()), THolding::kSize);
  for (int i = 0; i < count; ++i) {
    holding[i + 1] = cards[static_cast<std::size_t>(i)];
    holding[i + 1].Slot = static_cast<int16_t>(i + 1);
  }
}

// The holding comes by reference and the total is an argument, so the count has finished before
// this body reads the InMeld flags. With no card marked, the second line is just "marked".
template <class THolding>
void PrintResult(int32_t total, const THolding& holding) {
  std::string marked = "marked";
  for (const TCard& c : holding) {
    if (!c.InMeld) continue;
    marked += ' ';
    marked += CardCode(c);
  }
  std::cout << "meld " << total << "\n" << marked << "\n";
}

int RunMeld(const sim::Args& args) {
  sim::ArgReader reader(args);
  // Needed besides trump itself, because "--trump none" yields kNoSuit, which is also the starting
  // value.
  bool trumpGiven = false;
  int trump = kNoSuit;
  bool estimate = false;
  bool bidByTens = false;
  std::vector<TCard> cards;
  std::map<std::pair<int, int>, int> copies;

  while (!reader.Done()) {
    const std::string arg = reader.Next();
    if (arg == "--trump") {
      if (trumpGiven) throw sim::UsageError("--trump given twice");
      trump = ParseTrump(reader.Value(arg));
      trumpGiven = true;
    } else if (arg == "--estimate") {
      estimate = true;
    } else if (arg == "--bid-by-tens") {
      bidByTens = true;
    } else if (arg.rfind("--", 0) == 0) {
      throw sim::UsageError("unknown option '" + arg + "'");
    } else {
      TCard card;
      if (!ParseCardCode(arg, card))
        throw sim::UsageError("'" + arg + "' is not a card code (rank A T K Q J, suit S H C D)");
      // Counts by suit and rank as the cards arrive: the fourth AS brings its count to 4 and
      // passes, the fifth makes 5 and throws.
      if (++copies[{card.Suit, card.Rank}] > kCopiesPerCard)
        throw sim::UsageError("more than four copies of " + CardCode(card));
      cards.push_back(card);
    }
  }
  if (!trumpGiven) throw sim::UsageError("--trump is required");
  if (cards.empty()) throw sim::UsageError("no cards given");
  if (static_cast<int>(cards.size()) > kMaxCards) throw sim::UsageError("at most 24 cards");

  TConfigRec config;  // a new profile
  config.BidByTens = bidByTens;
  TGameState g;
  // The state handed to the count is prepared first: meld table, named cards and trump. No hand is
  // dealt or bid.
  LoadMeldTable(g, config.MeldTable);
  FillNamedCards(g);
  g.Trump = trump;
  const TMeldMode mode = estimate ? TMeldMode::Estimate : TMeldMode::Declared;

  // More than twenty cards can only be the bidder's holding during the exchange.
  if (static_cast<int>(cards.size()) > kHandCards) {
    // 21 to 24 cards take this path; exactly 20 still use THand below.
    TPassHand holding;
    FillHolding(holding, cards);
    PrintResult(PassMeldValue(g, config, holding, mode), holding);
  } else {
    THand hand;
    FillHolding(hand, cards);
    PrintResult(MeldValue(g, config, hand, mode), hand);
  }
  return 0;
}

const sim::Registration kMeld("meld", "meld --trump S|H|C|D|none [--estimate] [--bid-by-tens] CARD...",
                              RunMeld);

}  // namespace
