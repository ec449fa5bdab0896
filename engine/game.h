#pragma once
// The one game: its state, the profile it plays under, the table it shows
// and the window it talks to. The application owns one TGame and passes it
// by reference to every engine operation; tests make as many as they like.
//
// The profile record belongs to the profile object; the game reads its
// options straight from it and, where an operation changes the profile
// (a forfeit recorded, the number of a new game), writes it back through
// the profile store at once.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/config_rec.h"
#include "config/profile_store.h"
#include "config/saved_game.h"
#include "engine/call_estimate_settings.h"
#include "engine/keyboard_choice.h"
#include "engine/table_model.h"
#include "engine/view.h"
#include "players/bidder_memory.h"
#include "players/expert/expert_play.h"
#include "players/hand_counts.h"
#include "players/meld_count.h"
#include "rules/array1.h"
#include "rules/cards.h"
#include "rules/game_rules.h"
#include "rules/game_state.h"
#include "rules/hand_index.h"

// One call of the auction: the bid after it, or -1 for a pass.
struct TBidCall {
  int Seat = 0;
  int32_t Bid = -1;
  friend bool operator==(const TBidCall&, const TBidCall&) = default;
};

// The options that give a hand's amounts their meaning: held units against
// shown ones, the minimum the auction starts from, the counters the sides
// need and the last trick's points. A hand keeps those in force when its
// auction began, so a change made during the hand takes effect with the
// next deal.
struct THandAmounts {
  bool BidByTens = false;
  int32_t MinimumBid = 0;
  int32_t CountersToSave = 0;
  int32_t CountersForMeld = 0;
  int32_t LastTrickPoints = 0;
};

// A seat's hand index kept from one of its cards to the next, and the hand
// as the index describes it: used again only while the hand holds the same
// cards, played and unplayed, in the same slots.
struct TKeptHandIndex {
  THand Seen;
  std::optional<THandIndex> Index;
};

// A seat's hand counts kept with the hand they were counted from: the
// auction asks them of an unchanged hand at every call.
struct TKeptHandCounts {
  THand Seen;
  std::optional<THandCounts> Counts;
};

// Who makes a call: the human's raise is used as typed, a computer's raise
// code is adjusted by the register first.
enum class TCaller { Human, Computer };

struct TGame {
  TGame(TConfigRec& config, TView& view, TProfileStore& store);

  TGameState State;
  TConfigRec& Config;
  TView& View;
  TProfileStore& Store;
  TTableModel Table;
  // The computer bidders' memory of this hand's auction.
  TBidderMemory Bidding;
  // Each seat held a marriage when the bidding began; cleared when it passes.
  TArray<bool, 1, 4> BidMarriage{};
  // Every call of this hand's auction, in order.
  std::vector<TBidCall> Auction;
  // The amounts' options of the hand since its auction began; before the
  // first auction the profile's.
  std::optional<THandAmounts> HandAmounts;

  // The exchange between the bidder and the bidder's partner.
  TPassHand PassHand{};
  TArray<TCard, 1, 4> PassedCards{};
  TArray<TCard, 1, 4> ReturnedCards{};
  TExchangeRecord LastExchange;

  // South's card as chosen by keys so far.
  TKeyboardChoice Keyboard;

  // South's trump choice and exchange are made by the computer, as for a
  // computer seat (the headless tool; the window leaves this off).
  bool ComputerSouth = false;
  // A lost bid ends the hand with the meld phase instead of scoring it (the
  // headless auction, which moves on to the next hand itself).
  bool StopBeforeScoring = false;

  // Seats the expert plays instead of the rules: off unless switched on,
  // and not kept in the profile. The expert chooses their cards and, unless
  // kept to card play, their calls, the trump they name and the cards they
  // pass too.
  TArray<bool, 1, 4> ExpertSeat{};
  bool ExpertCardsOnly = false;
  TExpertSettings Expert;
  TCallEstimateSettings ExpertCalls;
  std::unique_ptr<TExpertPlayer> ExpertPlayer;  // made for its first card
  // How long each of the experts' auction and trump decisions, and each of
  // their choices in the exchange, took, in milliseconds (for measuring).
  std::vector<float> ExpertCallMillis;
  std::vector<float> ExpertExchangeMillis;
  TSamplingStats ExpertSampling;  // the deals those decisions drew

  TArray<TKeptHandIndex, 1, 4> KeptIndexes{};
  TArray<TKeptHandCounts, 1, 4> KeptCounts{};
  // Told every event after the view; not owned.
  std::vector<TGameListener*> Listeners;

  // The game in progress as a save would keep it at this moment: the hand
  // being played with the scores before it, or, once a hand is scored, the
  // hand that comes next with the scores after it. The state alone does not
  // say so while an operation is under way: between the score box and the
  // next deal it holds the new scores with the old count of hands, and while
  // a saved game is dealt again a count still rising.
  TSavedGame ResumePoint;
};

// The window's "let pending messages run".
inline void Repaint(TGame& game) { game.View.Repaint(); }
// Tells the view and the listeners what happened.
inline void Notify(TGame& game, const TGameEvent& event) {
  game.View.Notify(event);
  for (TGameListener* listener : game.Listeners) listener->OnGameEvent(event);
}

// The amounts' options in force: the hand's, or the profile's before the
// first auction.
THandAmounts Amounts(const TGame& game);
// The profile's rules with the hand's amounts in force, for the players and
// the scoring.
TGameRules HandRules(const TGame& game);
// Fixes the profile's amounts' options for the hand whose auction begins.
void FixHandAmounts(TGame& game);

// The table's display of a bid or counter amount: held units, times 10
// with "Bid by 10's".
int64_t ShownBid(const TGame& game, int64_t held);
// The seat's display name from the profile.
std::string SeatNameOf(const TGame& game, int seat);
