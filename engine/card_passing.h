#pragma once
// The exchange between the bidder and the bidder's partner, with "Bidders
// Pass 4 Cards Before Meld": once trump is named the partner gives the
// bidder four cards, and the bidder, holding 24, gives four back. A human
// South chooses in the exchange dialog and sees what arrives in the receive
// dialog; a computer partner feeds the bidder trumps, then side Aces, then
// pinochle cards, keeping its meld unless its estimate is small; a computer
// bidder returns spare pinochle cards that are not trump first, then side
// cards outside its meld, Aces last. Afterwards the two hands are sorted
// and the meld phase starts.
//
// South's answer in the exchange dialog must give four of the cards shown and
// keep exactly the others; any other answer is refused and the dialog shown
// again, kExchangeAsks times at most (a window that keeps giving such answers
// is at fault, which is reported as an error).

#include "engine/game.h"

inline constexpr int kExchangeAsks = 3;

// The whole exchange for game.State.Bidder and Trump, then the meld phase.
void PassCards(TGame& game);
// A computer partner p moves four cards of its hand into PassedCards.
void ChoosePartnerPass(TGame& game, int partner);
// A computer bidder moves four cards of PassHand into PassedCards.
void ChooseBidderReturn(TGame& game);
// The exchange dialog's places for South: its 20 cards and four blanks, or
// the 24-card holding when it has received four (PassHand).
TExchangeIn FillExchangeDialog(const TGame& game, int seat, bool withReceived);
