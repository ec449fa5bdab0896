#pragma once
// Perfect play with every hand in view.
//
// From a position of the play phase the solver finds how many counters
// North-South take from there to the end of the hand when all four seats
// play perfectly, North-South taking as many as they can and East-West as
// few: the counters of every trick still to finish (the cards already in
// the trick in progress included) and the points for the last trick, in
// the units the table counts them (cards; "Bid by 10's" holds the last
// trick's points divided by 10). East-West take the rest.
//
// Every card a seat may play is one the table's legality routine allows.
// The search answers questions ("can North-South take at least n?") with
// the bound it proves, asked from a guess at n one step at a time; it
// searches each set of equivalent cards once (the copies of a card, and
// cards of one seat next to each other in rank, of the same worth, with no
// card of another seat or of the trick between them), tries likely cards
// first (at a trick's start the leads that decided searches before, and
// for the exact value, in a trick, the cards that decided searches over the
// same winning card), stops where unbeatable trumps (with the counters the
// other side must give to their tricks) or a run of unbeatable leads settle
// the question, and remembers what it learnt about a position
// at the start of a trick (its remaining cards and its leader; of ranks
// next to each other, of one worth, that one seat alone holds, only how
// many). What it remembers is kept from call to call. A single question can
// be asked on its own (Reaches): whether a side makes its bid is settled far
// sooner than the exact counters.

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "players/solver/play_position.h"
#include "rules/game_state.h"

// Values are in 64 bits: the last trick's points may be any 32-bit amount,
// and the counters with them need not fit in 32 bits.
struct TCardValue {
  TCard Card;
  int64_t ValueNS = 0;  // North-South's counters from the position on after this card
};

struct TSolveResult {
  int64_t ValueNS = 0;
  int64_t ValueEW = 0;
  TCard Best;  // a best card for the seat to play
};

// Thrown out of Value, Solve or CardValues when the search was told to stop
// or ran past its node limit. The solver stays usable; what it remembers is
// still true.
struct TSearchStopped : std::runtime_error {
  TSearchStopped() : std::runtime_error("search stopped") {}
};

// Where the table's memory comes from: small tables from the C library's
// allocator (quickest for the many small searches of a decision), or every
// table straight from the system, which takes it back the moment the solver
// is gone (for searches on worker threads whose freed memory the allocator
// would otherwise keep in the thread's own pool).
enum class TTableStorage { Allocator, System };

class TOpenCardSolver {
 public:
  // At most 2^tableBits remembered positions; the table grows to fit the
  // positions asked about, and is kept from call to call.
  explicit TOpenCardSolver(const TPlayRules& rules, int tableBits = 22,
                           TTableStorage storage = TTableStorage::Allocator);
  TOpenCardSolver(const TOpenCardSolver&) = delete;
  TOpenCardSolver& operator=(const TOpenCardSolver&) = delete;
  ~TOpenCardSolver();

  // North-South's counters from the position on, the questions asked from
  // `guess` on (none: the solver's own estimate). Throws
  // std::invalid_argument for a position whose hands do not fit its trick.
  int64_t Value(const TPlayPosition& position, std::optional<int64_t> guess = std::nullopt);
  // Whether North-South take at least `need` counters from the position on:
  // one question, often settled long before the value would be.
  bool Reaches(const TPlayPosition& position, int64_t need);
  // The value and a best card for the seat to play (the first of the
  // search's order), the questions asked from `guess` on (none: the
  // solver's own estimate).
  TSolveResult Solve(const TPlayPosition& position, std::optional<int64_t> guess = std::nullopt);
  // Every legal card of the seat to play (one per kind held), with the
  // value after it, in the order of the kinds.
  std::vector<TCardValue> CardValues(const TPlayPosition& position);

  // The parts of those searches, for sharing them out among threads (see
  // solver_team.h). The solver's own first guess at Value; the cards the
  // search looks at for the seat to play, one of each set of equivalent
  // ones, in the order it tries them.
  int64_t Guess(const TPlayPosition& position);
  std::vector<TCard> Choices(const TPlayPosition& position);
  // Whether North-South take at least `need` counters from the position on
  // after `card`, the question Reaches asks of each card.
  bool ReachesAfter(const TPlayPosition& position, const TCard& card, int64_t need);

  // Searches no further than the start of the first trick with at most
  // `cards` cards in the hands (0: to the end), and there takes North-South
  // to win the counters they hold and half the last trick's points. Values
  // are then estimates; remembered positions are forgotten when it changes.
  void SetHorizon(int cards);

  // A flag another thread may raise to stop the search (nullptr: none);
  // it is looked at every few thousand nodes.
  void SetStop(const std::atomic<bool>* stop) { stop_ = stop; }
  // A second such flag, for whoever shares out a search among solvers.
  void SetCancel(const std::atomic<bool>* cancel) { cancel_ = cancel; }
  // Nodes counted together with other solvers': the search stops once the
  // count passes `limit` (nullptr: none).
  void SetSharedNodes(std::atomic<uint64_t>* spent, uint64_t limit) {
    sharedNodes_ = spent;
    sharedLimit_ = limit;
  }
  // The most nodes one call of Value, Solve or CardValues may search
  // (0: no limit).
  void SetNodeLimit(uint64_t nodes) { nodeLimit_ = nodes; }

  // Nodes searched since the solver was made.
  uint64_t Nodes() const { return nodes_; }
  // Forgets every remembered position (and shares them no more).
  void Clear();
  // Remembers positions in one table with `other`, each searching on a
  // thread of its own: what one learns serves the other. The table is the
  // other's; it grows only while neither searches, and every sharing of it
  // is made before any of them searches. What an answer is never
  // depends on what another thread stored first, as every entry holds only
  // what was proven.
  void ShareTable(TOpenCardSolver& other);

 private:
  struct TEntry;
  struct TFrame {
    // The seat and kind played, and the trick as it stood before.
    int8_t Seat = 0;
    int8_t Kind = 0;
    int8_t Leader = 0;
    int8_t InTrick = 0;
    int8_t WinnerPos = 0;
    int8_t TrickCounters = 0;
  };

  void Load(const TPlayPosition& position);
  int Narrow(int lo, int hi, int guess);
  int Estimate() const;
  int Reach(int need);
  int Moves(int seat, int* out, int8_t* runOf = nullptr);
  int PlayKind(int seat, int kind);  // North-South's gain if it ends a trick
  void UndoKind();
  int Remaining() const;
  int CardsInSuit(int seat, int suit) const;
  int CashRun(int topTrump, int& taken) const;  // taken: the tricks it takes
  int LastTrickNS() const;                      // counters still to be taken, last-trick points included
  int64_t Exact(int searched) const;
  TSeat ToPlay() const;

  static uint64_t HashOf(const std::array<uint64_t, 4>& key, int leader, int trump);
  TEntry* Find(uint64_t hash, int leader, int trump, bool& found);  // by key_
  void FitTable(int cards);                                         // grows the table for a position
  void CanonicalKey();                                              // sets key_
  TPlayRules rules_;
  // The last trick's points as the table counts them, and as searched: a
  // gain of lastPoints_ for the side taking the last trick, or with
  // lastToLoser_ for the other side (see the constructor).
  int64_t lastTrue_ = 0;
  int lastPoints_ = 0;
  bool lastToLoser_ = false;
  int horizon_ = 0;
  uint64_t nodes_ = 0;
  uint64_t callStart_ = 0;  // nodes_ when the present call began
  uint64_t nodeLimit_ = 0;
  const std::atomic<bool>* stop_ = nullptr;
  const std::atomic<bool>* cancel_ = nullptr;
  std::atomic<uint64_t>* sharedNodes_ = nullptr;
  uint64_t sharedLimit_ = 0;
  void CheckStop() const;
  int Searched(int64_t need) const;  // the fewest counters as searched reaching `need`
  int PlayChoice(const TCard& card);

  TArray<THeld, 1, 4> held_{};
  TArray<uint64_t, 1, 4> packed_{};       // 3 bits a kind
  TArray<uint32_t, 1, 4> has_{};          // a bit for each kind held
  std::array<uint32_t, kKinds> beats_{};  // the kinds that beat each kind
  std::array<uint64_t, 4> key_{};         // the hands as remembered
  int trump_ = kSpades;
  int cardsLeft_ = 0;
  int countersLeft_ = 0;  // counter cards in the hands

  // The trick in progress: its cards are the last inTrick_ of line_.
  TSeat leader_ = kWest;
  int inTrick_ = 0;
  int winnerPos_ = 0;
  int trickCounters_ = 0;
  int TrickKind(int pos) const { return line_[static_cast<std::size_t>(depth_ - inTrick_ + pos)]; }

  // The cards of the trick in progress at the start and those played since,
  // and what each card played changed.
  std::array<int8_t, 84> line_{};
  std::array<TFrame, 84> frames_{};
  int depth_ = 0;
  // Per tricks left and seat, the last four leads that decided a search,
  // latest first (-1: none).
  using TKillers = std::array<std::array<std::array<int8_t, 4>, 5>, 21>;
  TKillers killer_ = [] {
    TKillers k;
    for (auto& a : k)
      for (auto& b : a) b.fill(-1);
    return k;
  }();
  // Per tricks left, seat and place in the trick (4 * seat + place), winning
  // kind so far and whether the partner holds it, the card that last
  // decided a search (-1: none).
  using TFollowKillers = std::array<std::array<std::array<std::array<int8_t, 2>, kKinds>, 20>, 21>;
  bool followKillers_ = true;  // whether the search puts them first
  TFollowKillers followKiller_ = [] {
    TFollowKillers k;
    for (auto& a : k)
      for (auto& b : a)
        for (auto& c : b) c.fill(-1);
    return k;
  }();
  struct TFree {
    explicit TFree(std::size_t bytes = 0, bool mapped = false) : Bytes(bytes), Mapped(mapped) {}
    std::size_t Bytes;
    bool Mapped;
    void operator()(TEntry* p) const;
  };
  // The remembered positions, this solver's own or shared with others
  // (ShareTable).
  struct TTable;
  class TTableLock;
  std::shared_ptr<TTable> table_;
  TTableLock LockFor(uint64_t hash) const;
  int maxBits_ = 0;
  TTableStorage storage_ = TTableStorage::Allocator;
};
