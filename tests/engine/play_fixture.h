#pragma once
// Helpers for the tests of trick play, undo and scoring: a table set up for
// the tricks from given hands or from a dealt game, and a loop that plays
// the rest of a hand.

#include <array>
#include <string>

#include "engine/game.h"

// Every seat plays by its decision list only (no random play, no sandbag).
void SteadyPersonalities(TConfigRec& config);

// Sets the four hands (West, North, East, South; twenty codes each), trump,
// bidder and contract, as the meld phase leaves them, and starts play.
void StartPlayWith(TGame& game, const std::array<std::string, 4>& hands, int trump, int bidder,
                   int32_t contract = 50);
// Deals hand 1 of the game and starts play with the given trump and bidder.
void StartPlayDealt(TGame& game, int32_t gameNumber, int trump, int bidder, int32_t contract = 50);

// The first unplayed slot of South's hand holding the card.
int SouthSlotOf(const TGameState& g, const std::string& code);

// Plays on (South by "Play Next", a click for each next trick) until the
// "Score ..." button shows.
void PlayToScore(TGame& game);
