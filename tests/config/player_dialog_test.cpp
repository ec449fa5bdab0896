/*
 * Drives the player dialog through its click handlers against a real profile file in a temporary
 * folder, while a scripted view answers the name and delete questions. Each test begins in an
 * empty folder, so start-up leaves one profile, South, chosen. LoadConfigFile and LoadLastPlayer
 * must run before FormActivate, because the dialog shows what they loaded. The checks look at the
 * dialog's sorted list, the names held in memory and the records on disk, which have to stay in
 * step.
 */
#include "config/dialogs/player_dialog.h"

#include <gtest/gtest.h>

#include "config/profiles.h"
#include "profile_fixture.h"

namespace {

const TShownMessage kDuplicate{"Duplicate Name in List", TMsgKind::Warning, TMsgButtons::Ok};
const TShownMessage kTooMany{"Too many user names.", TMsgKind::Warning, TMsgButtons::Ok};
const TShownMessage kSelectFirst{"Select a name first", TMsgKind::Warning, TMsgButtons::Ok};

class PlayerDialog : public ::testing::Test {
 protected:
  void SetUp() override { Start(); }
  void Start() {
    profiles.LoadConfigFile();
    profiles.LoadLastPlayer();
    dialog.FormActivate();
  }
  std::filesystem::path File() const { return dir / kConfigFileName; }
  // The handler takes a row, and rows shift as names are added, so the row is looked up at each
  // click. A failed ASSERT_GE leaves only this helper; the test itself goes on.
  void Click(const std::string& name) {
    const int i = dialog.IndexOf(name);
    ASSERT_GE(i, 0) << name;
    dialog.lbPlayersClick(i);
  }
  void New(const std::optional<std::string>& name) {
    // Assigning replaces the whole queue, so an answer that was never asked for cannot leak into a
    // later call.
    view.NewUserAnswers = {name};
    dialog.btnNewClick();
  }
  void Copy(const std::optional<std::string>& name) {
    view.NewUserAnswers = {name};
    dialog.btnCopyClick();
  }
  void Delete(bool ok = true) {
    view.DeleteAnswers = {ok};
    dialog.btnDeleteClick();
  }
  bool AllEnabled(bool state) const {
    return dialog.OkEnabled == state && dialog.DeleteEnabled == state && dialog.CopyEnabled == state;
  }

  // The order of these members matters: profiles is built from view and dir, and dialog from
  // profiles and view, so each must come after what it uses.
  TTempDir dir;
  TScriptedView view;
  TProfiles profiles{view, dir.Path()};
  TPlayerDialog dialog{profiles, view};
};

TEST_F(PlayerDialog, FirstStartShowsSouthChosen) {
  EXPECT_EQ(dialog.Entries, std::vector<std::string>{"South"});
  EXPECT_EQ(dialog.Player, "South");
  EXPECT_EQ(profiles.SelectedPlayer, "South");
  EXPECT_TRUE(AllEnabled(true));
  EXPECT_TRUE(dialog.FormClose());
}

TEST_F(PlayerDialog, NewAddsADefaultProfileAndRefusesADuplicate) {
  // Changed in memory but not saved: the new profile must get 350 from the defaults and not this
  // 999.
  profiles.Config.ScoreToWin = 999;
  New("Ann");
  EXPECT_EQ(view.NewUserMessages.back(), "Add Player:");
  EXPECT_EQ(dialog.Entries, (std::vector<std::string>{"Ann", "South"}));
  EXPECT_EQ(dialog.Player, "Ann");
  EXPECT_EQ(dialog.Selected, 0);
  EXPECT_TRUE(dialog.OkFocused);
  EXPECT_EQ(profiles.SelectedPlayer, "Ann");
  // PlayerNames keeps the order in which the names were added, while Entries is sorted.
  EXPECT_EQ(profiles.PlayerNames, (std::vector<std::string>{"South", "Ann"}));
  const auto records = ReadRecords(File());
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].PlayerName.Str(), "Ann");
  EXPECT_EQ(records[1].ScoreToWin, 350);

  New("ann");  // another player: names are case-sensitive
  EXPECT_TRUE(view.Messages.empty());
  New("Ann");
  EXPECT_EQ(view.Messages, std::vector<TShownMessage>{kDuplicate});
  EXPECT_EQ(LiveNames(File()), (std::vector<std::string>{"South", "Ann", "ann"}));
}

TEST_F(PlayerDialog, NewWithNothingTypedOrCancelAddsNothing) {
  New("");
  New(std::nullopt);
  EXPECT_TRUE(view.Messages.empty());
  EXPECT_EQ(LiveNames(File()), std::vector<std::string>{"South"});
}

TEST_F(PlayerDialog, NamesAreCutToTwentyCharactersOfTheFileCodePage) {
  New("Ren\xC3\xA9 de la Tour d'Auvergne");
  // The accented letter takes two bytes in UTF-8 but one in the file, and the cut counts it as
  // one: the twentieth character is the u of Au.
  EXPECT_EQ(dialog.Player, "Ren\xC3\xA9 de la Tour d'Au");
  EXPECT_EQ(LiveNames(File()).back(), "Ren\xE9 de la Tour d'Au");
  // A name the file cannot hold is never stored as something else.
  New("\xC5\x81ukasz");
  EXPECT_EQ(LiveNames(File()).size(), 2u);
  // Nor is one with a control character, which the file's check refuses.
  New("Ann\x03");
  New("\x7F");
  EXPECT_EQ(LiveNames(File()).size(), 2u);
}

TEST_F(PlayerDialog, AHundredProfilesAreTheLimit) {
  // Only the list in memory grows to 100. The file still has one record, so the limit is judged by
  // PlayerNames.
  for (int i = 2; i <= 100; ++i) profiles.PlayerNames.push_back("P" + std::to_string(i));
  New("Zed");
  EXPECT_EQ(view.Messages, std::vector<TShownMessage>{kTooMany});
  New(std::nullopt);  // whatever the name dialog's result
  EXPECT_EQ(view.Messages.size(), 2u);
  Copy("Zed");
  EXPECT_EQ(view.Messages.size(), 3u);
  EXPECT_EQ(LiveNames(File()), std::vector<std::string>{"South"});
}

TEST_F(PlayerDialog, CopyTakesEverySettingOfTheChosenProfile) {
  profiles.Config.GamesWon = 4;
  profiles.Config.GameSaved = true;
  profiles.Config.SavedGameNumber = 1234;
  profiles.Config.TableColor = 0x008000;
  profiles.Config.WinWidth = 640;
  // The changed settings are saved first, so that record 0 holds what the copy is compared with.
  profiles.WriteConfig();
  Click("South");
  Copy("Bob");
  EXPECT_EQ(view.NewUserMessages.back(), "Copy South to:");
  EXPECT_EQ(dialog.Player, "Bob");
  const auto records = ReadRecords(File());
  ASSERT_EQ(records.size(), 2u);
  TConfigRec expected = records[0];
  expected.PlayerName = "Bob";
  // LastPlayer is taken from the copy itself, which leaves it out of the comparison; the name is
  // the only other field allowed to differ.
  expected.LastPlayer = records[1].LastPlayer;
  EXPECT_EQ(records[1], expected);
  Copy("South");
  EXPECT_EQ(view.Messages, std::vector<TShownMessage>{kDuplicate});
}

TEST_F(PlayerDialog, DeleteMarksTheRecordAndAsksForAnotherPlayer) {
  New("Bob");
  Click("Bob");
  Delete(false);
  EXPECT_EQ(dialog.Player, "Bob");
  Delete();
  EXPECT_EQ(view.DeleteNames.back(), "Bob");
  EXPECT_EQ(dialog.Entries, std::vector<std::string>{"South"});
  EXPECT_EQ(profiles.PlayerNames, std::vector<std::string>{"South"});
  EXPECT_EQ(dialog.Player, "");
  EXPECT_EQ(profiles.SelectedPlayer, "");
  EXPECT_TRUE(AllEnabled(false));
  EXPECT_FALSE(dialog.FormClose());
  EXPECT_EQ(LiveNames(File()), std::vector<std::string>{"South"});

  Copy("Carl");
  EXPECT_EQ(view.Messages, std::vector<TShownMessage>{kSelectFirst});
  // With both queues empty, a name or delete dialog shown by the next click would fail the test.
  view.NewUserAnswers.clear();
  view.DeleteAnswers.clear();
  dialog.btnDeleteClick();  // nothing chosen: no question
  EXPECT_EQ(view.DeleteNames.size(), 2u);

  Click("South");
  EXPECT_TRUE(dialog.FormClose());
  // Bob's name can be taken again, for a fresh profile.
  New("Bob");
  EXPECT_TRUE(profiles.GetConfigFor("Bob", false));
  profiles.CompressConfig();
  EXPECT_EQ(LiveNames(File()), (std::vector<std::string>{"South", "Bob"}));
  // After compressing there are as many records as live names, so no record marked deleted is
  // left.
  EXPECT_EQ(ReadRecords(File()).size(), 2u);
}

TEST_F(PlayerDialog, DeleteAndCopyActOnlyOnAProfileFoundInTheFile) {
  New("Ann");
  New("Bob");
  // Ann's record vanishes behind the dialog's back.
  auto records = ReadRecords(File());
  // Erases record 1. The dialog still lists Ann, so her row can be clicked.
  records.erase(records.begin() + 1);
  WriteRecords(File(), records);
  Click("Ann");
  Delete();
  // Bob has moved up to Ann's old position, so a deletion that relied on a remembered position
  // would hit him.
  EXPECT_EQ(LiveNames(File()), (std::vector<std::string>{"South", "Bob"}));
  Copy("Cy");
  EXPECT_EQ(LiveNames(File()), (std::vector<std::string>{"South", "Bob"}));
}

TEST_F(PlayerDialog, RemoveNameTakesTheFirstMatchOnly) {
  profiles.PlayerNames = {"a", "b", "a", "c"};
  RemoveName(profiles, "a");
  EXPECT_EQ(profiles.PlayerNames, (std::vector<std::string>{"b", "a", "c"}));
  RemoveName(profiles, "zz");
  EXPECT_EQ(profiles.PlayerNames.size(), 3u);
}

TEST_F(PlayerDialog, AChosenNameMustBeAboveTwoBlanks) {
  EXPECT_FALSE(IsChosenName(""));
  EXPECT_FALSE(IsChosenName("  "));
  // The comparison goes by bytes: a blank and 0x01 sort below two blanks, while three blanks sort
  // above them as the longer string.
  EXPECT_FALSE(IsChosenName(" \x01"));
  EXPECT_TRUE(IsChosenName("   "));
  EXPECT_TRUE(IsChosenName("a"));
}

TEST_F(PlayerDialog, TheListIsAlphabetical) {
  New("bob");
  New("Ann");
  New("Carl");
  // Plain byte order would put bob last, after South, so the list is sorted without regard to
  // case.
  EXPECT_EQ(dialog.Entries, (std::vector<std::string>{"Ann", "bob", "Carl", "South"}));
}

}  // namespace
