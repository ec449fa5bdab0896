/*
 * Tests how TProfiles creates, checks, repairs and writes the profile file, by running its calls
 * in a temporary folder and reading the file back with the fixture's helpers. In a normal start
 * LoadConfigFile comes first and fills PlayerNames, then LoadLastPlayer fills Config, which
 * WriteConfig later saves. A fault hook receives the name of each file step and makes that step
 * fail by returning true, so disk errors can be staged. Throughout, a file that could not be read
 * or kept aside must not be overwritten.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include "config/config_codec.h"
#include "config/dialogs/options_dialog.h"
#include "config/dialogs/player_dialog.h"
#include "config/profiles.h"
#include "config/record.h"
#include "config/saved_game.h"
#include "profile_fixture.h"

namespace {

// The two read errors are not interchangeable: kReadingOld is expected when the file cannot be
// opened, kReadingFile when its contents are judged damaged.
const TShownMessage kReadingOld{"Error reading VELMORAN.CFG", TMsgKind::Warning, TMsgButtons::Ok};
const TShownMessage kReadingFile{"Error reading Velmoran40.cfg", TMsgKind::Warning, TMsgButtons::Ok};
const TShownMessage kWriting{"Error writing to VELMORAN.CFG", TMsgKind::Error, TMsgButtons::Ok};
const TShownMessage kNotFound{"Error: Player Not Found.  Using default.", TMsgKind::Warning, TMsgButtons::Ok};

// The messages with only the program's own line of each, the detail below
// it left out.
std::vector<TShownMessage> Headlines(std::vector<TShownMessage> shown) {
  // Without a blank line in the text, find gives npos and substr keeps the whole message, so short
  // messages pass through unchanged.
  for (auto& m : shown) m.Text = m.Text.substr(0, m.Text.find("\n\n"));
  return shown;
}

// The detail below a message's own line.
std::string Detail(const TShownMessage& shown) {
  const auto at = shown.Text.find("\n\n");
  return at == std::string::npos ? std::string() : shown.Text.substr(at + 2);
}

bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class ProfileFile : public ::testing::Test {
 protected:
  std::filesystem::path File() const { return dir / kConfigFileName; }
  // Starts as the program does: the file check, then the last player.
  void Start() {
    profiles.LoadConfigFile();
    profiles.LoadLastPlayer();
  }

  TTempDir dir;
  TScriptedView view;
  TProfiles profiles{view, dir.Path()};
};

TEST_F(ProfileFile, FirstStartCreatesOneDefaultRecordSilently) {
  Start();
  EXPECT_TRUE(view.Messages.empty());
  const auto records = ReadRecords(File());
  ASSERT_EQ(records.size(), 1u);
  // The file is nothing but records of 764 bytes each, with no header before them.
  EXPECT_EQ(std::filesystem::file_size(File()), 764u);
  EXPECT_EQ(records[0].FormatTag, 31);
  EXPECT_EQ(records[0].PlayerName.Str(), "South");
  EXPECT_EQ(profiles.PlayerNames, std::vector<std::string>{"South"});
  EXPECT_EQ(profiles.PlayerCount(), 1);
  TConfigRec expected;
  // The opaque block is taken from the file, which leaves it out of the comparison; the remaining
  // fields must equal those of a fresh record.
  expected.OpaqueBlock = records[0].OpaqueBlock;
  EXPECT_EQ(records[0], expected);
}

TEST_F(ProfileFile, ForeignOrEmptyFileIsMovedAsideAndReplaced) {
  struct Case {
    const char* What;
    std::vector<uint8_t> Bytes;
  };
  // As long as two whole records, so the length is in order; it is the first byte, 0 instead of
  // 31, that marks the file as foreign.
  std::vector<uint8_t> wrongTag(764 * 2, 0);
  std::vector<uint8_t> tooShort(500, 0);
  // The first byte is right here, so that the length, 500 where one record needs 764, is what gets
  // tested.
  tooShort[0] = 31;
  const std::vector<Case> cases = {
      {"first byte 0", wrongTag}, {"empty", {}}, {"one byte 7", {7}}, {"less than one record", tooShort}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    // Each case has its own folder, so a file moved aside in one case does not change the name
    // used in the next.
    TTempDir folder;
    TScriptedView v;
    TProfiles p(v, folder.Path());
    WriteBytes(folder / kConfigFileName, c.Bytes);
    p.LoadConfigFile();
    EXPECT_EQ(Headlines(v.Messages), std::vector<TShownMessage>{kReadingFile});
    EXPECT_EQ(LiveNames(folder / kConfigFileName), std::vector<std::string>{"South"});
    EXPECT_EQ(p.PlayerNames, std::vector<std::string>{"South"});
    // The old file is kept, byte for byte, and the player is told where.
    EXPECT_EQ(ReadBytes(folder / "Velmoran40.CFG.bad"), c.Bytes);
    ASSERT_EQ(v.Messages.size(), 1u);
    EXPECT_TRUE(Holds(Detail(v.Messages[0]),
                      "The damaged file is kept as " + (folder.Path() / "Velmoran40.CFG.bad").string() + "."))
        << v.Messages[0].Text;
  }
}

TEST_F(ProfileFile, MovingAsideNeverReplacesAnEarlierDamagedFile) {
  WriteBytes(dir / "Velmoran40.CFG.bad", {1, 2, 3});
  WriteBytes(File(), {9});
  profiles.LoadConfigFile();
  EXPECT_EQ(ReadBytes(dir / "Velmoran40.CFG.bad"), (std::vector<uint8_t>{1, 2, 3}));
  // The name ending in .bad is taken, so the next free one, .bad2, is used and both damaged files
  // survive.
  EXPECT_EQ(ReadBytes(dir / "Velmoran40.CFG.bad2"), std::vector<uint8_t>{9});
  EXPECT_EQ(LiveNames(File()), std::vector<std::string>{"South"});
}

TEST_F(ProfileFile, WhenTheDamagedFileCannotBeMovedNothingIsReplacedOrWritten) {
  // The length of two records filled with 5: the size fits, the first byte does not.
  const std::vector<uint8_t> damaged(764 * 2, 5);
  WriteBytes(File(), damaged);
  // Neither a second name nor a move: the damaged file cannot be kept aside.
  profiles.SetFaultHook([](std::string_view step) { return step == "link" || step == "create"; });
  profiles.LoadConfigFile();
  EXPECT_EQ(Headlines(view.Messages), std::vector<TShownMessage>{kReadingFile});
  EXPECT_EQ(profiles.PlayerNames, std::vector<std::string>{"South"});
  // The session runs on defaults, not on the damaged bytes.
  view.Messages.clear();
  profiles.LoadLastPlayer();
  EXPECT_EQ(profiles.Config.ScoreToWin, 350);
  // The report is a write error, not a read error: falling back to defaults includes a save, and
  // that is refused while the damaged file is still in place.
  EXPECT_EQ(Headlines(view.Messages), std::vector<TShownMessage>{kWriting});
  profiles.WriteConfig();
  // Compressing rewrites the file as well, so it is held to the same refusal as an ordinary write.
  profiles.CompressConfig();
  EXPECT_EQ(ReadBytes(File()), damaged);
  EXPECT_EQ(Headlines(view.Messages).back(), kWriting);
  EXPECT_FALSE(std::filesystem::exists(dir / "Velmoran40.CFG.bad"));
}

TEST_F(ProfileFile, OlderFileGivesTheNoticeOnceAndStaysUntouched) {
  WriteBytes(dir / kOldConfigFileName, {1, 2, 3});
  profiles.LoadConfigFile();
  ASSERT_EQ(view.Messages.size(), 1u);
  EXPECT_EQ(view.Messages[0].Kind, TMsgKind::Information);
  // A search backwards from position 0 can match only at the very start, so this tests how the
  // text begins.
  EXPECT_EQ(view.Messages[0].Text.rfind("NOTICE: Velmoran 4.0 uses a new data file format.\n\n", 0), 0u);
  EXPECT_NE(
      view.Messages[0].Text.find("\n\nThis only needs to be done this first time you run Velmoran 4.0."),
      std::string::npos);
  EXPECT_EQ(LiveNames(File()), std::vector<std::string>{"South"});
  EXPECT_EQ(ReadBytes(dir / kOldConfigFileName), (std::vector<uint8_t>{1, 2, 3}));
  view.Messages.clear();
  // The new file exists by now, so there is nothing to announce, even though the older file is
  // still there.
  profiles.LoadConfigFile();
  EXPECT_TRUE(view.Messages.empty());
}

TEST_F(ProfileFile, WriteConfigAppendsOnceThenReplacesInPlace) {
  Start();
  profiles.Config = Profile("Ann");
  profiles.WriteConfig();
  auto records = ReadRecords(File());
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].PlayerName.Str(), "Ann");
  // Saving a profile also updates record 0, whose LastPlayer tells the next start which profile to
  // load.
  EXPECT_EQ(records[0].LastPlayer.Str(), "Ann");
  profiles.Config.ScoreToWin = 500;
  // The name now matches record 1, so that record is replaced and the count stays at two.
  profiles.WriteConfig();
  records = ReadRecords(File());
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].ScoreToWin, 500);
  EXPECT_TRUE(view.Messages.empty());
}

TEST_F(ProfileFile, WriteConfigWithoutFileOrPlayersWritesNothingAndSaysSo) {
  profiles.Config = Profile("Ann");
  EXPECT_FALSE(profiles.WriteConfigChecked());
  EXPECT_FALSE(std::filesystem::exists(File()));
  EXPECT_EQ(view.Messages, std::vector<TShownMessage>{kWriting});
  // With a player in the list the same call may create the file. Ann's record is then record 0
  // too, so it names her as the last player.
  profiles.PlayerNames = {"Ann"};
  profiles.WriteConfig();
  EXPECT_EQ(LiveNames(File()), std::vector<std::string>{"Ann"});
  EXPECT_EQ(ReadRecords(File())[0].LastPlayer.Str(), "Ann");
}

TEST_F(ProfileFile, FailedWritesAreReportedNeverTakenForSuccess) {
  // Closing is tried as well, because a system may report a failed write only at that point.
  for (const char* step : {"open", "write", "read", "sync", "close"}) {
    SCOPED_TRACE(step);
    TTempDir folder;
    TScriptedView v;
    TProfiles p(v, folder.Path());
    WriteRecords(folder / kConfigFileName, {Profile("South")});
    const auto before = ReadBytes(folder / kConfigFileName);
    p.Config = Profile("South");
    p.Config.ScoreToWin = 999;
    // A read fails only when record 0 is read back after the record was
    // written (the second read); the other steps fail at once.
    int reads = 0;
    p.SetFaultHook([&](std::string_view s) {
      if (s != step) return false;
      // For steps other than read the left side is already true, so they fail at once and the
      // counter is not touched. For read, the first call makes it 1 and passes, the second makes
      // it 2 and fails.
      return s != "read" || ++reads == 2;
    });
    EXPECT_FALSE(p.WriteConfigChecked());
    EXPECT_EQ(Headlines(v.Messages), std::vector<TShownMessage>{kWriting});
  }
}

TEST_F(ProfileFile, GetConfigForFindsOnlyLiveRecords) {
  TConfigRec deletedBob = Profile("Bob");
  deletedBob.Deleted = true;
  deletedBob.ScoreToWin = 1;
  TConfigRec ann = Profile("Ann");
  ann.ScoreToWin = 777;
  WriteRecords(File(), {Profile("South"), ann, deletedBob});
  EXPECT_TRUE(profiles.GetConfigFor("Ann", true));
  EXPECT_EQ(profiles.Config.ScoreToWin, 777);
  // The second argument decides whether a missing player is reported: false keeps this search
  // silent, while true shows the message for ann below, who is not Ann because case counts.
  EXPECT_FALSE(profiles.GetConfigFor("Bob", false));
  EXPECT_TRUE(view.Messages.empty());
  // The deleted last record is never adopted; the last live one stands in.
  EXPECT_FALSE(profiles.Config.Deleted);
  EXPECT_EQ(profiles.Config.PlayerName.Str(), "Ann");
  EXPECT_FALSE(profiles.GetConfigFor("ann", true));
  EXPECT_EQ(view.Messages, std::vector<TShownMessage>{kNotFound});
}

TEST_F(ProfileFile, GetConfigForWithoutFileStartsADefaultProfile) {
  profiles.PlayerNames = {"South"};
  // False although a profile gets loaded: the result says whether the player asked for was found,
  // and the file created here holds only South.
  EXPECT_FALSE(profiles.GetConfigFor("Ann", true));
  EXPECT_EQ(profiles.Config.PlayerName.Str(), "South");
  EXPECT_EQ(LiveNames(File()), std::vector<std::string>{"South"});
}

TEST_F(ProfileFile, UnreadableFileIsReportedByEachReader) {
  const std::vector<std::pair<const char*, std::function<void(TProfiles&)>>> readers = {
      {"GetConfigFor", [](TProfiles& p) { p.GetConfigFor("South", true); }},
      {"LoadLastPlayer", [](TProfiles& p) { p.LoadLastPlayer(); }},
      {"LoadNameList", [](TProfiles& p) { p.LoadNameList(); }},
  };
  WriteRecords(File(), {Profile("South"), Profile("Ann")});
  const auto before = ReadBytes(File());
  for (const auto& [what, read] : readers) {
    SCOPED_TRACE(what);
    TScriptedView v;
    TProfiles p(v, dir.Path());
    p.PlayerNames = {"South"};
    // Only opening fails, as it would without read permission; the bytes on disk stay valid all
    // along.
    p.SetFaultHook([](std::string_view s) { return s == "open"; });
    read(p);
    ASSERT_FALSE(v.Messages.empty());
    // Only the first message is compared, since a reader may report more once it falls back to
    // defaults.
    EXPECT_EQ(Headlines(v.Messages).front(), kReadingOld);
    EXPECT_TRUE(Holds(Detail(v.Messages.front()), File().string() + " cannot be read: Permission denied"))
        << v.Messages.front().Text;
    // Read again once it may be: nothing was written meanwhile.
    p.SetFaultHook({});
    // With the hook gone the disk accepts writes again, so equal bytes show that the defaults used
    // after the failed read did not reach the file.
    p.WriteConfig();
    EXPECT_EQ(ReadBytes(File()), before);
    // A file that cannot be opened is not thereby damaged, so it must stay where it is.
    EXPECT_FALSE(std::filesystem::exists(dir / "Velmoran40.CFG.bad"));
  }
}

TEST_F(ProfileFile, NameListSkipsDeletedAndRepairsBlankNames) {
  TConfigRec blank = Profile("");
  // The unusual score identifies this profile after it has been given a name.
  blank.ScoreToWin = 425;
  TConfigRec gone = Profile("Gone");
  gone.Deleted = true;
  WriteRecords(File(), {Profile("South"), blank, gone, Profile("Ann")});
  profiles.LoadConfigFile();
  // The repaired name takes the blank one's place in the list, second, although its record is
  // written at the end of the file.
  EXPECT_EQ(profiles.PlayerNames, (std::vector<std::string>{"South", "---unnamed---", "Ann"}));
  const auto records = ReadRecords(File());
  // Four records become five: the repair appends a named copy and marks the blank record 1 as
  // deleted, its empty name unchanged.
  ASSERT_EQ(records.size(), 5u);
  EXPECT_TRUE(records[1].Deleted);
  EXPECT_EQ(records[1].PlayerName.Str(), "");
  EXPECT_EQ(records[4].PlayerName.Str(), "---unnamed---");
  EXPECT_EQ(records[4].ScoreToWin, 425);
  EXPECT_FALSE(records[4].Deleted);
  EXPECT_TRUE(view.Messages.empty());
}

TEST_F(ProfileFile, EveryRepairedProfileGetsANameNoLiveProfileHas) {
  TConfigRec first = Profile("");
  first.ScoreToWin = 401;
  // This live profile already has the first repair name and stands after the first blank one, so
  // the repair must know the names of the whole file before it gives one out.
  TConfigRec taken = Profile("---unnamed---");
  taken.ScoreToWin = 500;
  TConfigRec second = Profile("  ");
  second.ScoreToWin = 402;
  WriteRecords(File(), {Profile("South"), first, taken, second});
  // The repair is made once; the second start finds the same profiles.
  for (int start = 1; start <= 2; ++start) {
    SCOPED_TRACE("start " + std::to_string(start));
    TScriptedView v;
    TProfiles p(v, dir.Path());
    p.LoadConfigFile();
    p.LoadLastPlayer();
    EXPECT_TRUE(v.Messages.empty());
    auto names = p.PlayerNames;
    // Sorted because the order differs between the starts: the first lists a repaired profile
    // where the blank one stood, the second finds it at the end of the file.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names,
              (std::vector<std::string>{"---unnamed---", "---unnamed--- 2", "---unnamed--- 3", "South"}));
    // The scores tie each name to its source: 500 keeps the plain name, and the two blank
    // profiles, 401 and 402, get 2 and 3 in file order.
    for (const auto& [name, score] : {std::pair{"---unnamed---", 500}, std::pair{"---unnamed--- 2", 401},
                                      std::pair{"---unnamed--- 3", 402}}) {
      ASSERT_TRUE(p.GetConfigFor(name, false)) << name;
      EXPECT_EQ(p.Config.ScoreToWin, score) << name;
    }
  }
  EXPECT_EQ(LiveNames(File()).size(), 4u);
}

TEST_F(ProfileFile, EveryOrdinaryWriteIsFlushedToDisk) {
  Start();
  TPlayerDialog dialog(profiles, view);
  dialog.FormActivate();
  int syncs = 0;
  // The hook only counts here; returning false lets each step go ahead.
  profiles.SetFaultHook([&](std::string_view step) {
    syncs += step == "sync";
    return false;
  });
  const auto click = [&](const std::string& name) { dialog.lbPlayersClick(dialog.IndexOf(name)); };
  // The cases run in this order and build on each other: Ann must exist before she is copied to
  // Bob, and Bob before he can be deleted.
  struct Case {
    const char* What;
    std::function<void()> Do;
  } cases[] = {
      {"New",
       [&] {
         view.NewUserAnswers = {"Ann"};
         dialog.btnNewClick();
       }},
      {"Copy",
       [&] {
         click("Ann");
         view.NewUserAnswers = {"Bob"};
         dialog.btnCopyClick();
       }},
      {"Delete",
       [&] {
         click("Bob");
         view.DeleteAnswers = {true};
         dialog.btnDeleteClick();
       }},
      {"options OK",
       [&] {
         view.OptionsScript = [](TOptionsControls&) { return true; };
         Setupextended1Click(profiles, view, view);
       }},
      {"game end",
       [&] {
         TSessionRecord session;
         RecordGameEnd(profiles.Config, session, TGameOutcome::Tie, 400, 400);
         profiles.WriteConfig();
       }},
      {"save",
       [&] {
         SaveGame(profiles.Config, profiles, TSavedGame{12, 3, 100, 80});
       }},
  };
  for (const auto& c : cases) {
    // Reset for each case, so that a flush made by one action does not count for the next.
    syncs = 0;
    c.Do();
    EXPECT_GE(syncs, 1) << c.What;
  }
  // The three writes after the deletion have not brought Bob back.
  EXPECT_EQ(LiveNames(File()), (std::vector<std::string>{"South", "Ann"}));
  EXPECT_TRUE(view.Messages.empty());
}

TEST_F(ProfileFile, AHugeFileIsNeverReadIntoMemory) {
  // Two valid records come first, so the start of the file is in order and its size, 8 GiB, is
  // what makes it count as damaged.
  WriteRecords(File(), {Profile("South"), Profile("Ann")});
  // Sparse: it costs no disk.
  std::filesystem::resize_file(File(), uintmax_t{8} << 30);
  Start();
  EXPECT_EQ(Headlines(view.Messages), std::vector<TShownMessage>{kReadingFile});
  // Only the size is compared, because ReadBytes would load all 8 GiB into memory.
  EXPECT_EQ(std::filesystem::file_size(dir / "Velmoran40.CFG.bad"), uintmax_t{8} << 30);
  EXPECT_EQ(LiveNames(File()), std::vector<std::string>{"South"});
}

TEST_F(ProfileFile, AFileOfMoreRecordsThanTheLimitCountsAsDamaged) {
  // The boundary from both sides: the limit itself is accepted, one record more is not.
  for (const int records : {kMaxConfigRecords, kMaxConfigRecords + 1}) {
    SCOPED_TRACE(records);
    TTempDir folder;
    TScriptedView v;
    TProfiles p(v, folder.Path());
    // The records past the second are live, with blank names.
    std::vector<TConfigRec> many(static_cast<std::size_t>(records), Profile(""));
    many[0] = Profile("South");
    many[1] = Profile("Ann");
    WriteRecords(folder / kConfigFileName, many);
    p.LoadConfigFile();
    if (records == kMaxConfigRecords) {
      EXPECT_TRUE(v.Messages.empty());
      EXPECT_EQ(p.PlayerCount(), kMaxConfigRecords);
      // The first blank record gets the plain name and the nth gets the number n. Two records have
      // names, so the blank ones, and with them the last number, come to the limit less 2.
      EXPECT_EQ(p.PlayerNames.back(), "---unnamed--- " + std::to_string(kMaxConfigRecords - 2));
    } else {
      EXPECT_EQ(Headlines(v.Messages), std::vector<TShownMessage>{kReadingFile});
      EXPECT_EQ(p.PlayerNames, std::vector<std::string>{"South"});
    }
  }
}

TEST_F(ProfileFile, BlankMeansNotAboveTenBlanks) {
  // The comparison is with a string of ten blanks: ten are not above it, eleven are because they
  // are longer, and a blank followed by a is because its second byte is higher.
  struct Case {
    std::string Name;
    bool Blank;
  } cases[] = {{"", true},  {" ", true}, {"          ", true}, {" a", false}, {"           ", false},
               {"x", false}};
  for (const auto& c : cases) {
    TTempDir folder;
    TScriptedView v;
    TProfiles p(v, folder.Path());
    WriteRecords(folder / kConfigFileName, {Profile("South"), Profile(c.Name)});
    p.LoadConfigFile();
    EXPECT_EQ(p.PlayerNames[1] == "---unnamed---", c.Blank) << "'" << c.Name << "'";
  }
}

TEST_F(ProfileFile, TrailingPartRecordIsIgnoredThenOverwritten) {
  WriteRecords(File(), {Profile("South"), Profile("Ann")});
  auto bytes = ReadBytes(File());
  const auto whole = bytes.size();
  // 300 bytes are less than one record, like the remains of a write that was cut short.
  bytes.resize(whole + 300, 0xAA);
  WriteBytes(File(), bytes);
  Start();
  EXPECT_EQ(profiles.PlayerNames, (std::vector<std::string>{"South", "Ann"}));
  profiles.Config = Profile("Bob");
  profiles.WriteConfig();
  // The two whole records end at byte 1528. Bob is written there, over the 300 stray bytes, and
  // his 764 bytes reach past them, so nothing of them is left.
  EXPECT_EQ(std::filesystem::file_size(File()), 3u * 764u);
  EXPECT_EQ(LiveNames(File()), (std::vector<std::string>{"South", "Ann", "Bob"}));
}

TEST_F(ProfileFile, EveryLiveRecordIsListedPastTheHundredth) {
  std::vector<TConfigRec> records;
  // The limit of 100 applies to adding a player in the dialog. A file that already has 101 is
  // listed, searched and compressed without losing one.
  for (int i = 1; i <= 101; ++i) records.push_back(Profile("P" + std::to_string(i)));
  WriteRecords(File(), records);
  profiles.LoadConfigFile();
  EXPECT_EQ(profiles.PlayerCount(), 101);
  EXPECT_EQ(profiles.PlayerNames.back(), "P101");
  EXPECT_TRUE(profiles.GetConfigFor("P101", true));
  profiles.CompressConfig();
  EXPECT_EQ(LiveNames(File()).size(), 101u);
}

TEST_F(ProfileFile, LastPlayerIsLoadedAndADeletedOneNeverAdopted) {
  TConfigRec head = Profile("South");
  // Record 0 names the last player for the whole file, whichever profile the record itself holds.
  head.LastPlayer = "Ann";
  TConfigRec ann = Profile("Ann");
  ann.ScoreToWin = 600;
  WriteRecords(File(), {head, ann});
  profiles.LoadLastPlayer();
  EXPECT_EQ(profiles.Config.ScoreToWin, 600);

  // Record 0 names a deleted profile and is itself deleted.
  head.Deleted = true;
  head.LastPlayer = "Gone";
  TConfigRec gone = Profile("Gone");
  gone.Deleted = true;
  // Records 0 and 1 are both deleted, so the fallback has to pass over them and reach Ann in
  // record 2.
  WriteRecords(File(), {head, gone, ann});
  profiles.LoadLastPlayer();
  EXPECT_FALSE(profiles.Config.Deleted);
  EXPECT_EQ(profiles.Config.PlayerName.Str(), "Ann");
}

TEST_F(ProfileFile, CarriesOpaqueAndReservedBytesThrough) {
  TConfigRec r = Profile("South");
  r.OpaqueBlock[5] = 0x77;
  r.Reserved299[13] = 0x66;
  // A fresh record has 250 here, so finding 12345 after the save shows that the value was carried
  // over and not set again from the defaults.
  r.Reserved162 = 12345;
  WriteRecords(File(), {r});
  Start();
  profiles.Config.ScoreToWin = 400;
  profiles.WriteConfig();
  const auto back = ReadRecords(File())[0];
  EXPECT_EQ(back.OpaqueBlock[5], 0x77);
  EXPECT_EQ(back.Reserved299[13], 0x66);
  EXPECT_EQ(back.Reserved162, 12345);
  EXPECT_EQ(back.ScoreToWin, 400);
}

TEST_F(ProfileFile, SeatNames) {
  TConfigRec& c = profiles.Config;
  c.PlayerName = "Marguerite";
  // Seat 4 goes by the profile's name until NameSouth is given a value, which then takes
  // precedence.
  EXPECT_EQ(profiles.SeatName(4), "Marguerite");
  EXPECT_EQ(profiles.SeatName(1), "West");
  EXPECT_EQ(profiles.SeatName(2), "North");
  EXPECT_EQ(profiles.SeatName(3), "East");
  // Seats run from 1 to 4; the numbers just outside get a neutral word instead of an error.
  EXPECT_EQ(profiles.SeatName(0), "Player");
  EXPECT_EQ(profiles.SeatName(5), "Player");
  c.NameSouth = "Me";
  EXPECT_EQ(profiles.SeatName(4), "Me");
  c.NameWest = "Ren\xE9";
  // The name is stored as one byte per character in the file's code page and handed out as UTF-8,
  // where this letter takes two.
  EXPECT_EQ(profiles.SeatName(1), "Ren\xC3\xA9");
  c.NameEast = "A very long seat name";
  // Seat names hold 12 characters, and the blank left at the end by the cut is kept.
  EXPECT_EQ(profiles.SeatName(3), "A very long ");
}

}  // namespace
