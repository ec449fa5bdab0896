#pragma once
// The expert seat's card: it deals the cards it cannot see in ways that
// agree with what it has seen, solves each deal with every hand in view,
// and plays the card that does best on average over the deals.
//
// Small positions are solved to the end, fewer deals being tried when the
// search grows; larger ones are either searched a few tricks deep and then
// estimated (each side taking the counters it holds) or left to the rules.
// Each deal is searched afresh, within a ceiling of nodes; a deal that
// reaches it is left out, and when none is left the rules choose. So
// everything is decided by the expert's own seed and the table it sees,
// never by what it searched before or by how many threads share the work:
// the same table gives the same card, and the game's generator is never
// touched.

#include <cstdint>
#include <memory>
#include <vector>

#include "players/expert/deal_sampler.h"
#include "players/solver/open_card_solver.h"
#include "rules/game_rules.h"
#include "rules/game_state.h"

struct TExpertSettings {
  int Samples = 12;                  // deals tried at most
  uint64_t NodeBudget = 600'000;     // nodes after which no further deal is begun
  uint64_t SampleNodes = 2'000'000;  // the most one deal may search; 0: no limit
  int ExactCards = 10;               // a seat with at most this many cards solves to the end
  int DepthTricks = 0;               // tricks searched in a larger position; 0: leave it to the rules
  int Threads = 1;                   // threads solving the deals of one decision
  uint64_t Seed = 1;
};

class TExpertPlayer {
 public:
  explicit TExpertPlayer(const TPlayRules& rules) : rules_(rules) {}
  const TPlayRules& Rules() const { return rules_; }
  // The card for the seat due (its trick position follows from the table);
  // no card (suit 4) when the position is left to the rules.
  TCard Choose(const TGameState& g, const TGameRules& rules, int seat, const TExchangeSeen& exchange,
               const TExpertSettings& settings);
  // Nodes searched by the deals counted in every decision so far.
  uint64_t Nodes() const { return nodes_; }
  // The deals the last decision counted (those cut short left out).
  int LastSamples() const { return lastSamples_; }
  // How long each decision that searched took, in milliseconds (for measuring).
  const std::vector<float>& DecisionMillis() const { return millis_; }

 private:
  TPlayRules rules_;
  uint64_t nodes_ = 0;
  int lastSamples_ = 0;
  std::vector<float> millis_;
};
