#include "players/solver/hand_analysis.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <tuple>

#include "players/solver/freed_memory.h"
#include "players/solver/open_card_solver.h"
#include "players/solver/solver_team.h"
#include "rules/exact_sum.h"

namespace {

int WorkerCount(int asked, std::size_t jobs) {
  const int hardware = static_cast<int>(std::thread::hardware_concurrency());
  const int wanted = asked > 0 ? asked : std::max(1, hardware - 1);
  return std::min(wanted, static_cast<int>(jobs));
}

}  // namespace

TBestPlay BestPlaySoFar(const TRecordedHand& hand, const TAnalysisSnapshot& known) {
  TBestPlay out;
  const bool biddersNS = IsNorthSouth(hand.Bidder);
  const int tricks = static_cast<int>(hand.Played.size() / 4);
  const TTaken all = TakenIn(hand, tricks);
  out.Taken = Saturate32(biddersNS ? all.NS : all.EW);
  const auto first = std::find_if(known.FromTrickNS.begin(), known.FromTrickNS.end(),
                                  [](int64_t v) { return v != kNotSolved; });
  if (first != known.FromTrickNS.end()) {
    const int trick = static_cast<int>(first - known.FromTrickNS.begin());
    const TTaken before = TakenIn(hand, trick);
    const int64_t toCome = CountersToTake(hand) - before.NS - before.EW;
    out.FromTrick = trick + 1;
    out.Perfect = Saturate32(biddersNS ? before.NS + *first : before.EW + toCome - *first);
  }
  if (!known.BidderNeeds) return out;
  if (*known.BidderNeeds == kNotSolved) {
    out.MadeFrom = 1;  // no play would have made it
    return out;
  }
  const auto asked = std::find_if(known.MadeFromTrick.begin(), known.MadeFromTrick.end(),
                                  [](int v) { return v != kNotSolved; });
  const int askedFrom = static_cast<int>(asked - known.MadeFromTrick.begin()) + 1;
  if (asked != known.MadeFromTrick.end() && (out.FromTrick == 0 || askedFrom < out.FromTrick)) {
    out.MadeFrom = askedFrom;
    out.Made = *asked == 1;
  } else if (out.FromTrick != 0) {
    out.MadeFrom = out.FromTrick;
    out.Made = out.Perfect >= *known.BidderNeeds;
  }
  return out;
}

namespace {

template <class TSearch>
bool BiddersReachWith(TSearch& solver, const TRecordedHand& hand, int trick, int needs) {
  if (needs == kNotSolved) return false;
  const TTaken before = TakenIn(hand, trick - 1);
  const int64_t toCome = CountersToTake(hand) - before.NS - before.EW;
  const TPlayPosition p = PositionBefore(hand, 4 * (trick - 1));
  // North-South's counters from here on that would make the bid.
  if (IsNorthSouth(hand.Bidder)) return solver.Reaches(p, needs - before.NS);
  // East-West take at least `needs` unless North-South take more than the rest.
  return !solver.Reaches(p, toCome - (needs - before.EW) + 1);
}

}  // namespace

bool BiddersReach(TOpenCardSolver& solver, const TRecordedHand& hand, int trick, int needs) {
  return BiddersReachWith(solver, hand, trick, needs);
}

bool BiddersReach(TSolverTeam& team, const TRecordedHand& hand, int trick, int needs) {
  return BiddersReachWith(team, hand, trick, needs);
}

THandAnalysis::THandAnalysis(TRecordedHand hand, const TAnalysisLimits& limits,
                             const TAnalysisSnapshot* before, std::optional<int> bidderNeeds)
    : hand_(std::move(hand)) {
  const int cards = static_cast<int>(hand_.Played.size());
  const auto tricks = static_cast<std::size_t>(cards / 4);
  known_.FromTrickNS.assign(tricks, kNotSolved);
  known_.BidderNeeds = bidderNeeds;
  // Nothing to search when no counters would make the bid.
  const bool ask = bidderNeeds && *bidderNeeds != kNotSolved;
  if (ask) known_.MadeFromTrick.assign(tricks, kNotSolved);
  // Every position is laid out here, so a card that was not held is refused
  // before any work starts.
  std::vector<std::pair<int, TJob>> sized;  // cards in a hand, the job
  for (int i = 0; i < cards; ++i) {
    const TPlayPosition p = PositionBefore(hand_, i);
    const TSeat seat = SeatToPlay(p);
    const int held = CardsHeld(p.Held[seat]);
    if (i % 4 == 0 && i / 4 < static_cast<int>(tricks) && held <= limits.MaxCards) {
      sized.push_back({held, TJob{i, TAsk::TrickStart, i / 4, held}});
      if (ask) sized.push_back({held, TJob{i, TAsk::Made, i / 4, held}});
    }
    if (seat != kSouth) continue;
    const TCard& card = hand_.Played[static_cast<std::size_t>(i)];
    if (p.Held[kSouth][static_cast<std::size_t>(KindOf(card))] == 0)
      throw std::invalid_argument("a card played was not held: " + CardCode(card));
    const int slot = static_cast<int>(known_.SouthCards.size());
    known_.SouthCards.push_back(TCardCost{i, card, kNotSolved});
    if (held <= limits.MaxCards) sized.push_back({held, TJob{i, TAsk::SouthCard, slot, held}});
  }
  // The bid's question first, then the smallest positions first; of equal
  // size the later ones.
  std::stable_sort(sized.begin(), sized.end(), [](const auto& a, const auto& b) {
    return std::tuple(a.second.Ask != TAsk::Made, a.first, -a.second.Index) <
           std::tuple(b.second.Ask != TAsk::Made, b.first, -b.second.Index);
  });
  for (const auto& [held, job] : sized) jobs_.push_back(job);
  known_.Jobs = static_cast<int>(jobs_.size());
  // What was found before is kept, and the positions it answers are not
  // searched again.
  const bool resumes =
      before && before->Jobs == known_.Jobs && before->FromTrickNS.size() == known_.FromTrickNS.size() &&
      before->SouthCards.size() == known_.SouthCards.size() && before->BidderNeeds == known_.BidderNeeds &&
      before->MadeFromTrick.size() == known_.MadeFromTrick.size();
  if (resumes) {
    std::vector<TJob> left;
    for (const TJob& job : jobs_) {
      const auto slot = static_cast<std::size_t>(job.Slot);
      const int64_t value = job.Ask == TAsk::Made        ? before->MadeFromTrick[slot]
                            : job.Ask == TAsk::SouthCard ? before->SouthCards[slot].Cost
                                                         : before->FromTrickNS[slot];
      if (value == kNotSolved) {
        left.push_back(job);
        continue;
      }
      Store(job, value);
      ++known_.Done;
    }
    jobs_ = std::move(left);
    givenUpAt_ = before->GivenUpAt;
    known_.GivenUpAt = before->GivenUpAt;
    madeGivenUpAt_ = before->MadeGivenUpAt;
    known_.MadeGivenUpAt = before->MadeGivenUpAt;
  }
  outline_ = known_;

  workerCount_ = WorkerCount(limits.Threads, jobs_.size());
  // The tables come from the system, so that the memory goes back when the
  // analysis ends rather than stay in a thread's pool of the allocator. The
  // shared one is made as large as the largest position will want, as it
  // cannot grow while the workers search.
  tableOwner_ = std::make_unique<TOpenCardSolver>(hand_.Rules, kReviewTableBits, TTableStorage::System);
  const auto largest = std::max_element(jobs_.begin(), jobs_.end(),
                                        [](const TJob& a, const TJob& b) { return a.Cards < b.Cards; });
  // The start of its trick holds the most cards of any position with as
  // many in a hand.
  if (largest != jobs_.end()) tableOwner_->Choices(PositionBefore(hand_, largest->Index / 4 * 4));
  for (int w = 0; w < workerCount_; ++w) {
    solvers_.push_back(
        std::make_unique<TOpenCardSolver>(hand_.Rules, kReviewTableBits, TTableStorage::System));
    solvers_.back()->ShareTable(*tableOwner_);
  }
  workerState_ = std::make_unique<TWorker[]>(static_cast<std::size_t>(std::max(workerCount_, 0)));
  try {
    for (int w = 0; w < workerCount_; ++w) {
      TWorker& me = workerState_[static_cast<std::size_t>(w)];
      workers_.emplace_back(
          [this, &me, w, limits] { Work(me, *solvers_[static_cast<std::size_t>(w)], limits); });
    }
  } catch (...) {
    Stop();  // no destructor runs for a half-made analysis
    throw;
  }
}

THandAnalysis::~THandAnalysis() {
  Stop();
  solvers_.clear();
  tableOwner_.reset();
  // What the workers freed goes back to the system.
  ReturnFreedMemory();
}

TAnalysisSnapshot THandAnalysis::Snapshot() const {
  std::lock_guard lock(mutex_);
  return known_;
}

void THandAnalysis::Wait() { Join(); }

void THandAnalysis::Stop() {
  stop_ = true;
  {
    std::lock_guard lock(mutex_);
    for (int w = 0; w < workerCount_; ++w) workerState_[static_cast<std::size_t>(w)].Drop = true;
  }
  Join();
}

void THandAnalysis::DropUseless(const TJob& done, bool givenUp) {
  for (int w = 0; w < workerCount_; ++w) {
    TWorker& other = workerState_[static_cast<std::size_t>(w)];
    if (other.Job == nullptr) continue;
    const TJob& job = *other.Job;
    const bool question = job.Ask == TAsk::Made;
    if (givenUp ? question == (done.Ask == TAsk::Made) && job.Cards > done.Cards
                : question && done.Ask == TAsk::Made && job.Index > done.Index)
      other.Drop = true;
  }
}

void THandAnalysis::Join() {
  for (std::thread& t : workers_)
    if (t.joinable()) t.join();
}

// Values are exact; a cost and an answer are stored in 32 bits.
void THandAnalysis::Store(const TJob& job, int64_t value) {
  const auto slot = static_cast<std::size_t>(job.Slot);
  if (job.Ask == TAsk::Made)
    known_.MadeFromTrick[slot] = Saturate32(value);
  else if (job.Ask == TAsk::SouthCard)
    known_.SouthCards[slot].Cost = Saturate32(value);
  else
    known_.FromTrickNS[slot] = value;
}

// A first guess at the value from a trick's start: the next trick's value,
// once known, and what North-South took in this one as played. The play is
// often close to perfect, and the closer the guess the fewer the questions
// (measured on dealt hands: a quarter fewer nodes than the solver's own
// estimate). Only the work's order depends on it, never the value.
std::optional<int64_t> THandAnalysis::GuessFor(const TJob& job) const {
  const auto next = static_cast<std::size_t>(job.Slot + 1);
  if (job.Ask != TAsk::TrickStart || next >= known_.FromTrickNS.size() ||
      known_.FromTrickNS[next] == kNotSolved)
    return std::nullopt;
  return known_.FromTrickNS[next] + TakenIn(hand_, job.Slot + 1).NS - TakenIn(hand_, job.Slot).NS;
}

// The value of perfect play from a trick's start, or what South's card cost.
// (A cost is stored in 32 bits, as the table holds counters.)
int64_t THandAnalysis::Rate(TOpenCardSolver& solver, const TJob& job, std::optional<int64_t> guess) const {
  if (job.Ask == TAsk::Made) return BiddersReach(solver, hand_, job.Slot + 1, *outline_.BidderNeeds) ? 1 : 0;
  const TPlayPosition p = PositionBefore(hand_, job.Index);
  if (job.Ask == TAsk::TrickStart) return solver.Value(p, guess);
  const TCard& card = hand_.Played[static_cast<std::size_t>(job.Index)];
  const std::vector<TCardValue> values = solver.CardValues(p);
  const auto played = std::find_if(values.begin(), values.end(),
                                   [&](const TCardValue& v) { return CardEquals(v.Card, card); });
  // A card the rules did not allow stays unrated.
  if (played == values.end()) return kNotSolved;
  int64_t best = std::numeric_limits<int64_t>::min();
  for (const TCardValue& v : values) best = std::max(best, v.ValueNS);
  return Saturate32(best - played->ValueNS);
}

void THandAnalysis::Work(TWorker& me, TOpenCardSolver& solver, const TAnalysisLimits& limits) {
  solver.SetStop(&me.Drop);
  solver.SetNodeLimit(limits.NodeLimit);
  while (!stop_) {
    const std::size_t next = next_.fetch_add(1);
    if (next >= jobs_.size()) return;
    const TJob& job = jobs_[next];
    std::optional<int64_t> guess;
    {
      std::lock_guard lock(mutex_);
      known_.WorkingOn = job.Index / 4 + 1;
      me.Job = &job;
      me.Drop = stop_.load();
      guess = GuessFor(job);
    }
    int64_t value = kNotSolved;
    bool givenUpHere = false;
    // A position larger than one already given up is given up unsearched.
    std::atomic<int>& givenUp = job.Ask == TAsk::Made ? madeGivenUpAt_ : givenUpAt_;
    if (job.Cards <= givenUp) {
      try {
        value = Rate(solver, job, guess);
      } catch (const TSearchStopped&) {
        if (stop_) return;
        // Past the node limit: given up, unrated (or dropped: unrated).
        if (!me.Drop) {
          givenUpHere = true;
          int fewest = givenUp;
          while (job.Cards < fewest && !givenUp.compare_exchange_weak(fewest, job.Cards)) {
          }
        }
      } catch (const std::invalid_argument&) {
        // A position the solver does not take: unrated.
      }
    }
    std::lock_guard lock(mutex_);
    me.Job = nullptr;
    Store(job, value);
    ++known_.Done;
    known_.GivenUpAt = givenUpAt_;
    known_.MadeGivenUpAt = madeGivenUpAt_;
    if (givenUpHere || (job.Ask == TAsk::Made && value != kNotSolved)) DropUseless(job, givenUpHere);
  }
}
