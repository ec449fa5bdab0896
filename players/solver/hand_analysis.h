#pragma once
// The review of a played hand worked out in the background, a position at a
// time, so that a window can show what is known while the rest is searched.
//
// Three kinds of question are asked: whether the bidding side, from the
// start of a trick on, could take the counters that make its bid (one
// question that a search settles long before the exact counters), what
// North-South take from the start of every trick to the end with perfect
// play, and what each card South played cost against South's best card
// there (0 for a best card). The first kind goes before the others. The
// search grows about fourfold with every trick left, so within each kind
// the positions nearest the end go first and the hand's first lead last;
// each result is exact, so the order of the work never changes a value.
//
// A few worker threads share the positions, each with a solver of its own,
// and one table of remembered positions: a search from a trick's start
// meets many of the positions the searches from later tricks met.
// A search that can no longer tell anything is dropped: the question from a
// later trick once an earlier one is answered, and any position larger
// than one given up. What is known, and how far the work has come, can be
// read at any time from any thread; Stop(), or the end of the analysis,
// ends the work at once.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "players/solver/hand_review.h"

// What the window allows a position: a search past it would keep the
// review busy for more than ten seconds or so.
inline constexpr uint64_t kReviewNodesPerPosition = 250'000'000;
// The table the workers share: 2^22 positions, 168 MB.
inline constexpr int kReviewTableBits = 22;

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
  // The fewest counters that make the bid for the bidding side (kNotSolved
  // when none would), or none when the question is not asked.
  std::optional<int> BidderNeeds;
  // Per trick (0-based): whether the bidding side takes them with perfect
  // play from its start, the tricks before as played (1 yes, 0 no);
  // kNotSolved until known.
  std::vector<int> MadeFromTrick;
  // North-South's counters from the start of each trick (0-based) on with
  // perfect play, exactly (the last trick's points may be any 32-bit
  // amount); kNotSolved until known.
  std::vector<int64_t> FromTrickNS;
  // South's cards in the order played; Cost kNotSolved until known.
  std::vector<TCardCost> SouthCards;
  // The trick (1-based) of the position the work last took up, 0 before any.
  int WorkingOn = 0;
  // The fewest cards in a hand of a position given up at the node limit
  // (99 while none is): every larger one is given up unsearched.
  int GivenUpAt = 99;
  int MadeGivenUpAt = 99;  // the same for the bid's question
  bool Finished() const { return Done == Jobs; }
};

// What the bidding side could have taken, from the earliest trick whose
// start is solved: the tricks before it as played, perfect play from it on.
struct TBestPlay {
  int FromTrick = 0;         // 1-based; 0 while no trick start is solved
  int Perfect = kNotSolved;  // the bidding side's counters in the hand so
  int Taken = 0;             // the bidding side's counters as played
  // Whether the bid could have been made: from the earliest trick whose
  // start answers it, by the question or by the exact counters (1-based; 0
  // while none does).
  int MadeFrom = 0;
  bool Made = false;
};

TBestPlay BestPlaySoFar(const TRecordedHand& hand, const TAnalysisSnapshot& known);

// The fewest counters, of 0..most, with which `makes` holds (it holds for
// more once it holds for some); kNotSolved when it holds for none.
template <class TMakes>
int CountersToMake(int most, TMakes makes) {
  for (int counters = 0; counters <= most; ++counters)
    if (makes(counters)) return counters;
  return kNotSolved;
}

// Whether the bidding side, the tricks before `trick` (1-based) taken as
// played, takes at least `needs` counters in the hand with perfect play from
// that trick's start on (kNotSolved: never enough).
bool BiddersReach(class TOpenCardSolver& solver, const TRecordedHand& hand, int trick, int needs);
bool BiddersReach(class TSolverTeam& team, const TRecordedHand& hand, int trick, int needs);

class THandAnalysis {
 public:
  // Starts the work at once. Throws std::invalid_argument when a card played
  // was not held. With `before`, what an earlier analysis of the same hand
  // under the same limits and question worked out: its results stand and
  // only the rest is looked at. With `bidderNeeds` (the fewest counters that
  // make the bid, kNotSolved when none would), whether the bidding side
  // could take them is asked from every trick's start first.
  explicit THandAnalysis(TRecordedHand hand, const TAnalysisLimits& limits = {},
                         const TAnalysisSnapshot* before = nullptr,
                         std::optional<int> bidderNeeds = std::nullopt);
  THandAnalysis(const THandAnalysis&) = delete;
  THandAnalysis& operator=(const THandAnalysis&) = delete;
  ~THandAnalysis();  // stops

  const TRecordedHand& Hand() const { return hand_; }
  TAnalysisSnapshot Snapshot() const;
  // The positions to look at, with what was known as the work started.
  const TAnalysisSnapshot& Outline() const { return outline_; }
  // Waits until every position is done.
  void Wait();
  // Abandons what is left and waits for the workers to end.
  void Stop();

 private:
  enum class TAsk { Made, TrickStart, SouthCard };
  struct TJob {
    int Index = 0;  // the position before this card
    TAsk Ask = TAsk::TrickStart;
    int Slot = 0;   // the trick or South's card it answers for
    int Cards = 0;  // in the hand of the seat to play
  };
  // What each worker is on, so that others can drop a search gone useless.
  struct TWorker {
    std::atomic<bool> Drop{false};  // raised to end its search
    const TJob* Job = nullptr;      // under mutex_
  };
  void Work(TWorker& me, class TOpenCardSolver& solver, const TAnalysisLimits& limits);
  void DropUseless(const TJob& done, bool givenUp);        // under mutex_
  std::optional<int64_t> GuessFor(const TJob& job) const;  // under mutex_
  int64_t Rate(class TOpenCardSolver& solver, const TJob& job, std::optional<int64_t> guess) const;
  void Store(const TJob& job, int64_t value);  // under mutex_
  void Join();

  const TRecordedHand hand_;
  std::vector<TJob> jobs_;
  std::atomic<std::size_t> next_{0};
  std::atomic<bool> stop_{false};
  // The fewest cards of a position given up, for the bid's question and
  // for the rest.
  std::atomic<int> givenUpAt_{99};
  std::atomic<int> madeGivenUpAt_{99};
  mutable std::mutex mutex_;
  TAnalysisSnapshot outline_;
  TAnalysisSnapshot known_;  // under mutex_
  // The workers' solvers and the one whose table they share.
  std::unique_ptr<class TOpenCardSolver> tableOwner_;
  std::vector<std::unique_ptr<class TOpenCardSolver>> solvers_;
  std::unique_ptr<TWorker[]> workerState_;
  int workerCount_ = 0;
  std::vector<std::thread> workers_;
};
