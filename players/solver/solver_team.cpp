#include "players/solver/solver_team.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>

TSolverTeam::TSolverTeam(const TPlayRules& rules, int threads, int tableBits, TTableStorage storage)
    : rules_(rules) {
  for (int i = 0; i < std::max(1, threads); ++i) {
    solvers_.push_back(std::make_unique<TOpenCardSolver>(rules, tableBits, storage));
    solvers_.back()->SetCancel(&settled_);
    if (i > 0) solvers_.back()->ShareTable(*solvers_.front());
  }
}

void TSolverTeam::SetStop(const std::atomic<bool>* stop) {
  for (auto& s : solvers_) s->SetStop(stop);
}

void TSolverTeam::SetNodeLimit(uint64_t nodes) {
  nodeLimit_ = nodes;
  // One solver counts its own; several count together.
  if (solvers_.size() == 1)
    solvers_.front()->SetNodeLimit(nodes);
  else
    for (auto& s : solvers_) s->SetSharedNodes(&spent_, nodes);
}

uint64_t TSolverTeam::Nodes() const {
  uint64_t n = 0;
  for (const auto& s : solvers_) n += s->Nodes();
  return n;
}

template <class TJob>
void TSolverTeam::OnEveryThread(TJob job) {
  settled_ = false;
  std::mutex failed;
  std::exception_ptr failure;
  const auto run = [&](TOpenCardSolver& solver) {
    try {
      job(solver);
    } catch (...) {
      std::lock_guard lock(failed);
      if (!failure) failure = std::current_exception();
      settled_ = true;  // the others end too
    }
  };
  std::vector<std::thread> others;
  try {
    for (std::size_t i = 1; i < solvers_.size(); ++i) others.emplace_back(run, std::ref(*solvers_[i]));
  } catch (...) {
    settled_ = true;
    for (std::thread& t : others) t.join();
    throw;
  }
  run(*solvers_.front());
  for (std::thread& t : others) t.join();
  settled_ = false;
  if (failure) std::rethrow_exception(failure);
}

TSolveResult TSolverTeam::Solve(const TPlayPosition& position) {
  spent_ = 0;
  TOpenCardSolver& first = *solvers_.front();
  if (solvers_.size() == 1) return first.Solve(position);
  // Every thread asks for the value from a first guess of its own, next to
  // the others'; what each proves about a position serves the others'
  // questions, and the first to know the value ends them. (Measured on dealt
  // hands, this beat sharing out the first cards: those wait for the first
  // card's value, which is most of the work.) The best card then comes from
  // one solver, as it would alone, the table knowing most of it.
  const int64_t base = first.Guess(position);
  std::mutex mutex;
  std::optional<int64_t> found;  // under mutex
  std::atomic<int> index{0};
  try {
    OnEveryThread([&](TOpenCardSolver& solver) {
      const int i = index.fetch_add(1);
      const int64_t v = solver.Value(position, base + (i % 2 == 0 ? i / 2 : -(i + 1) / 2));
      std::lock_guard lock(mutex);
      if (!found) found = v;
      settled_ = true;
    });
  } catch (const TSearchStopped&) {
    // The others stopped because one knew the value.
    if (!found) throw;
  }
  return first.Solve(position, *found);
}

bool TSolverTeam::Reaches(const TPlayPosition& position, int64_t need) {
  spent_ = 0;
  TOpenCardSolver& first = *solvers_.front();
  const std::vector<TCard> choices = first.Choices(position);
  if (solvers_.size() == 1 || choices.size() <= 1) return first.Reaches(position, need);
  // One card reaching settles it for North-South to play; one falling short
  // for East-West.
  const bool settles = IsNorthSouth(SeatToPlay(position));
  std::atomic<bool> found{false};
  std::atomic<std::size_t> next{0};
  try {
    OnEveryThread([&](TOpenCardSolver& solver) {
      for (std::size_t i = next.fetch_add(1); !found && i < choices.size(); i = next.fetch_add(1))
        if (solver.ReachesAfter(position, choices[i], need) == settles) {
          found = true;
          settled_ = true;
        }
    });
  } catch (const TSearchStopped&) {
    // The others stopped because one card settled it.
    if (!found) throw;
  }
  return found ? settles : !settles;
}
