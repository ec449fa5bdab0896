#pragma once
// The review of a played hand worked out in the background, a position at a
// time, so that a window can show what is known while the rest is searched.
//
// Two kinds of position are looked at: the start of every trick (what
// North-South take from there to the end with perfect play) and every card
// South played (what it cost against South's best card there, 0 for a best
// card). The search grows about fourfold with every trick left, so the
// positions nearest the end go first and the hand's first lead last; each
// result is exact, so the order of the work never changes a value.
//
// A few worker threads share the positions, each with a solver of its own.
// What is known, and how far the work has come, can be read at any time
// from any thread; Stop(), or the end of the analysis, ends the work at once.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "players/solver/hand_review.h"

// What the window allows a position: a search past it would keep the
// review busy for more than ten seconds or so.
inline constexpr uint64_t kReviewNodesPerPosition = 250'000'000;

struct TAnalysisLimits {
  // Positions with more cards than this in a hand are not looked at.
  int MaxCards = 20;
  // A position that needs more nodes than this is given up (0: no limit),
  // and with it every position with more cards in a hand, which would need
  // more still.
  uint64_t NodeLimit = 0;
  // Worker threads (0: the hardware's threads but one, at least one).
  int Threads = 0;
};

struct TAnalysisSnapshot {
  int Jobs = 0;  // positions to look at
  int Done = 0;  // of them solved or given up
  // North-South's counters from the start of each trick (0-based) on with
  // perfect play; kNotSolved until known.
  std::vector<int> FromTrickNS;
  // South's cards in the order played; Cost kNotSolved until known.
  std::vector<TCardCost> SouthCards;
  // The trick (1-based) of the position the work last took up, 0 before any.
  int WorkingOn = 0;
  // The fewest cards in a hand of a position given up at the node limit
  // (99 while none is): every larger one is given up unsearched.
  int GivenUpAt = 99;
  bool Finished() const { return Done == Jobs; }
};

// What the bidding side could have taken, from the earliest trick whose
// start is solved: the tricks before it as played, perfect play from it on.
struct TBestPlay {
  int FromTrick = 0;         // 1-based; 0 while no trick start is solved
  int Perfect = kNotSolved;  // the bidding side's counters in the hand so
  int Taken = 0;             // the bidding side's counters as played
};

TBestPlay BestPlaySoFar(const TRecordedHand& hand, const TAnalysisSnapshot& known);

class THandAnalysis {
 public:
  // Starts the work at once. Throws std::invalid_argument when a card played
  // was not held. With `before`, what an earlier analysis of the same hand
  // under the same limits worked out: its results stand and only the rest
  // is looked at.
  explicit THandAnalysis(TRecordedHand hand, const TAnalysisLimits& limits = {},
                         const TAnalysisSnapshot* before = nullptr);
  THandAnalysis(const THandAnalysis&) = delete;
  THandAnalysis& operator=(const THandAnalysis&) = delete;
  ~THandAnalysis();  // stops

  const TRecordedHand& Hand() const { return hand_; }
  TAnalysisSnapshot Snapshot() const;
  // The positions to look at, with nothing known yet.
  const TAnalysisSnapshot& Outline() const { return outline_; }
  // Waits until every position is done.
  void Wait();
  // Abandons what is left and waits for the workers to end.
  void Stop();

 private:
  struct TJob {
    int Index = 0;  // the position before this card
    bool SouthCard = false;
    int Slot = 0;   // the trick or South's card it answers for
    int Cards = 0;  // in the hand of the seat to play
  };
  void Work(const TAnalysisLimits& limits);
  int Rate(class TOpenCardSolver& solver, const TJob& job) const;
  void Join();

  const TRecordedHand hand_;
  std::vector<TJob> jobs_;
  std::atomic<std::size_t> next_{0};
  std::atomic<bool> stop_{false};
  std::atomic<int> givenUpAt_{99};  // the fewest cards of a position given up
  mutable std::mutex mutex_;
  TAnalysisSnapshot outline_;
  TAnalysisSnapshot known_;  // under mutex_
  std::vector<std::thread> workers_;
};
