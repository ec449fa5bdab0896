#pragma once
// Undo: takes back the last complete trick and the cards already played to
// the trick in progress, and the trick before is played again. The hand is
// replayed from its history up to the start of that trick (no snapshots);
// the replay clears signals and trumped-in marks, so the computer seats may
// choose differently the second time.
//
// Undo is possible only while the table waits for South's card, from the
// second trick on; otherwise it is refused with a message and nothing
// changes.

#include "engine/game.h"
#include "rules/player_text.h"

inline constexpr const char* kNoGameText = PLAYER_TEXT_NOOP("Messages", "No game in progress.");
inline constexpr const char* kCannotUndoNowText = PLAYER_TEXT_NOOP("Messages", "Can't undo at this time.");
inline constexpr const char* kCannotUndoFirstTrickText =
    PLAYER_TEXT_NOOP("Messages", "Can't undo at the first trick.");

void Undo(TGame& game);

// Replays the history up to the start of the trick before the one in
// progress; returns the seat that won the last replayed trick (the bidder
// when none is replayed).
int ReplayHistory(TGame& game);
