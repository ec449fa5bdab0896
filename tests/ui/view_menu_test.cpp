// The View menu's aids, each on its own and all off as "Classic Table": the
// turn marker and the status line's prompt, the auction log, the playable
// cards, the hand that closes up, the pace of the computers and the score
// sheet; their settings in the window's own file, never in the profile.

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <QWindow>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "config/profiles.h"
#include "engine/auction_log.h"
#include "engine/game.h"
#include "engine/playable_cards.h"
#include "engine/score_sheet.h"
#include "engine/table_prompt.h"
#include "engine/trick_play.h"
#include "main_form_fixture.h"
#include "rules/legality.h"
#include "ui/auction_log_box.h"
#include "ui/card_deck.h"
#include "ui/score_sheet_dlg.h"
#include "ui/table_controls.h"
#include "ui/table_layout.h"

namespace {

std::string FileText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class ViewMenu : public TMainFormTest {
 protected:
  ViewMenu() { classic_ = false; }

  QAction* A(const char* name) const { return form_->Action(QString::fromLatin1(name)); }
  QLabel* Prompt() const { return form_->StatusPrompt(); }
  QWidget* Marked() const { return form_->TableArea()->Marked(); }
  TAuctionLogView* Log() const {
    return form_->findChild<TAuctionLogView*>(QStringLiteral("AuctionLogView"));
  }
  void Set(bool TViewChoices::*field, bool on) {
    TViewChoices c = form_->ViewSettings().Choices();
    c.*field = on;
    form_->SetViewChoices(c);
  }

  // Every command of the menus with whether it is offered and its keys.
  std::map<QString, std::pair<bool, QList<QKeySequence>>> MenuShape() const {
    std::map<QString, std::pair<bool, QList<QKeySequence>>> shape;
    for (QAction* a : form_->findChildren<QAction*>())
      if (!a->objectName().isEmpty()) shape[a->objectName()] = {a->isEnabled(), a->shortcuts()};
    return shape;
  }

  // Every control of the table with its place and whether it shows.
  std::map<QString, std::pair<QRect, bool>> TableShape() const {
    std::map<QString, std::pair<QRect, bool>> shape;
    for (QWidget* w : W("Table")->findChildren<QWidget*>())
      if (!w->objectName().isEmpty()) shape[w->objectName()] = {w->geometry(), w->isVisible()};
    return shape;
  }

  // Plays tricks by clicks until South is to play into a trick another seat
  // led, with `played` cards or more gone from South's row.
  bool PlayUntilFollowing(int played) {
    PlayUntilFirstCard(1234);
    for (int trick = 1; trick < 20; ++trick) {
      const TGameState& g = form_->Game().State;
      int gone = 0;
      for (const TCard& c : g.Hands[kSouth]) gone += c.Played ? 1 : 0;
      if (g.SouthToPlay() && g.TrickCount > 1 && gone >= played) return true;
      if (ClickSomeLegalCard() == 0) return false;
      ClickOn(W("PNextTrick"));
    }
    return false;
  }
};

TEST_F(ViewMenu, ItsItemsTheirKeysAndANewInstallationsChoices) {
  auto* view = form_->findChild<QMenu*>(QStringLiteral("View1"));
  ASSERT_NE(view, nullptr);
  QStringList items;
  for (const QAction* a : view->actions()) items << (a->isSeparator() ? QStringLiteral("-") : a->text());
  EXPECT_EQ(
      items.join(QStringLiteral(" | ")),
      "&Classic Table | - | &Whose Turn and What Next | &Auction Log | Live Table &Facts | &Bid Advisor | "
      "&Playable Cards | "
      "Close &Up the "
      "Hand | Say &Why a Card Is Refused | Undo with Ctrl+&Z | A &Pass Stands for the Auction | Tricks "
      "&Gather "
      "Themselves | &Explain the "
      "Score | &Desktop "
      "Keys (F1, Ctrl+Q) | "
      "&Speed | - | Expert Par&tner | Expert &Opponents | Experts &In Every Decision | - | Score S&heet ... "
      "| &Review Last Hand ...");
  QStringList speeds;
  for (const QAction* a : form_->findChild<QMenu*>(QStringLiteral("Speed1"))->actions()) speeds << a->text();
  EXPECT_EQ(speeds, (QStringList{"S&low", "&Normal", "&Fast", "&Instant"}));
  EXPECT_EQ(A("ScoreSheet1")->shortcut().toString(), QStringLiteral("Ctrl+T"));
  // On at first: all but the playable-card marks, at the normal pace.
  EXPECT_FALSE(A("ClassicTable1")->isChecked());
  EXPECT_TRUE(A("TurnMarker1")->isChecked());
  EXPECT_TRUE(A("AuctionLog1")->isChecked());
  EXPECT_FALSE(A("PlayableCards1")->isChecked());
  EXPECT_FALSE(A("BidAdvisor1")->isChecked());
  EXPECT_TRUE(A("CloseUpHand1")->isChecked());
  for (const char* comfort :
       {"LiveFacts1", "RefusalReason1", "EasyUndo1", "PassStands1", "ScoreExplained1", "DesktopKeys1"})
    EXPECT_TRUE(A(comfort)->isChecked()) << comfort;
  EXPECT_TRUE(A("SpeedNormal1")->isChecked());
  // The tests' window gathers tricks by clicks; a new installation by itself.
  EXPECT_FALSE(A("CollectTricks1")->isChecked());
  TViewChoices installed = form_->ViewSettings().Choices();
  installed.CollectTricks = true;
  EXPECT_EQ(installed, TViewChoices{});
  const TViewSettings fresh(QString::fromStdString((dir_ / "fresh.ini").string()));
  EXPECT_TRUE(fresh.Choices().CollectTricks);
}

// The help tells of every item of the menu.
TEST_F(ViewMenu, TheHelpDescribesEveryItem) {
  QFile file(QStringLiteral(":/help/velmoran_help.html"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString help = QString::fromUtf8(file.readAll());
  EXPECT_TRUE(help.contains(QStringLiteral("<a name=\"view\">The View menu</a>")));
  QList<QAction*> items = form_->findChild<QMenu*>(QStringLiteral("View1"))->actions();
  items << form_->findChild<QMenu*>(QStringLiteral("Speed1"))->actions();
  for (const QAction* a : items) {
    if (a->isSeparator()) continue;
    const QString caption = QString(a->text()).remove(QLatin1Char('&')).remove(QStringLiteral(" ..."));
    EXPECT_TRUE(help.contains(caption)) << caption.toStdString();
  }
}

// Alt+V opens the menu and a letter switches an aid.
TEST_F(ViewMenu, TheMenuWorksFromTheKeyboard) {
  form_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  QTest::keyClick(form_->windowHandle(), Qt::Key_V, Qt::AltModifier);
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() != nullptr; }));
  EXPECT_EQ(QApplication::activePopupWidget()->objectName(), QStringLiteral("View1"));
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_A);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !form_->ViewSettings().Choices().AuctionLog; }));
  EXPECT_TRUE(W("GBAuction")->isHidden());
  QTest::keyClick(form_->windowHandle(), Qt::Key_T, Qt::ControlModifier);
  ASSERT_TRUE(QTest::qWaitFor([&] { return form_->ScoreSheetWindow()->isVisible(); }));
  QTest::keyClick(form_->ScoreSheetWindow(), Qt::Key_Escape);
  EXPECT_FALSE(form_->ScoreSheetWindow()->isVisible());
}

// Classic Table switches every aid off and the table is the classic one,
// control for control; switching it off brings the player's choices back.
TEST_F(ViewMenu, ClassicTableIsTheTableWithoutAnyAid) {
  TMainFormTest::TearDown();
  classic_ = true;
  TMainFormTest::SetUp();
  StartGame(1234);
  const auto classic = TableShape();
  const auto classicMenus = MenuShape();
  const QString classicPrompt = Prompt()->text();
  TMainFormTest::TearDown();
  classic_ = false;
  TMainFormTest::SetUp();
  TViewChoices mine;
  mine.PlayableCards = true;
  mine.BidAdvisor = true;
  mine.Pace = TPace::Fast;
  form_->SetViewChoices(mine);
  StartGame(1234);
  EXPECT_NE(TableShape(), classic);
  EXPECT_FALSE(Prompt()->text().isEmpty());

  A("ClassicTable1")->trigger();
  EXPECT_TRUE(A("ClassicTable1")->isChecked());
  for (const char* item :
       {"TurnMarker1", "AuctionLog1", "LiveFacts1", "BidAdvisor1", "PlayableCards1", "CloseUpHand1",
        "RefusalReason1", "EasyUndo1", "PassStands1", "CollectTricks1", "ScoreExplained1", "DesktopKeys1"}) {
    EXPECT_FALSE(A(item)->isChecked()) << item;
  }
  EXPECT_TRUE(A("SpeedNormal1")->isChecked());
  EXPECT_EQ(form_->PacingMs(), 0) << "the test's own pace stands";
  EXPECT_EQ(TableShape(), classic);
  std::map<QString, std::pair<bool, QList<QKeySequence>>> menus = MenuShape();
  for (const auto& [name, state] : classicMenus) {
    // The View menu's own check marks are the choices, not the table.
    if (form_->findChild<QMenu*>(QStringLiteral("View1"))->actions().contains(form_->Action(name))) continue;
    EXPECT_EQ(menus[name], state) << name.toStdString();
  }
  EXPECT_EQ(Prompt()->text(), classicPrompt);
  EXPECT_TRUE(classicPrompt.isEmpty());
  EXPECT_EQ(Marked(), nullptr);
  EXPECT_EQ(Prompt()->width(), 200);

  A("ClassicTable1")->trigger();
  EXPECT_EQ(form_->ViewSettings().Choices(), mine);
  EXPECT_TRUE(A("PlayableCards1")->isChecked());
  EXPECT_TRUE(A("SpeedFast1")->isChecked());
  // Switching one aid on leaves the classic table.
  A("ClassicTable1")->trigger();
  A("AuctionLog1")->trigger();
  EXPECT_FALSE(A("ClassicTable1")->isChecked());
  EXPECT_FALSE(W("GBAuction")->isHidden());
}

// The choices live in the window's settings file in the configuration
// folder; a window opened later takes them up, and the profile is untouched.
TEST_F(ViewMenu, ChoicesAreKeptInTheWindowsOwnFileNotInTheProfile) {
  form_->Profiles().WriteConfig();
  const std::string profileBefore = FileText("Velmoran40.CFG");
  const TConfigRec configBefore = form_->Config();
  A("PlayableCards1")->trigger();
  A("SpeedSlow1")->trigger();
  A("CloseUpHand1")->trigger();
  const QString file = form_->ViewSettings().FileName();
  EXPECT_EQ(file, QString::fromStdString((dir_ / "velmoran" / "view.ini").string()));
  EXPECT_TRUE(QFile::exists(file));
  EXPECT_EQ(FileText("Velmoran40.CFG"), profileBefore);
  EXPECT_EQ(std::memcmp(&configBefore, &form_->Config(), sizeof(TConfigRec)), 0);

  form_.reset();
  form_ = std::make_unique<TMainForm>();
  const TViewChoices& c = form_->ViewSettings().Choices();
  EXPECT_TRUE(c.PlayableCards);
  EXPECT_FALSE(c.CloseUp);
  EXPECT_EQ(c.Pace, TPace::Slow);
  EXPECT_TRUE(A("SpeedSlow1")->isChecked());
  EXPECT_EQ(form_->PacingMs(), 600);
}

TEST_F(ViewMenu, EachSpeedSetsThePauseAfterAComputersCardOrCall) {
  form_->SetPacing(-1);  // the speed's own pace
  const std::pair<const char*, int> speeds[] = {
      {"SpeedSlow1", 600}, {"SpeedNormal1", 250}, {"SpeedFast1", 80}, {"SpeedInstant1", 0}};
  for (const auto& [item, ms] : speeds) {
    A(item)->trigger();
    EXPECT_TRUE(A(item)->isChecked());
    EXPECT_EQ(form_->PacingMs(), ms) << item;
  }
  EXPECT_EQ(TMainForm::kComputerPauseMs, 250);
}

// The prompt says what the table waits for, the marker shows whose turn it
// is; both follow the game, and switching the aid off takes both away.
TEST_F(ViewMenu, PromptAndTurnMarkerTellWhatTheTableWaitsFor) {
  EXPECT_EQ(Prompt()->text(), QStringLiteral("Choose New Game (Ctrl+G) to begin"));
  EXPECT_GE(Prompt()->width(), Prompt()->fontMetrics().horizontalAdvance(Prompt()->text()));
  EXPECT_EQ(Marked(), nullptr);
  form_->Config().ShowBeginBid = true;
  StartGame(1234);
  EXPECT_EQ(Prompt()->text(), QStringLiteral("Press Begin Bidding"));
  ClickOn(W("BBeginBid"));
  ASSERT_TRUE(W("GBDoBid")->isVisible());
  EXPECT_EQ(Prompt()->text(), QStringLiteral("Your bid (H for a hint)"));
  EXPECT_EQ(Marked(), W("LSouth"));
  EXPECT_TRUE(form_->TableArea()->MarkRect().contains(W("LSouth")->geometry()));
  BidThroughAuction();
  ASSERT_TRUE(W("BPlay")->isVisible());
  EXPECT_EQ(Prompt()->text(), QStringLiteral("Press Play"));
  EXPECT_EQ(Marked(), nullptr);
  ClickOn(W("BPlay"));
  EXPECT_EQ(Prompt()->text(), QStringLiteral("Your turn: play a card (H for a hint)"));
  EXPECT_EQ(Marked(), W("LSouth"));
  ClickSomeLegalCard();
  EXPECT_EQ(Prompt()->text(), QStringLiteral("Click for the next trick"));
  EXPECT_EQ(Marked(), nullptr);
  // While the computers play, the marker moves from seat to seat.
  std::set<QWidget*> marked;
  form_->SetRepaintObserver([&] { marked.insert(Marked()); });
  ClickOn(W("PNextTrick"));
  form_->SetRepaintObserver(nullptr);
  if (form_->Game().State.Leader != kSouth) {
    EXPECT_GT(marked.size(), 1u);
  }
  A("TurnMarker1")->trigger();
  EXPECT_EQ(Prompt()->text(), QString());
  EXPECT_EQ(Marked(), nullptr);
}

// The log holds the hand's calls by seat from the first call to the end of
// the hand, and stands on the table beside the trick cross, clear of it.
TEST_F(ViewMenu, TheAuctionLogIsReadableAllHand) {
  QWidget* box = W("GBAuction");
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isVisible());
  StartGame(1236);
  ClickOn(W("SBBidUp"));
  ClickOn(W("BBidOK"));
  ASSERT_TRUE(W("GBDoBid")->isVisible());
  const TAuctionLog during = Log()->Log();
  EXPECT_EQ(during, AuctionLogFor(form_->Game()));
  EXPECT_GE(during.Rows.size(), 1u);
  EXPECT_EQ(during.Bid.rfind("High bid: ", 0), 0u) << during.Bid;
  EXPECT_GE(Log()->RowsShown(), static_cast<int>(during.Rows.size()));
  BidThroughAuction();
  for (const char* step : {"meld", "play"}) {
    SCOPED_TRACE(step);
    if (std::string(step) == "play") ClickOn(W("BPlay"));
    const TAuctionLog after = Log()->Log();
    EXPECT_EQ(after, AuctionLogFor(form_->Game()));
    EXPECT_TRUE(after.Over);
    EXPECT_EQ(after.Bid.rfind("Contract: ", 0), 0u);
    EXPECT_EQ(after.Trump.rfind("Trump: ", 0), 0u);
    EXPECT_GE(after.Rows.size(), during.Rows.size());
  }
  for (const char* other : {"MHEast", "LEast", "GBScore", "GBMeld", "MhCardDeck20", "BPlay"}) {
    EXPECT_FALSE(box->geometry().intersects(W(other)->geometry())) << other;
  }
  // Off, the table takes back the room the log had.
  const double withLog = form_->Layout().Scale();
  A("AuctionLog1")->trigger();
  EXPECT_TRUE(box->isHidden());
  EXPECT_GT(form_->Layout().Scale(), withLog);
}

// With the marks on, South's cards that may be played carry a frame and the
// others a veil, as the legality routine says; a marked card is taken, an
// unmarked one brings the not-legal dialog. Off (as at first), no card is marked.
TEST_F(ViewMenu, PlayableCardsAreMarkedFromTheLegalityRoutine) {
  ASSERT_TRUE(PlayUntilFollowing(0));
  for (int tag = 1; tag <= 20; ++tag)
    EXPECT_EQ(form_->HandCardControl(tag)->Mark(), TMhCardDeck::TMark::None);
  A("PlayableCards1")->trigger();
  const TGame& game = form_->Game();
  const TArray<bool, 1, 20> playable = PlayableSlots(game);
  int marked = 0, veiled = 0;
  for (int slot = 1; slot <= 20; ++slot) {
    const TMhCardDeck* card = form_->HandCardControl(static_cast<int>(SouthControlForSlot(game, slot)) -
                                                     static_cast<int>(TControl::MhCardDeck1) + 1);
    const TCard& held = game.State.Hands[kSouth][slot];
    const bool legal = !held.Played && IsLegalPlay(game.State, game.Config, kSouth, held);
    EXPECT_EQ(playable[slot], legal);
    EXPECT_EQ(card->Mark(), held.Played ? TMhCardDeck::TMark::None
                            : legal     ? TMhCardDeck::TMark::Playable
                                        : TMhCardDeck::TMark::NotPlayable)
        << CardCode(held);
    marked += card->Mark() == TMhCardDeck::TMark::Playable;
    veiled += card->Mark() == TMhCardDeck::TMark::NotPlayable;
  }
  // South follows a suit it holds here: some cards may be played, others not.
  EXPECT_GT(marked, 0);
  EXPECT_GT(veiled, 0);
  const auto firstMarked = [this](TMhCardDeck::TMark mark) {
    for (int tag : VisibleHandTags())
      if (form_->HandCardControl(tag)->Mark() == mark) return tag;
    return 0;
  };
  const int refused = firstMarked(TMhCardDeck::TMark::NotPlayable);
  ASSERT_NE(refused, 0);
  answers_->Seen.clear();
  ClickOn(form_->HandCardControl(refused));
  EXPECT_FALSE(form_->statusBar()->currentMessage().isEmpty()) << "a veiled card is refused, saying why";
  EXPECT_TRUE(form_->HandCardControl(refused)->isVisible());
  const int taken = firstMarked(TMhCardDeck::TMark::Playable);
  ASSERT_NE(taken, 0);
  ClickOn(form_->HandCardControl(taken));
  EXPECT_FALSE(form_->HandCardControl(taken)->isVisible()) << "a marked card is played";
  // Between tricks nothing is marked.
  for (int tag = 1; tag <= 20; ++tag)
    EXPECT_EQ(form_->HandCardControl(tag)->Mark(), TMhCardDeck::TMark::None);
}

// Played cards leave no gap: the row closes up round its middle, and a click
// on a card plays the card shown there, in either order of the row.
TEST_F(ViewMenu, TheHandClosesUpAndAClickPlaysTheCardShown) {
  for (bool reverse : {false, true}) {
    SCOPED_TRACE(reverse ? "right to left" : "left to right");
    form_->Config().ReverseOrder = reverse;
    ASSERT_TRUE(PlayUntilFollowing(3));
    const std::vector<int> tags = VisibleHandTags();
    ASSERT_EQ(tags.size(), 17u);
    const TTableLayout& layout = form_->Layout();
    std::vector<int> lefts;
    for (int tag : tags) lefts.push_back(layout.DesignRect(form_->HandCardControl(tag)).left());
    for (std::size_t k = 1; k < lefts.size(); ++k) EXPECT_EQ(lefts[k] - lefts[k - 1], 29) << k;
    // Round the middle of the full row (65 .. 616 + 71).
    EXPECT_NEAR((lefts.front() + lefts.back() + 71) / 2.0, (65 + 616 + 71) / 2.0, 15);
    // Each card shows at its place on the screen too, left to right.
    for (std::size_t k = 1; k < tags.size(); ++k) {
      EXPECT_LT(form_->HandCardControl(tags[k - 1])->x(), form_->HandCardControl(tags[k])->x());
    }

    // A click at the visible strip of a card plays that card.
    const TGameState& g = form_->Game().State;
    for (int tag : tags) {
      TMhCardDeck* card = form_->HandCardControl(tag);
      const int slot = reverse ? 21 - tag : tag;
      ASSERT_EQ(card->Value(), g.Hands[kSouth][slot].Rank);
      if (!IsLegalPlay(g, form_->Config(), kSouth, g.Hands[kSouth][slot])) continue;
      const QPoint at = card->mapTo(W("Table"), QPoint(4, card->height() / 2));
      ASSERT_EQ(W("Table")->childAt(at), card) << "the card's strip shows";
      QTest::mouseClick(W("Table")->childAt(at), Qt::LeftButton, Qt::NoModifier,
                        QPoint(4, card->height() / 2));
      EXPECT_TRUE(g.Hands[kSouth][slot].Played);
      EXPECT_EQ(qobject_cast<TMhCardDeck*>(W("MHSouth"))->Value(), g.Hands[kSouth][slot].Rank);
      break;
    }
    // Off, every card stands at its place of the full row again.
    A("CloseUpHand1")->trigger();
    for (int tag = 1; tag <= 20; ++tag) {
      EXPECT_EQ(layout.DesignRect(form_->HandCardControl(tag)).left(), HandLeft(tag));
    }
    A("CloseUpHand1")->trigger();
  }
}

// Keys choose a card by rank and suit, wherever the closed-up row shows it,
// and the marks follow the cards left.
TEST_F(ViewMenu, KeysPlayFromTheClosedUpRowToo) {
  A("PlayableCards1")->trigger();
  ASSERT_TRUE(PlayUntilFollowing(4));
  const TGameState& g = form_->Game().State;
  int slot = 0;
  for (int s = 1; s <= 20 && slot == 0; ++s)
    if (!g.Hands[kSouth][s].Played && IsLegalPlay(g, form_->Config(), kSouth, g.Hands[kSouth][s])) slot = s;
  ASSERT_NE(slot, 0);
  const TCard card = g.Hands[kSouth][slot];
  const char rank = card.Rank == kAce     ? 'a'
                    : card.Rank == kTen   ? 't'
                    : card.Rank == kKing  ? 'k'
                    : card.Rank == kQueen ? 'q'
                                          : 'j';
  const char suit = "cdhs"[card.Suit];
  for (char key : {rank, suit}) {
    QTest::sendKeyEvent(QTest::Click, form_->windowHandle(),
                        static_cast<Qt::Key>(Qt::Key_A + (std::toupper(key) - 'A')),
                        QString(QChar::fromLatin1(key)), Qt::NoModifier);
  }
  const int before = g.CardsPlayed;
  QTest::keyClick(form_->windowHandle(), Qt::Key_Return);
  ASSERT_GT(g.CardsPlayed, before);
  auto* played = qobject_cast<TMhCardDeck*>(W("MHSouth"));
  EXPECT_EQ(played->Suit(), card.Suit);
  EXPECT_EQ(played->Value(), card.Rank);
  // The row has closed up over the card that left it.
  const std::vector<int> tags = VisibleHandTags();
  for (std::size_t k = 1; k < tags.size(); ++k) {
    EXPECT_EQ(form_->Layout().DesignRect(form_->HandCardControl(tags[k])).left() -
                  form_->Layout().DesignRect(form_->HandCardControl(tags[k - 1])).left(),
              29);
  }
  for (int tag = 1; tag <= 20; ++tag)
    EXPECT_EQ(form_->HandCardControl(tag)->Mark(), TMhCardDeck::TMark::None);
}

// The score sheet lists the game's hands as their score boxes did, follows
// the game while it is open, and comes back with a saved game.
// The expert switches reach the game's seats, outlast the window and are
// no table aid: Classic Table leaves them alone.
TEST_F(ViewMenu, ExpertSeatsAreSwitchedPerSideAndKept) {
  const auto seats = [this] {
    const TGame& g = form_->Game();
    return std::vector<bool>{g.ExpertSeat[kWest], g.ExpertSeat[kNorth], g.ExpertSeat[kEast],
                             g.ExpertSeat[kSouth]};
  };
  EXPECT_EQ(seats(), (std::vector<bool>{false, false, false, false}));
  // In every decision at first; kept to card play, and back.
  EXPECT_TRUE(A("ExpertsEveryDecision1")->isChecked());
  EXPECT_FALSE(form_->Game().ExpertCardsOnly);
  A("ExpertsEveryDecision1")->trigger();
  EXPECT_TRUE(form_->Game().ExpertCardsOnly);
  A("ExpertOpponents1")->trigger();
  EXPECT_EQ(seats(), (std::vector<bool>{true, false, true, false}));
  A("ExpertPartner1")->trigger();
  EXPECT_EQ(seats(), (std::vector<bool>{true, true, true, false}));
  form_->SetClassicTable(true);
  EXPECT_EQ(seats(), (std::vector<bool>{true, true, true, false}));
  A("ExpertOpponents1")->trigger();
  EXPECT_EQ(seats(), (std::vector<bool>{false, true, false, false}));

  form_.reset();
  form_ = std::make_unique<TMainForm>();
  EXPECT_TRUE(A("ExpertPartner1")->isChecked());
  EXPECT_FALSE(A("ExpertOpponents1")->isChecked());
  EXPECT_EQ(seats(), (std::vector<bool>{false, true, false, false}));
  EXPECT_FALSE(A("ExpertsEveryDecision1")->isChecked());
  EXPECT_TRUE(form_->Game().ExpertCardsOnly);
  A("ExpertsEveryDecision1")->trigger();
  EXPECT_FALSE(form_->Game().ExpertCardsOnly);
}

TEST_F(ViewMenu, TheScoreSheetKeepsTheGamesHandsAcrossASave) {
  form_->Config().ScoreClick = true;
  StartGame(1234);
  std::vector<QString> totals;
  for (int hand = 1; hand <= 2; ++hand) {
    BidThroughAuction();
    if (W("BPlay")->isVisible()) {
      ClickOn(W("BPlay"));
      form_->Action(QStringLiteral("FinishAll1"))->trigger();
      for (int i = 0; i < 25 && !W("BScore")->isVisible(); ++i) ClickOn(W("PNextTrick"));
      ClickOn(W("BScore"));
    }
    totals.push_back(QString::number(form_->Game().State.ScoreNS));
  }
  A("ScoreSheet1")->trigger();
  TScoreSheetDlg* sheet = form_->ScoreSheetWindow();
  ASSERT_TRUE(sheet->isVisible());
  ASSERT_EQ(sheet->Table->rowCount(), 3);
  EXPECT_EQ(sheet->Table->item(0, 0)->text(), QStringLiteral("1"));
  EXPECT_EQ(sheet->Table->item(1, 9)->text(), totals[1]);
  EXPECT_EQ(sheet->Table->item(2, 9)->text(), QString()) << "the hand in play";
  EXPECT_EQ(sheet->Heading->text(), QStringLiteral("Game 1234"));
  // How each scored hand's bid went, an aid of "Explain the Score".
  const int outcome = sheet->Table->columnCount() - 1;
  for (int r = 0; r < 2; ++r) {
    const TBidOutcome o = form_->ScoreSheet().Rows()[static_cast<std::size_t>(r)].Outcome;
    EXPECT_EQ(sheet->Table->item(r, outcome)->text(), o == TBidOutcome::Made    ? QStringLiteral("made")
                                                      : o == TBidOutcome::Set   ? QStringLiteral("set")
                                                      : o == TBidOutcome::Short ? QStringLiteral("short")
                                                                                : QStringLiteral("?"));
  }
  EXPECT_EQ(sheet->Table->item(2, outcome)->text(), QString()) << "the hand in play";
  EXPECT_FALSE(sheet->Table->isColumnHidden(outcome));
  A("ScoreExplained1")->trigger();
  EXPECT_TRUE(sheet->Table->isColumnHidden(outcome));
  A("ScoreExplained1")->trigger();
  EXPECT_FALSE(sheet->Table->isColumnHidden(outcome));
  A("ClassicTable1")->trigger();
  EXPECT_TRUE(sheet->Table->isColumnHidden(outcome)) << "not in the classic table";
  A("ClassicTable1")->trigger();
  EXPECT_FALSE(sheet->Table->isColumnHidden(outcome));

  // Saved at exit, taken up by the next window.
  answers_->Custom = [](QWidget* modal) {
    if (modal->objectName() != QStringLiteral("ForfExitDlg")) return false;
    ClickOn(modal->findChild<QWidget*>(QStringLiteral("BitBtn1")));
    return true;
  };
  const std::vector<TScoreSheetRow> rows(form_->ScoreSheet().Rows().begin(),
                                         form_->ScoreSheet().Rows().end() - 1);
  form_->close();
  ASSERT_TRUE(form_->Config().GameSaved);
  form_.reset();
  form_ = std::make_unique<TMainForm>();
  form_->SetPacing(0);
  form_->show();
  answers_->Custom = nullptr;
  form_->FinishCreation(nullptr);
  for (int i = 0; i < 500 && form_->Game().State.HandsDealt != 3; ++i) QTest::qWait(10);
  ASSERT_EQ(form_->Game().State.HandsDealt, 3);
  const auto& now = form_->ScoreSheet().Rows();
  ASSERT_EQ(now.size(), 3u);
  EXPECT_EQ(std::vector<TScoreSheetRow>(now.begin(), now.end() - 1), rows);
}

}  // namespace
