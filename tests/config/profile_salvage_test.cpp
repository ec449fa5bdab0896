// A damaged profile file gives up only what is damaged: every record that
// reads as a sound profile is carried into the fresh file, in its order, and
// the damaged file is kept beside it; a crash at any step of that leaves the
// original readable.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "config/dialogs/player_dialog.h"
#include "config/profile_soundness.h"
#include "config/profiles.h"
#include "profile_fixture.h"

namespace {

namespace fs = std::filesystem;

// Thrown from a fault hook to break off a load at a chosen step. Being a type of its own, it lets
// EXPECT_THROW tell the staged crash from any other exception.
struct TCrash {};

// Offsets of the fields the cases damage.
constexpr std::size_t kDeleted = 0x127;
// The name's length byte comes first, so its first character is at 0x168. The cases damage one or
// the other.
constexpr std::size_t kPlayerName = 0x167;
constexpr std::size_t kCardBack = 0x1C6;
constexpr std::size_t kPlaySkill = 0x2C8;
constexpr std::size_t kTableColor = 0x2A9;

// Each test starts from the same five records but decides for itself when to damage them: SetUp
// writes a sound file, and a test overwrites it with the bytes With returns.
class ProfileSalvage : public ::testing::Test {
 protected:
  void SetUp() override {
    TConfigRec head = Profile("South");
    head.LastPlayer = "Carol";
    TConfigRec ann = Profile("Ann");
    ann.ScoreToWin = 410;
    TConfigRec gone = Profile("Gone");
    gone.Deleted = true;
    TConfigRec carol = Profile("Carol");
    carol.GamesWon = 12;
    // The order gives the record numbers used below: 0 South, 1 Ann, 2 the deleted Gone, 3 Carol,
    // 4 Dan. Record 0 also names the last player, so damage there loses that too.
    original = {head, ann, gone, carol, Profile("Dan")};
    WriteRecords(File(), original);
    sound = ReadBytes(File());
  }
  fs::path File() const { return dir / kConfigFileName; }
  fs::path Aside() const { return dir / "Velmoran40.CFG.bad"; }
  // The file's bytes with one byte of record `record` set to value.
  std::vector<uint8_t> With(std::size_t record, std::size_t offset, uint8_t value) const {
    std::vector<uint8_t> bytes = sound;
    // Works on a copy, so `sound` stays whole for the next case. With(3, kPlayerName + 1, 0x03)
    // changes byte 0x168 of Carol's record, the C of her name.
    bytes[record * kConfigRecordSize + offset] = value;
    return bytes;
  }

  TTempDir dir;
  std::vector<TConfigRec> original;
  std::vector<uint8_t> sound;
};

TEST_F(ProfileSalvage, EveryRecordThatReadsAsAProfileIsKept) {
  struct Case {
    const char* What;
    std::vector<uint8_t> Bytes;
    std::vector<std::string> Kept;  // live names in the fresh file
    std::string Counts;
    bool Tail = false;
  };
  std::vector<uint8_t> tail = sound;
  // A record reaches past offset 0x2C8 (712), so 300 more bytes cannot make a sixth one. The five
  // before them stay sound.
  tail.resize(tail.size() + 300, 0xAA);
  std::vector<uint8_t> longName = With(3, kPlayerName, 21);
  // The kept count covers live profiles only: with just a tail added, five records are sound but
  // the count is 4, as Gone is deleted. A damaged record counts as lost even when it was a deleted
  // one, as the case for record 2 shows.
  const std::vector<Case> cases = {
      {"record 0's format tag",
       With(0, 0, 0),
       {"Ann", "Carol", "Dan"},
       "Profiles kept: 3. Profiles lost: 1."},
      {"a control character in a name",
       With(3, kPlayerName + 1, 0x03),
       {"South", "Ann", "Dan"},
       "Profiles kept: 3. Profiles lost: 1."},
      {"a name's length past its field",
       longName,
       {"South", "Ann", "Dan"},
       "Profiles kept: 3. Profiles lost: 1."},
      {"a yes/no byte that is neither",
       With(1, kDeleted, 4),
       {"South", "Carol", "Dan"},
       "Profiles kept: 3. Profiles lost: 1."},
      {"a card back no dialog stores",
       With(4, kCardBack, 99),
       {"South", "Ann", "Carol"},
       "Profiles kept: 3. Profiles lost: 1."},
      {"a skill past the track bar",
       With(1, kPlaySkill, 9),
       {"South", "Carol", "Dan"},
       "Profiles kept: 3. Profiles lost: 1."},
      {"a colour no chooser gives",
       With(3, kTableColor + 3, 0x40),
       {"South", "Ann", "Dan"},
       "Profiles kept: 3. Profiles lost: 1."},
      {"a damaged deleted record",
       With(2, 0, 7),
       {"South", "Ann", "Carol", "Dan"},
       "Profiles kept: 4. Profiles lost: 1."},
      {"a tail that is no whole record",
       tail,
       {"South", "Ann", "Carol", "Dan"},
       "Profiles kept: 4. Profiles lost: 0.",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    // A folder for each case, so the repaired file and the .bad copy of one case cannot meet those
    // of the next.
    TTempDir folder;
    const fs::path file = folder / kConfigFileName;
    WriteBytes(file, c.Bytes);
    TScriptedView view;
    TProfiles profiles(view, folder.Path());
    profiles.LoadConfigFile();
    ASSERT_EQ(view.Messages.size(), 1u);
    const std::string& text = view.Messages[0].Text;
    EXPECT_EQ(view.Messages[0].Kind, TMsgKind::Warning);
    // rfind with position 0 matches only at the start, so the message has to open with these
    // words.
    EXPECT_EQ(text.rfind("Error reading Velmoran40.cfg\n\n" + file.string() + " is damaged.", 0), 0u) << text;
    EXPECT_NE(text.find(c.Counts), std::string::npos) << text;
    EXPECT_NE(text.find("The damaged file is kept as " + (folder / "Velmoran40.CFG.bad").string() + "."),
              std::string::npos)
        << text;
    // Checked both ways: the sentence about the tail must be there for the tail case and absent
    // for the others.
    EXPECT_EQ(text.find("Its last 300 bytes are not a whole profile") != std::string::npos, c.Tail) << text;

    // The kept copy is the damaged file byte for byte, a stray tail included.
    EXPECT_EQ(ReadBytes(folder / "Velmoran40.CFG.bad"), c.Bytes);
    EXPECT_EQ(LiveNames(file), c.Kept);
    EXPECT_EQ(profiles.PlayerNames, c.Kept);
    EXPECT_EQ(fs::file_size(file) % kConfigRecordSize, 0u);
    // Each kept profile keeps its settings.
    if (profiles.GetConfigFor("Ann", false)) {
      EXPECT_EQ(profiles.Config.ScoreToWin, 410);
    }
    if (profiles.GetConfigFor("Carol", false)) {
      EXPECT_EQ(profiles.Config.GamesWon, 12);
    }

    // The next start finds a sound file and says nothing.
    TScriptedView next;
    // A second object on the same folder knows only what is on disk, so its silence shows that the
    // repair was really written.
    TProfiles again(next, folder.Path());
    again.LoadConfigFile();
    EXPECT_TRUE(next.Messages.empty());
    EXPECT_EQ(again.VisitRecords([](const TConfigRec&) {}), TProfiles::TReadStatus::Ok);
  }
}

TEST_F(ProfileSalvage, TheNextNewProfileJoinsTheKeptOnes) {
  WriteBytes(File(), With(0, 0, 0));
  TScriptedView view;
  view.NewUserAnswers.push_back("Zed");
  TProfiles profiles(view, dir.Path());
  profiles.LoadConfigFile();
  profiles.LoadLastPlayer();
  TPlayerDialog dialog(profiles, view);
  dialog.FormActivate();
  dialog.btnNewClick();
  // With South lost, Ann moves up to record 0, and the new profile goes after the kept ones.
  EXPECT_EQ(LiveNames(File()), (std::vector<std::string>{"Ann", "Carol", "Dan", "Zed"}));
  // The last player is stored in record 0, whoever's profile that is: here Ann's record names Zed.
  EXPECT_EQ(ReadRecords(File())[0].LastPlayer.Str(), "Zed");
}

TEST_F(ProfileSalvage, RecordZeroKeepsNamingTheLastPlayerOrNamesItself) {
  // Ann is lost but South's record 0 survives with LastPlayer "Carol", so Carol is loaded.
  WriteBytes(File(), With(1, 0, 0));
  TScriptedView view;
  TProfiles profiles(view, dir.Path());
  profiles.LoadConfigFile();
  profiles.LoadLastPlayer();
  EXPECT_EQ(profiles.Config.PlayerName.Str(), "Carol");

  TTempDir other;
  // The damaged record 0 takes the name "Carol" with it. Ann becomes record 0 and is loaded
  // herself.
  WriteBytes(other / kConfigFileName, With(0, 0, 0));
  TProfiles second(view, other.Path());
  second.LoadConfigFile();
  second.LoadLastPlayer();
  EXPECT_EQ(second.Config.PlayerName.Str(), "Ann");
}

TEST_F(ProfileSalvage, ARecordThatIsNoProfileIsNeverListedNorLoaded) {
  // Readers other than the start-up check skip it too.
  WriteBytes(File(), With(3, kPlayerName + 1, 0x03));
  TScriptedView view;
  // LoadConfigFile is left out on purpose: it would repair the file, and the readers below would
  // never meet the damaged record.
  TProfiles profiles(view, dir.Path());
  std::vector<std::string> seen;
  std::string why;
  EXPECT_EQ(profiles.VisitRecords([&](const TConfigRec& r) { seen.push_back(r.PlayerName.Str()); }, &why),
            TProfiles::TReadStatus::Damaged);
  // VisitRecords passes over the damaged record and goes on to Dan. It hands out deleted records
  // too, so Gone is seen here and counted among the four, while LoadNameList leaves it out.
  EXPECT_EQ(seen, (std::vector<std::string>{"South", "Ann", "Gone", "Dan"}));
  EXPECT_NE(why.find("Records that read as profiles: 4. Records that do not: 1."), std::string::npos) << why;
  // The name is split into two literals because a hex escape takes every hex digit after it:
  // "\x03arol" would read as \x03a followed by "rol".
  EXPECT_FALSE(
      profiles.GetConfigFor("\x03"
                            "arol",
                            false));
  profiles.LoadNameList();
  EXPECT_EQ(profiles.PlayerNames, (std::vector<std::string>{"South", "Ann", "Dan"}));
}

TEST_F(ProfileSalvage, WithoutLinksTheDamagedFileIsCopied) {
  const auto damaged = With(0, 0, 0);
  WriteBytes(File(), damaged);
  TScriptedView view;
  TProfiles profiles(view, dir.Path());
  // A hook that returns true makes the named step fail. Refusing "link" forces the copy, which
  // must give the same result as a link.
  profiles.SetFaultHook([](std::string_view step) { return step == "link"; });
  profiles.LoadConfigFile();
  EXPECT_EQ(ReadBytes(Aside()), damaged);
  EXPECT_EQ(LiveNames(File()), (std::vector<std::string>{"Ann", "Carol", "Dan"}));
}

TEST_F(ProfileSalvage, WhenTheRepairedFileCannotBeWrittenTheDamagedOneStays) {
  const auto damaged = With(0, 0, 0);
  WriteBytes(File(), damaged);
  TScriptedView view;
  TProfiles profiles(view, dir.Path());
  // The copy is made before the rename, so when the rename fails both names hold the damaged
  // bytes.
  profiles.SetFaultHook([](std::string_view step) { return step == "rename"; });
  profiles.LoadConfigFile();
  ASSERT_EQ(view.Messages.size(), 1u);
  EXPECT_NE(view.Messages[0].Text.find("the repaired file could not be written"), std::string::npos)
      << view.Messages[0].Text;
  EXPECT_EQ(ReadBytes(File()), damaged);
  EXPECT_EQ(ReadBytes(Aside()), damaged);
  profiles.SetFaultHook({});
  // Writing would work again now, but the session must still not save over a damaged file it could
  // not repair.
  profiles.WriteConfig();
  EXPECT_EQ(ReadBytes(File()), damaged);
}

// Counts the fault-hook steps of one undisturbed salvage.
int SalvageSteps(const std::vector<uint8_t>& damaged, std::string_view failFirst) {
  TTempDir folder;
  WriteBytes(folder / kConfigFileName, damaged);
  TScriptedView v;
  TProfiles p(v, folder.Path());
  int steps = 0;
  // The hook is called for each step, so counting the calls gives the number of places where a
  // crash can be staged. Refusing failFirst makes the count fit the path the crash runs will take.
  p.SetFaultHook([&](std::string_view step) {
    ++steps;
    return step == failFirst;
  });
  p.LoadConfigFile();
  return steps;
}

TEST_F(ProfileSalvage, ACrashAtAnyStepLeavesTheOriginalAndItsCopyReadable) {
  const auto damaged = With(0, 0, 0);
  const std::vector<std::string> salvaged = {"Ann", "Carol", "Dan"};
  // Linked, and copied where links are refused.
  for (const std::string_view refused : {"", "link"}) {
    const int steps = SalvageSteps(damaged, refused);
    // Without this, a hook that is never called would give no crash runs and the test would pass
    // having checked nothing.
    ASSERT_GE(steps, 8);
    for (int crashAt = 1; crashAt <= steps; ++crashAt) {
      SCOPED_TRACE(std::string(refused) + " crash at step " + std::to_string(crashAt));
      TTempDir folder;
      const fs::path file = folder / kConfigFileName;
      WriteBytes(file, damaged);
      {
        // The inner block destroys the crashed session before the folder is looked at, so the
        // checks and the next start work from the disk alone.
        TScriptedView view;
        TProfiles profiles(view, folder.Path());
        int step = 0;
        profiles.SetFaultHook([&](std::string_view s) -> bool {
          // Steps count from 1: crashAt 1 stops at the first step, before anything it guards, and
          // crashAt equal to `steps` at the last.
          if (++step == crashAt) throw TCrash{};
          return s == refused;
        });
        EXPECT_THROW(profiles.LoadConfigFile(), TCrash);
      }
      // The live file is the original or the repaired one, whole; a copy
      // beside it is the original, whole or not made at all.
      const auto live = ReadBytes(file);
      EXPECT_TRUE(live == damaged || LiveNames(file) == salvaged);
      EXPECT_EQ(live.size() % kConfigRecordSize, 0u);
      const bool copied = fs::exists(folder / "Velmoran40.CFG.bad");
      // Once the live file has been replaced, the copy is where the original must survive, so its
      // bytes are compared then.
      if (copied && live != damaged) {
        EXPECT_EQ(ReadBytes(folder / "Velmoran40.CFG.bad"), damaged);
      }
      // Fixes the order of the salvage: the live file may be replaced only after the copy exists.
      EXPECT_TRUE(live == damaged || copied);

      // The next start keeps every sound profile, and the original stays
      // readable beside it.
      TScriptedView view;
      TProfiles next(view, folder.Path());
      next.LoadConfigFile();
      EXPECT_EQ(next.PlayerNames, salvaged);
      bool originalKept = false;
      // Looks through the whole folder, as the original may be kept under any name.
      for (const auto& entry : fs::directory_iterator(folder.Path()))
        originalKept = originalKept || ReadBytes(entry.path()) == damaged;
      EXPECT_TRUE(originalKept);
    }
  }
}

TEST(ProfileSoundness, ARecordTheProgramWritesIsSound) {
  TConfigRec r;
  ResetConfig(r);
  EXPECT_TRUE(IsSoundProfile(EncodeConfig(r)));
  // Bytes from 0x80 up are allowed in names, and an empty seat name is sound as well.
  r.PlayerName = "Ren\xE9 \x80";
  r.NameSouth = "";
  // The values here sit at accepted limits: 30 is the last colour index with the top bit set, and
  // 3 the last RotateDeal; 31 and 4 are refused below.
  r.TableColor = 0x80000000u + 30;
  r.Personality.Aggressiveness[2] = 10;
  r.CardBack = 12;
  r.RotateDeal = 3;
  r.LastTrickPoints = 2147483647;
  EXPECT_TRUE(IsSoundProfile(EncodeConfig(r)));
  r.NameWest = "\x7F";
  EXPECT_FALSE(IsSoundProfile(EncodeConfig(r)));
  // Each refused value is put right before the next is set, so every refusal has a single cause.
  r.NameWest = "West";
  r.RotateDeal = 4;
  EXPECT_FALSE(IsSoundProfile(EncodeConfig(r)));
  r.RotateDeal = 0;
  r.TableColor = 0x80000000u + 31;
  EXPECT_FALSE(IsSoundProfile(EncodeConfig(r)));
}

}  // namespace
