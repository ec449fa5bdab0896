// The dialogs of the players, the record, the tips and the game guards keep
// every text whole at their sizes: no label, check box or button is cut.
//
// With VELMORAN_SHOW_DIALOG set to one of the names below, the program
// instead shows that dialog for a few seconds, for screenshots:
//   forfeit forfexit selectgame loadgame record record-teal tips tips-de
//   profile newuser deleteplayer about aboutmore
//   options-0 .. options-6 (the options pages General .. Colors; options-6
//   on a green table), meld-0 .. meld-2, personalities-0 .. personalities-2
//   help (the help window's contents), help-N (the help at context number N)

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "config/config_rec.h"
#include "config/cp1252.h"
#include "config/dialogs/meld_dialog.h"
#include "config/dialogs/options_dialog.h"
#include "config/dialogs/personality_dialog.h"
#include "config/dialogs/player_dialog.h"
#include "config/profile_view.h"
#include "config/profiles.h"
#include "main_form_fixture.h"
#include "ui/about_box.h"
#include "ui/forf_exit_dlg.h"
#include "ui/forfeit_dlg.h"
#include "ui/help_window.h"
#include "ui/load_game_dlg.h"
#include "ui/pers_dlg.h"
#include "ui/profile_d_dlg.h"
#include "ui/profile_dlg.h"
#include "ui/profile_n_dlg.h"
#include "ui/record_dlg.h"
#include "ui/select_game_dlg.h"
#include "ui/setup_ext_dlg.h"
#include "ui/setup_mld_dlg.h"
#include "ui/tip_form.h"
#include "ui/tips.h"
#include "ui/tips_text.h"

namespace {

// Long values that put the record's labels under strain, yet agree with one another: 1234 + 987 +
// 12 = 2233 games, 1234 / 2233 is about 55%, and (-1234567 - 7654321) / 2233 rounds to -3981.
TRecordFigures SampleFigures() {
  TRecordFigures f;
  f.PlayerName = "Annabel Lee-Hartmann";
  f.GamesWon = "1234";
  f.GamesLost = "987";
  f.GamesTied = "12";
  f.GamesPlayed = "2233";
  f.SessionWins = "3";
  f.SessionLosses = "2";
  f.CumulNS = "-1234567";
  f.CumulEW = "7654321";
  f.WinPercentage = "55%";
  f.Margin = "-3981";
  return f;
}

// Every text control shows its whole text at its present size.
void ExpectTextsWhole(const QWidget& dlg) {
  for (const QLabel* l : dlg.findChildren<QLabel*>()) {
    // Labels on a tab page that is not in front are not visible and are skipped, so a dialog with
    // pages has to be checked once per page.
    if (!l->isVisible() || l->text().isEmpty()) continue;
    SCOPED_TRACE(l->text().toStdString());
    // A wrapping label is cut when its height is too small for the lines its width produces; a
    // label on one line is cut when it is narrower than its size hint.
    if (l->wordWrap())
      EXPECT_LE(l->heightForWidth(l->width()), l->height());
    else
      EXPECT_GE(l->width(), l->sizeHint().width());
  }
  // Check boxes and radio buttons are abstract buttons too, so this loop covers them along with
  // the push buttons.
  for (const QAbstractButton* b : dlg.findChildren<QAbstractButton*>()) {
    if (!b->isVisible()) continue;
    SCOPED_TRACE(b->text().toStdString());
    EXPECT_GE(b->width(), b->sizeHint().width());
  }
}

// Shows the dialog, checks it, closes it.
void CheckShown(QDialog& dlg) {
  // The timer is set before exec() because exec() blocks. It fires once the dialog's event loop
  // runs, when the dialog is visible and laid out; before that, isVisible() would be false and the
  // check would pass over everything. done(0) then ends exec(), without which the test would hang.
  QTimer::singleShot(0, &dlg, [&] {
    ExpectTextsWhole(dlg);
    dlg.done(0);
  });
  dlg.exec();
}

TEST(DialogTexts, GameGuardsAndRecordKeepTheirTextsWhole) {
  EnsureApplication();
  TForfeitDlg forfeit;
  TForfExitDlg forfExit;
  TSelectGameDlg selectGame;
  TLoadGameDlg loadGame;
  TRecordDlg record;
  record.Fill(SampleFigures());
  TProfileNDlg newUser;
  // The message carries a player's name, so a long one is used to test the label's width.
  newUser.LMessage->setText("Copy Annabel Lee-Hartmann to:");
  TProfileDDlg deletePlayer;
  for (QDialog* dlg : std::initializer_list<QDialog*>{&forfeit, &forfExit, &selectGame, &loadGame, &record,
                                                      &newUser, &deletePlayer}) {
    SCOPED_TRACE(dlg->windowTitle().toStdString());
    CheckShown(*dlg);
  }
}

// A view that answers every question with its default and shows nothing.
struct TSilentView : TProfileView {
  // These answers open no window. A message box or nested dialog would start its own event loop
  // and wait for a user, and the tests would stand still.
  TMsgResult ShowMessage(const std::string&, TMsgKind, TMsgButtons) override { return TMsgResult::Ok; }
  void ShowPlayerDialog(TPlayerDialog&) override {}
  std::optional<std::string> ShowNewUserDialog(const std::string&) override { return std::nullopt; }
  bool ShowDeletePlayerDialog(const std::string&) override { return false; }
  bool ShowOptionsDialog(TOptionsControls&) override { return false; }
  void ShowBidStyleNote() override {}
  bool ShowMeldDialog(TMeldControls&) override { return false; }
  bool ShowPersonalityDialog(TPersonalityControls&) override { return false; }
  TRecordDialogResult ShowRecordDialog(const TRecordFigures&) override { return TRecordDialogResult::Ok; }
  TSaveOrForfeit ShowSaveOrForfeitDialog() override { return TSaveOrForfeit::Cancel; }
  TLoadGameChoice ShowLoadGameDialog() override { return TLoadGameChoice::Forfeit; }
};

// Runs a settings dialog through its Run(), checking each page in turn.
template <typename TDialog, typename TRun>
void CheckEveryPage(TDialog& dlg, TRun run) {
  // Queued before run(), which blocks while the dialog is open. Each page is brought to the front
  // before it is checked, since only its labels are visible then; reject() finally lets run()
  // return.
  QTimer::singleShot(0, &dlg, [&] {
    for (int page = 0; page < dlg.PageControl1->count(); ++page) {
      dlg.PageControl1->setCurrentIndex(page);
      SCOPED_TRACE(dlg.PageControl1->tabText(page).toStdString());
      ExpectTextsWhole(dlg);
    }
    dlg.reject();
  });
  run();
}

TEST(DialogTexts, SettingsDialogsKeepTheirTextsWholeOnEveryPage) {
  EnsureApplication();
  TSilentView view;
  TConfigRec config;
  config.PlayerName = "Annabel Lee-Hartmann";
  TSetupExtDlg options;
  TOptionsControls optionControls;
  // The controls are filled from the configuration first, and the dialog then takes its contents
  // from them in Run(). The meld and personality dialogs below follow the same two steps.
  ApplyExtConfig(config, optionControls, view);
  CheckEveryPage(options, [&] { options.Run(optionControls, view); });
  TSetupMldDlg meld;
  TMeldControls meldControls;
  ApplyMldConfig(config, meldControls);
  CheckEveryPage(meld, [&] { meld.Run(meldControls, view); });
  TPersonalityDlg personalities;
  TPersonalityControls personalityControls;
  ApplyPersConfig(config, personalityControls);
  CheckEveryPage(personalities, [&] { personalities.Run(personalityControls, view); });
}

TEST(DialogTexts, EveryTipFitsTheTipBox) {
  EnsureApplication();
  uint32_t seed = 0;
  TTipForm form(seed, [](uint32_t&) {});
  for (const std::string& tip : VelmoranTips()) {
    SCOPED_TRACE(tip);
    form.TipText->setText(QString::fromStdString(tip));
    // The form has not been shown yet, so each tip is measured against the size the label already
    // has: the height its text needs at that width must not exceed the label's height.
    EXPECT_LE(form.TipText->heightForWidth(form.TipText->width()), form.TipText->height());
  }
  for (bool german : {false, true}) {
    // The captions depend on the language, so the form is shown and checked once for each.
    form.SetCaptions("Velmoran", german);
    form.Header->setText("Velmoran Tips");
    form.TipHelp->setText("Did you know ... ?");
    SCOPED_TRACE(german ? "German" : "English");
    CheckShown(form);
  }
}

// The return value becomes the program's exit code: 0 after a dialog was shown, 1 if no temporary
// folder could be made, 2 for an unknown name.
int ShowForScreenshot(const std::string& whichName) {
  std::unique_ptr<QDialog> dlg;
  TConfigRec config;
  // The profile dialog needs a profile file to list.
  std::string folder = (std::filesystem::temp_directory_path() / "velmoran-shot-XXXXXX").string();
  // mkdtemp writes over the X's in place, so from here on the string holds the name of the folder
  // just made.
  if (::mkdtemp(folder.data()) == nullptr) return 1;
  TSilentView view;
  // Only the "profile" branch works with these two objects; the other dialogs have no use for the
  // folder.
  TProfiles profiles(view, folder);
  TPlayerDialog model(profiles, view);
  // "record-teal": the record on a teal table with white figures.
  std::string which = whichName;
  // Only the colours differ, so the name is changed to "record" and the branch further down does
  // the rest. Colours hold blue in the high byte: 0x00808000 is blue 80, green 80, red 0, which is
  // teal.
  if (which == "record-teal") {
    config.TableColor = 0x00808000;
    config.DataColor = 0x00FFFFFF;
    config.GeneralColor = 0x00000000;
    which = "record";
  }

  // rfind with position 0 tests for the prefix alone. For "help-12" the pointer moved on by 5
  // leaves "12", so topic 12 is shown.
  if (which == "help" || which.rfind("help-", 0) == 0) {
    std::filesystem::remove_all(folder);
    THelpWindow help;
    help.ShowTopic(which == "help" ? kHelpContents : std::atoi(which.c_str() + 5));
    QTimer::singleShot(6000, &help, [] { QApplication::quit(); });
    // No modal exec() runs for the help window, so the application's own loop is started here and
    // ended by the timer after six seconds.
    return QApplication::exec();
  }

  // "options-N", "meld-N", "personalities-N": a settings dialog at page N.
  const auto dash = which.rfind('-');
  // "options-6" splits into "options" and page 6. "tips-de" splits too, but "tips" is none of the
  // three settings names, so it goes on to the branches below; a name without a dash gives an
  // empty string and does the same.
  const std::string settings = dash == std::string::npos ? std::string() : which.substr(0, dash);
  if (settings == "options" || settings == "meld" || settings == "personalities") {
    const int page = std::atoi(which.c_str() + dash + 1);
    config.PlayerName = "Annabel Lee-Hartmann";
    std::filesystem::remove_all(folder);
    auto show = [page](TSettingsDialog& d, const std::function<void()>& run) {
      // Run() blocks, so both timers are set first: after 100 ms the wanted page comes to the
      // front, and after six seconds the dialog is rejected.
      QTimer::singleShot(100, &d, [&d, page] { d.PageControl1->setCurrentIndex(page); });
      QTimer::singleShot(6000, &d, [&d] { d.reject(); });
      run();
    };
    if (settings == "options") {
      if (page == TSetupExtDlg::Colors) {
        config.TableColor = 0x00008000;
        config.DataColor = 0x00FFFFFF;
      }
      TSetupExtDlg d;
      TOptionsControls c;
      ApplyExtConfig(config, c, view);
      show(d, [&] { d.Run(c, view); });
    } else if (settings == "meld") {
      TSetupMldDlg d;
      TMeldControls c;
      ApplyMldConfig(config, c);
      show(d, [&] { d.Run(c, view); });
    } else {
      TPersonalityDlg d;
      TPersonalityControls c;
      ApplyPersConfig(config, c);
      show(d, [&] { d.Run(c, view); });
    }
    return 0;
  }

  // In these branches the typed pointer is kept just long enough to call methods that QDialog
  // lacks; dlg then takes ownership.
  if (which == "forfeit") {
    auto* d = new TForfeitDlg;
    d->SetConfig(&config);
    dlg.reset(d);
  } else if (which == "forfexit") {
    auto* d = new TForfExitDlg;
    d->SetConfig(&config);
    dlg.reset(d);
  } else if (which == "about") {
    auto* d = new TAboutBox(nullptr);
    d->SetConfig(&config);
    dlg.reset(d);
  } else if (which == "aboutmore") {
    auto* d = new TAboutMoreDlg;
    d->SetConfig(&config);
    dlg.reset(d);
  } else if (which == "selectgame") {
    dlg.reset(new TSelectGameDlg);
  } else if (which == "loadgame") {
    auto* d = new TLoadGameDlg;
    d->SetConfig(&config);
    dlg.reset(d);
  } else if (which == "record") {
    auto* d = new TRecordDlg;
    d->SetConfig(&config);
    d->Fill(SampleFigures());
    dlg.reset(d);
  } else if (which == "newuser") {
    auto* d = new TProfileNDlg;
    d->LMessage->setText("Add Player:");
    dlg.reset(d);
  } else if (which == "deleteplayer") {
    auto* d = new TProfileDDlg;
    d->lDelName->setText("Annabel Lee-Hartmann");
    dlg.reset(d);
  } else if (which == "profile") {
    profiles.LoadConfigFile();
    profiles.LoadLastPlayer();
    for (const char* name : {"Bob", "ann", "Zoë", "Carl"}) {
      // Names are stored in code page 1252, while the literals are UTF-8: "Zoë" shrinks from four
      // bytes to three. A name that could not be converted would become an empty string.
      const std::string stored = Utf8ToCp1252(name).value_or("");
      profiles.Config.PlayerName = stored;
      profiles.PlayerNames.push_back(stored);
      profiles.WriteConfig();
    }
    profiles.GetConfigFor("South", false);
    auto* d = new TProfileDlg;
    // Ends the dialog through its OK button, as a user would; it is set before Run(), which
    // blocks.
    QTimer::singleShot(6000, d, [d] { d->OKBtn->click(); });
    d->Run(model);
    delete d;
    // The player files lie in this folder, so it may go only after the dialog has finished with
    // them.
    std::filesystem::remove_all(folder);
    return 0;
  } else if (which == "tips" || which == "tips-de") {
    TTips tips;
    SetUpVelmoranTips(tips);
    if (which == "tips-de") tips.SetLanguage(TTips::laGerman);
    // Execute() hands out no pointer to its window, so the timer closes whichever modal window is
    // active by then.
    QTimer::singleShot(6000, [] {
      if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    tips.Execute();
    std::filesystem::remove_all(folder);
    return 0;
  } else {
    return 2;
  }
  std::filesystem::remove_all(folder);
  // The branches that only filled dlg meet here: one shared timer closes the dialog after six
  // seconds and so ends exec().
  QTimer::singleShot(6000, dlg.get(), [&] { dlg->done(0); });
  dlg->exec();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // The variable is read before gtest starts, so in screenshot mode no test runs and the exit code
  // comes from ShowForScreenshot. Its dialogs need the application first; in a normal run the
  // tests ensure it themselves.
  if (const char* which = std::getenv("VELMORAN_SHOW_DIALOG")) {
    EnsureApplication();
    return ShowForScreenshot(which);
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
