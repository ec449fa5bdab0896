#pragma once
// The meld phase: once trump is known (and after the exchange), every seat's
// meld is counted for the trump. A side whose meld reaches the minimum gets
// the base added (to South's or West's meld) and shows its sum in the meld
// summary; a side below it shows "0" ("0*" with aces around) and keeps only
// its aces marked. The bidding side must take the contract less its meld in
// counters, but never fewer than "Counters Required for Bidders".
//
// The bid is lost before play when the bidding side's meld is below the
// minimum, when it needs more counters than a hand holds, and, under either
// marriage rule, when the bidder has no marriage at all ("No marriage.
// Cannot choose trumps.") or, holding one, none in trumps ("No marriage in
// trumps."); a later reason replaces an earlier one. A lost bid is reported
// and the hand is scored at once; otherwise South's row shows the melds on
// request and "&Play ..." starts the tricks.

#include <string>

#include "engine/game.h"

// The meld phase (also "Meld" after the bidding or the exchange).
void ShowMeld(TGame& game);
// A meld button: shows that seat's meld in South's card row.
void ShowSeatMeld(TGame& game, int seat);
// Draws South's card row: South's hand, or the meld of MeldViewSeat.
void ShowHand(TGame& game);

// The meld summary's text for a side: its sum, or "0" ("0*" with aces around).
std::string MeldSummary(const TSideMeld& side);

// "North - South" or "East - West": the bidder's side.
std::string SideText(int seat);
