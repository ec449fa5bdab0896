#pragma once
// The names a player hears for a card: "Queen of Diamonds", or "face-down
// card" for a back, in the player's language.

#include <QString>

// The name of the face of the given suit (0..3) and rank (1, 10..13); empty
// for anything else.
QString CardName(int suit, int rank);
QString FaceDownCardName();
