#include "players/solver/open_card_solver.h"

#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <thread>
#include <utility>

#include "players/solver/kind_legality.h"

// All zeros is a free entry.
struct TOpenCardSolver::TEntry {
  std::array<uint64_t, 4> Hands;
  uint8_t Leader;
  int8_t Trump;
  int16_t Lower;  // North-South take at least this from here
  int16_t Upper;  // and at most this
  uint8_t Cards;  // cards in the hands; 0 marks a free entry
  int8_t Best;    // the lead that last decided a search from here; -1 none
};

namespace {

// The seat `steps` places after `seat` in the order of play.
int SeatAfter(int seat, int steps) { return (seat - 1 + steps) % 4 + 1; }

// The runs of equivalent ranks in a suit: the seat's ranks (bit r: rank
// r, Ace first), those other seats hold and those that beat the trick's
// winning card. Ranks of one run are held by the seat with none of another
// seat between them, of the same worth, and beat the trick alike; the
// weakest stands for the run. Returns the ranks that stand for runs; with
// `runOf`, gives each rank held the kind (base + rank) standing for it.
uint32_t RunsOf(uint32_t held, uint32_t elsewhere, uint32_t beats, int8_t* runOf = nullptr, int base = 0) {
  uint32_t reps = 0;
  int r = 0;
  while (r < 5) {
    if ((held >> r & 1u) == 0) {
      ++r;
      continue;
    }
    int last = r;
    if ((elsewhere >> r & 1u) == 0)
      for (int next = r + 1; next < 5; ++next) {
        if ((elsewhere >> next & 1u) != 0 || (beats >> next & 1u) != (beats >> r & 1u)) break;
        if ((held >> next & 1u) == 0) continue;
        if (KindIsCounter(next) != KindIsCounter(r)) break;
        last = next;
      }
    if (runOf != nullptr)
      for (int q = r; q <= last; ++q) runOf[q] = static_cast<int8_t>(base + last);
    reps |= 1u << last;
    r = last + 1;
  }
  return reps;
}

// RunsOf for every suit pattern; the ranks that beat the trick are always
// the strongest few, so they are given by their number.
struct TRunTable {
  uint8_t Of[32][32][6];
  TRunTable() {
    for (uint32_t held = 0; held < 32; ++held)
      for (uint32_t elsewhere = 0; elsewhere < 32; ++elsewhere)
        for (uint32_t t = 0; t <= 5; ++t)
          Of[held][elsewhere][t] = static_cast<uint8_t>(RunsOf(held, elsewhere, (1u << t) - 1));
  }
};
const TRunTable kRuns;

// Per suit, by the ranks some hand still holds (bit r: rank r), the ranks
// that move up one place and those that move up two when the hands are
// remembered (groups of three bits, one per rank): with no Ace the Ten and
// King move up (the King two places when the Ten is gone too); with the Ace
// but no Ten the King moves up; with no Queen the Jack moves up.
struct TRankShifts {
  std::array<uint64_t, 32> One{}, Two{};
  TRankShifts() {
    constexpr uint64_t kTen = 7ull << 3, kKing = 7ull << 6, kJack = 7ull << 12;
    for (uint32_t ranks = 0; ranks < 32; ++ranks) {
      const bool ace = (ranks & 1u) != 0, ten = (ranks >> 1 & 1u) != 0, queen = (ranks >> 3 & 1u) != 0;
      uint64_t one = queen ? 0 : kJack, two = 0;
      if (!ace && ten)
        one |= kTen | kKing;
      else if (!ace)
        two = kKing;
      else if (!ten)
        one |= kKing;
      One[ranks] = one;
      Two[ranks] = two;
    }
  }
};
const TRankShifts kRankShifts;

uint64_t Mix(uint64_t x) {
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ull;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebull;
  x ^= x >> 31;
  return x;
}

}  // namespace

namespace {

// Zeroed memory for `size` entries of `bytes` each. A large table is mapped
// directly, in huge pages where the system gives them: the system hands it
// out zeroed as the search first touches it, and the search's scattered
// reads miss the address cache far less often. A smaller one costs more to
// map so than the misses it saves.
constexpr std::size_t kMappedTable = std::size_t{16} << 20;

bool MappedTable(std::size_t total, TTableStorage storage) {
  return storage == TTableStorage::System || total >= kMappedTable;
}

void* ZeroedTable(std::size_t size, std::size_t bytes, TTableStorage storage) {
  const std::size_t total = size * bytes;
  if (!MappedTable(total, storage)) return std::calloc(size, bytes);
  void* p = mmap(nullptr, total, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) return nullptr;
  if (total >= kMappedTable) madvise(p, total, MADV_HUGEPAGE);
  return p;
}

}  // namespace

// Zeroed memory (an entry of zeros is free), handed out by the system a
// page at a time as the search touches it; with solvers sharing it, a lock
// for each four entries (a position is looked for among four).
struct TOpenCardSolver::TTable {
  std::unique_ptr<TEntry[], TFree> Entries{nullptr, TFree{}};
  int Bits = 0;
  uint64_t Mask = 0;
  std::unique_ptr<std::atomic<bool>[]> Locks;  // none while one solver has it
};

// Holds the lock of the four entries a hash leads to, while the table is shared.
class TOpenCardSolver::TTableLock {
 public:
  explicit TTableLock(std::atomic<bool>* lock) : lock_(lock) {
    if (lock_ == nullptr) return;
    while (lock_->exchange(true, std::memory_order_acquire))
      while (lock_->load(std::memory_order_relaxed)) std::this_thread::yield();
  }
  TTableLock(const TTableLock&) = delete;
  TTableLock& operator=(const TTableLock&) = delete;
  ~TTableLock() {
    if (lock_ != nullptr) lock_->store(false, std::memory_order_release);
  }

 private:
  std::atomic<bool>* lock_;
};

TOpenCardSolver::TTableLock TOpenCardSolver::LockFor(uint64_t hash) const {
  return TTableLock(table_->Locks ? &table_->Locks[static_cast<std::size_t>((hash & table_->Mask) >> 2)]
                                  : nullptr);
}

void TOpenCardSolver::TFree::operator()(TEntry* p) const {
  if (p == nullptr) return;
  if (Mapped)
    munmap(p, Bytes);
  else
    std::free(p);
}

// Beyond all 48 counters the last trick's points only decide that the side
// taking it is better off, whatever else it takes; so larger points are
// searched as kSearchedLastPoints, which keeps every sum in the search and in
// the table's 16-bit bounds, and put back into the values found. Points
// below zero are searched as a gain for the side that does not take the
// last trick, which is the same choice.
constexpr int kSearchedLastPoints = 16'000;

TOpenCardSolver::TOpenCardSolver(const TPlayRules& rules, int tableBits, TTableStorage storage)
    : rules_(rules), storage_(storage) {
  lastTrue_ = rules.LastTrickCounters();
  lastToLoser_ = lastTrue_ < 0;
  lastPoints_ =
      static_cast<int>(std::min<int64_t>(lastToLoser_ ? -lastTrue_ : lastTrue_, kSearchedLastPoints));
  maxBits_ = std::clamp(tableBits, 4, 26);
  Clear();
}

TOpenCardSolver::~TOpenCardSolver() = default;

// The table for a position with `cards` cards in the hands: the distinct
// positions a search meets grow about fourfold with each trick, and a
// larger table than they fill costs only memory touched at random. It
// never shrinks, so what it holds serves the calls after.
void TOpenCardSolver::FitTable(int cards) {
  const int bits = std::clamp(5 + cards / 3, 12, maxBits_);
  if (bits <= table_->Bits) return;
  const std::size_t size = std::size_t{1} << bits;
  const std::size_t bytes = size * sizeof(TEntry);
  void* memory = ZeroedTable(size, sizeof(TEntry), storage_);
  if (memory == nullptr) throw std::bad_alloc();
  std::unique_ptr<TEntry[], TFree> old(static_cast<TEntry*>(memory),
                                       TFree{bytes, MappedTable(bytes, storage_)});
  std::swap(old, table_->Entries);
  const std::size_t oldSize = table_->Bits == 0 ? 0 : std::size_t{1} << table_->Bits;
  table_->Bits = bits;
  table_->Mask = size - 1;
  if (table_->Locks) table_->Locks = std::make_unique<std::atomic<bool>[]>(size / 4);
  // What the smaller table knew goes into the larger.
  for (std::size_t i = 0; i < oldSize; ++i) {
    const TEntry& e = old[i];
    if (e.Cards == 0) continue;
    bool found = false;
    key_ = e.Hands;
    TEntry* slot = Find(HashOf(e.Hands, e.Leader, e.Trump), e.Leader, e.Trump, found);
    if (!found) *slot = e;
  }
}

void TOpenCardSolver::SetHorizon(int cards) {
  if (cards == horizon_) return;
  horizon_ = cards;
  Clear();
}

void TOpenCardSolver::Clear() {
  table_ = std::make_shared<TTable>();
  FitTable(0);
}

void TOpenCardSolver::ShareTable(TOpenCardSolver& other) {
  if (!other.table_->Locks)
    other.table_->Locks = std::make_unique<std::atomic<bool>[]>((other.table_->Mask + 1) / 4);
  table_ = other.table_;
}

TSeat TOpenCardSolver::ToPlay() const {
  int seat = leader_;
  return static_cast<TSeat>(SeatAfter(seat, inTrick_));
}

int TOpenCardSolver::Remaining() const {
  return countersLeft_ + trickCounters_ + (cardsLeft_ > 0 ? lastPoints_ : 0);
}

void TOpenCardSolver::Load(const TPlayPosition& p) {
  callStart_ = nodes_;
  if (p.TrickCards < 0 || p.TrickCards > 3 || p.Leader < 1 || p.Leader > 4 || p.Trump < kClubs ||
      p.Trump > kNoSuit)
    throw std::invalid_argument("not a position of play");
  // Seats that have played to the trick hold one card fewer than the others.
  int seat = p.Leader;
  const int due = CardsHeld(p.Held[SeatToPlay(p)]);
  std::array<int, kKinds> copies{};
  for (int i = 0; i < 4; ++i) {
    const int expected = i < p.TrickCards ? due - 1 : due;
    if (CardsHeld(p.Held[seat]) != expected || (p.TrickCards > 0 && due == 0))
      throw std::invalid_argument("the hands do not fit the trick");
    for (int k = 0; k < kKinds; ++k) copies[static_cast<std::size_t>(k)] += p.Held[seat][k];
    seat = NextSeat(seat);
  }
  for (int i = 0; i < p.TrickCards; ++i) {
    const TCard& c = p.Trick[static_cast<std::size_t>(i)];
    if (c.Suit < kClubs || c.Suit > kSpades || RankPower(c.Rank) > 5)
      throw std::invalid_argument("not a card in the trick");
    ++copies[static_cast<std::size_t>(KindOf(c))];
  }
  for (int n : copies)
    if (n > 4) throw std::invalid_argument("more than four copies of a card");

  trump_ = p.Trump;
  for (int w = 0; w < kKinds; ++w) {
    beats_[static_cast<std::size_t>(w)] = 0;
    for (int k = 0; k < kKinds; ++k)
      if (Beats(KindCard(k), KindCard(w), trump_)) beats_[static_cast<std::size_t>(w)] |= uint32_t{1} << k;
  }
  cardsLeft_ = 0;
  countersLeft_ = 0;
  for (int s = 1; s <= 4; ++s) {
    held_[s] = p.Held[s];
    packed_[s] = 0;
    has_[s] = 0;
    for (int k = 0; k < kKinds; ++k) {
      const int n = held_[s][k];
      if (n > 0) has_[s] |= uint32_t{1} << k;
      packed_[s] |= static_cast<uint64_t>(n) << (3 * k);
      cardsLeft_ += n;
      if (KindIsCounter(k)) countersLeft_ += n;
    }
  }

  leader_ = p.Leader;
  inTrick_ = 0;
  winnerPos_ = 0;
  trickCounters_ = 0;
  for (int i = 0; i < p.TrickCards; ++i) {
    const int kind = KindOf(p.Trick[static_cast<std::size_t>(i)]);
    line_[static_cast<std::size_t>(i)] = static_cast<int8_t>(kind);
    if (i > 0 &&
        (beats_[static_cast<std::size_t>(line_[static_cast<std::size_t>(winnerPos_)])] >> kind & 1u) != 0)
      winnerPos_ = i;
    if (KindIsCounter(kind)) ++trickCounters_;
    ++inTrick_;
  }
  depth_ = inTrick_;
  FitTable(cardsLeft_);
}

int TOpenCardSolver::PlayKind(int seat, int kind) {
  frames_[static_cast<std::size_t>(depth_)] = TFrame{
      static_cast<int8_t>(seat),     static_cast<int8_t>(kind),       static_cast<int8_t>(leader_),
      static_cast<int8_t>(inTrick_), static_cast<int8_t>(winnerPos_), static_cast<int8_t>(trickCounters_)};
  if (--held_[seat][kind] == 0) has_[seat] &= ~(uint32_t{1} << kind);
  packed_[seat] -= uint64_t{1} << (3 * kind);
  --cardsLeft_;
  const bool counter = KindIsCounter(kind);
  if (counter) {
    --countersLeft_;
    ++trickCounters_;
  }
  if (inTrick_ == 0)
    winnerPos_ = 0;
  else if ((beats_[static_cast<std::size_t>(TrickKind(winnerPos_))] >> kind & 1u) != 0)
    winnerPos_ = inTrick_;
  line_[static_cast<std::size_t>(depth_++)] = static_cast<int8_t>(kind);
  if (++inTrick_ < 4) return 0;
  const int winner = SeatAfter(leader_, winnerPos_);
  const int points = trickCounters_ + (cardsLeft_ == 0 && !lastToLoser_ ? lastPoints_ : 0);
  const int toLoser = cardsLeft_ == 0 && lastToLoser_ ? lastPoints_ : 0;
  leader_ = static_cast<TSeat>(winner);
  inTrick_ = 0;
  winnerPos_ = 0;
  trickCounters_ = 0;
  return IsNorthSouth(winner) ? points : toLoser;
}

void TOpenCardSolver::UndoKind() {
  const TFrame& f = frames_[static_cast<std::size_t>(--depth_)];
  leader_ = static_cast<TSeat>(f.Leader);
  inTrick_ = f.InTrick;
  winnerPos_ = f.WinnerPos;
  trickCounters_ = f.TrickCounters;
  const int seat = f.Seat;
  const int kind = f.Kind;
  ++held_[seat][kind];
  has_[seat] |= uint32_t{1} << kind;
  packed_[seat] += uint64_t{1} << (3 * kind);
  ++cardsLeft_;
  if (KindIsCounter(kind)) ++countersLeft_;
}

int TOpenCardSolver::CardsInSuit(int seat, int suit) const {
  const THeld& h = held_[seat];
  const int k = 5 * suit;
  return h[k] + h[k + 1] + h[k + 2] + h[k + 3] + h[k + 4];
}

// The seat's legal cards, one of each set of equivalent ones, likeliest
// first. Returns how many; out[i] is a kind. With runOf, also gives each
// kind held the kind that stands for it.
int TOpenCardSolver::Moves(int seat, int* out, int8_t* runOf) {
  const uint32_t mine = has_[seat];
  const uint32_t others = has_[SeatAfter(seat, 1)] | has_[SeatAfter(seat, 2)] | has_[SeatAfter(seat, 3)];
  // Score, order found (earlier first among equal scores) and kind in one
  // number, sorted as one.
  int keys[kKinds];
  int n = 0;
  const auto add = [&](int kind, int score) {
    keys[n] = (score + 64) << 16 | (255 - n) << 8 | kind;
    ++n;
  };
  if (inTrick_ == 0) {
    for (int suit = kClubs; suit <= kSpades; ++suit) {
      const uint32_t held = mine >> (5 * suit) & 31u;
      if (held == 0) continue;
      const uint32_t elsewhere = others >> (5 * suit) & 31u;  // ranks other seats hold
      if (runOf != nullptr) RunsOf(held, elsewhere, 0, runOf + 5 * suit, 5 * suit);
      const int length = CardsInSuit(seat, suit);
      for (uint32_t reps = kRuns.Of[held][elsewhere][0]; reps != 0; reps &= reps - 1) {
        const int last = std::countr_zero(reps);
        const int kind = suit * 5 + last;
        const bool counter = KindIsCounter(kind);
        // A stronger card of the suit is out (none lies within a run).
        const bool beaten = (elsewhere & ((1u << last) - 1)) != 0;
        // Cash sure winners, longest suits first; otherwise lead low, side suits before trump.
        add(kind, !beaten ? 60 + (counter ? 5 : 0) + (suit == trump_ ? 0 : 3) + 4 * std::min(3, length)
                          : (counter ? 0 : 30) + last - (suit == trump_ ? 10 : 0));
      }
    }
  } else {
    const int winKind = TrickKind(winnerPos_);
    const bool partnerWins = IsNorthSouth(SeatAfter(leader_, winnerPos_)) == IsNorthSouth(seat);
    const uint32_t legal = LegalKindsOf(mine, TrickKind(0) / 5, winKind, trump_, rules_.AllowRuff);
    const uint32_t beating = beats_[static_cast<std::size_t>(winKind)];
    for (int suit = kClubs; suit <= kSpades; ++suit) {
      if ((legal >> (5 * suit) & 31u) == 0) continue;
      const uint32_t held = mine >> (5 * suit) & 31u;
      const uint32_t elsewhere = others >> (5 * suit) & 31u;
      // Of the cards in the trick only the winning one tells ranks apart.
      const uint32_t beats = beating >> (5 * suit) & 31u;
      if (runOf != nullptr) RunsOf(held, elsewhere, beats, runOf + 5 * suit, 5 * suit);
      for (uint32_t reps = kRuns.Of[held][elsewhere][std::countr_one(beats)]; reps != 0; reps &= reps - 1) {
        const int last = std::countr_zero(reps);
        const int kind = suit * 5 + last;
        if ((legal >> kind & 1u) == 0) continue;
        const bool counter = KindIsCounter(kind);
        if ((beats >> last & 1u) != 0)
          add(kind, inTrick_ == 3 ? 100 + (counter ? 10 : 0) : 60 + last);
        else if (partnerWins)
          add(kind, 40 + (counter ? 10 : 0) - last);
        else
          add(kind, 30 + last - (counter ? 20 : 0));
      }
    }
  }
  // Few cards: insertion sort, highest first.
  for (int i = 1; i < n; ++i) {
    const int k = keys[i];
    int j = i - 1;
    while (j >= 0 && keys[j] < k) {
      keys[j + 1] = keys[j];
      --j;
    }
    keys[j + 1] = k;
  }
  for (int i = 0; i < n; ++i) out[i] = keys[i] & 255;
  return n;
}

// The hands as remembered: within each suit, the ranks no hand holds any
// more are closed up among the counters (A, 10, K) and among the others
// (Q, J), so that the King behaves as a Ten once every Ten is out, and so
// on. What a position is worth depends only on this: the order of the
// cards left and their worth are the same.
void TOpenCardSolver::CanonicalKey() {
  const uint32_t present = has_[1] | has_[2] | has_[3] | has_[4];
  uint64_t up1 = 0, up2 = 0;
  for (int suit = 0; suit < 4; ++suit) {
    const uint32_t ranks = present >> (5 * suit) & 31u;
    up1 |= kRankShifts.One[ranks] << (15 * suit);
    up2 |= kRankShifts.Two[ranks] << (15 * suit);
  }
  const uint64_t stay = ~(up1 | up2);
  for (int s = 0; s < 4; ++s) {
    const uint64_t hand = packed_[s + 1];
    key_[static_cast<std::size_t>(s)] = (hand & stay) | (hand & up1) >> 3 | (hand & up2) >> 6;
  }
  // Next ranks of the same worth that one seat holds and no other (after
  // the closing up) meet no card of another seat between them: they are
  // one rank to the play, remembered as their number, laid out from the
  // stronger place on, four to a place. So a suit only one seat holds is
  // remembered as its number of counters and of other cards.
  //
  // Per seat, a bit at the lowest of the three of each place it holds; the
  // places it holds alone, and the suits where two of them of one worth meet.
  constexpr uint64_t kPlaces = 0x0249'2492'4924'9249ull;
  // The stronger place of each pair next to each other of one worth:
  // A-10, 10-K and Q-J of every suit.
  constexpr uint64_t kPairs = 0x0209ull * (1 | 1ull << 15 | 1ull << 30 | 1ull << 45);
  std::array<uint64_t, 4> held{};
  for (int s = 0; s < 4; ++s) {
    const uint64_t k = key_[static_cast<std::size_t>(s)];
    held[static_cast<std::size_t>(s)] = (k | k >> 1 | k >> 2) & kPlaces;
  }
  uint64_t meet = 0;
  for (int s = 0; s < 4; ++s) {
    uint64_t others = 0;
    for (int o = 0; o < 4; ++o)
      if (o != s) others |= held[static_cast<std::size_t>(o)];
    const uint64_t alone = held[static_cast<std::size_t>(s)] & ~others;
    meet |= alone & alone >> 3 & kPairs;
  }
  while (meet != 0) {
    const int suit = std::countr_zero(meet) / 15;
    const int shift = 15 * suit;
    meet &= ~(uint64_t{0x7fff} << shift);
    // Per place, the seats holding it (bit s) and the number each holds.
    std::array<uint32_t, 5> holders{};
    std::array<std::array<uint32_t, 4>, 5> count{};
    for (int r = 0; r < 5; ++r)
      for (int s = 0; s < 4; ++s) {
        count[r][s] = static_cast<uint32_t>(key_[static_cast<std::size_t>(s)] >> (shift + 3 * r) & 7u);
        if (count[r][s] != 0) holders[r] |= 1u << s;
      }
    std::array<uint64_t, 4> field{};
    for (const auto& [first, end] : {std::pair{0, 3}, std::pair{3, 5}}) {
      int place = first;
      for (int r = first; r < end;) {
        if (holders[r] == 0) {
          ++r;
          continue;
        }
        if (!std::has_single_bit(holders[r])) {
          for (int s = 0; s < 4; ++s)
            field[static_cast<std::size_t>(s)] |= uint64_t{count[r][s]} << (3 * place);
          ++place;
          ++r;
          continue;
        }
        const int s = std::countr_zero(holders[r]);
        const uint32_t alone = holders[r];
        uint32_t n = 0;
        for (; r < end && holders[r] == alone; ++r) n += count[r][s];
        for (; n > 0; ++place) {
          const uint32_t here = std::min(n, 4u);
          field[static_cast<std::size_t>(s)] |= uint64_t{here} << (3 * place);
          n -= here;
        }
      }
    }
    for (int s = 0; s < 4; ++s) {
      uint64_t& key = key_[static_cast<std::size_t>(s)];
      key = (key & ~(uint64_t{0x7fff} << shift)) | field[static_cast<std::size_t>(s)] << shift;
    }
  }
}

uint64_t TOpenCardSolver::HashOf(const std::array<uint64_t, 4>& key, int leader, int trump) {
  return Mix(key[0] ^ std::rotl(key[1], 16) ^ std::rotl(key[2], 32) ^ std::rotl(key[3], 48) ^
             (static_cast<uint64_t>(leader) << 61) ^ (static_cast<uint64_t>(trump) << 58));
}

TOpenCardSolver::TEntry* TOpenCardSolver::Find(uint64_t hash, int leader, int trump, bool& found) {
  const std::size_t base = static_cast<std::size_t>(hash & table_->Mask & ~uint64_t{3});
  TEntry* victim = nullptr;
  for (std::size_t i = 0; i < 4; ++i) {
    TEntry& e = table_->Entries[base + i];
    if (e.Hands[0] == key_[0] && e.Cards != 0 && e.Leader == leader && e.Trump == trump &&
        e.Hands[1] == key_[1] && e.Hands[2] == key_[2] && e.Hands[3] == key_[3]) {
      found = true;
      return &e;
    }
    // Keep the positions with most cards: they cost most to search again.
    if (victim == nullptr || e.Cards < victim->Cards) victim = &e;
  }
  found = false;
  return victim;
}

void TOpenCardSolver::CheckStop() const {
  const auto raised = [](const std::atomic<bool>* flag) {
    return flag != nullptr && flag->load(std::memory_order_relaxed);
  };
  if (raised(stop_) || raised(cancel_) || (nodeLimit_ != 0 && nodes_ - callStart_ > nodeLimit_))
    throw TSearchStopped();
  // Called every 4096 nodes.
  if (sharedNodes_ != nullptr && sharedLimit_ != 0 &&
      sharedNodes_->fetch_add(4096, std::memory_order_relaxed) + 4096 > sharedLimit_)
    throw TSearchStopped();
}

// A bound on North-South's counters from here, tested against `need`: at
// least the value returned when that reaches `need`, at most it otherwise.
// The tightest bound it proves is what it returns, so that the table keeps
// more than the answer to the question asked.
int TOpenCardSolver::Reach(int need) {
  if ((++nodes_ & 4095u) == 0) CheckStop();
  // At the start of a trick the quick bounds below answer these questions
  // too, with a tighter bound for the table.
  const bool quick = inTrick_ == 0 && cardsLeft_ > horizon_;
  if (need <= 0 && !quick) return 0;
  const int remaining = Remaining();
  if (need > remaining && !quick) return remaining;

  if (cardsLeft_ + inTrick_ == 4) return LastTrickNS();

  uint64_t hash = 0;
  int bestLead = -1;
  TEntry* slot = nullptr;
  std::array<uint64_t, 4> key{};
  int lower = 0, upper = remaining;
  if (inTrick_ == 0 && cardsLeft_ <= horizon_) {
    int heldNS = 0;
    for (int seat : {kNorth, kSouth})
      for (int k = 0; k < kKinds; ++k)
        if (KindIsCounter(k)) heldNS += held_[seat][k];
    return heldNS + lastPoints_ / 2;
  }
  if (inTrick_ == 0) {
    const auto countersOf = [&](int seat) {
      int n = 0;
      for (int suit = 0; suit < 4; ++suit)
        n += held_[seat][5 * suit] + held_[seat][5 * suit + 1] + held_[seat][5 * suit + 2];
      return n;
    };
    // Sure counters: a trump stronger than every trump of the other side
    // takes the trick it falls in, so its own counter stays with its side.
    int sure[2] = {0, 0};        // North-South, East-West
    int trumpsOnly[2] = {0, 0};  // of them, the sure trumps' own counters
    int best[2] = {5, 5};        // the strongest trump rank each side holds (5: none)
    if (trump_ != kNoSuit) {
      const int t = 15 * trump_;
      const auto field = [&](int seat) { return static_cast<uint32_t>(packed_[seat] >> t) & 0x7fffu; };
      const uint32_t fields[2][2] = {{field(kNorth), field(kSouth)}, {field(kWest), field(kEast)}};
      // The strongest trump rank a side holds (5: none).
      const auto strongest = [&](int side) {
        return std::countr_zero(fields[side][0] | fields[side][1] | (1u << 15)) / 3;
      };
      best[0] = strongest(0);
      best[1] = strongest(1);
      for (int side = 0; side < 2; ++side)
        for (int r = 0; r < std::min(best[1 - side], 3); ++r)
          sure[side] +=
              static_cast<int>((fields[side][0] >> (3 * r) & 7u) + (fields[side][1] >> (3 * r) & 7u));
      // The side with sure trumps takes at least as many tricks as one of
      // its seats holds of them, so the other side takes at most the rest:
      // a seat gives them no more counters than it has tricks to give them
      // to (the sure trumps none), and to each trick the side with the
      // sure trumps takes every seat of the other side gives a card, a
      // counter once its plain cards are gone.
      trumpsOnly[0] = sure[0];
      trumpsOnly[1] = sure[1];
      const int side = best[0] < best[1] ? 0 : best[1] < best[0] ? 1 : -1;
      if (side >= 0) {
        const int tricks = cardsLeft_ / 4;
        const int seats[2][2] = {{kNorth, kSouth}, {kWest, kEast}};
        int wins = 0;
        for (int i = 0; i < 2; ++i) {
          int n = 0;
          for (int r = 0; r < best[1 - side]; ++r) n += static_cast<int>(fields[side][i] >> (3 * r) & 7u);
          wins = std::max(wins, n);
        }
        if (wins == tricks) {
          // Every trick: every counter, and the last trick's points to
          // whichever side they go to.
          sure[side] = remaining - (lastToLoser_ ? lastPoints_ : 0);
          sure[1 - side] = remaining - sure[side];
        } else {
          int kept = 0;
          for (int i = 0; i < 2; ++i) {
            int sureTrumps = 0;
            for (int r = 0; r < std::min(best[1 - side], 3); ++r)
              sureTrumps += static_cast<int>(fields[side][i] >> (3 * r) & 7u);
            kept += sureTrumps + std::max(0, countersOf(seats[side][i]) - sureTrumps - (tricks - wins));
          }
          for (int seat : seats[1 - side]) kept += std::max(0, wins - (tricks - countersOf(seat)));
          sure[side] = kept;
        }
      }
    }
    lower = sure[0];
    upper = remaining - sure[1];
    if (need <= lower) return lower;
    if (need > upper) return upper;
    CanonicalKey();
    key = key_;
    hash = HashOf(key_, leader_, trump_);
    bool found = false;
    TEntry e{};
    {
      const TTableLock lock = LockFor(hash);
      slot = Find(hash, leader_, trump_, found);
      e = *slot;
    }
    if (found) {
      lower = std::max<int>(lower, e.Lower);
      upper = std::min<int>(upper, e.Upper);
      if (lower >= need) return lower;
      if (upper < need) return upper;
      bestLead = e.Best;
    } else {
      // The leader's side also takes what it can cash from the top (an
      // entry holds that bound already).
      const int side = IsNorthSouth(leader_) ? 0 : 1;
      int taken = 0;
      int cashed = trumpsOnly[side] + CashRun(best[1 - side], taken);
      if (taken > 0) {
        // The other side takes at most the tricks the run leaves, and no
        // seat gives them more counters than it has tricks to give them to.
        const int rest = cardsLeft_ / 4 - taken;
        int kept = rest == 0 && !lastToLoser_ ? lastPoints_ : 0;
        for (int s = 1; s <= 4; ++s) kept += std::max(0, countersOf(s) - rest);
        cashed = std::max(cashed, kept);
      }
      if (side == 0)
        lower = std::max(lower, cashed);
      else
        upper = std::min(upper, remaining - cashed);
      if (lower >= need) return lower;
      if (upper < need) return upper;
    }
  }

  const int seat = ToPlay();
  int moves[kKinds];
  const int count = Moves(seat, moves);
  // The lead that decided an earlier search from here goes first, then the
  // last few that decided searches with as many cards left.
  const auto bringForward = [&](int kind, int to) {
    for (int i = to + 1; i < count; ++i)
      if (moves[i] == kind) {
        std::rotate(moves + to, moves + i, moves + i + 1);
        return true;
      }
    return kind >= 0 && to < count && moves[to] == kind;
  };
  int8_t* followKiller = nullptr;
  if (inTrick_ == 0) {
    const auto& killer = killer_[static_cast<std::size_t>(cardsLeft_ / 4)][seat];
    int next = bestLead >= 0 && bringForward(bestLead, 0) ? 1 : 0;
    for (int k : killer)
      if (k != bestLead && bringForward(k, next)) ++next;
  } else if (followKillers_) {
    const bool partnerWins = IsNorthSouth(SeatAfter(leader_, winnerPos_)) == IsNorthSouth(seat);
    followKiller = &followKiller_[static_cast<std::size_t>(cardsLeft_ / 4)][static_cast<std::size_t>(
        4 * seat + inTrick_)][static_cast<std::size_t>(TrickKind(winnerPos_))][partnerWins ? 1 : 0];
    if (*followKiller >= 0) bringForward(*followKiller, 0);
  }
  const bool maximise = IsNorthSouth(seat);
  // Failing, North-South take at most the best of the cards' bounds
  // (East-West leave at least the least of them).
  int result = maximise ? -1 : remaining + 1;
  int decider = -1;
  for (int i = 0; i < count; ++i) {
    const int gain = PlayKind(seat, moves[i]);
    const int v = gain + Reach(need - gain);
    UndoKind();
    if ((v >= need) == maximise) {
      result = v;
      decider = moves[i];
      break;
    }
    result = maximise ? std::max(result, v) : std::min(result, v);
  }
  result = std::clamp(result, lower, upper);
  if (followKiller != nullptr && decider >= 0) *followKiller = static_cast<int8_t>(decider);
  if (inTrick_ == 0 && decider >= 0) {
    auto& killer = killer_[static_cast<std::size_t>(cardsLeft_ / 4)][seat];
    // Moved to the front, the others keeping their order.
    auto at = std::find(killer.begin(), killer.end(), static_cast<int8_t>(decider));
    if (at == killer.end()) --at;
    std::rotate(killer.begin(), at, at + 1);
    killer[0] = static_cast<int8_t>(decider);
  }

  if (inTrick_ == 0) {
    // The entry found before, or the one it would have gone in. The search
    // below stored only positions with fewer cards, so it stored none of
    // this one's; it may have taken that place over, with a position the
    // table can lose.
    const TTableLock lock = LockFor(hash);
    const bool found =
        slot->Cards == cardsLeft_ && slot->Leader == leader_ && slot->Trump == trump_ && slot->Hands == key;
    TEntry* e = slot;
    if (!found) {
      *e = TEntry{};
      e->Best = -1;
      e->Hands = key;
      e->Leader = leader_;
      e->Trump = static_cast<int8_t>(trump_);
      e->Lower = static_cast<int16_t>(lower);
      e->Upper = static_cast<int16_t>(upper);
      e->Cards = static_cast<uint8_t>(cardsLeft_);
    }
    if (decider >= 0) e->Best = static_cast<int8_t>(decider);
    if (result >= need)
      e->Lower = static_cast<int16_t>(std::max<int>(e->Lower, result));
    else
      e->Upper = static_cast<int16_t>(std::min<int>(e->Upper, result));
  }
  return result;
}

// Counters the leader's side is sure of by leading, trick after trick, a
// card no other seat can beat, or a low one to such a card of the partner
// (who then leads on), in a suit each opponent must follow or cannot trump: the led cards' counters (less the
// top trumps below `topTrump`, counted already), the counters the opponents must give up following and,
// should that take every trick, the last trick's points. The opponents are taken to keep their strongest
// cards and give their weakest, so whatever they play the run holds and yields at least this.
int TOpenCardSolver::CashRun(int topTrump, int& taken) const {
  taken = 0;
  const int leader = leader_;
  const int partner = SeatAfter(leader, 2);
  // Nothing to cash unless the leader holds the top of some suit, or a card
  // of a suit whose top the partner holds.
  const uint32_t opponents = has_[SeatAfter(leader, 1)] | has_[SeatAfter(leader, 3)];
  bool any = false;
  for (int suit = 0; suit < 4 && !any; ++suit) {
    const uint32_t m = has_[leader] >> (5 * suit) & 31u, p = has_[partner] >> (5 * suit) & 31u,
                   o = (opponents >> (5 * suit) & 31u) | 32u;
    any = m != 0 && (std::countr_zero(m) <= std::countr_zero(o | p) ||
                     (p != 0 && std::countr_zero(p) < std::countr_zero(o)));
  }
  if (!any) return 0;
  THeld mine = held_[leader], ours = held_[partner];
  std::array<THeld, 2> theirs = {held_[SeatAfter(leader, 1)], held_[SeatAfter(leader, 3)]};
  const auto inSuit = [](const THeld& h, int suit) {
    return h[suit * 5] + h[suit * 5 + 1] + h[suit * 5 + 2] + h[suit * 5 + 3] + h[suit * 5 + 4];
  };
  const auto trumps = [&](const THeld& h) { return trump_ == kNoSuit ? 0 : inSuit(h, trump_); };
  // Gives up the seat's weakest card of the suit; whether it was a counter.
  const auto giveWeakest = [](THeld& h, int suit) {
    for (int r = 4; r >= 0; --r)
      if (h[suit * 5 + r] > 0) {
        --h[suit * 5 + r];
        return KindIsCounter(r);
      }
    return false;
  };
  const int tricks = cardsLeft_ / 4;
  int gain = 0;
  for (int trick = 0; trick < tricks; ++trick) {
    int lead = -1;
    // Trump first: drawing the opponents' trumps lets the side suits run.
    for (int i = 0; i < 4 && lead < 0; ++i) {
      const int suit = trump_ == kNoSuit ? i : i == 0 ? trump_ : i <= trump_ ? i - 1 : i;
      int r = 0;
      while (r < 5 && mine[suit * 5 + r] == 0) ++r;
      if (r == 5) continue;
      bool top = true;
      for (int q = 0; q < r && top; ++q)
        top = ours[suit * 5 + q] == 0 && theirs[0][suit * 5 + q] == 0 && theirs[1][suit * 5 + q] == 0;
      if (!top) continue;
      if (suit != trump_ && ((inSuit(theirs[0], suit) == 0 && trumps(theirs[0]) > 0) ||
                             (inSuit(theirs[1], suit) == 0 && trumps(theirs[1]) > 0)))
        continue;
      lead = suit * 5 + r;
    }
    // Otherwise a low card to the partner's top one, which takes the trick
    // and leads on.
    int partnerTop = -1;
    for (int i = 0; i < 4 && lead < 0; ++i) {
      const int suit = trump_ == kNoSuit ? i : i == 0 ? trump_ : i <= trump_ ? i - 1 : i;
      if (inSuit(mine, suit) == 0) continue;
      int r = 0;
      while (r < 5 && ours[suit * 5 + r] == 0 && mine[suit * 5 + r] == 0) ++r;
      if (r == 5 || ours[suit * 5 + r] == 0 || mine[suit * 5 + r] != 0) continue;
      bool top = true;
      for (int q = 0; q <= r && top; ++q) top = theirs[0][suit * 5 + q] == 0 && theirs[1][suit * 5 + q] == 0;
      if (!top) continue;
      if (suit != trump_ && ((inSuit(theirs[0], suit) == 0 && trumps(theirs[0]) > 0) ||
                             (inSuit(theirs[1], suit) == 0 && trumps(theirs[1]) > 0)))
        continue;
      int low = 4;
      while (mine[suit * 5 + low] == 0) --low;
      lead = suit * 5 + low;
      partnerTop = r;
    }
    if (lead < 0) break;
    ++taken;
    const int suit = lead / 5;
    if (KindIsCounter(lead) && !(suit == trump_ && lead % 5 < topTrump)) ++gain;
    --mine[lead];
    // With ruffing allowed an opponent holding trumps may keep them when
    // trump is led, and what it throws instead is not known: stop there.
    bool stop = false;
    for (THeld& h : theirs) {
      if (suit == trump_ && rules_.AllowRuff && trumps(h) > 0) {
        stop = true;
        continue;
      }
      // Following, the weakest card; otherwise (no trump) a throw, taken as
      // no counter and as keeping every card that could beat a later lead.
      if (inSuit(h, suit) > 0 && giveWeakest(h, suit)) ++gain;
    }
    if (partnerTop >= 0) {
      // The partner's top card, a counter unless a top trump counted already.
      --ours[suit * 5 + partnerTop];
      if (KindIsCounter(partnerTop) && !(suit == trump_ && partnerTop < topTrump)) ++gain;
      std::swap(mine, ours);
    } else if (inSuit(ours, suit) > 0) {
      // The partner's weakest too; a counter unless a top trump counted already.
      int r = 4;
      while (ours[suit * 5 + r] == 0) --r;
      --ours[suit * 5 + r];
      if (KindIsCounter(r) && !(suit == trump_ && r < topTrump)) ++gain;
    } else if (suit != trump_ && trumps(ours) > 0) {
      // The partner must trump: its weakest trump, and it leads next.
      int r = 4;
      while (ours[trump_ * 5 + r] == 0) --r;
      --ours[trump_ * 5 + r];
      if (KindIsCounter(r) && r >= topTrump) ++gain;
      std::swap(mine, ours);
    }
    if (trick == tricks - 1 && !lastToLoser_) gain += lastPoints_;
    if (stop) break;
  }
  return gain;
}

// The last trick: every card is forced.
int TOpenCardSolver::LastTrickNS() const {
  int winKind = inTrick_ > 0 ? TrickKind(winnerPos_) : -1;
  int winPos = winnerPos_;
  int counters = trickCounters_;
  for (int pos = inTrick_; pos < 4; ++pos) {
    const int seat = SeatAfter(leader_, pos);
    int kind = 0;
    while (held_[seat][kind] == 0) ++kind;
    if (KindIsCounter(kind)) ++counters;
    if (winKind < 0 || Beats(KindCard(kind), KindCard(winKind), trump_)) {
      winKind = kind;
      winPos = pos;
    }
  }
  if (lastToLoser_) return IsNorthSouth(SeatAfter(leader_, winPos)) ? counters : lastPoints_;
  return IsNorthSouth(SeatAfter(leader_, winPos)) ? counters + lastPoints_ : 0;
}

// The value in lo..hi, asked from the guess outwards one step at a time:
// with a good guess two questions settle it, and the bounds each answer
// proves often skip steps.
int TOpenCardSolver::Narrow(int lo, int hi, int guess) {
  int mid = std::clamp(guess, lo + 1, std::max(lo + 1, hi));
  while (lo < hi) {
    // Estimates beyond the horizon need not agree with each other: keep
    // the window from turning inside out.
    const int v = Reach(mid);
    if (v >= mid) {
      lo = std::min(v, hi);
      mid = lo + 1;
    } else {
      hi = std::max(v, lo);
      mid = hi;
    }
  }
  return lo;
}

// A first guess at the value: half of what is left, moved towards the side
// with more counters, more trumps, more Aces (trump Aces more still) and
// the lead; the weights fit perfect play on dealt hands.
int TOpenCardSolver::Estimate() const {
  int counters = 0, trumps = 0, aces = 0, trumpAces = 0;
  for (int seat = 1; seat <= 4; ++seat) {
    const int sign = IsNorthSouth(seat) ? 1 : -1;
    for (int k = 0; k < kKinds; ++k) {
      const int n = sign * held_[seat][k];
      if (KindIsCounter(k)) counters += n;
      if (k / 5 == trump_) trumps += n;
      if (k % 5 == 0) aces += n;
      if (k / 5 == trump_ && k % 5 == 0) trumpAces += n;
    }
  }
  const int lead = IsNorthSouth(ToPlay()) ? 1 : -1;
  const double guess =
      Remaining() / 2.0 + 0.3 * counters + 1.2 * trumps + 0.6 * aces + 0.7 * trumpAces + 0.8 * lead;
  return std::clamp(static_cast<int>(guess + 0.5), 0, Remaining());
}

// North-South's value with the last trick's points as they are, from one
// searched: it reaches lastPoints_ just when the searched points are theirs
// (every counter together being fewer), or estimates beyond the horizon.
int64_t TOpenCardSolver::Exact(int searched) const {
  if (searched < lastPoints_) return lastToLoser_ ? searched + lastTrue_ : searched;
  return lastToLoser_ ? searched - lastPoints_ : searched - lastPoints_ + lastTrue_;
}

int64_t TOpenCardSolver::Value(const TPlayPosition& position, std::optional<int64_t> guess) {
  Load(position);
  followKillers_ = true;
  return Exact(Narrow(0, Remaining(), guess ? std::min(Searched(*guess), Remaining()) : Estimate()));
}

bool TOpenCardSolver::Reaches(const TPlayPosition& position, int64_t need) {
  Load(position);
  // Measured on dealt hands: the cards that decided earlier searches help
  // the many questions of an exact value, but a single question does better
  // following the cards' own order.
  followKillers_ = false;
  const int searched = Searched(need);
  if (searched <= 0) return true;
  if (searched > Remaining()) return false;
  return Reach(searched) >= searched;
}

// The fewest counters as searched whose value reaches `need` (Exact only
// grows with them), of 0..Remaining() + 1.
int TOpenCardSolver::Searched(int64_t need) const {
  int lo = 0, hi = Remaining() + 1;
  while (lo < hi) {
    const int mid = lo + (hi - lo) / 2;
    if (Exact(mid) >= need)
      hi = mid;
    else
      lo = mid + 1;
  }
  return lo;
}

TSolveResult TOpenCardSolver::Solve(const TPlayPosition& position, std::optional<int64_t> guess) {
  TSolveResult out;
  Load(position);
  followKillers_ = true;
  const int value = Narrow(0, Remaining(), guess ? std::min(Searched(*guess), Remaining()) : Estimate());
  out.ValueNS = Exact(value);
  out.ValueEW = countersLeft_ + trickCounters_ + lastTrue_ - out.ValueNS;
  const int seat = ToPlay();
  const bool maximise = IsNorthSouth(seat);
  int moves[kKinds];
  const int count = Moves(seat, moves);
  for (int i = 0; i < count; ++i) {
    const int gain = PlayKind(seat, moves[i]);
    const bool best =
        maximise ? gain + Reach(value - gain) >= value : gain + Reach(value - gain + 1) <= value;
    UndoKind();
    if (best) {
      out.Best = KindCard(moves[i]);
      break;
    }
  }
  return out;
}

std::vector<TCardValue> TOpenCardSolver::CardValues(const TPlayPosition& position) {
  Load(position);
  followKillers_ = true;
  const int seat = ToPlay();
  int moves[kKinds];
  std::array<int8_t, kKinds> runOf;
  runOf.fill(-1);
  const int count = Moves(seat, moves, runOf.data());
  std::array<int, kKinds> valueOf;
  valueOf.fill(-1);
  int guess = -1;
  for (int i = 0; i < count; ++i) {
    const int gain = PlayKind(seat, moves[i]);
    const int v = gain + Narrow(0, Remaining(), guess >= 0 ? guess - gain : Estimate());
    UndoKind();
    valueOf[static_cast<std::size_t>(moves[i])] = v;
    guess = v;
  }
  // Every kind held takes the value of the card that stands for its run.
  std::vector<TCardValue> out;
  for (int kind = 0; kind < kKinds; ++kind) {
    if (held_[seat][kind] == 0) continue;
    const int rep = runOf[static_cast<std::size_t>(kind)];
    const int v = rep < 0 ? -1 : valueOf[static_cast<std::size_t>(rep)];
    if (v >= 0) out.push_back(TCardValue{KindCard(kind), Exact(v)});
  }
  return out;
}

int64_t TOpenCardSolver::Guess(const TPlayPosition& position) {
  Load(position);
  return Exact(Estimate());
}

std::vector<TCard> TOpenCardSolver::Choices(const TPlayPosition& position) {
  Load(position);
  int moves[kKinds];
  const int count = Moves(ToPlay(), moves);
  std::vector<TCard> out;
  for (int i = 0; i < count; ++i) out.push_back(KindCard(moves[i]));
  return out;
}

// Plays the card, one the seat to play may play; returns North-South's gain.
int TOpenCardSolver::PlayChoice(const TCard& card) {
  const int seat = ToPlay();
  int moves[kKinds];
  const int count = Moves(seat, moves);
  const int kind = KindOf(card);
  if (std::find(moves, moves + count, kind) == moves + count)
    throw std::invalid_argument("not a card the search looks at: " + CardCode(card));
  return PlayKind(seat, kind);
}

bool TOpenCardSolver::ReachesAfter(const TPlayPosition& position, const TCard& card, int64_t need) {
  Load(position);
  followKillers_ = false;
  const int searched = Searched(need);
  const int gain = PlayChoice(card);
  const bool reaches =
      searched <= gain || (searched <= gain + Remaining() && gain + Reach(searched - gain) >= searched);
  UndoKind();
  return reaches;
}
