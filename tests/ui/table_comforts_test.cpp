// The View menu's comforts at the table, each on at first and off in the
// classic table: a refused card says why without a box; Undo on Ctrl+Z,
// offered exactly when it would be taken, says what it took back; a pass
// stands for the rest of the auction; tricks gather themselves; the score
// box says why; the table's live facts (South's own call, the high bid, the
// row spread into a wide window); F1 and Ctrl+Q beside the table's own keys.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QStatusBar>
#include <QTest>
#include <algorithm>
#include <set>

#include "engine/auction_log.h"
#include "engine/bidding.h"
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
#include "ui/table_layout.h"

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

// The high bid and its bidder show during the auction in one place: the
// log's foot while the log shows, else "Bid Information", which the table
// itself hides until the meld.
TEST_F(TableComforts, TheHighBidShowsOnceDuringTheAuction) {
  form_->Config().ConfirmPass = false;
  QWidget* info = W("GBBid");
  auto* bidder = qobject_cast<QLabel*>(W("LShowBidder"));
  auto* amount = qobject_cast<QLabel*>(W("LShowBidAmount"));
  ASSERT_NE(bidder, nullptr);
  ASSERT_NE(amount, nullptr);
  const auto showsHighBid = [&] {
    const THighBid high = HighBidOf(form_->Game());
    ASSERT_NE(high.Seat, 0);
    EXPECT_TRUE(info->isVisible());
    EXPECT_FALSE(W("GBAuction")->isVisible());
    EXPECT_EQ(bidder->text().toStdString(), SeatNameOf(form_->Game(), high.Seat));
    EXPECT_EQ(amount->text(), QString::number(ShownBid(form_->Game(), high.Bid)));
  };
  const auto setLog = [this](bool on) {
    TViewChoices c = form_->ViewSettings().Choices();
    c.AuctionLog = on;
    c.Pace = TPace::Instant;
    form_->SetViewChoices(c);
  };
  for (bool classic : {false, true}) {
    SCOPED_TRACE(classic);
    form_->SetClassicTable(classic);
    if (!classic) setLog(false);
    bool checked = false;
    for (int game = 1; game <= 20 && !checked; ++game) {
      StartGame(game);
      // South's turn after another seat's bid.
      if (!W("GBDoBid")->isVisible() || HighBidOf(form_->Game()).Seat == 0) continue;
      checked = true;
      if (classic) {
        EXPECT_FALSE(info->isVisible());
        continue;
      }
      showsHighBid();
      // South's own bid takes over, and whatever the others call after it.
      ClickOn(W("SBBidUp"));
      ClickOn(W("BBidOK"));
      if (form_->Game().State.Phase == TPhase::Bidding) {
        showsHighBid();
        // With the log on its foot says it, and the box is hidden again.
        setLog(true);
        EXPECT_FALSE(info->isVisible());
        EXPECT_TRUE(W("GBAuction")->isVisible());
        EXPECT_TRUE(AuctionLogFor(form_->Game()).Bid.starts_with("High bid: "));
        setLog(false);
        showsHighBid();
      }
      // Once the auction is over the box is the table's again.
      const TGameState& g = form_->Game().State;
      for (int turn = 0; turn < 40 && g.Phase == TPhase::Bidding; ++turn) {
        if (W("GBDoBid")->isVisible()) {
          while (form_->Game().Table.Text(TControl::LBid) != "Pass") ClickOn(W("SBBidDown"));
          ClickOn(W("BBidOK"));
        } else {
          QTest::qWait(20);
        }
      }
      ASSERT_NE(g.Phase, TPhase::Bidding);
      EXPECT_EQ(info->isVisible(), form_->Game().Table.Visible(TControl::GBBid));
      EXPECT_EQ(bidder->text().toStdString(), form_->Game().Table.Text(TControl::LShowBidder));
      EXPECT_EQ(amount->text().toStdString(), form_->Game().Table.Text(TControl::LShowBidAmount));
    }
    EXPECT_TRUE(checked);
  }
}

// A window wider than the table's proportions: South's row spreads into the
// empty width, evenly apart, and a click anywhere on a card's shown part
// plays that card; off, the row stands as designed.
TEST_F(TableComforts, AWideWindowSpreadsSouthsRow) {
  form_->resize(1920, 1080);
  QApplication::processEvents();
  PlayUntilFirstCard(1234);
  const double scale = form_->Layout().Scale();
  const auto gaps = [this] {
    std::vector<int> lefts;
    for (int tag : VisibleHandTags()) lefts.push_back(form_->HandCardControl(tag)->x());
    std::vector<int> between;
    for (std::size_t k = 1; k < lefts.size(); ++k) between.push_back(lefts[k] - lefts[k - 1]);
    return between;
  };
  const int cardWidth = form_->HandCardControl(1)->width();
  const std::vector<int> spread = gaps();
  ASSERT_EQ(spread.size(), 19u);
  for (int gap : spread) {
    EXPECT_GT(gap, 29 * scale * 1.4);
    EXPECT_LE(gap, cardWidth);
    EXPECT_NEAR(gap, spread.front(), 1);
  }
  // Inside the table, the caption before it clear of the first card.
  const std::vector<int> tags = VisibleHandTags();
  QWidget* first = form_->HandCardControl(tags.front());
  QWidget* last = form_->HandCardControl(tags.back());
  EXPECT_GE(first->x(), 0);
  EXPECT_LE(last->geometry().right(), W("Table")->width());
  ASSERT_TRUE(W("LYourHand")->isVisible());
  EXPECT_LT(W("LYourHand")->geometry().right(), first->x());

  // A click past the designed strip, in the part of the card now shown.
  const TGameState& g = form_->Game().State;
  bool played = false;
  for (int slot = 1; slot <= 20 && !played; ++slot) {
    if (g.Hands[kSouth][slot].Played || !PlayableSlots(form_->Game())[slot]) continue;
    int tag = 0;
    for (int t = 1; t <= 20; ++t)
      if (HandCard(t) == SouthControlForSlot(form_->Game(), slot)) tag = t;
    ASSERT_NE(tag, 0);
    TMhCardDeck* card = form_->HandCardControl(tag);
    const QPoint inCard(spread.front() - 3, card->height() / 2);
    const QPoint at = card->mapTo(W("Table"), inCard);
    ASSERT_EQ(W("Table")->childAt(at), card);
    QTest::mouseClick(card, Qt::LeftButton, Qt::NoModifier, inCard);
    EXPECT_TRUE(g.Hands[kSouth][slot].Played);
    played = true;
  }
  ASSERT_TRUE(played);
  // The row closes up over the gap, as far apart as before.
  for (int gap : gaps()) EXPECT_NEAR(gap, spread.front(), 1);

  // Off, and in the classic table, the cards stand where designed.
  for (bool classic : {false, true}) {
    SCOPED_TRACE(classic);
    if (classic) {
      form_->SetClassicTable(true);
    } else {
      TViewChoices c = form_->ViewSettings().Choices();
      c.LiveFacts = false;
      form_->SetViewChoices(c);
    }
    const std::vector<int> shown = VisibleHandTags();
    const auto left = [this](int tag) {
      return form_->Layout().DesignRect(form_->HandCardControl(tag)).left();
    };
    for (int tag : shown) {
      EXPECT_NEAR(form_->HandCardControl(tag)->x() - form_->HandCardControl(shown.front())->x(),
                  (left(tag) - left(shown.front())) * form_->Layout().Scale(), 1);
    }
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
  ASSERT_TRUE(QTest::qWaitFor([&] { return form_->Game().State.SouthToPlay(); }));
  EXPECT_FALSE(W("PNextTrick")->isVisible());
  form_->Action(QStringLiteral("FinishAll1"))->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return W("BScore")->isVisible(); }));

  // The classic table waits for the click.
  form_->SetClassicTable(true);
  PlayUntilFirstCard(1234);
  ASSERT_NE(ClickSomeLegalCard(), 0);
  QTest::qWait(50);
  EXPECT_EQ(form_->Game().State.Phase, TPhase::TrickDone);
  EXPECT_TRUE(W("PNextTrick")->isVisible());
}

}  // namespace
