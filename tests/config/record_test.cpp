/*
 * Checks the bookkeeping of won and lost games: the rounding helper, the text figures built from a
 * stored record and a session count, the updates at a game's end or forfeit, and the reset. The
 * stored record and the session are separate objects, and a finished game changes both. The last
 * test runs the whole path through a scripted view and a real file in a temporary folder.
 */
#include "config/record.h"

#include <gtest/gtest.h>

#include <limits>

#include "config/profile_view.h"
#include "config/profiles.h"
#include "profile_fixture.h"

namespace {

TEST(Record, RoundsHalvesToTheEvenNeighbour) {
  struct Case {
    int64_t X, Y, Rounded;
  } cases[] = {{100, 8, 12}, {300, 8, 38}, {250, 100, 2}, {350, 100, 4}, {-250, 1, -250}, {-500, 4, -125},
               {-5, 2, -2},  {-7, 2, -4},  {1, 3, 0},     {2, 3, 1},     {0, 5, 0}};
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.X, c.Y), c.Rounded) << c.X << "/" << c.Y;
}

TEST(Record, FiguresOfTheRecordDialog) {
  TConfigRec c;
  TSessionRecord session{2, 1};
  auto f = RecordFigures(c, session);
  // With no games played there is nothing to divide by, so dashes stand in for both figures.
  EXPECT_EQ(f.WinPercentage, "--%");
  EXPECT_EQ(f.Margin, "--");
  EXPECT_EQ(f.SessionWins, "2");
  EXPECT_EQ(f.PlayerName, "South");

  c.GamesPlayed = 8;
  c.GamesWon = 1;
  EXPECT_EQ(RecordFigures(c, session).WinPercentage, "12%");
  c.GamesWon = 3;
  EXPECT_EQ(RecordFigures(c, session).WinPercentage, "38%");
  c.GamesPlayed = 2;
  c.CumulNS = 1000;
  c.CumulEW = 1250;
  // The margin is the average per game: (1000 - 1250) / 2 = -125.
  EXPECT_EQ(RecordFigures(c, session).Margin, "-125");
  c.CumulNS = INT32_MAX;
  c.CumulEW = INT32_MIN;
  c.GamesPlayed = 1;
  // This difference does not fit in 32 bits, so the subtraction has to be done in a wider type.
  EXPECT_EQ(RecordFigures(c, session).Margin, "4294967295");
}

TEST(Record, GameEndsAndForfeits) {
  TConfigRec c;
  TSessionRecord s;
  RecordGameEnd(c, s, TGameOutcome::NorthSouthWon, 360, 200);
  RecordGameEnd(c, s, TGameOutcome::EastWestWon, 100, 355);
  RecordGameEnd(c, s, TGameOutcome::Tie, 350, 350);
  RecordForfeit(c, 40, 60);
  EXPECT_EQ(c.GamesPlayed, 4);
  EXPECT_EQ(c.GamesWon, 1);
  EXPECT_EQ(c.GamesLost, 2);
  EXPECT_EQ(c.GamesTied, 1);
  // The forfeit's points count too: 360 + 100 + 350 + 40 = 850, and 200 + 355 + 350 + 60 = 965 for
  // the other side.
  EXPECT_EQ(c.CumulNS, 850);
  EXPECT_EQ(c.CumulEW, 965);
  EXPECT_EQ(s.CurrentWins, 1);
  EXPECT_EQ(s.CurrentLosses, 1);  // forfeits are not counted in the session
}

// A damaged record can hold totals at the ends of their fields: they stay
// there, never wrapping to the other end.
TEST(Record, TotalsAtTheEndsOfTheirFieldsStayThere) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  TConfigRec c;
  c.GamesPlayed = c.GamesWon = c.GamesLost = c.GamesTied = kMax;
  c.CumulNS = kMax - 100;
  c.CumulEW = kMin + 100;
  TSessionRecord s{kMax, kMax};
  // The first scores already cross both ends, 360 with only 100 left above and -200 with only 100
  // left below. The later ones push the same way.
  RecordGameEnd(c, s, TGameOutcome::NorthSouthWon, 360, -200);
  RecordGameEnd(c, s, TGameOutcome::EastWestWon, 100, -355);
  RecordGameEnd(c, s, TGameOutcome::Tie, 350, -350);
  RecordForfeit(c, 40, -60);
  EXPECT_EQ(c.GamesPlayed, kMax);
  EXPECT_EQ(c.GamesWon, kMax);
  EXPECT_EQ(c.GamesLost, kMax);
  EXPECT_EQ(c.GamesTied, kMax);
  EXPECT_EQ(c.CumulNS, kMax);
  EXPECT_EQ(c.CumulEW, kMin);
  EXPECT_EQ(s.CurrentWins, kMax);
  EXPECT_EQ(s.CurrentLosses, kMax);
}

TEST(Record, ResetAsksThenClearsWritesAndShowsAgain) {
  TTempDir dir;
  TScriptedView view;
  TProfiles profiles(view, dir.Path());
  profiles.LoadConfigFile();
  profiles.LoadLastPlayer();
  TConfigRec& c = profiles.Config;
  c.GamesPlayed = 5;
  c.GamesWon = 3;
  c.CumulNS = 900;
  TSessionRecord session{3, 2};
  // Puts the non-zero record on disk first, so that the zeros read back at the end can only come
  // from the reset.
  profiles.WriteConfig();

  // The dialog's Reset asks first; No keeps it open.
  view.Answers = {TMsgResult::No};
  EXPECT_FALSE(ConfirmRecordReset(view));
  EXPECT_EQ(view.Messages.at(0),
            (TShownMessage{"Reset scores and record?", TMsgKind::Confirmation, TMsgButtons::YesNo}));

  // The first showing ends in Reset and the second in Ok, so ShowRecord must clear the figures and
  // show them once more before it returns.
  view.RecordAnswers = {TRecordDialogResult::Reset, TRecordDialogResult::Ok};
  ShowRecord(c, session, profiles, view);
  ASSERT_EQ(view.RecordsShown.size(), 2u);
  EXPECT_EQ(view.RecordsShown[0].WinPercentage, "60%");
  EXPECT_EQ(view.RecordsShown[1].WinPercentage, "--%");
  EXPECT_EQ(view.RecordsShown[1].Margin, "--");
  EXPECT_EQ(view.RecordsShown[1].SessionWins, "0");
  EXPECT_EQ(view.RecordsShown[1].CumulNS, "0");
  EXPECT_EQ(session.CurrentWins, 0);
  EXPECT_EQ(ReadRecords(dir / kConfigFileName)[0].GamesPlayed, 0);
  EXPECT_EQ(ReadRecords(dir / kConfigFileName)[0].CumulNS, 0);
}

}  // namespace
