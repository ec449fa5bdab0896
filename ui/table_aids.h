#pragma once
// The View menu's aids on the table: the mark on the seat whose turn it is
// with the status line's words for what the table waits for, the auction
// log beside the trick cross, the marks on South's playable cards, South's
// own last call kept at South's seat while the bid box asks for the next, and
// the high bid with its bidder in "Bid Information" during the auction when
// the log (whose foot says the same) is off.
//
// They listen to the table's events and are redrawn when what they show may
// have changed: after an event (a call, a card, a deal), a new phase, a
// change of the table model (a seat renamed, the hand turned round) or of
// the View menu's choices; a repaint with nothing new leaves them as they
// are. With an aid switched off it shows nothing.

#include <array>
#include <optional>

#include "engine/game.h"
#include "engine/game_events.h"
#include "engine/table_prompt.h"
#include "rules/game_state.h"

class QGroupBox;
class QLabel;
class QWidget;
class TAuctionLogView;
class TMhCardDeck;
class TTableArea;
class TTableLayout;
class TViewSettings;

// The window's controls the aids draw on.
struct TTableAidsControls {
  TTableArea* Table = nullptr;
  TTableLayout* Layout = nullptr;
  QLabel* Prompt = nullptr;         // the status line's middle panel
  std::array<QLabel*, 4> Seats{};   // the seat labels, West to South
  QGroupBox* AuctionBox = nullptr;  // hidden while the log is off
  TAuctionLogView* AuctionLog = nullptr;
  std::array<TMhCardDeck*, 20> Hand{};  // South's hand positions by tag
  QLabel* SouthCall = nullptr;          // South's call beside the trick cross
  // "Bid Information", which the table hides during the auction, and its
  // bidder's and amount's values.
  QWidget* BidInfo = nullptr;
  QLabel* Bidder = nullptr;
  QLabel* BidAmount = nullptr;
  // The bid advisor's chart, which stands where "Bid Information" does and
  // says the high bid itself while it shows.
  QWidget* Advisor = nullptr;
};

class TTableAids : public TGameListener {
 public:
  TTableAids(const TGame& game, const TViewSettings& view, const TTableAidsControls& controls);

  void OnGameEvent(const TGameEvent& event) override;
  // The table model or the View menu's choices have changed.
  void TableChanged();
  // The table's controls have moved or been scaled: the turn mark follows.
  void LayoutChanged();
  // Redraws each aid that may have changed since it was last drawn.
  void Show();
  // A box over the table waits for the player (nullptr: none now): the
  // status line says what to press meanwhile.
  void BoxWaiting(const QWidget* box);
  void BoxGone(const QWidget* box);

 private:
  void ShowPrompt();
  void ShowAuctionLog();
  void ShowPlayableMarks();
  void MarkTurn();
  void ShowSouthsCall();
  void ShowHighBid();

  const TGame& game_;
  const TViewSettings& view_;
  TTableAidsControls controls_;
  bool promptStale_ = true;
  bool logStale_ = true;
  bool marksStale_ = true;
  std::optional<TPhase> phase_;  // the phase when the aids were last drawn
  TTablePrompt prompt_;
  const QWidget* box_ = nullptr;
  bool showing_ = false;
  bool southCallShown_ = false;  // the aid, not the table, is showing South's call
  bool highBidShown_ = false;    // the aid, not the table, is showing "Bid Information"
};
