// The window's save for the end of the session: nothing is asked and no box
// opens, not even for a failed write; after the session manager's request
// the game goes on, and the close that ends the session asks nothing.

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "config/config_codec.h"
#include "config/profiles.h"
#include "engine/game.h"
#include "ui/main_form.h"
#include "ui/main_form_fixture.h"

namespace {

class SessionSave : public TMainFormTest {
 protected:
  TConfigRec Stored() const {
    std::ifstream in(dir_ / kConfigFileName, std::ios::binary);
    TRecordBytes b;
    TConfigRec found;
    while (in.read(reinterpret_cast<char*>(b.data()), b.size())) {
      const TConfigRec r = DecodeConfig(b);
      if (!r.Deleted && r.PlayerName.Str() == form_->Config().PlayerName.Str()) found = r;
    }
    return found;
  }
  void StartMidHand() {
    StartGame(4321);
    ASSERT_TRUE(form_->Game().State.GameInProgress());
    answers_->Seen.clear();
  }
};

TEST_F(SessionSave, KeepsTheGameAndAsksNothing) {
  StartMidHand();
  form_->SaveForSessionEnd(false);
  const TConfigRec stored = Stored();
  EXPECT_TRUE(stored.GameSaved);
  EXPECT_EQ(stored.SavedGameNumber, 4321);
  EXPECT_EQ(stored.SavedHandsDealt, 1);
  EXPECT_TRUE(answers_->Seen.isEmpty()) << answers_->Seen.join(", ").toStdString();
}

TEST_F(SessionSave, AFailedWriteOpensNoBox) {
  StartMidHand();
  form_->Profiles().SetFaultHook([](std::string_view step) { return step == "write"; });
  form_->SaveForSessionEnd(false);
  form_->Profiles().SetFaultHook({});
  QTest::qWait(100);  // a box would have been seen by now
  EXPECT_TRUE(answers_->Seen.isEmpty()) << answers_->Seen.join(", ").toStdString();
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(SessionSave, AfterTheManagersRequestTheGameGoesOnAndTheClosingAsksNothing) {
  StartMidHand();
  form_->SaveForSessionEnd(true);
  EXPECT_TRUE(Stored().GameSaved);
  // In memory the game is one in progress, not a saved one.
  EXPECT_FALSE(form_->Config().GameSaved);
  EXPECT_TRUE(form_->Game().State.GameInProgress());
  EXPECT_TRUE(form_->close());
  EXPECT_TRUE(answers_->Seen.isEmpty()) << answers_->Seen.join(", ").toStdString();
  EXPECT_TRUE(Stored().GameSaved);
  EXPECT_EQ(Stored().SavedGameNumber, 4321);
}

TEST_F(SessionSave, APlayersActionAfterTheRequestBringsTheQuestionBack) {
  StartMidHand();
  form_->SaveForSessionEnd(true);
  ASSERT_TRUE(W("GBDoBid")->isVisible());
  ClickOn(W("SBBidUp"));
  answers_->Seen.clear();
  form_->close();
  EXPECT_TRUE(answers_->Seen.contains(QStringLiteral("ForfExitDlg")))
      << answers_->Seen.join(", ").toStdString();
}

}  // namespace
