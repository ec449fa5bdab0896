#pragma once
// One position's search shared out among threads, each with a solver of its
// own and all remembering positions in one table: for the value every
// thread asks from a guess of its own, and for a single question the cards
// of the seat to play are taken up in turn by whichever thread is free. The
// answers are exactly one solver's: the value, whether a side reaches a
// number of counters, and of the best cards the first in the search's
// order, whatever the number of threads and whichever thread finishes
// first. What the solvers learn is kept from call to call.

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "players/solver/open_card_solver.h"

class TSolverTeam {
 public:
  // `threads` solvers (at least one) of at most 2^tableBits positions each.
  TSolverTeam(const TPlayRules& rules, int threads, int tableBits = 22,
              TTableStorage storage = TTableStorage::Allocator);

  // As TOpenCardSolver's. With one thread they are that solver's own calls.
  TSolveResult Solve(const TPlayPosition& position);
  bool Reaches(const TPlayPosition& position, int64_t need);

  void SetStop(const std::atomic<bool>* stop);
  // The most nodes one call may search, all threads together (0: no limit).
  void SetNodeLimit(uint64_t nodes);
  // Nodes searched since the team was made, all threads together.
  uint64_t Nodes() const;
  int Threads() const { return static_cast<int>(solvers_.size()); }

 private:
  // Runs `job(solver)` on every solver at once, the first on this thread;
  // rethrows the first failure once all have ended.
  template <class TJob>
  void OnEveryThread(TJob job);

  TPlayRules rules_;
  std::vector<std::unique_ptr<TOpenCardSolver>> solvers_;
  uint64_t nodeLimit_ = 0;
  std::atomic<uint64_t> spent_{0};    // nodes of the present call, while shared
  std::atomic<bool> settled_{false};  // raised once the call's answer is known
};
