#pragma once
// The menu commands of the profiles that need the game: Change Player, which
// settles a game in progress (save, forfeit or stay) and loads another
// profile through the start-up timer, and Show Record, whose session counts
// are the game's.

#include "engine/startup.h"

// "&Change Player ...".
void ChangePlayer1Click(TStartup& s);
// Clears the game and the table, writes the profile being left and has the
// start-up timer load the configuration again.
void SwitchPlayer(TStartup& s);
// "Show &Record ...".
void showrecord1Click(TGame& game, TProfileView& view);
