/*
 * Keeps a profile's game counts and cumulative points, and turns them into text for the record
 * dialog. RecordForfeit and RecordGameEnd both go through AddScores and change only memory, so the
 * caller must write the profile afterwards. ShowRecord is the exception: it stores the cleared
 * record itself after a reset.
 */
#include "config/record.h"

#include "config/cp1252.h"
#include "config/profile_view.h"
#include "rules/exact_sum.h"
#include "rules/player_text.h"

namespace {

// Damaged records can hold sums near the limits; a sum beyond what the field
// holds stays at the nearest value it holds.
int32_t SaturatingAdd(int32_t a, int32_t b) { return Saturate32(int64_t{a} + b); }

void AddScores(TConfigRec& c, int32_t scoreNS, int32_t scoreEW) {
  c.GamesPlayed = SaturatingAdd(c.GamesPlayed, 1);
  c.CumulNS = SaturatingAdd(c.CumulNS, scoreNS);
  c.CumulEW = SaturatingAdd(c.CumulEW, scoreEW);
}

}  // namespace

// Takes no session record, so a forfeit raises GamesLost but leaves the session's losses as they
// were.
void RecordForfeit(TConfigRec& config, int32_t scoreNS, int32_t scoreEW) {
  AddScores(config, scoreNS, scoreEW);
  config.GamesLost = SaturatingAdd(config.GamesLost, 1);
}

void RecordGameEnd(TConfigRec& config, TSessionRecord& session, TGameOutcome outcome, int32_t scoreNS,
                   int32_t scoreEW) {
  AddScores(config, scoreNS, scoreEW);
  switch (outcome) {
    case TGameOutcome::NorthSouthWon:
      config.GamesWon = SaturatingAdd(config.GamesWon, 1);
      session.CurrentWins = SaturatingAdd(session.CurrentWins, 1);
      break;
    case TGameOutcome::EastWestWon:
      config.GamesLost = SaturatingAdd(config.GamesLost, 1);
      session.CurrentLosses = SaturatingAdd(session.CurrentLosses, 1);
      break;
    // A tie has no session counter, so only the profile changes.
    case TGameOutcome::Tie: config.GamesTied = SaturatingAdd(config.GamesTied, 1); break;
  }
}

int64_t RoundHalfEven(int64_t x, int64_t y) {
  int64_t q = x / y;
  int64_t r = x % y;
  // Make the remainder non-negative so q is the floor.
  if (r < 0) {
    // Division truncates toward zero: -5 / 2 gives q = -2, r = -1, which becomes q = -3, r = 1.
    // That is an exact half with q odd, so the result is -2.
    r += y;
    --q;
  }
  if (2 * r > y || (2 * r == y && q % 2 != 0)) ++q;
  return q;
}

TRecordFigures RecordFigures(const TConfigRec& c, const TSessionRecord& session) {
  TRecordFigures f;
  f.PlayerName = Cp1252ToUtf8(c.PlayerName.Str());
  f.GamesWon = std::to_string(c.GamesWon);
  f.GamesLost = std::to_string(c.GamesLost);
  f.GamesTied = std::to_string(c.GamesTied);
  f.GamesPlayed = std::to_string(c.GamesPlayed);
  f.SessionWins = std::to_string(session.CurrentWins);
  f.SessionLosses = std::to_string(session.CurrentLosses);
  f.CumulNS = std::to_string(c.CumulNS);
  f.CumulEW = std::to_string(c.CumulEW);
  // Also keeps a zero or negative count from a damaged record out of the divisions.
  if (c.GamesPlayed > 0) {
    // Widened before multiplying, since 100 times a large count overflows 32 bits. 1 win in 8
    // games is 12.5 and shows as 12%.
    f.WinPercentage = std::to_string(RoundHalfEven(int64_t{c.GamesWon} * 100, c.GamesPlayed)) + "%";
    f.Margin = std::to_string(RoundHalfEven(int64_t{c.CumulNS} - c.CumulEW, c.GamesPlayed));
  } else {
    f.WinPercentage = "--%";
    f.Margin = "--";
  }
  return f;
}

bool ConfirmRecordReset(TMessageSink& messages) {
  return messages.ShowMessage(PlayerText("Messages", "Reset scores and record?"), TMsgKind::Confirmation,
                              TMsgButtons::YesNo) == TMsgResult::Yes;
}

void ResetRecord(TConfigRec& c, TSessionRecord& session) {
  session = TSessionRecord{};
  c.GamesPlayed = c.GamesWon = c.GamesLost = c.GamesTied = 0;
  c.CumulEW = c.CumulNS = 0;
}

void ShowRecord(TConfigRec& config, TSessionRecord& session, TProfileStore& store, TProfileView& view) {
  // The figures are built anew on each pass, so the dialog reopens with the zeros.
  while (view.ShowRecordDialog(RecordFigures(config, session)) == TRecordDialogResult::Reset) {
    ResetRecord(config, session);
    store.WriteConfig();
  }
}
