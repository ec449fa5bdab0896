#include "players/solver/solver_team.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>

namespace {

bool IsNorthSouth(int seat) { return seat == kNorth || seat == kSouth; }

}  // namespace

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
  const std::vector<TCard> choices = first.Choices(position);
  if (solvers_.size() == 1 || choices.size() <= 1) return first.Solve(position);
  const bool maximise = IsNorthSouth(SeatToPlay(position));
  // Each card's value is needed only where it could be the best: at least
  // the best found so far for North-South to play, at most it for East-West.
  // The best's value is then exact, and so is that of every card as good.
  std::mutex mutex;
  std::optional<int64_t> bound;  // under mutex
  std::vector<int64_t> value(choices.size());
  std::vector<char> exact(choices.size(), 0);
  // The first card, likeliest the best, goes alone, so that the others are
  // asked against its value.
  value[0] = first.ValueAfter(position, choices[0], std::numeric_limits<int64_t>::min(),
                              std::numeric_limits<int64_t>::max());
  exact[0] = 1;
  bound = value[0];
  std::atomic<std::size_t> next{1};
  OnEveryThread([&](TOpenCardSolver& solver) {
    for (std::size_t i = next.fetch_add(1); i < choices.size(); i = next.fetch_add(1)) {
      std::optional<int64_t> sofar;
      {
        std::lock_guard lock(mutex);
        sofar = bound;
      }
      const int64_t lo = maximise && sofar ? *sofar : std::numeric_limits<int64_t>::min();
      const int64_t hi = !maximise && sofar ? *sofar : std::numeric_limits<int64_t>::max();
      const int64_t v = solver.ValueAfter(position, choices[i], lo, hi, sofar);
      std::lock_guard lock(mutex);
      value[i] = v;
      exact[i] = v >= lo && v <= hi;
      if (exact[i]) bound = !bound ? v : maximise ? std::max(*bound, v) : std::min(*bound, v);
    }
  });
  // A card short of the bound when it was searched is short of the best.
  TSolveResult out;
  std::size_t best = 0;
  for (std::size_t i = 0; i < choices.size(); ++i)
    if (exact[i] && value[i] == *bound) {
      best = i;
      break;
    }
  out.ValueNS = *bound;
  int64_t toCome = rules_.LastTrickCounters();
  for (int seat = 1; seat <= 4; ++seat)
    for (int k = 0; k < kKinds; ++k) toCome += KindIsCounter(k) ? position.Held[seat][k] : 0;
  for (int i = 0; i < position.TrickCards; ++i)
    toCome += IsCounter(position.Trick[static_cast<std::size_t>(i)].Rank) ? 1 : 0;
  out.ValueEW = toCome - *bound;
  out.Best = choices[best];
  return out;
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
