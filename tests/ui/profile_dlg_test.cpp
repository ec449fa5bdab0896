// The player dialogs driven as a player would: the first start, New, Copy
// and Delete with their messages, the refusal to close without a chosen
// player, and the name box that takes only storable characters.

#include "ui/profile_dlg.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>

#include "config/apply_config.h"
#include "config/dialogs/player_dialog.h"
#include "config/profile_view.h"
#include "config/profile_window.h"
#include "config/profiles.h"
#include "main_form_fixture.h"
#include "ui/load_game_dlg.h"
#include "ui/profile_d_dlg.h"
#include "ui/profile_n_dlg.h"

namespace {

// Gives a test its own folder for the player file and removes it with everything inside when the
// object goes, so no test sees the players of another.
class TTempDir {
 public:
  TTempDir() {
    // mkdtemp replaces the six X characters in place with a unique ending, so it needs a writable
    // string, and the real path is known only after the call.
    std::string pattern = (std::filesystem::temp_directory_path() / "velmoran-ui-XXXXXX").string();
    // A constructor cannot use the ASSERT macros, and nothing here can work without the folder, so
    // the whole run stops.
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
  }
  ~TTempDir() {
    // With an error code, remove_all reports a failure instead of throwing, which matters in a
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The messages are recorded; every other call goes to the real dialogs, and
// each showing of a dialog runs the next scripted step once it is up.
class TDialogView : public TProfileView {
 public:
  TProfileDlg Players;
  TProfileNDlg NewUser;
  TProfileDDlg DeletePlayer;
  TLoadGameDlg LoadGame;
  // One entry is used up for each dialog shown, in the order of showing. A step that opens another
  // dialog is followed in the list by the step for that dialog. An empty entry does nothing but
  // still counts.
  std::deque<std::function<void()>> Steps;
  std::vector<std::string> Messages;

  // Answers at once without a window, so a message takes no entry from Steps.
  TMsgResult ShowMessage(const std::string& text, TMsgKind, TMsgButtons) override {
    Messages.push_back(text);
    return TMsgResult::Ok;
  }
  // The step has to be queued before Run, because Run returns only when the dialog has been
  // closed, and it is the step that closes it.
  void ShowPlayerDialog(TPlayerDialog& dialog) override {
    ScheduleStep(&Players);
    Players.Run(dialog);
  }
  std::optional<std::string> ShowNewUserDialog(const std::string& message) override {
    ScheduleStep(&NewUser);
    return NewUser.Run(message);
  }
  bool ShowDeletePlayerDialog(const std::string& name) override {
    ScheduleStep(&DeletePlayer);
    return DeletePlayer.Run(name);
  }
  // The dialogs that these tests do not drive give a fixed answer at once and take no step.
  bool ShowOptionsDialog(TOptionsControls&) override { return false; }
  void ShowBidStyleNote() override {}
  bool ShowMeldDialog(TMeldControls&) override { return false; }
  bool ShowPersonalityDialog(TPersonalityControls&) override { return false; }
  TRecordDialogResult ShowRecordDialog(const TRecordFigures&) override { return TRecordDialogResult::Ok; }
  TSaveOrForfeit ShowSaveOrForfeitDialog() override { return TSaveOrForfeit::Cancel; }
  TLoadGameChoice ShowLoadGameDialog() override {
    ScheduleStep(&LoadGame);
    LoadGame.exec();
    // Only a true Load() means load; the Forfeit button and the close box both end up as Forfeit.
    return LoadGame.Load() ? TLoadGameChoice::Load : TLoadGameChoice::Forfeit;
  }

 private:
  // A dialog the script leaves open (a failed assertion) is closed so the
  // test ends instead of waiting.
  void ScheduleStep(QDialog* dlg) {
    // The step is copied and taken off the list before it runs. While the step of the player
    // dialog is still running, its click on New comes back here and must find the next entry in
    // front, not its own.
    std::function<void()> step = Steps.empty() ? std::function<void()>{} : Steps.front();
    if (!Steps.empty()) Steps.pop_front();
    // A zero timer fires when events are next handled, which is in the dialog's own loop. The step
    // is captured by value because this function has returned by then, and with dlg as context the
    // timer is dropped if the dialog is destroyed.
    QTimer::singleShot(0, dlg, [dlg, step] {
      if (step) step();
      if (dlg->isVisible()) {
        ADD_FAILURE() << dlg->windowTitle().toStdString() << " left open by the script";
        dlg->done(QDialog::Accepted);
      }
    });
  }
};

// Stands in for the main window, so ApplyConfig can run its whole course while its calls on the
// window change nothing.
class TNoWindow : public TProfileWindow {
 public:
  void LetPendingEventsRun() override {}
  void RestoreCursor() override {}
  void RefreshCaption() override {}
  void SetBounds(const TWindowBounds&) override {}
  TWindowBounds Bounds() const override { return {}; }
  void ApplyColours(const TConfigRec&) override {}
  void ShowSeatLabels(const std::string&, const std::string&, const std::string&, const std::string&,
                      bool) override {}
  void SetCompactLayout(bool) override {}
  void ShowCardBacks(int, bool) override {}
  bool ShowTip() override { return true; }
};

// Types each character as a key press with that text, as a keyboard with
// any layout would; QTest::keyClicks knows only ASCII.
void TypeText(QWidget* w, const QString& text) {
  // The key code is left unknown, so the character travels only in the event's text. sendEvent
  // delivers at once and does not take ownership, which lets both events live on the stack.
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
  }
}

// Keeps the order of the rows, so a comparison checks the sorting as well as the names.
QStringList ListEntries(const QListWidget* list) {
  QStringList names;
  for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
  return names;
}

class ProfileDlg : public ::testing::Test {
 protected:
  // The order of the members matters. The application must exist before view builds its dialogs,
  // and profiles needs view and dir. On the way out profiles goes before dir removes the folder.
  QApplication& app = EnsureApplication();
  TTempDir dir;
  TDialogView view;
  TProfiles profiles{view, dir.Path()};
  TNoWindow window;

  TProfileDlg& dlg() { return view.Players; }

  // Types a name into the name dialog and presses OK.
  std::function<void()> TypeName(const QString& name) {
    // The name is captured by value, since the step usually runs long after TypeName has returned.
    // Calling the result on the spot, as in TypeName("Ann")(), types at once.
    return [this, name] {
      QTest::keyClicks(view.NewUser.ebAdd, name);
      QTest::mouseClick(view.NewUser.OKBtn, Qt::LeftButton);
    };
  }
  void ClickEntry(const QString& name) {
    // There must be exactly one match, even with both "Ann" and "ann" in the list. The ASSERT
    // leaves only this helper; the calling step goes on.
    const auto items = dlg().lbPlayers->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << name.toStdString();
    const QRect r = dlg().lbPlayers->visualItemRect(items[0]);
    // Item rectangles are in the coordinates of the viewport, so the click goes there and not to
    // the list widget itself.
    QTest::mouseClick(dlg().lbPlayers->viewport(), Qt::LeftButton, {}, r.center());
  }
  std::vector<std::string> FileNames() {
    // A second store reads the names back from the folder, so the answer is what was written and
    // not what profiles holds in memory. It has its own view, which keeps its calls out of the
    // test's Steps and Messages.
    TDialogView quiet;
    TProfiles reader(quiet, dir.Path());
    reader.LoadNameList();
    return reader.PlayerNames;
  }
};

TEST_F(ProfileDlg, FirstStartOffersSouthAndClosesOnlyByOK) {
  // The step is only stored here; it runs inside ApplyConfig below, once the dialog is up.
  view.Steps = {[&] {
    EXPECT_EQ(dlg().windowTitle(), "Velmoran Users");
    EXPECT_FALSE(dlg().windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(ListEntries(dlg().lbPlayers), QStringList{"South"});
    EXPECT_EQ(dlg().ebPlayer->text(), "South");
    EXPECT_TRUE(dlg().ebPlayer->isReadOnly());
    EXPECT_TRUE(dlg().OKBtn->isEnabled());
    EXPECT_TRUE(dlg().btnCopy->isEnabled());
    EXPECT_TRUE(dlg().btnDelete->isEnabled());
    // Neither Esc nor the window manager's close request ends the dialog.
    QTest::keyClick(&dlg(), Qt::Key_Escape);
    EXPECT_TRUE(dlg().isVisible());
    dlg().close();
    EXPECT_TRUE(dlg().isVisible());
    QTest::mouseClick(dlg().OKBtn, Qt::LeftButton);
    EXPECT_FALSE(dlg().isVisible());
  }};
  EXPECT_EQ(ApplyConfig(profiles, view, window), TStartupAction::None);
  EXPECT_EQ(profiles.Config.PlayerName.Str(), "South");
  EXPECT_TRUE(view.Messages.empty());
  // Pressing OK is enough to have South written to the file, without New being used.
  EXPECT_EQ(FileNames(), std::vector<std::string>{"South"});
}

TEST_F(ProfileDlg, NewPlayersJoinTheListInAlphabeticalOrder) {
  // The first entry drives the player dialog and the six after it answer its six clicks on New, in
  // order. Each click returns only when the name dialog has closed, so the line after it already
  // sees the outcome.
  view.Steps = {[&] {
                  QTest::mouseClick(dlg().btnNew, Qt::LeftButton);  // Ann
                  EXPECT_EQ(ListEntries(dlg().lbPlayers), (QStringList{"Ann", "South"}));
                  EXPECT_EQ(dlg().lbPlayers->currentItem()->text(), "Ann");
                  EXPECT_EQ(dlg().ebPlayer->text(), "Ann");
                  EXPECT_TRUE(dlg().OKBtn->hasFocus() || dlg().focusWidget() == dlg().OKBtn);
                  QTest::mouseClick(dlg().btnNew, Qt::LeftButton);  // ann: another player
                  QTest::mouseClick(dlg().btnNew, Qt::LeftButton);  // Ann again
                  QTest::mouseClick(dlg().btnNew, Qt::LeftButton);  // Cancel
                  QTest::mouseClick(dlg().btnNew, Qt::LeftButton);  // empty name
                  QTest::mouseClick(dlg().btnNew, Qt::LeftButton);  // Bob
                  // The order ignores case, yet "Ann" and "ann" are two players. By plain
                  // character codes "ann" would come last, after South.
                  EXPECT_EQ(ListEntries(dlg().lbPlayers), (QStringList{"Ann", "ann", "Bob", "South"}));
                  ClickEntry("Ann");
                  QTest::mouseClick(dlg().OKBtn, Qt::LeftButton);
                },
                [&] {
                  EXPECT_EQ(view.NewUser.windowTitle(), "New User");
                  EXPECT_EQ(view.NewUser.LMessage->text(), "Add Player:");
                  EXPECT_EQ(view.NewUser.focusWidget(), view.NewUser.ebAdd);
                  TypeName("Ann")();
                },
                TypeName("ann"),
                TypeName("Ann"),
                [&] {
                  QTest::keyClicks(view.NewUser.ebAdd, "Carl");
                  QTest::mouseClick(view.NewUser.CancelBtn, Qt::LeftButton);
                },
                [&] { QTest::mouseClick(view.NewUser.OKBtn, Qt::LeftButton); },
                [&] {
                  // The box was emptied for this showing.
                  EXPECT_EQ(view.NewUser.ebAdd->text(), "");
                  TypeName("Bob")();
                }};
  ApplyConfig(profiles, view, window);
  // Six name dialogs give a single message, for the second "Ann". Cancel and the empty name pass
  // in silence and add nobody.
  EXPECT_EQ(view.Messages, std::vector<std::string>{"Duplicate Name in List"});
  EXPECT_EQ(profiles.Config.PlayerName.Str(), "Ann");
  // The file keeps the order in which the players were added; only the list on screen is sorted.
  EXPECT_EQ(FileNames(), (std::vector<std::string>{"South", "Ann", "ann", "Bob"}));
}

TEST_F(ProfileDlg, OnlyTheSelectionByThePlayerChoosesAName) {
  profiles.LoadConfigFile();
  profiles.LoadLastPlayer();
  // Renaming the loaded settings, adding the name and writing makes Ann a second player without
  // going through the dialog. GetConfigFor then brings South back as the current one.
  profiles.Config.PlayerName = "Ann";
  profiles.PlayerNames.push_back("Ann");
  profiles.WriteConfig();
  ASSERT_TRUE(profiles.GetConfigFor("South", false));
  TPlayerDialog model(profiles, view);
  view.Steps = {[&] {
    EXPECT_EQ(ListEntries(dlg().lbPlayers), (QStringList{"Ann", "South"}));
    EXPECT_EQ(dlg().focusWidget(), dlg().OKBtn);
    // Tabbing into the list puts its cursor on Ann without choosing her.
    dlg().lbPlayers->setFocus(Qt::TabFocusReason);
    // Lets any events left over from the focus change arrive, so a choice made by them would show
    // in the next check.
    QApplication::processEvents();
    EXPECT_EQ(dlg().ebPlayer->text(), "South");
    // The arrow keys choose as a click does.
    QTest::keyClick(dlg().lbPlayers, Qt::Key_Down);
    // Compared with the list's current row rather than a fixed name, so the check holds whichever
    // row the key lands on.
    EXPECT_EQ(dlg().ebPlayer->text(), dlg().lbPlayers->currentItem()->text());
    ClickEntry("Ann");
    EXPECT_EQ(dlg().ebPlayer->text(), "Ann");
    ClickEntry("South");
    EXPECT_EQ(dlg().ebPlayer->text(), "South");
    QTest::mouseClick(dlg().OKBtn, Qt::LeftButton);
  }};
  view.ShowPlayerDialog(model);
  EXPECT_EQ(profiles.SelectedPlayer, "South");
}

TEST_F(ProfileDlg, CopyTakesTheChosenPlayersSettings) {
  profiles.LoadConfigFile();
  profiles.LoadLastPlayer();
  // Marks the current player's record with scores, a setting and a saved game, to show that a copy
  // carries all of them and not just the options.
  profiles.Config.GamesWon = 7;
  profiles.Config.ScoreToWin = 500;
  profiles.Config.GameSaved = true;
  profiles.Config.SavedGameNumber = 1234;
  profiles.WriteConfig();

  TPlayerDialog model(profiles, view);
  view.Steps = {[&] {
                  QTest::mouseClick(dlg().btnCopy, Qt::LeftButton);
                  EXPECT_EQ(ListEntries(dlg().lbPlayers), (QStringList{"Bob", "South"}));
                  EXPECT_EQ(dlg().ebPlayer->text(), "Bob");
                  QTest::mouseClick(dlg().OKBtn, Qt::LeftButton);
                },
                [&] {
                  EXPECT_EQ(view.NewUser.LMessage->text(), "Copy South to:");
                  TypeName("Bob")();
                }};
  view.ShowPlayerDialog(model);

  TConfigRec south, bob;
  ASSERT_TRUE(profiles.GetConfigFor("South", false));
  // GetConfigFor loads into profiles.Config, so South's record has to be copied out before Bob's
  // replaces it.
  south = profiles.Config;
  ASSERT_TRUE(profiles.GetConfigFor("Bob", false));
  bob = profiles.Config;
  EXPECT_EQ(bob.GamesWon, 7);
  EXPECT_EQ(bob.ScoreToWin, 500);
  EXPECT_TRUE(bob.GameSaved);
  EXPECT_EQ(bob.SavedGameNumber, 1234);
  // The name and LastPlayer may differ between the two. With both set equal, comparing whole
  // records covers every other field that the comparison looks at.
  bob.PlayerName = "South";
  bob.LastPlayer = south.LastPlayer;
  EXPECT_EQ(bob, south);
}

TEST_F(ProfileDlg, DeleteLeavesNoPlayerChosenUntilOneIsPicked) {
  profiles.LoadConfigFile();
  profiles.LoadLastPlayer();
  TPlayerDialog model(profiles, view);
  view.Steps = {[&] {
                  // The three name and delete dialogs opened from here use the three later
                  // entries: type Bob, cancel the deletion, confirm it.
                  QTest::mouseClick(dlg().btnNew, Qt::LeftButton);     // Bob
                  QTest::mouseClick(dlg().btnDelete, Qt::LeftButton);  // Cancel keeps Bob
                  EXPECT_EQ(ListEntries(dlg().lbPlayers), (QStringList{"Bob", "South"}));
                  QTest::mouseClick(dlg().btnDelete, Qt::LeftButton);  // OK deletes Bob
                  EXPECT_EQ(ListEntries(dlg().lbPlayers), QStringList{"South"});
                  EXPECT_EQ(dlg().ebPlayer->text(), "");
                  EXPECT_FALSE(dlg().OKBtn->isEnabled());
                  EXPECT_FALSE(dlg().btnCopy->isEnabled());
                  EXPECT_FALSE(dlg().btnDelete->isEnabled());
                  // Nothing closes the dialog now: not OK, Enter, Esc or the window manager.
                  QTest::mouseClick(dlg().OKBtn, Qt::LeftButton);
                  QTest::keyClick(&dlg(), Qt::Key_Return);
                  QTest::keyClick(&dlg(), Qt::Key_Escape);
                  dlg().close();
                  EXPECT_TRUE(dlg().isVisible());
                  // Copy with no player chosen is refused with a message.
                  dlg().btnCopy->setEnabled(true);
                  // A disabled button ignores clicks, so it was enabled by hand to reach the
                  // refusal behind it. Nothing opens a name dialog here, so no step is used.
                  QTest::mouseClick(dlg().btnCopy, Qt::LeftButton);
                  ClickEntry("South");
                  EXPECT_EQ(dlg().ebPlayer->text(), "South");
                  EXPECT_TRUE(dlg().OKBtn->isEnabled());
                  QTest::mouseClick(dlg().OKBtn, Qt::LeftButton);
                },
                TypeName("Bob"),
                [&] {
                  EXPECT_EQ(view.DeletePlayer.windowTitle(), "Delete Player");
                  EXPECT_EQ(view.DeletePlayer.lDelName->text(), "Bob");
                  EXPECT_EQ(view.DeletePlayer.focusWidget(), view.DeletePlayer.CancelBtn);
                  // Enter answers with the focused Cancel.
                  QTest::keyClick(view.DeletePlayer.focusWidget(), Qt::Key_Return);
                },
                [&] { QTest::mouseClick(view.DeletePlayer.OKBtn, Qt::LeftButton); }};
  view.ShowPlayerDialog(model);
  // The refused Copy is the only message; neither the cancelled nor the confirmed deletion adds
  // one.
  EXPECT_EQ(view.Messages, std::vector<std::string>{"Select a name first"});
  EXPECT_EQ(profiles.SelectedPlayer, "South");
  EXPECT_EQ(profiles.PlayerNames, std::vector<std::string>{"South"});
  // Bob must be gone from the file too, not just from the names in memory checked above.
  EXPECT_EQ(FileNames(), std::vector<std::string>{"South"});
}

TEST_F(ProfileDlg, WithAHundredPlayersNewRefusesAfterTheNameDialog) {
  profiles.LoadConfigFile();
  profiles.LoadLastPlayer();
  // South is already there, so adding kMaxPlayers - 1 names fills the list exactly to its limit.
  for (int i = 1; i < kMaxPlayers; ++i) profiles.PlayerNames.push_back("P" + std::to_string(i));
  TPlayerDialog model(profiles, view);
  view.Steps = {[&] {
                  QTest::mouseClick(dlg().btnNew, Qt::LeftButton);
                  QTest::mouseClick(dlg().btnNew, Qt::LeftButton);
                  QTest::mouseClick(dlg().OKBtn, Qt::LeftButton);
                },
                TypeName("Zed"), [&] { QTest::mouseClick(view.NewUser.CancelBtn, Qt::LeftButton); }};
  view.ShowPlayerDialog(model);
  // Zed is typed in the first name dialog and the second is cancelled, yet both give the message:
  // the limit is checked after the dialog and whatever its answer.
  EXPECT_EQ(view.Messages, (std::vector<std::string>{"Too many user names.", "Too many user names."}));
  EXPECT_EQ(profiles.PlayerCount(), kMaxPlayers);
}

TEST_F(ProfileDlg, NameBoxTakesTwentyStorableCharacters) {
  struct Case {
    QString typed;
    QString kept;
  };
  // Unsuitable characters are dropped one at a time, so A, B and C survive around the refused
  // ones. In the last case 26 letters are typed and the first twenty, a to t, stay.
  const Case cases[] = {
      {QString::fromUtf8("Zoë Müller"), QString::fromUtf8("Zoë Müller")},
      {QString::fromUtf8("€uro—dash"), QString::fromUtf8("€uro—dash")},  // in the code page above 0x7F
      {QString::fromUtf8("AΩB☺C"), "ABC"},                               // Greek and symbols are refused
      {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrst"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    std::optional<std::string> name;
    // Run is called directly here and not through the view, so the step is queued by hand. The
    // references it captures stay valid because Run blocks until OK is clicked.
    QTimer::singleShot(0, &view.NewUser, [&] {
      TypeText(view.NewUser.ebAdd, c.typed);
      QTest::mouseClick(view.NewUser.OKBtn, Qt::LeftButton);
    });
    name = view.NewUser.Run("Add Player:");
    ASSERT_TRUE(name.has_value());
    EXPECT_EQ(QString::fromStdString(*name), c.kept);
  }
  // A pasted text with a character the file cannot hold is refused whole.
  view.NewUser.ebAdd->clear();
  view.NewUser.ebAdd->insert(QString::fromUtf8("Ann✓"));
  EXPECT_EQ(view.NewUser.ebAdd->text(), "");
  // So is one with a control character: the file's check would take such a
  // name for damage.
  view.NewUser.ebAdd->insert(QStringLiteral("Ann\tLee"));
  EXPECT_EQ(view.NewUser.ebAdd->text(), "");
}

TEST_F(ProfileDlg, SavedGameIsOfferedAtStartAndLoadedOrForfeited) {
  struct Case {
    const char* name;
    std::function<void(TLoadGameDlg&)> answer;
    TStartupAction action;
    bool forfeited;
  };
  const Case cases[] = {
      {"Load Game", [](TLoadGameDlg& d) { QTest::mouseClick(d.OKBtn, Qt::LeftButton); },
       TStartupAction::RestoreSavedGame, false},
      {"Forfeit Game", [](TLoadGameDlg& d) { QTest::mouseClick(d.CancelBtn, Qt::LeftButton); },
       TStartupAction::None, true},
      {"close box", [](TLoadGameDlg& d) { d.close(); }, TStartupAction::None, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new folder, since a forfeit changes the record on disk and would spoil the
    // zero counts the next case starts from.
    TTempDir folder;
    TProfiles store(view, folder.Path());
    store.LoadConfigFile();
    store.LoadLastPlayer();
    store.Config.NewAtStart = true;  // not looked at while a game is saved
    store.Config.GameSaved = true;
    store.Config.SavedGameNumber = 1234;
    store.Config.SavedHandsDealt = 3;
    store.Config.SavedScoreNS = 120;
    store.Config.SavedScoreEW = 85;
    store.WriteConfig();

    // Two dialogs follow each other: the player dialog, closed with OK, and then the offer of the
    // saved game, which gets the answer of the case.
    view.Steps = {[&] { QTest::mouseClick(dlg().OKBtn, Qt::LeftButton); },
                  [&] {
                    EXPECT_EQ(view.LoadGame.windowTitle(), "Velmoran Game Saved");
                    c.answer(view.LoadGame);
                  }};
    EXPECT_EQ(ApplyConfig(store, view, window), c.action);
    // An empty list proves that both dialogs were really shown.
    EXPECT_TRUE(view.Steps.empty());

    TProfiles reader(view, folder.Path());
    ASSERT_TRUE(reader.GetConfigFor("South", false));
    EXPECT_EQ(reader.Config.GameSaved, !c.forfeited);
    // A forfeit counts as one game played and lost, so both figures go from 0 to 1 and the saved
    // game is dropped. Loading leaves all three as they were.
    EXPECT_EQ(reader.Config.GamesPlayed, c.forfeited ? 1 : 0);
    EXPECT_EQ(reader.Config.GamesLost, c.forfeited ? 1 : 0);
    // The saved score of 120 is not added to the running total, even when the game is forfeited.
    EXPECT_EQ(reader.Config.CumulNS, 0);
  }
}

}  // namespace
