#pragma once
// What a screen reader finds on the table, for the controls the window
// draws itself:
//
// - a card (TMhCardDeck): its spoken name and role, selected when chosen,
//   unavailable while the Playable Cards aid marks it as one that may not
//   be played, with "playable" or "not playable" and "hint" said after its
//   name, and a Press action that does what a click does (SetFocus too
//   for a card of South's hand);
// - South's hand (THandList): a list of the cards that show, whose focused
//   item is the card in focus;
// - the table (TTableArea): every control on it, South's cards within the
//   hand's list rather than beside it, described by whose turn it is
//   ("Turn: East") while the turn is marked;
// - a label of the table (TTableLabel): its text, after the seat's name for
//   a seat's call or mark ("East: Bid 57", "West: *Leads*"); the seat whose
//   turn is marked is described "whose turn it is"; one that is a command
//   (the next-trick panel) is a button whose Press is a click;
// - the auction log (TAuctionLogView): its calls as text, one line a call
//   with its seat, in the order they were made, then the bid and the trump.
//
// The interfaces are made on demand by a factory installed once.

#include <QString>

struct TAuctionLog;

void InstallTableAccessibility();
// The auction log's text as a screen reader reads it.
QString SpokenAuctionLog(const TAuctionLog& log);
