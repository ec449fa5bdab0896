#include "players/solver/hand_analysis.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "players/solver/open_card_solver.h"

namespace {

bool IsNorthSouth(int seat) { return seat == kNorth || seat == kSouth; }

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
  out.Taken = biddersNS ? all.NS : all.EW;
  const auto first =
      std::find_if(known.FromTrickNS.begin(), known.FromTrickNS.end(), [](int v) { return v != kNotSolved; });
  if (first == known.FromTrickNS.end()) return out;
  const int trick = static_cast<int>(first - known.FromTrickNS.begin());
  const TTaken before = TakenIn(hand, trick);
  const int toCome = CountersToTake(hand) - before.NS - before.EW;
  out.FromTrick = trick + 1;
  out.Perfect = biddersNS ? before.NS + *first : before.EW + toCome - *first;
  return out;
}

THandAnalysis::THandAnalysis(TRecordedHand hand, const TAnalysisLimits& limits,
                             const TAnalysisSnapshot* before)
    : hand_(std::move(hand)) {
  const int cards = static_cast<int>(hand_.Played.size());
  known_.FromTrickNS.assign(static_cast<std::size_t>(cards / 4), kNotSolved);
  // Every position is laid out here, so a card that was not held is refused
  // before any work starts.
  std::vector<std::pair<int, TJob>> sized;  // cards in a hand, the job
  for (int i = 0; i < cards; ++i) {
    const TPlayPosition p = PositionBefore(hand_, i);
    const TSeat seat = SeatToPlay(p);
    const int held = CardsHeld(p.Held[seat]);
    if (i % 4 == 0 && i / 4 < static_cast<int>(known_.FromTrickNS.size()) && held <= limits.MaxCards)
      sized.push_back({held, TJob{i, false, i / 4, held}});
    if (seat != kSouth) continue;
    const TCard& card = hand_.Played[static_cast<std::size_t>(i)];
    if (p.Held[kSouth][static_cast<std::size_t>(KindOf(card))] == 0)
      throw std::invalid_argument("a card played was not held: " + CardCode(card));
    const int slot = static_cast<int>(known_.SouthCards.size());
    known_.SouthCards.push_back(TCardCost{i, card, kNotSolved});
    if (held <= limits.MaxCards) sized.push_back({held, TJob{i, true, slot, held}});
  }
  // The smallest positions first; of equal size the later ones.
  std::stable_sort(sized.begin(), sized.end(), [](const auto& a, const auto& b) {
    return std::tuple(a.first, -a.second.Index) < std::tuple(b.first, -b.second.Index);
  });
  for (const auto& [held, job] : sized) jobs_.push_back(job);
  known_.Jobs = static_cast<int>(jobs_.size());
  outline_ = known_;
  // What was found before is kept, and the positions it answers are not
  // searched again.
  const bool resumes = before && before->Jobs == known_.Jobs &&
                       before->FromTrickNS.size() == known_.FromTrickNS.size() &&
                       before->SouthCards.size() == known_.SouthCards.size();
  if (resumes) {
    std::vector<TJob> left;
    for (const TJob& job : jobs_) {
      const auto slot = static_cast<std::size_t>(job.Slot);
      const int value = job.SouthCard ? before->SouthCards[slot].Cost : before->FromTrickNS[slot];
      if (value == kNotSolved) {
        left.push_back(job);
        continue;
      }
      (job.SouthCard ? known_.SouthCards[slot].Cost : known_.FromTrickNS[slot]) = value;
      ++known_.Done;
    }
    jobs_ = std::move(left);
    givenUpAt_ = before->GivenUpAt;
    known_.GivenUpAt = before->GivenUpAt;
  }

  const int workers = WorkerCount(limits.Threads, jobs_.size());
  try {
    for (int w = 0; w < workers; ++w) workers_.emplace_back([this, limits] { Work(limits); });
  } catch (...) {
    Stop();  // no destructor runs for a half-made analysis
    throw;
  }
}

THandAnalysis::~THandAnalysis() { Stop(); }

TAnalysisSnapshot THandAnalysis::Snapshot() const {
  std::lock_guard lock(mutex_);
  return known_;
}

void THandAnalysis::Wait() { Join(); }

void THandAnalysis::Stop() {
  stop_ = true;
  Join();
}

void THandAnalysis::Join() {
  for (std::thread& t : workers_)
    if (t.joinable()) t.join();
}

// The value of perfect play from a trick's start, or what South's card cost.
int THandAnalysis::Rate(TOpenCardSolver& solver, const TJob& job) const {
  const TPlayPosition p = PositionBefore(hand_, job.Index);
  if (!job.SouthCard) return solver.Value(p);
  const TCard& card = hand_.Played[static_cast<std::size_t>(job.Index)];
  const std::vector<TCardValue> values = solver.CardValues(p);
  const auto played = std::find_if(values.begin(), values.end(),
                                   [&](const TCardValue& v) { return CardEquals(v.Card, card); });
  // A card the rules did not allow stays unrated.
  if (played == values.end()) return kNotSolved;
  int best = 0;
  for (const TCardValue& v : values) best = std::max(best, v.ValueNS);
  return best - played->ValueNS;
}

void THandAnalysis::Work(const TAnalysisLimits& limits) {
  TOpenCardSolver solver(hand_.Rules);
  solver.SetStop(&stop_);
  solver.SetNodeLimit(limits.NodeLimit);
  while (!stop_) {
    const std::size_t next = next_.fetch_add(1);
    if (next >= jobs_.size()) return;
    const TJob& job = jobs_[next];
    {
      std::lock_guard lock(mutex_);
      known_.WorkingOn = job.Index / 4 + 1;
    }
    int value = kNotSolved;
    // A position larger than one already given up is given up unsearched.
    if (job.Cards <= givenUpAt_) {
      try {
        value = Rate(solver, job);
      } catch (const TSearchStopped&) {
        if (stop_) return;
        // Past the node limit: given up, unrated.
        int fewest = givenUpAt_;
        while (job.Cards < fewest && !givenUpAt_.compare_exchange_weak(fewest, job.Cards)) {
        }
      } catch (const std::invalid_argument&) {
        // A position the solver does not take: unrated.
      }
    }
    std::lock_guard lock(mutex_);
    const auto slot = static_cast<std::size_t>(job.Slot);
    (job.SouthCard ? known_.SouthCards[slot].Cost : known_.FromTrickNS[slot]) = value;
    ++known_.Done;
    known_.GivenUpAt = givenUpAt_;
  }
}
