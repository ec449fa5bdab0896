#pragma once
// Why South's card is refused, in the words of the rule that applies, with
// the cards that would do:
//
//   South holds the led suit, and some of it beats the trick
//       "You must beat the Queen of Hearts: the Ace or Ten of Hearts will do"
//   South holds the led suit, none of it beats the trick
//       "You must follow Spades: the King or Jack of Spades will do"
//   South has none of the led suit, and must trump higher
//       "You must beat the Ten of Clubs: the Ace of Clubs will do" (Clubs trump)
//   South has none of the led suit, and must trump
//       "You must trump: the King of Clubs will do"
//
// The cards that would do are exactly those the legality routine lets
// stand; the rule depends on the trick and South's hand, not on the card
// refused. Where every card will do (South leads, or holds neither the led
// suit nor trump) there is no reason (empty).

#include <string>

#include "engine/game.h"

std::string RefusalReason(const TGame& game);
