#pragma once
// The win/loss record of a profile. A finished game counts as won, lost or
// tied and adds both sides' final scores to the cumulative points; a
// forfeited game counts as played and lost. The wins and losses of the
// current session live only in memory and survive a change of player.
//
// The record dialog shows the win percentage and the points margin per game
// rounded to the nearest integer, halves to the even neighbour, or "--%" and
// "--" before the first game.

#include <cstdint>
#include <string>

#include "config/config_rec.h"
#include "config/message_box.h"
#include "config/profile_store.h"

class TProfileView;
struct TRecordFigures;

struct TSessionRecord {
  int32_t CurrentWins = 0;
  int32_t CurrentLosses = 0;
};

enum class TGameOutcome { NorthSouthWon, EastWestWon, Tie };

// The record fields of a forfeit: one more game played and lost, the scores
// the engine holds added to the cumulative points. The caller writes the
// profile (TProfileStore::WriteConfig) afterwards.
void RecordForfeit(TConfigRec& config, int32_t scoreNS, int32_t scoreEW);

// The record fields of a game that ended; the caller writes the profile.
void RecordGameEnd(TConfigRec& config, TSessionRecord& session, TGameOutcome outcome, int32_t scoreNS,
                   int32_t scoreEW);

// The figures of the record dialog.
TRecordFigures RecordFigures(const TConfigRec& config, const TSessionRecord& session);
// x / y rounded to the nearest integer, halves to the even one; y > 0.
int64_t RoundHalfEven(int64_t x, int64_t y);

// The Reset button's question "Reset scores and record?"; true on Yes.
bool ConfirmRecordReset(TMessageSink& messages);
// Both session counters and the six record fields to zero.
void ResetRecord(TConfigRec& config, TSessionRecord& session);

// "Show Record ...": shows the dialog, and after a Reset clears and writes
// the record and shows it again.
void ShowRecord(TConfigRec& config, TSessionRecord& session, TProfileStore& store, TProfileView& view);
