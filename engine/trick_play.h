#pragma once
// The twenty tricks of a hand.
//
// The high bidder leads the first trick; the winner of each trick leads the
// next. Every card, the human's or a computer's, passes the one legality
// routine and the same bookkeeping: what each seat is void in, which suits
// have been trumped and by whom, each seat's signals (an Ace or a Jack of an
// untrumped side suit played without taking the lead), the play history and
// the counters (Aces, Tens, Kings) in the trick. The winner of a trick takes
// its counters, and the winner of the twentieth trick also the points for
// the last trick (a tenth of the option with "Bid by 10's": counters are
// card counts).
//
// The human's card is refused, with the not-legal dialog unless it has been
// silenced, when the rules require another; a lead is always legal. Between
// tricks the table waits for a click on the next-trick panel; after the
// twentieth it shows "Score ...".

#include "engine/game.h"
#include "rules/cards.h"
#include "rules/hand_index.h"

// "&Play ...": begins trick 1.
void StartPlay(TGame& game);
// The human chose the card in hand slot 1..20.
void HumanPlay(TGame& game, int slot);
// Plays a card for a seat: legalized (unless it leads), taken from the hand
// and recorded.
void PlayCard(TGame& game, int seat, TCard card);
// The same, for a seat whose hand is already indexed (unchanged since).
void PlayCard(TGame& game, const THandIndex& hand, int seat, TCard card);
// The computer's card for the seat due, then the turn passes on.
void ComputerCardTurn(TGame& game);
// After the fourth card: the winner takes the trick.
void CompleteTrick(TGame& game);
// The next-trick panel: clears the table and starts the next trick.
void NextTrick(TGame& game);
// Undo's last step, while South is to play: the trick taken back is played
// again from its leader (TrickWinner), under the same number.
void PlayTrickAgain(TGame& game);
void ShowCounters(TGame& game);
// "Show Last Trick": the last trick gathered, or its not-available form.
void ShowLastTrick(TGame& game);

// What the seat saw of the exchange: the cards it passed and was passed
// (nothing for the defenders, or when no cards were passed).
TExchangeSeen ExchangeSeenBy(const TGame& game, int seat);

// South's hand position that shows hand slot `slot` (reversed right to left).
TControl SouthControlForSlot(const TGame& game, int slot);
