// "Velmoran Record": every figure shown, the rounding of the percentage and
// margin, and Reset with its question, leading to the record shown again
// with zeros.

#include "ui/record_dlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>

#include "config/config_rec.h"
#include "config/profile_view.h"
#include "config/record.h"
#include "main_form_fixture.h"

namespace {

// Answers message boxes from a queue and remembers what was asked.
class TScriptedMessages : public TMessageSink {
 public:
  std::deque<TMsgResult> Answers;
  std::vector<std::string> Asked;
  TMsgResult ShowMessage(const std::string& text, TMsgKind, TMsgButtons) override {
    Asked.push_back(text);
    // A question the test did not prepare for is answered No, so it cannot reset anything by
    // accident, and Asked still shows that it was put.
    if (Answers.empty()) return TMsgResult::No;
    const TMsgResult r = Answers.front();
    Answers.pop_front();
    return r;
  }
};

// Counts the writes and keeps what was written. Config has to be set before the first write, since
// it starts as null and is dereferenced there.
class TCountingStore : public TProfileStore {
 public:
  int Writes = 0;
  TConfigRec* Config = nullptr;
  TConfigRec Written;
  void WriteConfig() override {
    ++Writes;
    // A copy taken at the moment of writing, so a change made to the settings afterwards cannot
    // hide what the store was given.
    Written = *Config;
  }
};

// The record part of the window's view: each showing runs one scripted step
// on the real dialog.
class TRecordOnlyView : public TProfileView {
 public:
  TRecordDlg& Dlg;
  std::deque<std::function<void()>> Steps;
  // One map from caption to text for each showing, in order.
  std::vector<std::map<QString, QString>> Shown;
  TScriptedMessages& Messages;

  TRecordOnlyView(TRecordDlg& dlg, TScriptedMessages& messages) : Dlg(dlg), Messages(messages) {}

  TRecordDialogResult ShowRecordDialog(const TRecordFigures& figures) override {
    // Without a script the dialog is closed with OK. The step is taken off the list first, so a
    // second showing gets the next one.
    std::function<void()> step = Steps.empty() ? [this] { Dlg.OKBtn->click(); } : Steps.front();
    if (!Steps.empty()) Steps.pop_front();
    QTimer::singleShot(0, &Dlg, [this, step] {
      // The figures are read while the dialog is up and before the step acts, so they are what the
      // player would see in that showing.
      std::map<QString, QString> values;
      for (const char* caption :
           {"Number of Games Won:", "Total Number of Games:", "Wins in Current Session:",
            "Cumulative N-S points:", "Win Percentage:", "Points Margin per Game:"})
        values[caption] = Dlg.Value(caption);
      Shown.push_back(values);
      step();
      // Closes a dialog that the step left open, so that Run returns and the test can end.
      if (Dlg.isVisible()) Dlg.done(TRecordDlg::kResultOk);
    });
    return Dlg.Run(figures);
  }

  // Passes questions to the same queue the dialog itself uses, so Asked holds them all in one
  // order.
  TMsgResult ShowMessage(const std::string& text, TMsgKind kind, TMsgButtons buttons) override {
    return Messages.ShowMessage(text, kind, buttons);
  }
  void ShowPlayerDialog(TPlayerDialog&) override {}
  std::optional<std::string> ShowNewUserDialog(const std::string&) override { return std::nullopt; }
  bool ShowDeletePlayerDialog(const std::string&) override { return false; }
  bool ShowOptionsDialog(TOptionsControls&) override { return false; }
  void ShowBidStyleNote() override {}
  bool ShowMeldDialog(TMeldControls&) override { return false; }
  bool ShowPersonalityDialog(TPersonalityControls&) override { return false; }
  TSaveOrForfeit ShowSaveOrForfeitDialog() override { return TSaveOrForfeit::Cancel; }
  TLoadGameChoice ShowLoadGameDialog() override { return TLoadGameChoice::Forfeit; }
};

class RecordDlg : public ::testing::Test {
 protected:
  void SetUp() override {
    // The dialog is given pointers to two members of the fixture. Both are declared before dlg and
    // so outlive it.
    dlg.SetMessages(&messages);
    dlg.SetConfig(&config);
  }
  // The application exists before the dialog member is built.
  QApplication& app = EnsureApplication();
  TConfigRec config;
  TSessionRecord session;
  TScriptedMessages messages;
  TRecordDlg dlg;
};

TEST_F(RecordDlg, ShowsEveryFigureOfTheRecord) {
  config.PlayerName = "Ann";
  config.GamesWon = 5;
  config.GamesLost = 3;
  config.GamesTied = 1;
  config.GamesPlayed = 9;
  config.CumulNS = 2900;
  config.CumulEW = 2500;
  session.CurrentWins = 2;
  session.CurrentLosses = 1;
  dlg.Fill(RecordFigures(config, session));
  EXPECT_EQ(dlg.windowTitle(), "Velmoran Record");
  EXPECT_EQ(dlg.LPlayerName->text(), "Ann");
  // The last two are worked out: 5 wins in 9 games are 55.6, shown as 56%, and (2900 - 2500) / 9
  // is 44.4, shown as 44.
  const std::pair<const char*, const char*> expected[] = {
      {"Number of Games Won:", "5"},      {"Number of Losses:", "3"},
      {"Number of Tied Games:", "1"},     {"Total Number of Games:", "9"},
      {"Wins in Current Session:", "2"},  {"Losses in Current Session:", "1"},
      {"Cumulative N-S points:", "2900"}, {"Cumulative E-W points:", "2500"},
      {"Win Percentage:", "56%"},         {"Points Margin per Game:", "44"},
  };
  for (const auto& [caption, value] : expected) EXPECT_EQ(dlg.Value(caption), value) << caption;
  QStringList captions;
  // The heading is looked for among all labels in the dialog by its text.
  for (const QLabel* l : dlg.findChildren<QLabel*>()) captions << l->text();
  EXPECT_TRUE(captions.contains("Velmoran Record:"));
}

TEST_F(RecordDlg, PercentageAndMarginRoundHalvesToEven) {
  struct Case {
    int won, played, cumulNS, cumulEW;
    const char* percentage;
    const char* margin;
  };
  // With no games played there is nothing to divide by, so dashes appear. The halves are chosen to
  // go both ways, 12.5 down and 37.5 up, so neither always rounding up nor always cutting off
  // would pass. 2 of 3 shows ordinary rounding, 66.7 to 67.
  const Case cases[] = {
      {0, 0, 0, 0, "--%", "--"},        {1, 8, 0, 0, "12%", "0"},        // 12.5 goes to the even 12
      {3, 8, 0, 0, "38%", "0"},                                          // 37.5 goes to the even 38
      {0, 2, 1000, 1250, "0%", "-125"}, {1, 2, 1001, 1000, "50%", "0"},  // 0.5 goes to 0
      {1, 2, 1003, 1000, "50%", "2"},                                    // 1.5 goes to 2
      {0, 2, 1000, 1005, "0%", "-2"},                                    // -2.5 goes to -2
      {2, 3, 0, 0, "67%", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.percentage);
    config.GamesWon = c.won;
    config.GamesPlayed = c.played;
    config.CumulNS = c.cumulNS;
    config.CumulEW = c.cumulEW;
    dlg.Fill(RecordFigures(config, session));
    EXPECT_EQ(dlg.Value("Win Percentage:"), c.percentage);
    EXPECT_EQ(dlg.Value("Points Margin per Game:"), c.margin);
  }
}

TEST_F(RecordDlg, ResetAnsweredNoKeepsTheDialogOpenAndYesClosesItWithReset) {
  dlg.Fill(RecordFigures(config, session));
  // Starts as the answer that is not expected, so the check below passes only if Run really
  // returned Ok.
  TRecordDialogResult result = TRecordDialogResult::Reset;
  bool stayedOpen = false;
  QTimer::singleShot(0, &dlg, [&] {
    messages.Answers = {TMsgResult::No};
    QTest::mouseClick(dlg.BClearRecord, Qt::LeftButton);
    // Noted inside the step, because by the time Run returns the dialog is closed in either case.
    stayedOpen = dlg.isVisible();
    dlg.OKBtn->click();
  });
  result = dlg.Run(RecordFigures(config, session));
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(result, TRecordDialogResult::Ok);
  // Reset asked one question and the OK that followed asked none.
  ASSERT_EQ(messages.Asked.size(), 1u);
  EXPECT_EQ(messages.Asked[0], "Reset scores and record?");

  struct Case {
    const char* name;
    std::function<void()> act;
    TRecordDialogResult result;
  };
  // Esc takes the same path as the Reset button and leads to Reset after a Yes, while the close
  // box ends the dialog as OK does.
  const Case cases[] = {
      {"Reset, Yes",
       [&] {
         messages.Answers = {TMsgResult::Yes};
         QTest::mouseClick(dlg.BClearRecord, Qt::LeftButton);
       },
       TRecordDialogResult::Reset},
      {"Esc, Yes",
       [&] {
         messages.Answers = {TMsgResult::Yes};
         QTest::keyClick(&dlg, Qt::Key_Escape);
       },
       TRecordDialogResult::Reset},
      {"OK", [&] { QTest::mouseClick(dlg.OKBtn, Qt::LeftButton); }, TRecordDialogResult::Ok},
      {"close box", [&] { dlg.close(); }, TRecordDialogResult::Ok},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTimer::singleShot(0, &dlg, [&] {
      c.act();
      // Only reached with the dialog still up if the action failed to close it; ending it here
      // lets Run return and the comparison report the case.
      if (dlg.isVisible()) dlg.done(-1);
    });
    EXPECT_EQ(dlg.Run(RecordFigures(config, session)), c.result);
  }
}

TEST_F(RecordDlg, ResetYesShowsTheRecordAgainWithZerosAndWritesThem) {
  // Chosen to give halves: 1 win in 8 games is 12.5 percent, and (900 - 2400) / 8 is -187.5.
  config.GamesWon = 1;
  config.GamesLost = 7;
  config.GamesPlayed = 8;
  config.CumulNS = 900;
  config.CumulEW = 2400;
  session.CurrentWins = 1;
  TCountingStore store;
  store.Config = &config;
  TRecordOnlyView view(dlg, messages);
  // The first showing is reset with a Yes and the second, which the reset brings about, is closed
  // with OK.
  view.Steps = {[&] {
                  messages.Answers = {TMsgResult::Yes};
                  dlg.BClearRecord->click();
                },
                [&] { dlg.OKBtn->click(); }};

  ShowRecord(config, session, store, view);

  // Two showings, the old figures and then the zeros: ShowRecord goes round again after a reset
  // and stops at OK.
  ASSERT_EQ(view.Shown.size(), 2u);
  EXPECT_EQ(view.Shown[0]["Win Percentage:"], "12%");
  EXPECT_EQ(view.Shown[0]["Points Margin per Game:"], "-188");  // -187.5 goes to the even -188
  EXPECT_EQ(view.Shown[1]["Number of Games Won:"], "0");
  EXPECT_EQ(view.Shown[1]["Total Number of Games:"], "0");
  // The wins of the current session, 1 before, are cleared along with the stored record.
  EXPECT_EQ(view.Shown[1]["Wins in Current Session:"], "0");
  EXPECT_EQ(view.Shown[1]["Cumulative N-S points:"], "0");
  EXPECT_EQ(view.Shown[1]["Win Percentage:"], "--%");
  EXPECT_EQ(view.Shown[1]["Points Margin per Game:"], "--");
  // One write for the two showings. The zeros in Written show that the figures were cleared before
  // the store was called.
  EXPECT_EQ(store.Writes, 1);
  EXPECT_EQ(store.Written.GamesPlayed, 0);
  EXPECT_EQ(store.Written.GamesLost, 0);
  EXPECT_EQ(store.Written.CumulEW, 0);
}

TEST_F(RecordDlg, FiguresTakeTheirColourClassWhenShown) {
  // The value 0x60 sits in the middle byte, which is green, so the label's text colour must come
  // out as (0, 0x60, 0).
  config.DataColor = 0x00006000;  // dark green
  QTimer::singleShot(0, &dlg, [&] { dlg.OKBtn->click(); });
  // Goes through Run and not just Fill, so that the dialog is really shown; the label's palette
  // can still be read after it has closed.
  dlg.Run(RecordFigures(config, session));
  EXPECT_EQ(dlg.LPlayerName->palette().color(QPalette::WindowText), QColor(0, 0x60, 0));
}

}  // namespace
