#pragma once
// The phases of a game and the user actions that move it on.
//
// A new game chooses its number and first dealer, clears the scores and the
// table, deals, and then waits on "Begin Bidding ..." or starts the bidding
// at once. Starting a new game or selecting one while a game is in progress
// forfeits it, after the player confirms; a forfeit counts as a game played
// and lost and is written to the profile at once. Select Game forfeits only
// when a valid number (1..99,999,999) was entered.
//
// A click anywhere on the table does what the phase waits for: the next
// trick once a trick is complete, scoring after the last one (when the
// click-anywhere option is on), the trump choice once South has won the bid,
// the bidding once the hand is dealt; nothing otherwise. A click on one of
// South's cards plays it when
// South is to play and cards are played by single click; otherwise it counts
// as a click on the table. A double click plays a card only when cards are
// played by double click.

#include <string>

#include "engine/game.h"

void NewGame(TGame& game);
// "&New Game".
void NewGameCommand(TGame& game);
// "&Select Game ...".
void SelectGameCommand(TGame& game);
void ClickAnywhere(TGame& game);
// A click or double click on South's hand position `tag` (1..20).
void CardClick(TGame& game, int tag);
void CardDoubleClick(TGame& game, int tag);
// Hides the trick cross, the seat names and the bid labels, and clears the
// bid labels' texts.
void HideTable(TGame& game);
// A forfeit of the game in progress, recorded and written to the profile.
void ForfeitGame(TGame& game);

// The select-game dialog's text as a game number: 0 unless it is a whole
// number in 1..99,999,999.
int32_t ParseGameNumber(const std::string& text);
