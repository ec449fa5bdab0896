// Start-up and leaving a game, through the main window and its dialogs as a
// player meets them: the first start, a game saved at exit and taken up at
// the next start (or forfeited), the cancelled exit, and Change Player.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "config/profiles.h"
#include "engine/game.h"
#include "main_form_fixture.h"
#include "ui/forf_exit_dlg.h"
#include "ui/load_game_dlg.h"
#include "ui/main_form.h"
#include "ui/profile_dlg.h"
#include "ui/profile_n_dlg.h"
#include "ui/record_dlg.h"
#include "ui/startup_timer.h"
#include "ui/table_layout.h"
#include "ui/tip_form.h"

namespace {

using TStep = std::function<void(TPlayDialogs&)>;

class StartupDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    std::string pattern = (std::filesystem::temp_directory_path() / "velmoran-ui-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    form_.reset();
    std::filesystem::current_path(old_);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // A fresh start of the program in the same folder.
  void StartProgram() {
    form_ = std::make_unique<TMainForm>();
    form_->SetPacing(0);
    form_->show();
  }
  // Runs an action; each modal dialog it opens is answered by the next step
  // (a tip of the day is simply closed). The titles seen are kept.
  void Run(const std::function<void()>& action, std::deque<TStep> steps) {
    steps_ = std::move(steps);
    seen_.clear();
    watching_ = true;
    Watch();
    action();
    watching_ = false;
    EXPECT_TRUE(steps_.empty()) << steps_.size() << " scripted dialogs were not shown";
    steps_.clear();
  }
  // The start-up timer's steps, run at once instead of after their delay.
  void RunStartup(std::deque<TStep> steps) {
    Run(
        [this] {
          form_->StartupTimer().Arm(2);
          form_->Timer1Timer();
          // A saved game taken up, or a new game at start-up, is the timer's
          // next step.
          if (form_->Timer1()->isActive()) form_->Timer1Timer();
        },
        std::move(steps));
  }
  // Looks for a new modal dialog every few milliseconds while an action
  // runs; the engine lets timers run while it works, and each dialog runs
  // its own event loop, so the look-out goes on inside them.
  void Watch() {
    QTimer::singleShot(5, form_.get(), [this] {
      if (!watching_) return;
      Watch();
      QWidget* w = QApplication::activeModalWidget();
      if (!w || !w->isVisible() || answering_.contains(w)) return;
      if (auto* tip = qobject_cast<TTipForm*>(w)) {
        ++tipsShown_;
        if (untickTips_) tip->ShowAtStart->setChecked(false);
        tip->CloseBtn->click();
        return;
      }
      seen_ << w->windowTitle();
      if (steps_.empty()) {
        ADD_FAILURE() << "unexpected dialog " << w->windowTitle().toStdString();
        if (auto* d = qobject_cast<QDialog*>(w)) d->done(QDialog::Accepted);
        return;
      }
      TStep step = steps_.front();
      steps_.pop_front();
      answering_ << w;
      step(form_->Dialogs());
      answering_.removeOne(w);
      if (w->isVisible()) {
        ADD_FAILURE() << w->windowTitle().toStdString() << " left open by the script";
        if (auto* d = qobject_cast<QDialog*>(w)) d->done(QDialog::Accepted);
      }
    });
  }

  static TStep Ok() {
    return [](TPlayDialogs& d) { QTest::mouseClick(d.Players->OKBtn, Qt::LeftButton); };
  }
  // Picks the player from the list, as a click on the name does, then OK.
  static TStep Choose(const char* name) {
    return [name](TPlayDialogs& d) {
      const auto items = d.Players->lbPlayers->findItems(QString::fromLatin1(name), Qt::MatchExactly);
      ASSERT_EQ(items.size(), 1) << name;
      const QRect r = d.Players->lbPlayers->visualItemRect(items[0]);
      QTest::mouseClick(d.Players->lbPlayers->viewport(), Qt::LeftButton, {}, r.center());
      QTest::mouseClick(d.Players->OKBtn, Qt::LeftButton);
    };
  }
  // A new game in progress that waits at "Begin Bidding ...".
  void StartGame() {
    form_->Config().ShowBeginBid = true;
    Run([this] { form_->New1Click(); }, {});
    ASSERT_TRUE(form_->Game().State.GameInProgress());
  }
  TConfigRec StoredProfile(const std::string& name) {
    struct TQuiet : TMessageSink {
      TMsgResult ShowMessage(const std::string&, TMsgKind, TMsgButtons) override { return TMsgResult::Ok; }
    } quiet;
    TProfiles reader(quiet);
    EXPECT_TRUE(reader.GetConfigFor(name, false)) << name;
    return reader.Config;
  }

  // Profiles stored before the program starts: each name with its layout.
  void StoreProfiles(const std::vector<std::pair<const char*, bool>>& compactByName) {
    struct TQuiet : TMessageSink {
      TMsgResult ShowMessage(const std::string&, TMsgKind, TMsgButtons) override { return TMsgResult::Ok; }
    } quiet;
    TProfiles writer(quiet);
    writer.LoadConfigFile();
    for (const auto& [name, compact] : compactByName) {
      writer.Config.PlayerName = name;
      writer.Config.Windows95Mode = compact;
      writer.WriteConfig();
    }
  }

  std::unique_ptr<TMainForm> form_;
  QStringList seen_;
  int tipsShown_ = 0;
  bool untickTips_ = false;  // the player unticks "show this dialog on next Start"

 private:
  std::filesystem::path dir_, old_;
  std::deque<TStep> steps_;
  bool watching_ = false;
  // Dialogs whose step is running (it may open another dialog on top).
  QList<QWidget*> answering_;
};

TEST_F(StartupDialogs, FirstStartOffersSouthAndWaitsForNewGame) {
  ASSERT_FALSE(std::filesystem::exists("Velmoran40.CFG"));
  StartProgram();
  RunStartup({[](TPlayDialogs& d) {
    ASSERT_EQ(d.Players->lbPlayers->count(), 1);
    EXPECT_EQ(d.Players->lbPlayers->item(0)->text(), "South");
    EXPECT_EQ(d.Players->ebPlayer->text(), "South");
    EXPECT_TRUE(d.Players->OKBtn->isEnabled());
    QTest::mouseClick(d.Players->OKBtn, Qt::LeftButton);
  }});
  EXPECT_EQ(seen_, QStringList{"Velmoran Users"});
  EXPECT_EQ(tipsShown_, 1);  // a new profile shows the tip of the day
  EXPECT_EQ(form_->Config().PlayerName.Str(), "South");
  EXPECT_FALSE(form_->Game().State.GameInProgress());
  EXPECT_TRUE(std::filesystem::exists("Velmoran40.CFG"));
}

TEST_F(StartupDialogs, TipUntickedAtStartIsNotShownAtTheNextStartButTheMenuStillShowsIt) {
  StartProgram();
  untickTips_ = true;
  RunStartup({Ok()});
  EXPECT_EQ(tipsShown_, 1);
  EXPECT_FALSE(form_->Config().ShowTips);
  // The setting reaches the file with the next write, at the latest at exit.
  Run([this] { form_->close(); }, {});
  EXPECT_FALSE(StoredProfile("South").ShowTips);

  untickTips_ = false;
  StartProgram();
  RunStartup({Ok()});
  EXPECT_EQ(tipsShown_, 1);  // none this time
  const uint32_t seed = form_->Game().State.Seed;
  Run([this] { form_->Action("ShowTips1")->trigger(); }, {});
  EXPECT_EQ(tipsShown_, 2);
  EXPECT_TRUE(form_->Config().ShowTips);      // the box is ticked again at every opening
  EXPECT_EQ(form_->Game().State.Seed, seed);  // the game's deals are left alone
}

TEST_F(StartupDialogs, GameSavedAtExitIsDealtAgainAtTheNextStart) {
  StartProgram();
  RunStartup({Ok()});
  StartGame();
  const TGameState before = form_->Game().State;

  Run([this] { form_->close(); }, {[](TPlayDialogs& d) {
        EXPECT_EQ(d.SaveOrForfeit->windowTitle(), "Save or Forfeit Game");
        QTest::mouseClick(d.SaveOrForfeit->BitBtn1, Qt::LeftButton);  // "&Save"
      }});
  EXPECT_FALSE(form_->isVisible());
  EXPECT_TRUE(StoredProfile("South").GameSaved);

  StartProgram();
  RunStartup({Ok(), [](TPlayDialogs& d) {
                QTest::mouseClick(d.LoadGame->OKBtn, Qt::LeftButton);  // "Load Game"
              }});
  EXPECT_EQ(seen_, (QStringList{"Velmoran Users", "Velmoran Game Saved"}));
  const TGameState& after = form_->Game().State;
  EXPECT_TRUE(after.GameInProgress());
  EXPECT_EQ(after.GameNumber, before.GameNumber);
  EXPECT_EQ(after.HandsDealt, before.HandsDealt);
  EXPECT_EQ(after.Dealer, before.Dealer);
  for (int slot = 1; slot <= 20; ++slot) {
    EXPECT_EQ(after.Hands[kSouth][slot].Suit, before.Hands[kSouth][slot].Suit) << slot;
    EXPECT_EQ(after.Hands[kSouth][slot].Rank, before.Hands[kSouth][slot].Rank) << slot;
  }
  EXPECT_FALSE(StoredProfile("South").GameSaved);
}

TEST_F(StartupDialogs, SavedGameForfeitedAtStartCountsAsALoss) {
  StartProgram();
  RunStartup({Ok()});
  StartGame();
  Run([this] { form_->close(); },
      {[](TPlayDialogs& d) { QTest::mouseClick(d.SaveOrForfeit->BitBtn1, Qt::LeftButton); }});

  StartProgram();
  RunStartup({Ok(), [](TPlayDialogs& d) { d.LoadGame->close(); }});  // the close box forfeits
  EXPECT_FALSE(form_->Game().State.GameInProgress());
  const TConfigRec south = StoredProfile("South");
  EXPECT_FALSE(south.GameSaved);
  EXPECT_EQ(south.GamesPlayed, 1);
  EXPECT_EQ(south.GamesLost, 1);
  EXPECT_EQ(south.CumulNS, 0);

  // "Show Record ..." shows the loss.
  Run([this] { form_->Action("showrecord1")->trigger(); }, {[](TPlayDialogs& d) {
        EXPECT_EQ(d.Record->LPlayerName->text(), "South");
        EXPECT_EQ(d.Record->Value("Number of Losses:"), "1");
        EXPECT_EQ(d.Record->Value("Total Number of Games:"), "1");
        EXPECT_EQ(d.Record->Value("Losses in Current Session:"), "0");  // forfeits are not counted here
        EXPECT_EQ(d.Record->Value("Win Percentage:"), "0%");
        EXPECT_EQ(d.Record->Value("Points Margin per Game:"), "0");
        QTest::mouseClick(d.Record->OKBtn, Qt::LeftButton);
      }});
  EXPECT_EQ(seen_, QStringList{"Velmoran Record"});
}

TEST_F(StartupDialogs, CancelledExitKeepsPlayingButStoresThePlacement) {
  StartProgram();
  RunStartup({Ok()});
  StartGame();
  const int32_t number = form_->Game().State.GameNumber;
  Run([this] { form_->close(); },
      {[](TPlayDialogs& d) { QTest::mouseClick(d.SaveOrForfeit->CancelBtn, Qt::LeftButton); }});
  EXPECT_TRUE(form_->isVisible());
  EXPECT_TRUE(form_->Game().State.GameInProgress());
  EXPECT_EQ(form_->Game().State.GameNumber, number);
  const TConfigRec south = StoredProfile("South");
  EXPECT_GT(south.WinWidth, 0);
  EXPECT_GT(south.WinHeight, 0);
  EXPECT_FALSE(south.GameSaved);
  EXPECT_EQ(south.GamesLost, 0);

  // Forfeit at exit counts the game lost.
  Run([this] { form_->close(); },
      {[](TPlayDialogs& d) { QTest::mouseClick(d.SaveOrForfeit->OKBtn, Qt::LeftButton); }});
  EXPECT_FALSE(form_->isVisible());
  EXPECT_EQ(StoredProfile("South").GamesLost, 1);
}

TEST_F(StartupDialogs, ChangePlayerGuardsTheGameInProgress) {
  StartProgram();
  RunStartup({Ok()});
  StartGame();
  const int32_t number = form_->Game().State.GameNumber;

  // "&Cancel" leaves the game running.
  Run([this] { form_->ChangePlayer1Click(); },
      {[](TPlayDialogs& d) { QTest::mouseClick(d.SaveOrForfeit->CancelBtn, Qt::LeftButton); }});
  EXPECT_TRUE(form_->Game().State.GameInProgress());
  EXPECT_EQ(form_->Config().PlayerName.Str(), "South");

  // "&Save" keeps the game in South's profile; the player dialog follows and
  // a new player Ann is not offered South's game.
  const auto changePlayer = [this] {
    form_->ChangePlayer1Click();
    // The change goes on through the start-up timer.
    if (form_->Timer1()->isActive()) form_->Timer1Timer();
  };
  Run(changePlayer, {[](TPlayDialogs& d) { QTest::mouseClick(d.SaveOrForfeit->BitBtn1, Qt::LeftButton); },
                     [](TPlayDialogs& d) {
                       QTest::mouseClick(d.Players->btnNew, Qt::LeftButton);
                       QTest::mouseClick(d.Players->OKBtn, Qt::LeftButton);
                     },
                     [](TPlayDialogs& d) {
                       QTest::keyClicks(d.NewPlayer->ebAdd, "Ann");
                       QTest::mouseClick(d.NewPlayer->OKBtn, Qt::LeftButton);
                     }});
  EXPECT_EQ(seen_, (QStringList{"Save or Forfeit Game", "Velmoran Users", "New User"}));
  EXPECT_EQ(form_->Config().PlayerName.Str(), "Ann");
  EXPECT_FALSE(form_->Game().State.GameInProgress());
  const TConfigRec south = StoredProfile("South");
  EXPECT_TRUE(south.GameSaved);
  EXPECT_EQ(south.SavedGameNumber, number);
  EXPECT_FALSE(StoredProfile("Ann").GameSaved);
}

// Loading a profile gives the table the layout that profile holds, whatever
// the table had before: another compact profile keeps it compact, a normal
// one makes it normal, and each profile keeps its own setting.
TEST_F(StartupDialogs, ChangePlayerGivesTheTableTheLayoutOfTheNewProfile) {
  StoreProfiles({{"Ann", true}, {"Bea", true}, {"Cid", false}});
  StartProgram();
  const auto changeTo = [this](const char* name) {
    Run(
        [this] {
          form_->ChangePlayer1Click();
          if (form_->Timer1()->isActive()) form_->Timer1Timer();
        },
        {Choose(name)});
    ASSERT_EQ(form_->Config().PlayerName.Str(), name);
  };
  QAction* item = form_->Action(QStringLiteral("Windows95Mode1"));
  const auto expectLayout = [this, item](bool compact) {
    EXPECT_EQ(form_->CompactLayout(), compact);
    EXPECT_EQ(item->isChecked(), compact);
    EXPECT_EQ(form_->Config().Windows95Mode, compact);
    EXPECT_EQ(form_->Layout().DesignRect(form_->Control(QStringLiteral("MhCardDeck7"))).top(),
              LayoutToDesign(compact ? 267 : 300));
  };

  RunStartup({Choose("Ann")});
  expectLayout(true);
  for (const auto& [name, compact] :
       {std::pair{"Bea", true}, std::pair{"Cid", false}, std::pair{"Ann", true}, std::pair{"Cid", false}}) {
    SCOPED_TRACE(name);
    changeTo(name);
    expectLayout(compact);
  }
  for (const auto& [name, compact] :
       {std::pair{"Ann", true}, std::pair{"Bea", true}, std::pair{"Cid", false}})
    EXPECT_EQ(StoredProfile(name).Windows95Mode, compact) << name;
}

}  // namespace
