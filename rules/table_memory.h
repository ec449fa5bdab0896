#pragma once
// What the table remembers of the play, for the computer players.
//
// Each seat's voids follow its hand. A suit is marked trumped when a seat
// trumps it, and the seat is marked as trumping it. A seat signals a side
// suit nobody has trumped by playing its Ace or Jack without taking the
// lead; it keeps its last two signals, and the first lapses once its suit
// is trumped, once the partner has led into it, or when the seat plays an
// Ace third. The suit rotation is the order in which the computer players
// consider suits: it only ever turns, from hand to hand and game to game.
// The bidder leads a low trump once in a game. Taking tricks back clears
// the signals and the marks of who trumped what and follows the voids to
// the hands as replayed; the trumped suits, the rotation and the bidder's
// trump lead stay, so a replayed trick may be played differently.
//
// The engine updates the memory after every card. A computer decision reads
// it and returns what its choice changes (the rotation it turned, the
// bidder's trump lead, a signal answered); the engine applies that when the
// card is played, so a question asked of the players (a hint) changes
// nothing.

#include "rules/array1.h"
#include "rules/cards.h"

struct TSignals {
  TSuit First = kNoSuit;
  TSuit Second = kNoSuit;
};

using TSuitRotation = TArray<TSuit, 0, 3>;
inline constexpr TSuitRotation kFirstSuitRotation{{kDiamonds, kClubs, kHearts, kSpades}};

struct TTableMemory {
  TArray<TArray<bool, 0, 4>, 1, 4> Void;
  TArray<TArray<bool, 0, 4>, 1, 4> TrumpedIn;
  TArray<bool, 0, 4> SuitTrumped;
  TArray<TSignals, 1, 4> Signals;
  // Set once at program start and never reset.
  TSuitRotation SuitRotation = kFirstSuitRotation;
  bool BidderLedTrump = false;
};

// What one computer decision changes in the memory.
struct TMemoryUpdate {
  TSuitRotation SuitRotation;   // the rotation as the decision's searches left it
  bool BidderLedTrump = false;  // the card is the bidder's one low trump lead
  int AnsweredSignalOf = 0;     // the seat whose first signal the lead answers; 0: none
};

// The update a decision starts from: nothing changed yet.
inline TMemoryUpdate NoUpdate(const TTableMemory& memory) { return {memory.SuitRotation}; }

inline void ApplyUpdate(TTableMemory& memory, const TMemoryUpdate& update) {
  memory.SuitRotation = update.SuitRotation;
  if (update.BidderLedTrump) memory.BidderLedTrump = true;
  if (update.AnsweredSignalOf != 0) {
    // The signal is answered; it is not answered twice.
    TSignals& answered = memory.Signals[update.AnsweredSignalOf];
    answered = TSignals{answered.Second, kNoSuit};
  }
}
