#pragma once
// What a seat's calls are worth, estimated by playing the hand out over
// deals of the cards the seat cannot see that agree with the auction.
//
// For each call the seat may make (pass; open at the minimum; the next
// steps up; the jump that shows its meld — the rules' register's codes
// turned into bids as a computer's call is, with the next step up beside
// them, each a bid the auction allows) the
// rest of the auction is called by the rules' bidder for every other seat
// and, in turn, several ways for the seat itself: by the rules, or raising
// by the next step while an opponent holds the bid up to a ceiling (an
// expert partner going on the same way), and the call is worth what its
// best way gives. The
// winner names trump (the seat the suit it names best on average over the
// deals, any other seat the rules' suit), the exchange and the tricks are
// the rules', and the hand is scored. A call is worth the mean of what the
// hand gives the seat's side less what it gives the other side; the call
// worth most is chosen, a pass or the lower call on a tie. For each suit
// the seat may name, the chance to make each contract it could bid with
// that trump is counted too.
//
// The estimate is decided by the table alone (its own generator is seeded
// from the game, the hand and the calls; the game's generator is never
// touched). It copies what it needs from the game when made, so it can
// work on another thread while the game goes on; what it has found so far
// can be read at any time and grows deal by deal.

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/auction_deals.h"
#include "engine/call_estimate_settings.h"
#include "engine/game.h"

struct TCallValue {
  int32_t Code = -1;        // the raise the call makes, as given (-1: pass)
  int32_t Bid = -1;         // the bid it makes, in held units (-1: pass)
  double Expected = 0;      // mean score difference of the hand for the seat's side
  double SideTakesBid = 0;  // share of deals the seat's side wins the auction
  double SideMakes = 0;     // share of deals the seat's side takes the bid and makes it
  double SideIsSet = 0;     // share of deals the seat's side takes the bid and is set
  int Trump = kNoSuit;      // the suit the seat names when it takes the bid
};

struct TTrumpOutlook {
  int Suit = kNoSuit;
  bool Allowed = false;            // the seat may name it
  std::vector<int32_t> Levels;     // contracts the seat could bid, held units
  std::vector<double> MakeChance;  // for each level, the share of deals it is made
  double Meld = 0;                 // the side's mean meld with this trump
  double Counters = 0;             // the side's mean counters in play
};

struct TCallEstimate {
  int Seat = 0;
  int32_t CurrentBid = 0;
  bool ByTens = false;  // amounts are shown ten times larger
  int Deals = 0;        // deals played out so far
  int DealsWanted = 0;
  bool Finished = false;
  TSamplingStats Sampling;
  std::vector<TCallValue> Calls;
  TArray<TTrumpOutlook, 0, 3> Trumps;
  int Chosen = -1;  // index of the chosen call; -1 before the first deal
  std::string Reason;

  const TCallValue* ChosenCall() const {
    return Chosen >= 0 ? &Calls[static_cast<std::size_t>(Chosen)] : nullptr;
  }
};

class TCallEstimator {
 public:
  // The seat at its call in `game`; the game is read now, never later.
  TCallEstimator(const TGame& game, int seat, const TCallEstimateSettings& settings);
  ~TCallEstimator();
  TCallEstimator(const TCallEstimator&) = delete;
  TCallEstimator& operator=(const TCallEstimator&) = delete;

  // Plays out the deals wanted, or until `stop` is set; may be called from
  // any one thread at a time, and again to go on where it stopped.
  void Run(const std::atomic<bool>* stop = nullptr);
  // What has been found so far; safe to call from any thread while Run works.
  TCallEstimate Snapshot() const;

 private:
  struct TWork;
  std::unique_ptr<TWork> work_;
  mutable std::mutex mutex_;
};

// The whole estimate at once, on the calling thread.
TCallEstimate EstimateCall(const TGame& game, int seat, const TCallEstimateSettings& settings);

// The calls an estimate weighs for the seat at `game`'s table, as the
// raises they make, unadjusted, each a different bid (a pass first).
std::vector<int32_t> CandidateCalls(const TGame& game, int seat);
