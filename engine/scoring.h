#pragma once
// Scoring a hand and ending a game.
//
// The hand is scored (see hand_scoring.h), the game result decided by the
// "Requirement to Win" option and the score box shown. A won game gives the
// winner "Points added if Bidder Saves" before the final scores go into the
// player's record (games played, won, lost, tied and both sides' point
// totals, written to the profile at once; wins and losses of this session
// are counted beside it). A game that goes on deals its next hand with the
// next dealer.

#include "engine/game.h"
#include "engine/hand_scoring.h"
#include "rules/player_text.h"

inline constexpr const char* kNextHandText = PLAYER_TEXT_NOOP("Score", "Press OK for next hand");
inline constexpr const char* kYouWonText = PLAYER_TEXT_NOOP("Score", "Congratulatons!  You won!");
inline constexpr const char* kEastWestWonText = PLAYER_TEXT_NOOP("Score", "Sorry, East-West won.");
inline constexpr const char* kTiedText = PLAYER_TEXT_NOOP("Score", "Hmmm, you tied!");
inline constexpr const char* kBidderSetText = PLAYER_TEXT_NOOP("Score", "Bidder was set on this hand.");

// The score box's lines for the figures of a hand's score.
TScoreBoxIn ScoreBoxOf(const TScoreFigures& figures);

// "Score ...": scores the hand, shows the score box and moves on. Returns
// the result of the hand.
THandResult ScoreHand(TGame& game);
