#pragma once
// The main window's keys. The window sees every typed character first and
// the phase of the hand decides what it means; letters count in either case:
//
// - South to bid (the bid box shows): "+" and "-" raise and lower the bid,
//   Enter confirms it.
// - The meld buttons show: S, N, E, W show that seat's meld; P starts play.
// - South to play, with keyboard play on: A, T or 1, K, Q, J choose the
//   rank and S, H, C, D the suit of South's card; Enter plays it once both
//   are chosen. A rank typed while no suit is chosen guesses the suit: the
//   suit led last, else trump, else the highest suit code, the first of
//   these in which South holds an unplayed card of that rank. Typing a rank
//   or suit again replaces it.
// - Otherwise Enter is a click on the table.
//
// Every other key does nothing. The choice shows in the keyboard-play box,
// whose OK button is enabled exactly while both rank and suit are chosen;
// the box stays up once shown until the next deal, the meld or scoring.
// Whenever South's card is taken (mouse or keys, legal or not) the choice
// starts again from nothing.

#include "engine/game.h"

inline constexpr char kEnterKey = '\r';

void FormKeyPress(TGame& game, char key);
// The keyboard box's OK: plays the last hand position, left to right, that
// shows the chosen card; nothing when no position shows it.
void btnKbdCardClick(TGame& game);
// Clears the choice and its labels.
void ResetKeyboardChoice(TGame& game);
bool KbdCardEnabled(const TGame& game);
