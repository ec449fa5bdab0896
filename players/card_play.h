#pragma once
// The computer's choice of card, for West, North and East, and for South
// when the player asks the computer to play for him.
//
// Leading, a seat cashes an Ace nobody has trumped, leads trump from the Ace
// for a bidding partner, leads a counter into a suit its partner trumps or
// has signalled, makes the bidder's one low trump lead, and otherwise plays
// to win. Following, it heads the trick cheaply, gives counters to a partner
// who is winning and plays low when an opponent has the trick or the next
// seat is known to trump. Each seat's personality adds a chance of playing
// at random and of holding back Aces ("sandbagging").
//
// Every random draw comes from a copy of the shared generator, which is never
// advanced by play: the deals that follow stay the same, and every draw of
// one hand starts from the same state.
//
// The routines only choose: they read the table and its memory and change
// neither. With the card they return what the choice changes in the memory
// (the suit rotation, the bidder's trump lead, a partner's signal once
// answered); the engine applies it as it plays the card, and its legality
// routine turns any preference the rules do not allow into the card the
// rules require.

#include "players/play_rule.h"
#include "rules/cards.h"
#include "rules/game_state.h"
#include "rules/hand_index.h"
#include "rules/personality.h"

// Chance tests of the seat's personality: a draw u in [0, 1) below value / 33.
bool Sandbag(const TGameState& g, const TPersonality& personality, int seat);
bool Randomly(const TGameState& g, const TPersonality& personality, int seat);

struct TPlayDecision {
  TCard Card;
  TMemoryUpdate Memory;
};
// The seat's card at `position` in the trick (1 = the lead), and what
// choosing it changes in the table's memory.
TPlayDecision ComputerPlay(const TGameState& g, const TPersonality& personality, int seat, int position);
// The same, the engine's form: for a seat whose hand is already indexed
// (unchanged since), the update written to `update`, which holds no change
// on the call (NoUpdate). A decision at every card of every hand is then
// not copied through memory on its way back.
TCard ComputerCard(const TGameState& g, const TPersonality& personality, const THandIndex& hand, int seat,
                   int position, TMemoryUpdate& update);

// The same choice and update, and the rule that made the choice (the hint's).
struct TPlayChoice {
  TCard Card;
  TPlayTrace Trace;
  TMemoryUpdate Memory;
};
TPlayChoice ComputerPlayTraced(const TGameState& g, const TPersonality& personality, int seat, int position);
