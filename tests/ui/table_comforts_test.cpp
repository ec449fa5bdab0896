// The View menu's comforts at the table, each on at first and off in the
// classic table: a refused card says why without a box; Undo on Ctrl+Z,
// offered exactly when it would be taken, says what it took back; a pass
// stands for the rest of the auction; tricks gather themselves; the score
// box says why; F1 and Ctrl+Q
// beside the table's own keys.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QStatusBar>
#include <QTest>
#include <algorithm>
#include <set>

#include "engine/card_refusal.h"
#include "engine/game.h"
#include "engine/hand_record.h"
#include "engine/playable_cards.h"
#include "engine/score_explanation.h"
#include "engine/trick_play.h"
#include "main_form_fixture.h"
#include "ui/card_deck.h"
#include "ui/help_window.h"
#include "ui/show_score_dlg.h"

namespace {

class TableComforts : public TMainFormTest {
 protected:
  TableComforts() { classic_ = false; }

  QAction* A(const char* name) const { return form_->Action(QString::fromLatin1(name)); }
  QString Message() const { return form_->statusBar()->currentMessage(); }

  // A hand position showing a card South may not play now; 0 when every
  // card may be played.
  int RefusedTag() const {
    const TArray<bool, 1, 20> playable = PlayableSlots(form_->Game());
    for (int slot = 1; slot <= 20; ++slot) {
      if (form_->Game().State.Hands[kSouth][slot].Played || playable[slot]) continue;
      const TControl c = SouthControlForSlot(form_->Game(), slot);
      for (int tag = 1; tag <= 20; ++tag)
        if (HandCard(tag) == c && form_->HandCardControl(tag)->isVisible()) return tag;
    }
    return 0;
  }
  void NextTrick() {
    if (W("PNextTrick")->isVisible()) ClickOn(W("PNextTrick"));
  }
};

TEST_F(TableComforts, ARefusedCardSaysWhichRuleAppliesWithoutABox) {
  PlayUntilFirstCard(1234);
  std::set<std::string> rules;
  int refused = 0;
  for (int trick = 1; trick <= 20 && form_->Game().State.SouthToPlay(); ++trick) {
    if (const int tag = RefusedTag()) {
      ++refused;
      const int seen = int(answers_->Seen.size());
      ClickOn(form_->HandCardControl(tag));
      EXPECT_EQ(int(answers_->Seen.size()), seen) << "no box";
      EXPECT_TRUE(form_->HandCardControl(tag)->isVisible()) << "the card stays in the hand";
      EXPECT_TRUE(form_->Game().State.SouthToPlay());
      const std::string reason = RefusalReason(form_->Game());
      EXPECT_EQ(Message().toStdString(), reason);
      rules.insert(reason.substr(0, reason.find(':')).substr(0, 13));
      // The cards that would do are named.
      for (int slot = 1; slot <= 20; ++slot) {
        const TCard& c = form_->Game().State.Hands[kSouth][slot];
        if (!c.Played && PlayableSlots(form_->Game())[slot]) {
          EXPECT_NE(reason.find(SuitName(c.Suit)), std::string::npos) << reason;
        }
      }
    }
    ASSERT_NE(ClickSomeLegalCard(), 0);
    EXPECT_TRUE(Message().isEmpty()) << "the reason goes with the card played";
    NextTrick();
    while (!form_->Game().State.SouthToPlay() && W("PNextTrick")->isVisible()) NextTrick();
  }
  EXPECT_GT(refused, 0);
  EXPECT_FALSE(answers_->Seen.contains(QStringLiteral("TNotLegalDlg")));
  for (const std::string& rule : rules)
    EXPECT_TRUE(rule == "You must foll" || rule == "You must beat" || rule == "You must trum") << rule;
}

TEST_F(TableComforts, TheClassicTableKeepsTheRulesBox) {
  form_->SetClassicTable(true);
  PlayUntilFirstCard(1234);
  for (int trick = 1; trick <= 20 && form_->Game().State.SouthToPlay(); ++trick) {
    if (const int tag = RefusedTag()) {
      ClickOn(form_->HandCardControl(tag));
      break;
    }
    ASSERT_NE(ClickSomeLegalCard(), 0);
    NextTrick();
  }
  EXPECT_TRUE(answers_->Seen.contains(QStringLiteral("TNotLegalDlg")));
}

TEST_F(TableComforts, UndoIsOfferedExactlyWhenItWouldBeTakenAndSaysWhatItTookBack) {
  QAction* undo = A("Undo1");
  EXPECT_TRUE(undo->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Z)));
  EXPECT_EQ(undo->shortcuts().value(0), QKeySequence(Qt::Key_Delete));
  EXPECT_FALSE(undo->isEnabled()) << "no game";
  StartGame(1234);
  EXPECT_FALSE(undo->isEnabled()) << "the auction";
  BidThroughAuction();
  EXPECT_FALSE(undo->isEnabled()) << "the meld";
  ClickOn(W("BPlay"));
  EXPECT_FALSE(undo->isEnabled()) << "the first trick";
  ASSERT_NE(ClickSomeLegalCard(), 0);
  EXPECT_FALSE(undo->isEnabled()) << "the next-trick panel";
  NextTrick();
  ASSERT_TRUE(form_->Game().State.SouthToPlay());
  EXPECT_TRUE(undo->isEnabled());
  EXPECT_TRUE(A("Undo2")->isEnabled()) << "the table's menu agrees";
  form_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  const int32_t played = form_->Game().State.CardsPlayed;
  QTest::keyClick(form_->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_LT(form_->Game().State.CardsPlayed, played) << "Ctrl+Z undid";
  EXPECT_TRUE(Message().startsWith(QStringLiteral("Undone: "))) << Message().toStdString();
  EXPECT_TRUE(Message().endsWith(QStringLiteral("; trick 1 is played again"))) << Message().toStdString();
  EXPECT_FALSE(undo->isEnabled()) << "back at the first trick";

  // The classic menu offers it always, on Del alone.
  form_->SetClassicTable(true);
  EXPECT_TRUE(undo->isEnabled());
  EXPECT_EQ(undo->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::Key_Delete)});
}

TEST_F(TableComforts, APassStandsForTheRestOfTheAuction) {
  form_->Config().ConfirmPass = false;
  bool seenAgain = false, southBid = false;
  std::size_t southCalls = 0;
  form_->SetRepaintObserver([&] {
    const TGameState& g = form_->Game().State;
    if (g.Phase != TPhase::Bidding || !g.SouthPassed) return;
    const auto& calls = form_->Game().Auction;
    std::size_t south = 0;
    for (const TBidCall& c : calls)
      if (c.Seat == kSouth) {
        ++south;
        southBid = southBid || c.Bid >= 0;
      }
    southCalls = std::max(southCalls, south);
    // Shown again: the others have called since South's pass.
    if (W("GBDoBid")->isVisible() && !calls.empty() && calls.back().Seat != kSouth) seenAgain = true;
  });
  // Games where the auction comes round to South again after its pass.
  for (int game = 1; game <= 40 && southCalls < 2; ++game) {
    StartGame(game);
    // South opening the auction may not pass.
    if (!W("GBDoBid")->isVisible() || form_->Game().Auction.empty()) continue;
    ClickOn(W("BBidOK"));  // a pass
  }
  form_->SetRepaintObserver(nullptr);
  EXPECT_GE(southCalls, 2u) << "a later turn of South's passed by itself";
  EXPECT_FALSE(southBid) << "South only passed";
  EXPECT_FALSE(seenAgain);
}

TEST_F(TableComforts, SouthsOwnCallStaysAtSouthsSeatWhileTheBidBoxAsksAgain) {
  form_->Config().ConfirmPass = false;
  for (bool classic : {false, true}) {
    SCOPED_TRACE(classic);
    form_->SetClassicTable(classic);
    QLabel* call = qobject_cast<QLabel*>(W("LSouthBid"));
    ASSERT_NE(call, nullptr);
    int askedAgain = 0;
    for (int game = 1; game <= 40 && askedAgain < 2; ++game) {
      StartGame(game);
      if (!W("GBDoBid")->isVisible()) continue;
      ClickOn(W("SBBidUp"));
      ClickOn(W("BBidOK"));  // the lowest bid South may make
      const std::vector<TBidCall>& calls = form_->Game().Auction;
      if (!W("GBDoBid")->isVisible() || form_->Game().State.Phase != TPhase::Bidding) continue;
      ++askedAgain;
      const auto south =
          std::find_if(calls.rbegin(), calls.rend(), [](const TBidCall& c) { return c.Seat == kSouth; });
      ASSERT_NE(south, calls.rend());
      ASSERT_GE(south->Bid, 0);
      if (classic) {
        EXPECT_FALSE(call->isVisible());
      } else {
        EXPECT_TRUE(call->isVisible());
        EXPECT_EQ(call->text(), QStringLiteral("Bid %1").arg(ShownBid(form_->Game(), south->Bid)));
      }
      // The bid box keeps every control it asks with.
      for (const char* control : {"GBDoBid", "LBid", "SBBidUp", "SBBidDown", "BBidOK"})
        EXPECT_TRUE(W(control)->isVisible()) << control;
      // Switched off, the label is the table's again.
      if (!classic) {
        TViewChoices choices = form_->ViewSettings().Choices();
        choices.LiveFacts = false;
        form_->SetViewChoices(choices);
        EXPECT_FALSE(call->isVisible());
        EXPECT_EQ(call->text().toStdString(), form_->Game().Table.Text(TControl::LSouthBid));
        choices.LiveFacts = true;
        form_->SetViewChoices(choices);
        EXPECT_TRUE(call->isVisible());
      }
    }
    EXPECT_EQ(askedAgain, 2) << "games where the auction came back to South";
  }
}

TEST_F(TableComforts, TheDesktopsKeysStandBesideTheTablesOwn) {
  EXPECT_EQ(A("Contents1")->shortcuts(),
            (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_H), QKeySequence(Qt::Key_F1)}));
  EXPECT_EQ(A("Exit1")->shortcuts(),
            (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::CTRL | Qt::Key_Q)}));
  EXPECT_EQ(A("PlayNext1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N)) << "Play Next keeps Ctrl+N";
  form_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  QTest::keyClick(form_->windowHandle(), Qt::Key_F1);
  ASSERT_NE(form_->HelpWindow(), nullptr);
  EXPECT_TRUE(form_->HelpWindow()->isVisible());
  form_->HelpWindow()->close();
  form_->SetClassicTable(true);
  EXPECT_EQ(A("Contents1")->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_H)});
  EXPECT_EQ(A("Exit1")->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_X)});
}

TEST_F(TableComforts, TheScoreBoxSaysWhyTheHandScoredSo) {
  for (bool classic : {false, true}) {
    SCOPED_TRACE(classic);
    form_->SetClassicTable(classic);
    QString explained;
    bool shown = false;
    answers_->Custom = [&](QWidget* modal) {
      if (auto* box = qobject_cast<TShowScoreDlg*>(modal)) {
        shown = true;
        explained = box->LExplain->isVisible() ? box->LExplain->text() : QString();
      }
      return false;
    };
    PlayUntilFirstCard(1234);
    form_->Action(QStringLiteral("FinishAll1"))->trigger();
    for (int i = 0; i < 40 && W("PNextTrick")->isVisible(); ++i) NextTrick();
    ASSERT_TRUE(W("BScore")->isVisible());
    ClickOn(W("BScore"));
    ASSERT_TRUE(shown);
    const THandRecord* hand = form_->Recorder().LastFinished();
    ASSERT_NE(hand, nullptr);
    QStringList lines;
    for (const std::string& l : ScoreExplanation(*hand)) lines << QString::fromStdString(l);
    EXPECT_EQ(explained, classic ? QString() : lines.join(QLatin1Char('\n')));
    answers_->Custom = nullptr;
  }
}

TEST_F(TableComforts, TricksGatherThemselvesAndFinishAllRunsToTheScore) {
  TViewChoices c = form_->ViewSettings().Choices();
  c.CollectTricks = true;
  form_->SetViewChoices(c);
  PlayUntilFirstCard(1234);
  ASSERT_NE(ClickSomeLegalCard(), 0);
  // No click: the trick goes and the next comes round to South.
  QTRY_VERIFY(form_->Game().State.SouthToPlay());
  EXPECT_FALSE(W("PNextTrick")->isVisible());
  form_->Action(QStringLiteral("FinishAll1"))->trigger();
  QTRY_VERIFY(W("BScore")->isVisible());

  // The classic table waits for the click.
  form_->SetClassicTable(true);
  PlayUntilFirstCard(1234);
  ASSERT_NE(ClickSomeLegalCard(), 0);
  QTest::qWait(50);
  EXPECT_EQ(form_->Game().State.Phase, TPhase::TrickDone);
  EXPECT_TRUE(W("PNextTrick")->isVisible());
}

}  // namespace
