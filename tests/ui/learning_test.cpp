// Learning from the game in the window: "Hint" marks the very card "Play
// Next" then plays and gives its reason on the table, by menu, the table's
// menu or the H key (which keyboard play keeps for Hearts), and changes
// nothing of the game; the dialogs' hint buttons mark the computer's choice;
// the review opens from the score box and the menu and steps through the
// hand by buttons and keys, and works out perfect play behind it; the score
// sheet's graph follows the game's scores.
//
// With VELMORAN_SHOW_LEARN set to one of hint, bidhint, exchangehint,
// review-first, review-middle, review-end, review-done (the last trick once
// the late positions are worked out) or graph (the score sheet with its
// graph after a long game), the program instead
// shows that window for a few seconds, for screenshots
// (VELMORAN_SHOW_SECONDS changes how long).

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/auto_play.h"
#include "engine/bidding.h"
#include "engine/game.h"
#include "engine/hand_record.h"
#include "engine/hint.h"
#include "engine/recorded_play.h"
#include "engine/scoring.h"
#include "engine/trick_play.h"
#include "main_form_fixture.h"
#include "ui/auction_log_box.h"
#include "ui/card_deck.h"
#include "ui/exchange_dlg.h"
#include "ui/pick_trump_dlg.h"
#include "ui/review_dlg.h"
#include "ui/score_graph.h"
#include "ui/score_sheet_dlg.h"
#include "ui/show_score_dlg.h"

namespace {

// Copies the raw bytes of the game's State and then its Bidding into one buffer, so that two
// snapshots compared with == show a change to any byte of either. Other members, such as Table,
// are left out, so showing a hint may alter the table without failing the comparison.
std::vector<unsigned char> Snapshot(const TGame& game) {
  std::vector<unsigned char> bytes(sizeof(TGameState) + sizeof(TBidderMemory));
  std::memcpy(bytes.data(), &game.State, sizeof(TGameState));
  std::memcpy(bytes.data() + sizeof(TGameState), &game.Bidding, sizeof(TBidderMemory));
  return bytes;
}

// Uses EXPECT because a gtest ASSERT cannot stand in a function that returns a value. A code that
// doesn't parse marks the test as failed and still returns the card as ParseCardCode left it.
TCard Code(const char* code) {
  TCard c;
  EXPECT_TRUE(ParseCardCode(code, c)) << code;
  return c;
}

// Serves both as the fixture of the tests below and as an ordinary object that ShowForScreenshot
// creates without the test runner. For the second use it must be concrete and must offer the
// set-up, tear-down and inherited helpers publicly.
class LearningTest : public TMainFormTest {
 public:
  // TestBody is pure virtual in gtest's Test class; this empty body lets the fixture be
  // instantiated directly, and each TEST_F overrides it.
  void TestBody() override {}
  void Start() { SetUp(); }
  void Stop() { TearDown(); }
  TMainForm& Form() { return *form_; }
  TDialogAnswerer& Answers() { return *answers_; }
  using TMainFormTest::PlayUntilFirstCard;
  using TMainFormTest::StartGame;

  // Game 4 with the bidders passing four: South passes throughout, North
  // takes the bid and South gives first (the exchange dialog opens).
  void PassToNorthsExchange() {
    // Both options are set before StartGame so that the whole hand is dealt and bid under them.
    form_->Config().PassFour = true;
    form_->Config().ConfirmPass = false;
    StartGame(4);
    // The exchange dialog opens and is answered during these clicks, so a caller that wants to see
    // it must set the answerer's Custom before calling. The limit of 40 keeps an auction that
    // never ends from hanging the program.
    for (int turn = 0; turn < 40 && W("GBDoBid")->isVisible(); ++turn) ClickOn(W("BBidOK"));
  }

  // The hand's remaining tricks with South's cards by the computer, then the
  // score box (answered by the answerer).
  void FinishAndScore() {
    form_->Action(QStringLiteral("FinishAll1"))->trigger();
    // One click for each trick still waiting to be cleared; 40 is well above the 20 tricks of a
    // hand and only stops an endless loop.
    for (int i = 0; i < 40 && W("PNextTrick")->isVisible(); ++i) ClickOn(W("PNextTrick"));
    // A failed ASSERT leaves only this helper, not the test that called it, so callers check their
    // own results afterwards.
    ASSERT_TRUE(W("BScore")->isVisible());
    ClickOn(W("BScore"));
  }

  // A whole hand with the computer deciding for South too, scored.
  void ComputerHand() {
    // Drives the engine directly instead of clicking. Each step runs only in its own phase, so a
    // hand that skips a phase also skips that step, and the final phase is scored once.
    TGame& game = form_->Game();
    // The flag stays set after the call, so South remains a computer seat for the rest of the
    // game.
    game.ComputerSouth = true;
    TGameState& g = game.State;
    if (g.Phase == TPhase::Dealt) BeginBidding(game);
    // South's call is made here, then ContinueBidding carries the auction on; the loop ends only
    // when the phase leaves Bidding.
    while (g.Phase == TPhase::Bidding) {
      ComputerTurn(game, kSouth);
      ContinueBidding(game);
    }
    if (g.Phase == TPhase::MeldView) StartPlay(game);
    // A finished trick is cleared first, and otherwise South's next card is played, until neither
    // phase holds.
    while (g.Phase == TPhase::TrickDone || g.Phase == TPhase::SouthToPlay)
      g.Phase == TPhase::TrickDone ? NextTrick(game) : PlayNext(game);
    if (g.Phase == TPhase::HandOver) ScoreHand(game);
    // The engine calls above bypass the form, so this is where the window catches up with the new
    // state, including the graph of an open score sheet.
    form_->Repaint();
  }

  std::array<QString, 4> Names() const {
    return {QStringLiteral("West"), QStringLiteral("North"), QStringLiteral("East"), QStringLiteral("South")};
  }
};

// Asks for the hint and then plays with "Play Next" in each of six tricks. The order matters: the
// snapshot is compared before the card is played, because only the hint must leave the game
// unchanged.
TEST_F(LearningTest, TheHintMarksTheCardPlayNextPlaysAndChangesNothing) {
  PlayUntilFirstCard(1234);
  for (int trick = 1; trick <= 6; ++trick) {
    SCOPED_TRACE("trick " + std::to_string(trick));
    ASSERT_TRUE(form_->Game().State.SouthToPlay());
    const auto before = Snapshot(form_->Game());
    // Alternates the two hint actions: tricks 1, 3 and 5 use Hint1, tricks 2, 4 and 6 use Hint2.
    form_->Action(trick % 2 ? QStringLiteral("Hint1") : QStringLiteral("Hint2"))->trigger();
    EXPECT_EQ(Snapshot(form_->Game()), before) << "asking for the hint changed the game";
    // The test computes the hint a second time for itself, so the same position must give the same
    // card and the same words as the form showed.
    const THint hint = CardHint(form_->Game());
    ASSERT_TRUE(form_->HintBox()->isVisible());
    EXPECT_EQ(form_->HintBox()->text().toStdString(), "Hint: " + hint.Choice + ". " + hint.Reason);
    // Tags of South's cards run from 1 to 20; 0 means that no card is marked.
    const int tag = form_->HintedTag();
    ASSERT_GE(tag, 1);
    TMhCardDeck* marked = form_->HandCardControl(tag);
    EXPECT_TRUE(marked->Marked());
    EXPECT_TRUE(marked->isVisible());
    EXPECT_EQ(marked->Suit(), hint.Card.Suit);
    EXPECT_EQ(marked->Value(), hint.Card.Rank);
    for (int other = 1; other <= 20; ++other) {
      EXPECT_TRUE(other == tag || !form_->HandCardControl(other)->Marked()) << other;
    }

    form_->Action(QStringLiteral("PlayNext1"))->trigger();
    // Read while the trick is still on the table, before the next-trick panel is clicked. The code
    // names only rank and suit, so another copy of the same card would also pass.
    EXPECT_EQ(CardCode(form_->Game().State.TrickBySeat[kSouth]), CardCode(hint.Card));
    EXPECT_FALSE(form_->HintBox()->isVisible()) << "the next action ends the hint";
    EXPECT_FALSE(marked->Marked());
    ClickOn(W("PNextTrick"));
  }
}

TEST_F(LearningTest, TheKeyHGivesTheHintUnlessARankTypedTakesItForHearts) {
  PlayUntilFirstCard(1234);
  // The key as the keyboard sends it, to the window, which has the focus
  // as a player's window would (shortcuts work in the active window).
  MakeActive();
  const auto type = [this](Qt::Key key, const char* text) {
    QTest::sendKeyEvent(QTest::Click, form_->windowHandle(), key, QString::fromLatin1(text), Qt::NoModifier);
  };
  for (bool keyboardPlay : {true, false}) {
    form_->Config().KeyboardPlay = keyboardPlay;
    type(Qt::Key_H, "h");
    EXPECT_TRUE(form_->HintBox()->isVisible()) << keyboardPlay;
    EXPECT_TRUE(form_->HintBox()->text().startsWith(QStringLiteral("Hint: Play the "))) << keyboardPlay;
    EXPECT_EQ(form_->Game().Table.Text(TControl::LKbdSuit), "(none)") << keyboardPlay;
  }
  // After a rank, H is the suit of the card being typed.
  form_->Config().KeyboardPlay = true;
  type(Qt::Key_A, "a");
  type(Qt::Key_H, "h");
  EXPECT_FALSE(form_->HintBox()->isVisible());
  EXPECT_EQ(form_->Game().Table.Text(TControl::LKbdRank), "Ace");
  EXPECT_EQ(form_->Game().Table.Text(TControl::LKbdSuit), "Hearts");
}

TEST_F(LearningTest, TheHintsWordsClearSouthsCardsInEveryTableLayout) {
  PlayUntilFirstCard(1234);
  // The design layout, then the compact one, then the normal one.
  for (int layout = 0; layout < 3; ++layout) {
    SCOPED_TRACE("layout " + std::to_string(layout));
    // The same action switches back and forth: pass 0 leaves the layout alone, pass 1 triggers it
    // once for the compact layout, and pass 2 triggers it again to return to normal.
    if (layout > 0) form_->Action(QStringLiteral("Windows95Mode1"))->trigger();
    EXPECT_FALSE(form_->HintBox()->isVisible()) << "a change of layout ends the hint";
    form_->Action(QStringLiteral("Hint1"))->trigger();
    const QRect box = form_->HintBox()->geometry();
    ASSERT_TRUE(form_->HintBox()->isVisible());
    for (int tag = 1; tag <= 20; ++tag) {
      const TMhCardDeck* card = form_->HandCardControl(tag);
      // Hidden card controls may lie under the box; only a visible card that overlaps it is a
      // failure.
      EXPECT_FALSE(card->isVisible() && card->geometry().intersects(box)) << "card " << tag;
    }
    // The height the wrapped text needs at the box's width must not exceed the box, or the last
    // lines would be cut off.
    EXPECT_LE(form_->HintBox()->heightForWidth(box.width()), box.height());
  }
}

TEST_F(LearningTest, WithNothingToDecideTheStatusBarSaysSo) {
  PlayUntilFirstCard(1234);
  // Playing South's card completes the trick, which leaves South no decision until the next one
  // starts.
  form_->Action(QStringLiteral("PlayNext1"))->trigger();
  ASSERT_TRUE(W("PNextTrick")->isVisible());
  form_->Action(QStringLiteral("Hint1"))->trigger();
  EXPECT_FALSE(form_->HintBox()->isVisible()) << "the next-trick panel keeps its strip";
  EXPECT_EQ(form_->statusBar()->currentMessage().toStdString(), SouthHint(form_->Game()).Reason);
}

TEST_F(LearningTest, TheBidHintSaysTheCallAndTheEstimate) {
  StartGame(1234);
  ASSERT_TRUE(W("GBDoBid")->isVisible());
  const auto before = Snapshot(form_->Game());
  form_->Action(QStringLiteral("Hint1"))->trigger();
  EXPECT_EQ(Snapshot(form_->Game()), before);
  const THint hint = BidHint(form_->Game());
  EXPECT_EQ(form_->HintBox()->text().toStdString(), "Hint: " + hint.Choice + ". " + hint.Reason);
  EXPECT_NE(form_->HintBox()->text().indexOf(QStringLiteral("Your estimate: meld ")), -1);
  EXPECT_EQ(form_->HintedTag(), 0) << "no card is marked for a call";
  // The words fit their box at the table's size.
  const QLabel* box = form_->HintBox();
  EXPECT_LE(box->heightForWidth(box->width()), box->height()) << box->text().toStdString();
}

TEST_F(LearningTest, TheExchangeAndTrumpDialogsMarkTheComputersChoice) {
  // The dialogs are filled by hand and opened with show(), not modally, so this test needs no game
  // in progress and the answerer takes no part.
  TExchangeDlg& exchange = *form_->Dialogs().Exchange;
  TExchangeIn in;
  const char* codes[] = {"AS", "TS", "KS", "QS", "JS", "AH", "TH", "KH", "QH", "JH",
                         "AC", "TC", "KC", "QC", "JC", "AD", "TD", "KD", "QD", "JD"};
  for (int i = 1; i <= 20; ++i) in.Cards[i] = Code(codes[i - 1]);
  // The dialog has 24 card places but the hand here has 20 cards; the last four get a filler card.
  for (int i = 21; i <= 24; ++i) in.Cards[i] = MakeCard(0, 0);
  in.Trumps = "Spades";
  // These are the cards in places 1 to 4. The Jack of Spades in place 5 is the same suit but not
  // named, so it must stay unmarked.
  in.HintCards = {{Code("AS"), Code("TS"), Code("KS"), Code("QS")}};
  in.Hint = "Pass the Ace of Spades, ... Ace of Spades: A trump for the bidder.";
  exchange.Fill(in);
  exchange.show();
  const int height = exchange.height();
  EXPECT_FALSE(exchange.Hint->Text->isVisible());
  ClickOn(exchange.Hint->Button);
  EXPECT_TRUE(exchange.Hint->Text->isVisible());
  EXPECT_GT(exchange.height(), height) << "the dialog grows to show the words";
  int marked = 0;
  for (int i = 1; i <= 24; ++i) {
    // The input's Cards count from 1 and the dialog's Card controls from 0, so place 1 is Card[0].
    const TMhCardDeck* c = exchange.Card[static_cast<std::size_t>(i - 1)];
    if (c->Marked()) {
      ++marked;
      EXPECT_EQ(c->Suit(), kSpades);
      EXPECT_LE(i, 4) << "the four spades it names";
    }
  }
  EXPECT_EQ(marked, 4);
  // Hidden and shown again without another Fill, so the showing itself has to clear the marks, the
  // words and the extra height.
  exchange.hide();
  exchange.show();
  EXPECT_EQ(exchange.height(), height) << "each showing starts without the hint";
  EXPECT_FALSE(exchange.Card[0]->Marked());
  exchange.hide();

  TPickTrumpDlg& trump = *form_->Dialogs().PickTrump;
  TPickTrumpIn pick;
  pick.Offered = {{Code("KS"), Code("KH"), MakeCard(0, 0), MakeCard(0, 0)}};
  // Hearts is the suit of the second card offered, so only MhTrump[1] may be marked.
  pick.HintSuit = kHearts;
  pick.Hint = "Name Hearts trump. Your longest suit, with a marriage in it.";
  trump.Fill(pick);
  trump.show();
  ClickOn(trump.Hint->Button);
  EXPECT_FALSE(trump.MhTrump[0]->Marked());
  EXPECT_TRUE(trump.MhTrump[1]->Marked());
  EXPECT_EQ(trump.Hint->Text->text(), QString::fromStdString(pick.Hint));
  trump.hide();
}

TEST_F(LearningTest, TheExchangeDialogsHintIsWhatTheComputerWouldPass) {
  // velmoran-sim play --game 4 --hands 1 --south pass --set PassFour=1
  // passes these four of South's to North.
  const std::vector<std::string> computer = {"AD", "KD", "QD", "QS"};
  std::vector<std::string> marked;
  QString words;
  // Returning false leaves the dialog to the answerer's usual answer. Once words is filled, later
  // calls do nothing, so only the first exchange dialog is recorded.
  answers_->Custom = [&](QWidget* modal) {
    auto* d = qobject_cast<TExchangeDlg*>(modal);
    if (!d || !words.isEmpty()) return false;
    ClickOn(d->Hint->Button);
    words = d->Hint->Text->text();
    for (const TMhCardDeck* c : d->Card)
      if (c->Marked())
        marked.push_back(CardCode(MakeCard(static_cast<TSuit>(c->Suit()), static_cast<TRank>(c->Value()))));
    return false;
  };
  PassToNorthsExchange();
  ASSERT_EQ(form_->Game().State.Bidder, kNorth);
  // The marks are collected in the order of the dialog's cards, so both lists are sorted and only
  // the choice of cards is compared.
  std::sort(marked.begin(), marked.end());
  std::vector<std::string> expected = computer;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(marked, expected);
  EXPECT_TRUE(
      words.startsWith(QStringLiteral("Pass the Ace of Diamonds, the King of Diamonds, the Queen of Diamonds "
                                      "and the Queen of Spades. Ace of Diamonds: ")))
      << words.toStdString();
}

TEST_F(LearningTest, TheReviewOpensFromTheScoreBoxAndStepsByButtonsAndKeys) {
  PlayUntilFirstCard(1234);
  std::vector<std::string> seen;
  bool reviewed = false;
  // Handles two dialogs in turn: the score box, where it clicks the review button, and the review
  // itself, which it steps through and closes. Returning true means the dialog has been dealt with
  // here.
  answers_->Custom = [&](QWidget* modal) {
    if (auto* box = qobject_cast<TShowScoreDlg*>(modal)) {
      // Once the review has been seen, the score box gets its usual answer; without this check the
      // review would be opened again.
      if (reviewed) return false;
      EXPECT_TRUE(box->ReviewBtn->isVisible());
      ClickOn(box->ReviewBtn);
      return true;
    }
    auto* review = qobject_cast<TReviewDlg*>(modal);
    if (!review) return false;
    reviewed = true;
    seen.push_back(review->TrickText().toStdString());
    EXPECT_EQ(review->Step(), 1) << "the review opens at the first trick";
    EXPECT_EQ(review->LastStep(), 20);
    QTest::keyClick(review, Qt::Key_End);
    seen.push_back(review->TrickText().toStdString());
    EXPECT_EQ(review->Step(), 20);
    QTest::keyClick(review, Qt::Key_Left);
    EXPECT_EQ(review->Step(), 19);
    QTest::keyClick(review, Qt::Key_Home);
    // Step 0 lies before the first trick, so the steps run from 0 to 20 although there are 20
    // tricks.
    EXPECT_EQ(review->Step(), 0);
    EXPECT_FALSE(review->BackBtn->isEnabled());
    QTest::keyClick(review, Qt::Key_Right);
    EXPECT_EQ(review->Step(), 1);
    ClickOn(review->ForwardBtn);
    EXPECT_EQ(review->Step(), 2);
    ClickOn(review->LastBtn);
    EXPECT_FALSE(review->ForwardBtn->isEnabled());
    ClickOn(review->FirstBtn);
    EXPECT_EQ(review->Step(), 0);
    ClickOn(review->CloseBtn);
    return true;
  };
  FinishAndScore();
  ASSERT_TRUE(reviewed);
  // Each opening of the review adds two texts, so a size of 2 also shows that it opened just once.
  ASSERT_EQ(seen.size(), 2u);
  // rfind with position 0 can match only at the start of the text, so a result of 0 means "starts
  // with".
  EXPECT_EQ(seen[0].rfind("Trick 1 of 20: ", 0), 0u) << seen[0];
  EXPECT_EQ(seen[1].rfind("Trick 20 of 20: ", 0), 0u) << seen[1];
  // The next hand was dealt once the review was closed.
  EXPECT_EQ(form_->Game().State.HandsDealt, 2);
  // The second hand is already dealt, yet the last finished record must still be that of hand 1.
  const THandRecord* last = form_->Recorder().LastFinished();
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->Hand, 1);
}

TEST_F(LearningTest, TheReviewMenuNeedsAFinishedHand) {
  std::string said;
  // Only notes the message and returns false, so the usual answer still closes the box.
  answers_->Custom = [&](QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) said = box->text().toStdString();
    return false;
  };
  form_->Action(QStringLiteral("ReviewHand1"))->trigger();
  EXPECT_EQ(said, "No hand has been finished yet.");

  PlayUntilFirstCard(1234);
  FinishAndScore();
  int reviews = 0;
  // Replaced only after the hand is scored, so the count covers just the review opened from the
  // menu.
  answers_->Custom = [&](QWidget* modal) {
    if (auto* review = qobject_cast<TReviewDlg*>(modal)) {
      ++reviews;
      EXPECT_NE(review->TrickText().indexOf(QStringLiteral("Trick 1 of 20")), -1);
    }
    return false;
  };
  form_->Action(QStringLiteral("ReviewHand1"))->trigger();
  EXPECT_EQ(reviews, 1);
}

// Only the last three tricks asked for, so the work ends soon: the review
// opens with the bar at nought, then shows what perfect play finds.
TEST_F(LearningTest, TheReviewWorksOutPerfectPlayBehindTheDialog) {
  PlayUntilFirstCard(1234);
  FinishAndScore();
  const THandRecord* hand = form_->Recorder().LastFinished();
  ASSERT_NE(hand, nullptr);
  TReviewDlg review;
  review.SetAnalysisLimits({.MaxCards = 3});
  review.Fill(*hand, Names(), 20);
  review.show();
  EXPECT_TRUE(review.AnalysisRunning());
  EXPECT_TRUE(review.Progress->isVisible());
  EXPECT_EQ(review.Progress->value(), 0);
  EXPECT_EQ(review.AnswerText(), QStringLiteral("Working out perfect play, from the last trick back ..."));
  EXPECT_EQ(review.CardCostText().endsWith(QStringLiteral(": not rated yet.")), true)
      << review.CardCostText().toStdString();

  review.WaitForAnalysis();
  EXPECT_FALSE(review.AnalysisRunning());
  EXPECT_FALSE(review.Progress->isVisible());
  const std::optional<TRecordedHand> play = RecordedPlay(*hand);
  ASSERT_TRUE(play.has_value());
  const THandReview expected = ReviewHand(*play, 3);
  const bool nsBid = hand->Bidder == kNorth || hand->Bidder == kSouth;
  const TRecordedTrick& last = hand->Tricks.back();
  const QString answer = review.AnswerText();
  EXPECT_TRUE(answer.startsWith(
      QStringLiteral("Every seat playing perfectly from trick 18 on, tricks 1 to 17 as played: %1 take ")
          .arg(nsBid ? "North - South" : "East - West")))
      << answer.toStdString();
  EXPECT_NE(answer.indexOf(QStringLiteral("(they took %1)").arg(nsBid ? last.CountersNS : last.CountersEW)),
            -1)
      << answer.toStdString();
  EXPECT_TRUE(answer.endsWith(QStringLiteral(" Earlier tricks are too long to work out.")))
      << answer.toStdString();

  // South's cards: the last three rated as the review in one call rates them.
  int unrated = 0;
  for (const TCardCost& c : expected.SouthCards) unrated += c.Cost == kNotSolved ? 1 : 0;
  EXPECT_EQ(unrated, 17);
  EXPECT_TRUE(review.CostlyText().endsWith(QStringLiteral("17 of your 20 cards too long to rate.")))
      << review.CostlyText().toStdString();
  const int cost = expected.SouthCards.back().Cost;
  const QString card = review.CardCostText();
  EXPECT_TRUE(cost == 0 ? card.endsWith(QStringLiteral(" was a best card."))
                        : card.contains(QStringLiteral(" cost %1 counter").arg(cost)))
      << card.toStdString() << " " << cost;
  review.First();
  review.Forward();
  EXPECT_TRUE(review.CardCostText().endsWith(QStringLiteral(": too long to rate.")));
  review.close();

  // Closing ends the work at once, however far it is from done.
  review.SetAnalysisLimits({});
  review.Fill(*hand, Names(), 1);
  review.show();
  EXPECT_TRUE(review.AnalysisRunning());
  ClickOn(review.CloseBtn);
  EXPECT_FALSE(review.AnalysisRunning());
}

// The arrows step the tricks even while a button has the focus, which
// would otherwise move the focus on.
TEST_F(LearningTest, TheReviewStepsWithTheArrowsWhicheverButtonHasTheFocus) {
  PlayUntilFirstCard(1234);
  FinishAndScore();
  const THandRecord* hand = form_->Recorder().LastFinished();
  ASSERT_NE(hand, nullptr);
  TReviewDlg review;
  review.SetAnalysisLimits({.MaxCards = 1});
  review.Fill(*hand, Names(), 5);
  review.show();
  review.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&review));
  for (QPushButton* b :
       {review.FirstBtn, review.BackBtn, review.ForwardBtn, review.LastBtn, review.CloseBtn}) {
    SCOPED_TRACE(b->objectName().toStdString());
    review.ShowStep(5);
    b->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), b);
    // As the keyboard sends them: to the button with the focus.
    QTest::keyClick(review.windowHandle(), Qt::Key_Right);
    EXPECT_EQ(review.Step(), 6);
    QTest::keyClick(review.windowHandle(), Qt::Key_Left);
    QTest::keyClick(review.windowHandle(), Qt::Key_Left);
    EXPECT_EQ(review.Step(), 4);
    EXPECT_EQ(QApplication::focusWidget(), b) << "the focus stays";
  }
  review.close();
}

// The bar says which trick the work is on and that it gives up what takes
// too long; a second look at the same hand keeps what the first found.
// The seats' names and roles stay inside the trick's area, clear of every
// card and of the summary line under it, at the dialog's own size and
// resized, whoever leads or wins.
TEST_F(LearningTest, TheReviewsSeatNamesNeverOverlapTheTrickOrItsSummary) {
  PlayUntilFirstCard(1234);
  FinishAndScore();
  const THandRecord* hand = form_->Recorder().LastFinished();
  ASSERT_NE(hand, nullptr);
  TReviewDlg review;
  review.SetAnalysisLimits({.MaxCards = 1});
  review.Fill(*hand, Names(), 1);
  review.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&review));
  const QSize natural = review.size();
  const QSize least = review.minimumSizeHint();
  const QSize sizes[] = {natural,
                         least,
                         {least.width(), natural.height() + 300},
                         {natural.width() + 500, least.height()},
                         natural * 2};
  bool southLedOrWon = false;
  for (const QSize& size : sizes) {
    review.resize(size);
    QApplication::processEvents();
    for (int step = 1; step <= review.LastStep(); ++step) {
      review.ShowStep(step);
      const TRecordedTrick& trick = hand->Tricks[static_cast<std::size_t>(step - 1)];
      southLedOrWon = southLedOrWon || trick.Leader == kSouth || trick.Winner == kSouth;
      SCOPED_TRACE(testing::Message() << review.width() << "x" << review.height() << " trick " << step);
      const QRect area = review.TrickAreaRect();
      EXPECT_FALSE(area.intersects(review.TrickSummaryRect()));
      for (int seat : {kWest, kNorth, kEast, kSouth}) {
        const QRect label = review.TrickLabelRect(seat);
        EXPECT_TRUE(area.contains(label)) << seat;
        EXPECT_FALSE(label.intersects(review.TrickSummaryRect())) << seat;
        for (int other : {kWest, kNorth, kEast, kSouth}) {
          EXPECT_FALSE(label.intersects(review.TrickCardRect(other))) << seat << " " << other;
          if (other != seat) {
            EXPECT_FALSE(label.intersects(review.TrickLabelRect(other))) << seat << " " << other;
          }
        }
      }
    }
  }
  EXPECT_TRUE(southLedOrWon) << "no trick of the hand puts South's roles under its card";
}

TEST_F(LearningTest, TheReviewSaysWhatItWorksOnAndKeepsWhatItFound) {
  PlayUntilFirstCard(1234);
  FinishAndScore();
  const THandRecord* hand = form_->Recorder().LastFinished();
  ASSERT_NE(hand, nullptr);
  TReviewDlg review;
  review.SetAnalysisLimits({.MaxCards = 3});
  review.Fill(*hand, Names(), 20);
  review.show();
  EXPECT_TRUE(review.Progress->format().contains(QStringLiteral("given up after")))
      << review.Progress->format().toStdString();
  for (int i = 0; i < 500 && !review.Progress->format().contains(QStringLiteral("trick")); ++i)
    QTest::qWait(5);
  EXPECT_TRUE(review.Progress->format().contains(QStringLiteral("Perfect play, trick ")))
      << review.Progress->format().toStdString();
  review.WaitForAnalysis();
  const QString answer = review.AnswerText();
  const QString costly = review.CostlyText();
  review.close();

  review.Fill(*hand, Names(), 1);
  review.show();
  EXPECT_FALSE(review.AnalysisRunning()) << "worked out already";
  EXPECT_EQ(review.AnswerText(), answer);
  EXPECT_EQ(review.CostlyText(), costly);
  review.close();
}

TEST_F(LearningTest, LongNamesShowWholeInTheAuctionColumns) {
  PlayUntilFirstCard(1234);
  FinishAndScore();
  const std::array<QString, 4> names = {QStringLiteral("Tester"), QStringLiteral("Nikolas"),
                                        QStringLiteral("Easton"), QStringLiteral("Southey")};
  TReviewDlg review;
  review.SetAnalysisLimits({.MaxCards = 1});
  review.Fill(*form_->Recorder().LastFinished(), names);
  const QString auction = review.findChild<QLabel*>(QStringLiteral("LAuction"))->text();
  for (const QString& n : names) EXPECT_TRUE(auction.contains(n)) << n.toStdString();

  // The table's log at the table's design size.
  auto* log = form_->findChild<TAuctionLogView*>(QStringLiteral("AuctionLogView"));
  ASSERT_NE(log, nullptr);
  TAuctionLog seats;
  for (std::size_t i = 0; i < 4; ++i) seats.Seats[i] = names[i].toStdString();
  log->SetLog(seats);
  for (const QString& n : names)
    EXPECT_LE(QFontMetrics(log->NamesFont()).horizontalAdvance(n), log->width() / 4 - 2) << n.toStdString();
}

// A bid no counters would make (its meld below the minimum) is answered at
// once, before any trick is worked out.
TEST_F(LearningTest, TheReviewSaysAtOnceWhenNoPlayMakesTheBid) {
  PlayUntilFirstCard(1234);
  FinishAndScore();
  const THandRecord* played = form_->Recorder().LastFinished();
  ASSERT_NE(played, nullptr);
  THandRecord hand = *played;
  hand.MeldMinimum = 10000;
  TReviewDlg review;
  review.SetAnalysisLimits({.MaxCards = 2});
  review.Fill(hand, Names(), 20);
  const bool nsBid = hand.Bidder == kNorth || hand.Bidder == kSouth;
  const QString start = QStringLiteral(
                            "%1 could not have made the bid with any play: no number of counters makes it "
                            "(their meld is below the minimum of 10000).")
                            .arg(nsBid ? "North - South" : "East - West");
  EXPECT_EQ(review.AnswerText(), start);
  review.WaitForAnalysis();
  const QString answer = review.AnswerText();
  EXPECT_TRUE(answer.startsWith(start + QStringLiteral("<br>Every seat playing perfectly from trick 19 on")))
      << answer.toStdString();
  EXPECT_TRUE(answer.endsWith(QStringLiteral(": set.")) || answer.contains(QStringLiteral(": set (")))
      << answer.toStdString();
}

// No play, or no card of South's player, and nothing is worked out.
TEST_F(LearningTest, TheReviewSaysWhenAHandIsNotLookedAt) {
  THandRecord lost;
  lost.Bidder = kEast;
  lost.BidLost = true;
  THandRecord computer;
  computer.Bidder = kNorth;
  computer.ComputerSouth = true;
  computer.Tricks.resize(20);
  const std::pair<const THandRecord*, QString> cases[] = {
      {&lost, QStringLiteral("The bid was lost before play: there is no play to look at.")},
      {&computer, QStringLiteral("The computer played South's cards: the hand is not looked at.")},
  };
  TReviewDlg review;
  for (const auto& [hand, said] : cases) {
    review.Fill(*hand, Names());
    EXPECT_EQ(review.AnswerText(), said);
    EXPECT_FALSE(review.AnalysisRunning());
    EXPECT_FALSE(review.Progress->isVisibleTo(&review));
  }
}

TEST_F(LearningTest, TheScoreSheetsGraphFollowsTheGamesScores) {
  StartGame(1233);
  ComputerHand();
  ComputerHand();
  form_->Action(QStringLiteral("ScoreSheet1"))->trigger();
  TScoreSheetDlg* sheet = form_->ScoreSheetWindow();
  ASSERT_TRUE(sheet->isVisible());
  ASSERT_TRUE(sheet->Graph->isVisible());
  const TGameState& g = form_->Game().State;
  const TScoreHistory& scores = sheet->Graph->Scores();
  ASSERT_EQ(scores.Points.size(), 3u) << "the start and two hands";
  EXPECT_EQ(scores.Points.front(), (TScorePoint{0, 0, 0}));
  EXPECT_EQ(scores.Points.back(), (TScorePoint{2, g.ScoreNS, g.ScoreEW}));
  EXPECT_EQ(scores.ScoreToWin, form_->Config().ScoreToWin);
  EXPECT_EQ(scores.GameNumber, 1233);
  ComputerHand();
  // The sheet was not reopened; the third hand adds its point to the three already there.
  EXPECT_EQ(sheet->Graph->Scores().Points.size(), 4u) << "an open sheet's graph follows the game";
  sheet->close();
}

// ---- screenshots ----------------------------------------------------------

int ShowForScreenshot(const std::string& which) {
  const char* secondsText = std::getenv("VELMORAN_SHOW_SECONDS");
  const int ms = (secondsText ? std::atoi(secondsText) : 6) * 1000;
  LearningTest shots;
  shots.Start();
  TMainForm& form = shots.Form();
  bool shown = false;
  if (which == "hint" || which == "bidhint") {
    shots.PlayUntilFirstCard(1234);
    if (which == "bidhint") {
      shots.StartGame(58);
    } else {
      // A few tricks in, with cards on the table before South's turn.
      for (int trick = 1; trick <= 3; ++trick) {
        form.Action(QStringLiteral("PlayNext1"))->trigger();
        form.BNextTrickClick();
      }
    }
    form.Action(QStringLiteral("Hint1"))->trigger();
    shown = form.HintBox()->isVisible();
    QTest::qWait(ms);
  } else if (which == "exchangehint") {
    // The dialog stays open with its hint for the picture, then is answered.
    bool hinted = false;
    shots.Answers().Custom = [&](QWidget* modal) {
      auto* d = qobject_cast<TExchangeDlg*>(modal);
      if (!d) return false;
      if (!hinted) {
        hinted = true;
        ClickOn(d->Hint->Button);
        QTimer::singleShot(ms, [&] { shots.Answers().Custom = nullptr; });
      }
      return true;
    };
    shots.PassToNorthsExchange();
    shown = hinted;
  } else if (which.starts_with("review-")) {
    shots.PlayUntilFirstCard(1234);
    shots.FinishAndScore();
    const THandRecord* hand = form.Recorder().LastFinished();
    shown = hand != nullptr;
    if (shown) {
      const int step = which == "review-first" ? 1 : which == "review-middle" ? 10 : 20;
      // review-done: only the late positions, so the work ends in the time shown.
      form.ReviewDialog()->SetAnalysisLimits(which == "review-done" ? TAnalysisLimits{.MaxCards = 8}
                                                                    : TAnalysisLimits{});
      form.ReviewDialog()->Fill(*hand, shots.Names(), step);
      form.ReviewDialog()->show();
      QTest::qWait(ms);
    }
  } else if (which == "graph") {
    shots.StartGame(1233);
    for (int hand = 0; hand < 60 && form.Game().State.GameInProgress(); ++hand) shots.ComputerHand();
    form.Action(QStringLiteral("ScoreSheet1"))->trigger();
    shown = form.ScoreSheetWindow()->isVisible();
    QTest::qWait(ms);
  }
  shots.Stop();
  return shown ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (const char* which = std::getenv("VELMORAN_SHOW_LEARN")) {
    // Qt needs its application object before the first widget is created. In this mode gtest is
    // never initialised and no test runs.
    EnsureApplication();
    return ShowForScreenshot(which);
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
