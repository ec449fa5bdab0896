#pragma once
// The names a screen reader gives the cards of the trick on the table: whose
// card it is, whether it led, and whether it wins the trick so far.
//
//   "East led the Ace of Diamonds"       the lead, beaten since
//   "East led the Ace of Diamonds, winning"
//   "North: Queen of Clubs, winning"     a card that follows, best so far
//   "West: Jack of Spades"
//   "West: no card"                      its place empty (a hidden card
//                                        keeps the face it last showed)
//
// The winner is worked out from the cards that show, played from the
// leader round the table, by the rule every trick is taken by: the highest
// trump, else the highest card of the suit led, the first of two equal
// cards ahead of the second.

#include <QString>
#include <array>

struct TTrickCardShown {
  bool Shown = false;
  int Suit = 0;
  int Rank = 0;
};

// By seat, West to South; the seat (1..4) whose card wins so far, 0 while
// no card shows.
int WinningSeatShown(const std::array<TTrickCardShown, 4>& bySeat, int leader, int trump);
// seat: the seat's name; card: the card's ("Ace of Diamonds").
QString TrickCardName(const QString& seat, const QString& card, bool led, bool winning);
QString EmptyTrickPlaceName(const QString& seat);
