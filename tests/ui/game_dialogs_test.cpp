// The dialogs that guard a game in progress: what each button, Esc and the
// close box answer, and the game number field's limit.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>

#include "config/config_rec.h"
#include "config/profiles.h"
#include "engine/game.h"
#include "main_form_fixture.h"
#include "ui/colour_rule.h"
#include "ui/forf_exit_dlg.h"
#include "ui/forfeit_dlg.h"
#include "ui/load_game_dlg.h"
#include "ui/main_form.h"
#include "ui/select_game_dlg.h"

namespace {

// Runs the dialog modally; act runs once it is showing and should close it.
// A dialog left open (a failed assertion in act) is closed with -1.
int ExecWith(QDialog& dlg, const std::function<void()>& act) {
  // The timer is queued before exec() starts, so it fires inside the dialog's own event loop.
  // Capturing by reference works because exec() does not return until the dialog has closed.
  QTimer::singleShot(0, &dlg, [&] {
    act();
    // A dialog that act has closed is hidden by now, so a visible one was left open and exec()
    // would never return. The result -1 equals neither Accepted (1) nor Rejected (0), so the
    // caller's check fails too.
    if (dlg.isVisible()) dlg.done(-1);
  });
  return dlg.exec();
}

// findChildren searches the whole widget tree, so labels nested in panels or group boxes are found
// as well.
QStringList LabelTexts(const QWidget& w) {
  QStringList texts;
  for (const QLabel* l : w.findChildren<QLabel*>()) texts << l->text();
  return texts;
}

class GameDialogs : public ::testing::Test {
 protected:
  // Qt needs the application object before any widget exists, and the test bodies build their
  // dialogs right after this.
  void SetUp() override { EnsureApplication(); }
};

TEST_F(GameDialogs, ForfeitAnswersYesOnlyByItsYesButton) {
  TForfeitDlg dlg;
  EXPECT_EQ(dlg.windowTitle(), "Cancel Current Game");
  EXPECT_EQ(dlg.OKBtn->text(), "Yes");
  EXPECT_EQ(dlg.CancelBtn->text(), "No");
  EXPECT_TRUE(LabelTexts(dlg).contains("Your action will forfeit the current game."));
  EXPECT_TRUE(LabelTexts(dlg).contains("Do you wish to forfeit?"));

  EXPECT_EQ(ExecWith(dlg, [&] { QTest::mouseClick(dlg.OKBtn, Qt::LeftButton); }), QDialog::Accepted);
  EXPECT_TRUE(dlg.Forfeit());
  // The focus is on Yes, so Enter forfeits too.
  EXPECT_EQ(ExecWith(dlg,
                     [&] {
                       EXPECT_EQ(dlg.focusWidget(), dlg.OKBtn);
                       QTest::keyClick(dlg.focusWidget(), Qt::Key_Return);
                     }),
            QDialog::Accepted);

  // The same dialog has just answered yes twice, so a false Forfeit() here shows that the answer
  // follows the latest run and does not stick.
  EXPECT_EQ(ExecWith(dlg, [&] { QTest::mouseClick(dlg.CancelBtn, Qt::LeftButton); }), QDialog::Rejected);
  EXPECT_FALSE(dlg.Forfeit());
  EXPECT_EQ(ExecWith(dlg, [&] { QTest::keyClick(&dlg, Qt::Key_Escape); }), QDialog::Rejected);
  EXPECT_FALSE(dlg.Forfeit());
  // close() stands for the close box: QDialog turns the close event of a visible dialog into
  // reject().
  EXPECT_EQ(ExecWith(dlg, [&] { dlg.close(); }), QDialog::Rejected);
  EXPECT_FALSE(dlg.Forfeit());
}

TEST_F(GameDialogs, SaveOrForfeitMapsEachWayOutToItsChoice) {
  TForfExitDlg dlg;
  EXPECT_EQ(dlg.windowTitle(), "Save or Forfeit Game");
  EXPECT_TRUE(LabelTexts(dlg).contains("Your action will end the current game."));
  EXPECT_TRUE(LabelTexts(dlg).contains("Do you wish to save this game or forfeit?"));
  EXPECT_EQ(dlg.BitBtn1->text(), "&Save");
  EXPECT_EQ(dlg.OKBtn->text(), "&Forfeit");
  EXPECT_EQ(dlg.CancelBtn->text(), "&Cancel");
  // Left to right: Save, Forfeit, Cancel; the focus on Save.
  ExecWith(dlg, [&] {
    // Positions and focus are settled only when the dialog is shown, so they are checked from
    // inside the running dialog.
    EXPECT_LT(dlg.BitBtn1->x(), dlg.OKBtn->x());
    EXPECT_LT(dlg.OKBtn->x(), dlg.CancelBtn->x());
    EXPECT_EQ(dlg.focusWidget(), dlg.BitBtn1);
    dlg.reject();
  });

  // One way out of the dialog, with the exec() result and the Choice() it must leave behind; name
  // only labels a failure.
  struct Case {
    const char* name;
    std::function<void()> act;
    int result;
    TForfExitChoice choice;
  };
  // The lambdas run later, inside exec(), so dlg.focusWidget() is asked for in that run and not
  // while the table is built. One dialog serves all rows, so Choice() has to move from Save to
  // Forfeit to Cancel.
  const Case cases[] = {
      {"Save", [&] { QTest::mouseClick(dlg.BitBtn1, Qt::LeftButton); }, TForfExitDlg::kResultSave,
       TForfExitChoice::Save},
      {"Enter on the focused Save", [&] { QTest::keyClick(dlg.focusWidget(), Qt::Key_Return); },
       TForfExitDlg::kResultSave, TForfExitChoice::Save},
      {"Forfeit", [&] { QTest::mouseClick(dlg.OKBtn, Qt::LeftButton); }, TForfExitDlg::kResultForfeit,
       TForfExitChoice::Forfeit},
      {"Cancel", [&] { QTest::mouseClick(dlg.CancelBtn, Qt::LeftButton); }, TForfExitDlg::kResultCancel,
       TForfExitChoice::Cancel},
      {"Esc", [&] { QTest::keyClick(&dlg, Qt::Key_Escape); }, TForfExitDlg::kResultCancel,
       TForfExitChoice::Cancel},
      {"close box", [&] { dlg.close(); }, TForfExitDlg::kResultCancel, TForfExitChoice::Cancel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ExecWith(dlg, c.act), c.result);
    EXPECT_EQ(dlg.Choice(), c.choice);
  }
}

TEST_F(GameDialogs, SelectGameFieldTakesEightCharactersAndHandsBackTheText) {
  TSelectGameDlg dlg;
  EXPECT_EQ(dlg.windowTitle(), "Select Game Number");
  EXPECT_TRUE(LabelTexts(dlg).contains("Valid game numbers are 1 - 99,999,999."));
  EXPECT_TRUE(LabelTexts(dlg).contains("When playing, game number appears in title bar."));

  struct Case {
    const char* typed;
    const char* read;
  };
  // The dialog does not judge the number: "-5", "abc" and "0" are accepted and handed back as
  // typed. The window turns them down, as the SelectGameInWindow tests check.
  const Case cases[] = {
      {"99999999", "99999999"},
      {"123456789", "12345678"},  // the ninth digit is not taken
      {"-5", "-5"},
      {"abc", "abc"},
      {"0", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // The same dialog is shown for each row, so the text of the row before must not mix with the
    // keys typed next.
    dlg.SetNumber("");
    const int result = ExecWith(dlg, [&] {
      // The number field has the focus: typing goes there.
      ASSERT_EQ(dlg.focusWidget(), dlg.Edit1);
      QTest::keyClicks(dlg.focusWidget(), c.typed);
      QTest::mouseClick(dlg.OKBtn, Qt::LeftButton);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_TRUE(dlg.Ok());
    EXPECT_EQ(dlg.Number(), c.read);
  }

  dlg.SetNumber("");
  EXPECT_EQ(ExecWith(dlg,
                     [&] {
                       QTest::keyClicks(dlg.Edit1, "1234");
                       QTest::mouseClick(dlg.CancelBtn, Qt::LeftButton);
                     }),
            QDialog::Rejected);
  EXPECT_FALSE(dlg.Ok());
  EXPECT_EQ(ExecWith(dlg, [&] { QTest::keyClick(&dlg, Qt::Key_Escape); }), QDialog::Rejected);
  EXPECT_FALSE(dlg.Ok());
}

TEST_F(GameDialogs, SavedGameIsLoadedOnlyByLoadGame) {
  TLoadGameDlg dlg;
  EXPECT_EQ(dlg.windowTitle(), "Velmoran Game Saved");
  EXPECT_EQ(dlg.OKBtn->text(), "Load Game");
  EXPECT_EQ(dlg.CancelBtn->text(), "Forfeit Game");
  for (const char* text :
       {"Game Saved in Previous Session", "Your previous game was saved to disk", "while in progress.",
        "Do you wish to load and restart that game, or", "forfeit it to begin a new game?"})
    EXPECT_TRUE(LabelTexts(dlg).contains(text)) << text;

  EXPECT_EQ(ExecWith(dlg, [&] { QTest::mouseClick(dlg.OKBtn, Qt::LeftButton); }), QDialog::Accepted);
  EXPECT_TRUE(dlg.Load());
  // Forfeit Game is the reject button, so neither the exec() result nor Load() tells it apart from
  // the close box or Esc, which follow.
  EXPECT_EQ(ExecWith(dlg, [&] { QTest::mouseClick(dlg.CancelBtn, Qt::LeftButton); }), QDialog::Rejected);
  EXPECT_FALSE(dlg.Load());
  EXPECT_EQ(ExecWith(dlg, [&] { dlg.close(); }), QDialog::Rejected);
  EXPECT_FALSE(dlg.Load());
  EXPECT_EQ(ExecWith(dlg, [&] { QTest::keyClick(&dlg, Qt::Key_Escape); }), QDialog::Rejected);
  EXPECT_FALSE(dlg.Load());
}

TEST_F(GameDialogs, WarningsTakeTheScoringColourWhenShown) {
  TConfigRec config;
  // The low byte is red: 0x80 here must come out as QColor(0x80, 0, 0) below.
  config.ScoringColor = 0x00000080;  // maroon
  TForfeitDlg forfeit;
  TForfExitDlg forfExit;
  TLoadGameDlg loadGame;
  // The dialogs get a pointer to config, which is declared before them and so outlives them.
  forfeit.SetConfig(&config);
  forfExit.SetConfig(&config);
  loadGame.SetConfig(&config);
  for (QDialog* dlg : std::initializer_list<QDialog*>{&forfeit, &forfExit, &loadGame}) {
    SCOPED_TRACE(dlg->objectName().toStdString());
    // The colour is applied on showing, so each dialog is run once and dismissed before its
    // palette is read.
    ExecWith(*dlg, [dlg] { dlg->reject(); });
    const QString heading = dlg == &loadGame ? "Label1" : "Label3";
    const auto* label = dlg->findChild<QLabel*>(heading);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0x80, 0, 0));
  }
}

// The main window in a folder of its own, with a game to guard. Each modal
// dialog the window opens is answered by the next scripted step.
class SelectGameInWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    std::string pattern = (std::filesystem::temp_directory_path() / "velmoran-ui-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern must be a writable string and holds the real
    // folder name afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    old_ = std::filesystem::current_path();
    // The switch comes before the form is built, so relative paths the form uses resolve inside
    // the temporary folder.
    std::filesystem::current_path(dir_);
    form_ = std::make_unique<TMainForm>();
    form_->SetPacing(0);
    // The profile file a game writes its number to.
    form_->Profiles().LoadConfigFile();
    // A new game stops at "Begin Bidding ...", so no play dialog comes up.
    form_->Config().ShowBeginBid = true;
  }
  void TearDown() override {
    // The form goes first, while the temporary folder is still the current directory; the old
    // directory is restored before the folder is deleted, so the process is not left in a removed
    // one.
    form_.reset();
    std::filesystem::current_path(old_);
    std::error_code ec;
    // With an error code a failed delete is ignored instead of throwing out of TearDown.
    std::filesystem::remove_all(dir_, ec);
  }

  // Runs the command; the steps answer the dialogs it shows, in order.
  void Run(const std::function<void()>& command, std::deque<std::function<void(QWidget*)>> steps) {
    steps_ = std::move(steps);
    // Cleared at the start and not at the end, so a test can read the titles after Run returns.
    shown_.clear();
    // Queued before the command, because a modal dialog blocks the command until something inside
    // its event loop answers it.
    AnswerNext();
    command();
    EXPECT_TRUE(steps_.empty()) << steps_.size() << " dialogs expected but not shown";
    steps_.clear();
  }
  void AnswerNext() {
    // The form is the timer's context, so a timer still waiting when TearDown destroys the form is
    // dropped.
    QTimer::singleShot(0, form_.get(), [this] {
      QWidget* w = QApplication::activeModalWidget();
      // After the last dialog the timer finds no modal window, and the chain ends here.
      if (!w) return;
      shown_ << w->windowTitle();
      if (steps_.empty()) {
        ADD_FAILURE() << "unexpected dialog " << w->windowTitle().toStdString();
        w->close();
        // A dialog may ignore close(); done(0) then ends it, as the command would otherwise never
        // return.
        if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) d->done(0);
        return;
      }
      auto step = steps_.front();
      steps_.pop_front();
      // Queued before the step runs, since a step that itself brings up a dialog does not return
      // until that one is answered. With the steps Yes and "777", the first closes the forfeit
      // question and this timer answers the number dialog.
      AnswerNext();
      step(w);
    });
  }
  std::function<void(QWidget*)> Type(const QString& number) {
    // number is captured by value because the step runs long after the call to Type has ended.
    return [this, number](QWidget*) {
      TSelectGameDlg* d = form_->Dialogs().SelectGame;
      EXPECT_EQ(d->Number(), "");
      QTest::keyClicks(d->Edit1, number);
      QTest::mouseClick(d->OKBtn, Qt::LeftButton);
    };
  }
  std::function<void(QWidget*)> Click(QPushButton* b) {
    // The button is fixed by the test, not looked up in the dialog on screen; shown_ tells which
    // dialog really came up.
    return [b](QWidget*) { QTest::mouseClick(b, Qt::LeftButton); };
  }

  std::unique_ptr<TMainForm> form_;
  QStringList shown_;

 private:
  std::filesystem::path dir_, old_;
  std::deque<std::function<void(QWidget*)>> steps_;
};

TEST_F(SelectGameInWindow, OnlyAValidNumberStartsAGame) {
  for (const char* typed : {"0", "-5", "abc", ""}) {
    SCOPED_TRACE(typed);
    // One step is enough in each round only because no earlier number started a game; otherwise
    // the forfeit question would come first.
    Run([&] { form_->SelectGame1Click(); }, {Type(typed)});
    EXPECT_EQ(shown_, QStringList{"Select Game Number"});  // no forfeit question without a game
    EXPECT_FALSE(form_->Game().State.GameInProgress());
  }
  Run([&] { form_->SelectGame1Click(); }, {[this](QWidget*) {
        // 1234 is a valid number, so only Cancel keeps a game from starting.
        QTest::keyClicks(form_->Dialogs().SelectGame->Edit1, "1234");
        QTest::mouseClick(form_->Dialogs().SelectGame->CancelBtn, Qt::LeftButton);
      }});
  EXPECT_FALSE(form_->Game().State.GameInProgress());

  // The highest number the dialog's label allows, which also fills all eight characters of the
  // field.
  Run([&] { form_->SelectGame1Click(); }, {Type("99999999")});
  EXPECT_TRUE(form_->Game().State.GameInProgress());
  EXPECT_EQ(form_->Game().State.GameNumber, 99999999);
}

TEST_F(SelectGameInWindow, AForfeitIsRecordedOnlyWhenAValidNumberReplacesTheGame) {
  Run([&] { form_->SelectGame1Click(); }, {Type("1234")});
  ASSERT_TRUE(form_->Game().State.GameInProgress());
  TPlayDialogs& d = form_->Dialogs();

  // No to the forfeit question: the game number dialog is not shown.
  Run([&] { form_->SelectGame1Click(); }, {Click(d.Forfeit->CancelBtn)});
  EXPECT_EQ(shown_, QStringList{"Cancel Current Game"});
  // Yes, then Cancel or an invalid number: the game goes on, no loss.
  Run([&] { form_->SelectGame1Click(); }, {Click(d.Forfeit->OKBtn), Click(d.SelectGame->CancelBtn)});
  Run([&] { form_->SelectGame1Click(); }, {Click(d.Forfeit->OKBtn), Type("0")});
  EXPECT_EQ(form_->Game().State.GameNumber, 1234);
  // Yes was answered twice by now, yet nothing is counted: the loss waits for a valid number.
  EXPECT_EQ(form_->Config().GamesLost, 0);

  Run([&] { form_->SelectGame1Click(); }, {Click(d.Forfeit->OKBtn), Type("777")});
  EXPECT_EQ(shown_, (QStringList{"Cancel Current Game", "Select Game Number"}));
  EXPECT_EQ(form_->Game().State.GameNumber, 777);
  // Only the abandoned game 1234 counts as played and lost; game 777 has just begun and adds
  // nothing yet.
  EXPECT_EQ(form_->Config().GamesPlayed, 1);
  EXPECT_EQ(form_->Config().GamesLost, 1);
}

TEST_F(SelectGameInWindow, NewGameForfeitsTheGameInProgressOnlyOnYes) {
  TPlayDialogs& d = form_->Dialogs();
  // With no steps given, any dialog would be reported as unexpected by AnswerNext.
  Run([&] { form_->New1Click(); }, {});  // no game yet: no question
  ASSERT_TRUE(form_->Game().State.GameInProgress());
  // A copy, since the game state changes when another game starts.
  const int32_t first = form_->Game().State.GameNumber;

  Run([&] { form_->New1Click(); }, {Click(d.Forfeit->CancelBtn)});
  Run([&] { form_->New1Click(); }, {[](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }});
  EXPECT_EQ(form_->Game().State.GameNumber, first);
  EXPECT_EQ(form_->Config().GamesLost, 0);

  Run([&] { form_->New1Click(); }, {Click(d.Forfeit->OKBtn)});
  // Unlike choosing a game, a new game asks no number, so the forfeit question is the only dialog.
  EXPECT_EQ(shown_, QStringList{"Cancel Current Game"});
  EXPECT_TRUE(form_->Game().State.GameInProgress());
  EXPECT_EQ(form_->Config().GamesPlayed, 1);
  EXPECT_EQ(form_->Config().GamesLost, 1);
}

}  // namespace
