// The main window's own rules: where clicks go, how cards are chosen, the
// two table layouts, scaling, window placement, the menus, help, and holding
// back the player's input while the engine works.

#include <qpa/qwindowsysteminterface.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>
#include <filesystem>
#include <stdexcept>

#include "config/config_rec.h"
#include "engine/bidding.h"
#include "engine/game.h"
#include "main_form_fixture.h"
#include "ui/card_deck.h"
#include "ui/colour_rule.h"
#include "ui/help_window.h"
#include "ui/profile_window_adapter.h"
#include "ui/startup_timer.h"
#include "ui/table_layout.h"
#include "ui/text_contrast.h"

namespace {

class MainForm : public TMainFormTest {};

TEST_F(MainForm, StartsAsTheEmptyTable) {
  EXPECT_EQ(form_->windowTitle(), QStringLiteral("Velmoran 4.0"));
  EXPECT_EQ(form_->size(), QSize(760, 571));
  for (const char* shown : {"GBBid", "GBScore", "StatusBar1"}) {
    QWidget* w = shown == std::string("StatusBar1") ? form_->findChild<QWidget*>("StatusBar1") : W(shown);
    ASSERT_NE(w, nullptr) << shown;
    EXPECT_TRUE(w->isVisible()) << shown;
  }
  for (const char* hidden :
       {"BBeginBid", "GBDoBid", "BPickTrump", "BMeldSouth", "BPlay", "PNextTrick", "BScore", "GBMeld",
        "gbKbdPlay", "LWest", "LSouthBid", "MhCardDeck1", "MHNorth", "LDealer"}) {
    ASSERT_NE(W(hidden), nullptr) << hidden;
    EXPECT_FALSE(W(hidden)->isVisible()) << hidden;
  }
  auto text = [this](const char* name) { return static_cast<QLabel*>(W(name))->text(); };
  EXPECT_EQ(text("LShowBidder"), QStringLiteral("(none)"));
  EXPECT_EQ(text("LShowScoreNS"), QStringLiteral("(0)"));
  EXPECT_EQ(text("StatusPanel1"), QStringLiteral("Single-User Mode"));
  EXPECT_EQ(W("LShowBidder")->property("Tag").toInt(), 3);
  EXPECT_EQ(W("LShowCountersNeeded")->property("Tag").toInt(), 2);
  EXPECT_EQ(W("LWestLead")->property("Tag").toInt(), 4);
  for (int i = 1; i <= 20; ++i) EXPECT_EQ(form_->HandCardControl(i)->property("Tag").toInt(), i);
}

TEST_F(MainForm, ColourClassesFollowTheProfile) {
  TConfigRec& c = form_->Config();
  c.TableColor = 0x00000000;    // black
  c.GeneralColor = 0x000000FF;  // red
  c.ScoringColor = 0x0000FF00;
  c.DataColor = 0x00FF8080;  // light blue
  c.OtherColor = 0x00FFFF00;
  form_->ProfileWindow().ApplyColours(c);
  auto fg = [this](const char* name) { return W(name)->palette().color(QPalette::WindowText); };
  EXPECT_EQ(W("Table")->palette().color(QPalette::Window), QColor(0, 0, 0));
  EXPECT_EQ(fg("LWest"), QColor(0xFF, 0, 0));              // General
  EXPECT_EQ(fg("LWestBid"), QColor(0, 0xFF, 0));           // Scoring
  EXPECT_EQ(fg("LShowBidder"), QColor(0x80, 0x80, 0xFF));  // Data
  EXPECT_EQ(fg("LWestLead"), QColor(0, 0xFF, 0xFF));       // Other
  EXPECT_EQ(fg("GBScore"), QColor(0xFF, 0, 0));            // a group box, General
  // The system's button face by default.
  c.TableColor = 0x8000000F;
  form_->ProfileWindow().ApplyColours(c);
  EXPECT_EQ(W("Table")->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
}

// The default font colours (black, navy, maroon, purple) on a dark green
// table: every text on the table reads, the next-trick panel's and the bid
// field's against their own light fill, and the profile keeps its colours.
TEST_F(MainForm, EveryTextReadsOnADarkTable) {
  TConfigRec& c = form_->Config();
  c.TableColor = 0x00004000;
  const TConfigRec stored = c;
  form_->ProfileWindow().ApplyColours(c);
  const QColor table(0, 0x40, 0);
  const QColor field = QApplication::palette().color(QPalette::Base);
  const struct {
    const char* name;
    QColor behind;
  } texts[] = {{"LWest", table},       {"LSouth", table},     {"LDealer", table},  {"LWestBid", table},
               {"LShowBidder", table}, {"LWestLead", table},  {"LWestWin", table}, {"GBScore", table},
               {"GBDoBid", table},     {"PNextTrick", field}, {"LBid", field}};
  for (const auto& t : texts) {
    SCOPED_TRACE(t.name);
    const QPalette p = W(t.name)->palette();
    EXPECT_EQ(BackdropOf(W(t.name)), t.behind);
    EXPECT_GE(ContrastRatio(p.color(QPalette::WindowText), t.behind), kReadableContrast);
  }
  EXPECT_EQ(c, stored);
}

TEST_F(MainForm, ClickOnTheTableWithNothingWaitingDoesNothing) {
  const TTableModel before = form_->Game().Table;
  ClickOn(W("Table"));
  ClickOn(W("GBScore"));
  ClickOn(W("LShowBidder"));
  EXPECT_EQ(form_->Game().Table, before);
  EXPECT_FALSE(form_->Game().State.GameInProgress());
}

// Every part of the table that passes its clicks on starts the bidding
// while "Begin Bidding ..." waits.
TEST_F(MainForm, ClickAnywhereStartsTheBidding) {
  for (const char* source :
       {"Table", "GBBid", "GBScore", "LShowScoreEW", "LWhoBid", "LDealer", "LYourHand", "MhCardDeck5"}) {
    SCOPED_TRACE(source);
    form_->Config().ShowBeginBid = true;
    StartGame(77);
    ASSERT_TRUE(W("BBeginBid")->isVisible());
    ASSERT_TRUE(W(source)->isVisible());
    ClickOn(W(source));
    EXPECT_FALSE(W("BBeginBid")->isVisible());
    EXPECT_TRUE(W("GBDoBid")->isVisible() || form_->Game().State.Trump != kNoSuit)
        << form_->Game().Table.Visible(TControl::LWestBid);
    BidThroughAuction();
  }
}

TEST_F(MainForm, MeldBoxBidBoxAndMeldButtonsDoNotTakeTableClicks) {
  StartGame(1234);
  ASSERT_TRUE(W("GBDoBid")->isVisible());
  const TTableModel duringBid = form_->Game().Table;
  ClickOn(W("GBDoBid"));
  ClickOn(W("Panel2"));
  EXPECT_EQ(form_->Game().Table, duringBid);
  BidThroughAuction();
  ASSERT_TRUE(W("BPlay")->isVisible());
  const TTableModel duringMeld = form_->Game().Table;
  ClickOn(W("GBMeld"));
  ClickOn(W("Table"));
  EXPECT_EQ(form_->Game().Table, duringMeld);
}

TEST_F(MainForm, ScoreNeedsItsButtonWhenClickAnywhereIsOff) {
  form_->Config().ScoreClick = false;
  PlayUntilFirstCard(1234);
  form_->Action(QStringLiteral("FinishAll1"))->trigger();
  for (int i = 0; i < 25 && !W("BScore")->isVisible(); ++i) ClickOn(W("PNextTrick"));
  ASSERT_TRUE(W("BScore")->isVisible());
  ClickOn(W("Table"));
  EXPECT_TRUE(W("BScore")->isVisible());
  form_->Config().ScoreClick = true;
  ClickOn(W("Table"));
  EXPECT_FALSE(W("BScore")->isVisible());
  EXPECT_TRUE(answers_->Seen.contains(QStringLiteral("TShowScoreDlg")));
}

TEST_F(MainForm, SingleClickPlaysAndAClickOnACardMovesToTheNextTrick) {
  PlayUntilFirstCard(1234);
  const int tag = ClickSomeLegalCard();
  ASSERT_NE(tag, 0);
  EXPECT_TRUE(W("MHSouth")->isVisible());
  ASSERT_TRUE(W("PNextTrick")->isVisible());
  const int trick = form_->Game().State.TrickNo;
  ClickOn(form_->HandCardControl(VisibleHandTags().front()));
  EXPECT_EQ(form_->Game().State.TrickNo, trick + 1);
}

TEST_F(MainForm, EachComputerCardIsShownWithAPauseOfItsOwn) {
  PlayUntilFirstCard(1234);
  form_->SetPacing(1);
  const TGameState& g = form_->Game().State;
  for (int trick = 0; trick < 3; ++trick) {
    const int cardsBefore = g.CardsPlayed;
    const int pausesBefore = form_->PausesTaken();
    ASSERT_NE(ClickSomeLegalCard(), 0);
    // South's own card is shown without a pause, every computer card with one.
    EXPECT_EQ(form_->PausesTaken() - pausesBefore, g.CardsPlayed - cardsBefore - 1);
    const int pausesAtGather = form_->PausesTaken();
    const int cardsAtGather = g.CardsPlayed;
    ClickOn(W("Table"));  // the next trick: the computers up to South
    EXPECT_EQ(form_->PausesTaken() - pausesAtGather, g.CardsPlayed - cardsAtGather);
  }
}

// Marriages worth 100000000 keep the computers raising until the auction's
// bound; the window paces the calls of an ordinary auction only.
TEST_F(MainForm, AVeryLongAuctionIsNotPacedCallByCall) {
  form_->Config().MeldTable.OtherMarriages = {{100'000'000, 100'000'000, 100'000'000, 100'000'000}};
  form_->Config().ConfirmPass = false;
  form_->SetPacing(1);
  StartGame(1234);
  const int pausesBefore = form_->PausesTaken();
  for (int turn = 0; turn < 200 && W("GBDoBid")->isVisible(); ++turn) ClickOn(W("BBidOK"));
  const TGame& game = form_->Game();
  EXPECT_NE(game.State.Phase, TPhase::Bidding);
  ASSERT_GE(game.Auction.size(), kMaxAuctionCalls);
  int pacedComputerCalls = 0;
  for (std::size_t i = 0; i < TMainForm::kPacedCalls; ++i)
    pacedComputerCalls += game.Auction[i].Seat != kSouth;
  // The computers' calls before South's first one appear with the deal.
  EXPECT_LE(form_->PausesTaken() - pausesBefore, pacedComputerCalls);
  EXPECT_GE(form_->PausesTaken() - pausesBefore, pacedComputerCalls - 3);
}

// Clicks that reach the window from the screen while the computers' cards
// fall (a timer delivers them as the window system does, not at once) are
// dropped: kept for later they would act on a table the player has not seen.
TEST_F(MainForm, ClicksMadeWhileTheComputersPlayAreDropped) {
  PlayUntilFirstCard(1234);
  form_->SetPacing(30);
  QWindow* window = form_->windowHandle();
  ASSERT_NE(window, nullptr);
  const QPointF at(W("Table")->mapTo(form_.get(), QPoint(12, 12)));
  int posted = 0;
  QTimer poster;
  poster.setInterval(7);
  QObject::connect(&poster, &QTimer::timeout, [&] {
    if (!form_->EngineBusy()) return;
    using TSystem = QWindowSystemInterface;
    TSystem::handleMouseEvent<TSystem::AsynchronousDelivery>(
        window, at, window->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
    TSystem::handleMouseEvent<TSystem::AsynchronousDelivery>(
        window, at, window->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
    ++posted;
  });
  poster.start();
  ASSERT_NE(ClickSomeLegalCard(), 0);
  poster.stop();
  QTest::qWait(100);  // whatever was held back would arrive now
  EXPECT_GT(posted, 2);
  EXPECT_EQ(form_->Game().State.Phase, TPhase::TrickDone)
      << "a click made while the cards fell gathered the trick";
  // The table takes clicks again once the computers are done.
  ClickOn(W("Table"));
  EXPECT_NE(form_->Game().State.Phase, TPhase::TrickDone);
}

// A failure inside an operation is shown as an error, and the table is not
// left ignoring the player for ever.
TEST_F(MainForm, AFailureInAnOperationIsShownAndTheTableGoesOn) {
  bool failed = false;
  form_->SetRepaintObserver([&] {
    if (failed) return;
    failed = true;
    throw std::runtime_error("the deck is missing");
  });
  QString shown;
  answers_->Custom = [&](QWidget* w) {
    if (auto* box = qobject_cast<QMessageBox*>(w)) shown = box->text();
    return false;
  };
  form_->New1Click();
  EXPECT_TRUE(failed);
  EXPECT_EQ(shown, QStringLiteral("Velmoran could not finish what it was doing: the deck is missing."));
  EXPECT_FALSE(form_->EngineBusy());
  form_->SetRepaintObserver({});
  answers_->Custom = {};
  StartGame(777);
  EXPECT_EQ(form_->Game().State.GameNumber, 777);
}

TEST_F(MainForm, DoubleClickPlayIgnoresSingleClicksOnCards) {
  form_->Config().DoubleClickPlay = true;
  PlayUntilFirstCard(1234);
  const std::vector<int> before = VisibleHandTags();
  for (int tag : before) ClickOn(form_->HandCardControl(tag));
  EXPECT_EQ(VisibleHandTags(), before);
  int played = 0;
  for (int tag : before) {
    DoubleClickOn(form_->HandCardControl(tag));
    if (!form_->HandCardControl(tag)->isVisible()) {
      played = tag;
      break;
    }
  }
  ASSERT_NE(played, 0);
  ASSERT_TRUE(W("PNextTrick")->isVisible());
  // With double-click play a single click on a card still moves on.
  const int trick = form_->Game().State.TrickNo;
  ClickOn(form_->HandCardControl(VisibleHandTags().front()));
  EXPECT_EQ(form_->Game().State.TrickNo, trick + 1);
}

TEST_F(MainForm, ReverseOrderShowsAndPlaysFromTheRight) {
  form_->Config().ReverseOrder = true;
  PlayUntilFirstCard(1234);
  const THand& south = form_->Game().State.Hands[kSouth];
  for (int tag = 1; tag <= 20; ++tag) {
    SCOPED_TRACE(tag);
    EXPECT_EQ(form_->HandCardControl(tag)->Suit(), south[21 - tag].Suit);
    EXPECT_EQ(form_->HandCardControl(tag)->Value(), south[21 - tag].Rank);
  }
  const int tag = ClickSomeLegalCard();
  ASSERT_NE(tag, 0);
  EXPECT_TRUE(form_->Game().State.Hands[kSouth][21 - tag].Played);
}

TEST_F(MainForm, CompactLayoutToggleMovesTheTableAndIsStored) {
  TTableLayout& layout = form_->Layout();
  QAction* toggle = form_->Action(QStringLiteral("Windows95Mode1"));
  EXPECT_EQ(layout.DesignRect(W("MhCardDeck1")).top(), 329);  // the design position
  toggle->trigger();
  EXPECT_TRUE(toggle->isChecked());
  EXPECT_TRUE(form_->Config().Windows95Mode);
  EXPECT_TRUE(std::filesystem::exists("Velmoran40.CFG"));
  struct TCase {
    const char* name;
    bool left;
    int normal, compact;
  };
  const TCase cases[] = {{"MhCardDeck7", false, 300, 267}, {"MHSouth", false, 200, 168},
                         {"GBBid", false, 10, 0},          {"PNextTrick", false, 397, 365},
                         {"LWest", true, 32, 104},         {"LEast", true, 584, 0},
                         {"BScore", false, 408, 368},      {"GBMeld", false, 224, 192}};
  auto at = [&](const TCase& c) {
    const QRect r = layout.DesignRect(W(c.name));
    return c.left ? r.left() : r.top();
  };
  // The layouts are screen pixels at 96 per inch: five quarters in design units.
  for (const TCase& c : cases) {
    if (c.compact == 0) continue;
    EXPECT_EQ(at(c), LayoutToDesign(c.compact)) << c.name;
  }
  // (Compact "East" is placed beside its card: see below.)
  toggle->trigger();
  EXPECT_FALSE(toggle->isChecked());
  EXPECT_FALSE(form_->Config().Windows95Mode);
  for (const TCase& c : cases) EXPECT_EQ(at(c), LayoutToDesign(c.normal)) << c.name;
  EXPECT_EQ(LayoutToDesign(300), 375);
  EXPECT_EQ(layout.DesignRect(W("MhCardDeck7")).left(), 65 + 29 * 6);  // lefts are kept
}

// The compact layout's given left edge for "East" is its card's, which would
// cover it: the label stands beside the card, clear of it, as far from it as
// "West" stands from West's card, whatever the name.
TEST_F(MainForm, CompactLayoutShowsEastBesideItsCard) {
  form_->Action(QStringLiteral("Windows95Mode1"))->trigger();
  for (const char* name : {"East", "Bartholomew"}) {
    SCOPED_TRACE(name);
    form_->ProfileWindow().ShowSeatLabels("South", "North", name, "West", true);
    form_->ProfileWindow().ShowCardBacks(0, true);
    QApplication::processEvents();
    const QRect east = W("LEast")->geometry(), eastCard = W("MHEast")->geometry();
    const QRect west = W("LWest")->geometry(), westCard = W("MHWest")->geometry();
    ASSERT_TRUE(W("LEast")->isVisible() && W("MHEast")->isVisible());
    EXPECT_FALSE(east.intersects(eastCard));
    EXPECT_LT(east.right(), eastCard.left());
    EXPECT_TRUE(east.top() < eastCard.bottom() && east.bottom() > eastCard.top()) << "beside, not above";
    EXPECT_NEAR(eastCard.left() - east.right(), west.left() - westCard.right(), 2);
    // Nothing else of the table covers it either.
    EXPECT_EQ(W("Table")->childAt(east.center()), W("LEast"));
  }
  form_->Action(QStringLiteral("Windows95Mode1"))->trigger();
  EXPECT_FALSE(W("LEast")->geometry().intersects(W("MHEast")->geometry()));
}

TEST_F(MainForm, TheTableScalesWithTheWindow) {
  StartGame(1234);
  auto geometry = [this](const char* name) { return W(name)->geometry(); };
  const double small = form_->Layout().Scale();
  const QRect card1 = geometry("MhCardDeck1");
  const int labelFont = W("LDealer")->font().pixelSize();
  form_->resize(1520, 1142);
  QTest::qWait(20);
  const double big = form_->Layout().Scale();
  ASSERT_GT(big, 1.8 * small);
  const QRect card1Big = geometry("MhCardDeck1");
  EXPECT_NEAR(card1Big.width(), 71 * big, 1.0);
  EXPECT_NEAR(card1Big.height(), 95 * big, 1.0);
  EXPECT_NEAR(geometry("MhCardDeck2").left() - card1Big.left(), 29 * big, 1.0);
  EXPECT_NEAR(double(card1Big.width()) / card1.width(), big / small, 0.05);
  EXPECT_NEAR(double(W("LDealer")->font().pixelSize()) / labelFont, big / small, 0.1);
  // A wide window keeps the proportions and centres the table.
  form_->resize(1900, 600);
  QTest::qWait(20);
  const QRect wide = geometry("MhCardDeck1");
  EXPECT_NEAR(double(wide.height()) / wide.width(), 95.0 / 71.0, 0.03);
  // Centred: as much room left of the bid box as right of the score box.
  const int leftRoom = geometry("GBBid").left() - int(20 * form_->Layout().Scale());
  const int rightRoom = W("Table")->width() - geometry("GBScore").right() -
                        int((kDesignTableSize.width() - 717) * form_->Layout().Scale());
  EXPECT_GT(leftRoom, 300);
  EXPECT_NEAR(leftRoom, rightRoom, 4);
}

TEST_F(MainForm, ResetWindowGivesTheResetSize) {
  form_->resize(1000, 900);
  form_->Action(QStringLiteral("ResetWindow"))->trigger();
  EXPECT_EQ(form_->size(), QSize(775, 579));
}

TEST_F(MainForm, StoredPlacementIsUsedOnlyWhenItCanBeSeen) {
  form_->ProfileWindow().SetBounds({40, 30, 700, 500});
  EXPECT_EQ(form_->size(), QSize(700, 500));
  const TWindowBounds back = form_->ProfileWindow().Bounds();
  EXPECT_EQ(back.Width, 700);
  EXPECT_EQ(back.Height, 500);
  // What is stored is what comes back, so closing and starting again keeps the place.
  form_->ProfileWindow().SetBounds(back);
  EXPECT_EQ(form_->ProfileWindow().Bounds().Left, back.Left);
  EXPECT_EQ(form_->ProfileWindow().Bounds().Top, back.Top);
  for (TWindowBounds bad : {TWindowBounds{40, 30, 900, 0}, TWindowBounds{40, 30, -5, 700},
                            TWindowBounds{30000, 30000, 800, 600}}) {
    form_->resize(1000, 800);
    form_->ProfileWindow().SetBounds(bad);
    EXPECT_EQ(form_->size(), QSize(760, 571));
  }
}

TEST_F(MainForm, MenusHaveTheirCaptionsAndShortcuts) {
  struct TItem {
    const char* name;
    const char* caption;
    const char* shortcut;
    bool enabled;
  };
  const TItem items[] = {
      {"New1", "&New Game", "Ctrl+G", true},
      {"SelectGame1", "&Select Game ...", "", true},
      {"Windows95Mode1", "640 x 480 Taskbar &Mode", "", true},
      {"ResetWindow", "Reset Main &Window", "", true},
      {"Exit1", "E&xit", "Ctrl+X", true},
      {"Undo1", "&Undo", "Del", true},
      {"PlayNext1", "Play &Next", "Ctrl+N", true},
      {"FinishAll1", "&Finish All", "Ctrl+F", true},
      {"Hint1", "&Hint", "H", true},
      {"ReviewHand1", "&Review Last Hand ...", "", true},
      {"ShowLastTrick1", "Show &Last Trick ...", "Ctrl+L", true},
      {"ShowLastScore1", "Show &Score Box ...", "Ctrl+S", true},
      {"Setupextended1", "&General Setup ...", "", true},
      {"SetupPersonalities1", "&Personalities ...", "", true},
      {"SetupMeldTable1", "Setup &Meld Table ...", "", true},
      {"ChangePlayer1", "&Change Player ...", "Ctrl+C", true},
      {"showrecord1", "Show &Record ...", "Ctrl+R", true},
      {"ConnecttoServer1", "&Join a Game Server ...", "Ctrl+J", false},
      {"Disconnect1", "&Disconnect from Server", "Ctrl+D", false},
      {"BeaGameServer1", "Be a Game &Server ...", "", false},
      {"ShowServerWindow1", "Show Server &Window", "", false},
      {"EndGameServer1", "&End Game Server ...", "", false},
      {"ShowTips1", "&Show Tips ...", "", true},
      {"Contents1", "&Contents", "Ctrl+H", true},
      {"HowtoPlay1", "&How to Play", "", true},
      {"ShowMeldTable1", "Show &Meld Table", "Ctrl+M", true},
      {"WhatsNewin211", "What's &New in 4.0", "", true},
      {"AboutBox", "&About...", "Ctrl+A", true},
      {"Undo2", "Undo", "", true},
      {"ShowLastTrick2", "Show Last Trick", "", true},
      {"PlayNext2", "Play Next", "", true},
      {"FinishAll2", "Finish All", "", true},
      {"Hint2", "Hint", "", true},
      {"ShowMeldTable2", "Show Meld Table", "", true},
      {"HelpContents1", "Help Contents", "", true},
  };
  for (const TItem& i : items) {
    SCOPED_TRACE(i.name);
    QAction* a = form_->Action(QString::fromLatin1(i.name));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(), QString::fromLatin1(i.caption));
    EXPECT_EQ(a->shortcut().toString(), QString::fromLatin1(i.shortcut));
    EXPECT_EQ(a->isEnabled(), i.enabled);
  }
  auto* network = form_->findChild<QMenu*>(QStringLiteral("Internet1"));
  ASSERT_NE(network, nullptr);
  EXPECT_FALSE(network->menuAction()->isEnabled());
  QStringList titles;
  for (QAction* a : form_->menuBar()->actions()) titles << a->text();
  EXPECT_EQ(titles, (QStringList{"&File", "&Play", "&View", "&Options", "&Network", "&Help"}));
}

// Each menu in its order, "-" for a separator.
TEST_F(MainForm, MenusHaveTheirItemsInOrderWithTheirSeparators) {
  auto items = [](const QMenu* menu) {
    QStringList list;
    for (const QAction* a : menu->actions()) list << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return list.join(QStringLiteral(" | "));
  };
  auto menu = [this](const char* name) { return form_->findChild<QMenu*>(QString::fromLatin1(name)); };
  EXPECT_EQ(items(menu("File1")),
            "&New Game | &Select Game ... | - | &Change Player ... | - | 640 x 480 Taskbar &Mode | "
            "Reset Main &Window | - | E&xit");
  EXPECT_EQ(items(menu("Play1")),
            "&Undo | Play &Next | &Finish All | &Hint | - | Show &Last Trick ... | - | Show &Record ... | "
            "Show &Score Box ...");
  EXPECT_EQ(items(menu("Options1")), "&General Setup ... | &Personalities ... | - | Setup &Meld Table ...");
  EXPECT_EQ(items(menu("Internet1")),
            "&Join a Game Server ... | &Disconnect from Server | - | Be a Game &Server ... | "
            "Show Server &Window | &End Game Server ...");
  EXPECT_EQ(items(menu("Help1")),
            "&Contents | &How to Play | Show &Meld Table | - | What's &New in 4.0 | &Show Tips ... | - | "
            "&About...");
  EXPECT_EQ(
      items(menu("PopupMenu1")),
      "Undo | Show Last Trick | - | Play Next | Finish All | Hint | - | Show Meld Table | Help Contents");
}

TEST_F(MainForm, HelpCommandsOpenTheirTopics) {
  struct TCase {
    const char* command;
    const char* anchor;
  };
  for (const TCase& c : {TCase{"Contents1", "contents"}, TCase{"HowtoPlay1", "topic-20"},
                         TCase{"ShowMeldTable1", "topic-10"}, TCase{"WhatsNewin211", "topic-30"},
                         TCase{"ShowMeldTable2", "topic-10"}, TCase{"HelpContents1", "contents"}}) {
    SCOPED_TRACE(c.command);
    form_->Action(QString::fromLatin1(c.command))->trigger();
    THelpWindow* help = form_->HelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->Browser()->source().fragment(), QString::fromLatin1(c.anchor));
    EXPECT_FALSE(help->ShownText().contains(QStringLiteral("No help text is installed yet.")));
    help->close();
  }
}

// A right click on the table opens its menu; one on the menu bar or the
// status bar does not.
TEST_F(MainForm, ContextMenuOpensOnlyOnTheTable) {
  struct TCase {
    const char* where;
    bool opens;
  };
  const TCase cases[] = {{"Table", true}, {"GBScore", true}, {"MainMenu1", false}, {"StatusBar1", false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.where);
    QWidget* w = form_->findChild<QWidget*>(QString::fromLatin1(c.where));
    ASSERT_NE(w, nullptr);
    QString opened;
    QTimer::singleShot(30, [&opened] {
      if (QWidget* popup = QApplication::activePopupWidget()) {
        opened = popup->objectName();
        popup->close();
      }
    });
    const QPoint at(w->width() / 2, w->height() / 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, w->mapToGlobal(at));
    QApplication::sendEvent(w, &event);
    QTest::qWait(60);
    EXPECT_EQ(opened, c.opens ? QStringLiteral("PopupMenu1") : QString());
  }
}

TEST_F(MainForm, AboutBoxAndItsSecondWindow) {
  bool moreShown = false;
  answers_->Custom = [&moreShown](QWidget* modal) {
    if (modal->objectName() != QStringLiteral("TAboutBox") || moreShown) return false;
    moreShown = true;
    // Clicked from the event loop: the second window runs its own.
    QPushButton* more = modal->findChild<QPushButton*>(QStringLiteral("MoreBtn"));
    QTimer::singleShot(0, more, [more] { ClickOn(more); });
    return true;
  };
  form_->Action(QStringLiteral("AboutBox"))->trigger();
  EXPECT_TRUE(answers_->Seen.contains(QStringLiteral("TAboutBox")));
  EXPECT_TRUE(answers_->Seen.contains(QStringLiteral("TAboutMoreDlg")));
}

// A click that arrives while the engine is between two computer cards must
// not start another operation on the half-changed state, and a close asked
// for meanwhile waits until the operation is over.
TEST_F(MainForm, InputAndClosingWaitForTheEngine) {
  PlayUntilFirstCard(1234);
  int repaints = 0;
  bool changedDuringRepaint = false;
  bool visibleWhileBusy = true;
  form_->SetRepaintObserver([&] {
    ++repaints;
    const TTableModel before = form_->Game().Table;
    for (int tag : VisibleHandTags()) ClickOn(form_->HandCardControl(tag));
    ClickOn(W("PNextTrick"));
    ClickOn(W("Table"));
    form_->Action(QStringLiteral("Undo1"))->trigger();
    if (!(form_->Game().Table == before)) changedDuringRepaint = true;
    form_->close();
    QApplication::processEvents();
    visibleWhileBusy = visibleWhileBusy && form_->isVisible();
  });
  const int tag = ClickSomeLegalCard();
  form_->SetRepaintObserver(nullptr);
  ASSERT_NE(tag, 0);
  EXPECT_GT(repaints, 0);
  EXPECT_FALSE(changedDuringRepaint);
  EXPECT_TRUE(visibleWhileBusy);
  EXPECT_EQ(form_->Game().State.CardsPlayed % 4, 0) << "one trick, no second operation";
  // The close asked for during the operation happens now.
  QTest::qWait(50);
  EXPECT_FALSE(form_->isVisible());
}

TEST_F(MainForm, ScoreBoxOnDemandBeforeAnyHand) {
  QStringList texts;
  answers_->Custom = [&](QWidget* modal) {
    if (modal->objectName() != QStringLiteral("TShowScoreDlg")) return false;
    for (const char* name :
         {"LPrevNS", "LMeldNS", "LCtrsEW", "LTotNS", "LTotEW", "LSetMessage", "LMessage"}) {
      texts << modal->findChild<QLabel*>(QString::fromLatin1(name))->text();
    }
    ClickOn(modal->findChild<QPushButton*>(QStringLiteral("OKBtn")));
    return true;
  };
  form_->Game().State.ScoreNS = 120;
  form_->Game().State.ScoreEW = 80;
  form_->Action(QStringLiteral("ShowLastScore1"))->trigger();
  EXPECT_EQ(texts,
            (QStringList{"120", "--", "--", "120", "80", "Scores from saved game.", "Press OK to continue"}));
  texts.clear();
  form_->Game().State.ScoreNS = 0;
  form_->Game().State.ScoreEW = 0;
  form_->Action(QStringLiteral("ShowLastScore1"))->trigger();
  // The box still holds totals above the current scores: a hand of an
  // earlier game, replaced by the current scores without a note.
  EXPECT_EQ(texts, (QStringList{"0", "--", "--", "0", "0", "", "Press OK to continue"}));
}

}  // namespace

namespace {

bool WaitFor(const std::function<bool()>& done) {
  for (int i = 0; i < 500 && !done(); ++i) QTest::qWait(10);
  return done();
}

// Closing with a game in progress and choosing Cancel keeps playing, yet the
// window's place has been stored and the profile written.
TEST_F(MainForm, CloseCancelledKeepsTheGameButStoresThePlace) {
  StartGame(1234);
  form_->resize(801, 602);
  answers_->Custom = [](QWidget* modal) {
    if (modal->objectName() != QStringLiteral("ForfExitDlg")) return false;
    ClickOn(modal->findChild<QPushButton*>(QStringLiteral("CancelBtn")));
    return true;
  };
  form_->Action(QStringLiteral("Exit1"))->trigger();
  EXPECT_TRUE(answers_->Seen.contains(QStringLiteral("ForfExitDlg")));
  EXPECT_TRUE(form_->isVisible());
  EXPECT_TRUE(form_->Game().State.GameInProgress());
  EXPECT_EQ(form_->Config().WinWidth, 801);
  EXPECT_EQ(form_->Config().WinHeight, 602);
  EXPECT_TRUE(std::filesystem::exists("Velmoran40.CFG"));
}

// The start-up timer: the first tick loads the profile (the player dialog
// comes up), and with "begin a new game at start-up" a second tick deals.
TEST_F(MainForm, StartupTimerLoadsTheProfileThenStartsAGame) {
  form_->FinishCreation(nullptr);
  EXPECT_TRUE(form_->Timer1()->isActive());
  ASSERT_TRUE(WaitFor([this] { return answers_->Seen.contains(QStringLiteral("ProfileDlg")); }));
  ASSERT_TRUE(WaitFor([this] { return !form_->EngineBusy() && !form_->Timer1()->isActive(); }));
  EXPECT_FALSE(form_->Game().State.GameInProgress()) << "a new profile waits for New Game";
  EXPECT_TRUE(form_->HandCardControl(1)->isVisible()) << "the hand shows the configured back";
  EXPECT_EQ(form_->HandCardControl(1)->Value(), 0);

  form_->Config().NewAtStart = true;
  form_->Profiles().WriteConfig();
  form_->StartupTimer().Arm(kStepLoadConfiguration);
  ASSERT_TRUE(WaitFor([this] { return form_->Game().State.GameInProgress(); }));
}

}  // namespace

namespace {

// A start-up tick that falls due while an engine step is letting paint run
// waits for the step and then runs; it is not lost.
TEST_F(MainForm, StartupTickDuringAnEngineStepRunsAfterIt) {
  PlayUntilFirstCard(1234);
  bool armed = false;
  form_->SetRepaintObserver([&] {
    if (armed) return;
    armed = true;
    form_->StartupTimer().Arm(kStepNewGame);
    QTest::qWait(1200);  // the tick comes due in the middle of the step
    EXPECT_LT(VisibleHandTags().size(), 20u) << "the new game did not start inside the step";
  });
  ASSERT_NE(ClickSomeLegalCard(), 0);
  form_->SetRepaintObserver(nullptr);
  ASSERT_TRUE(armed);
  // A new hand is dealt and its bidding is under way.
  ASSERT_TRUE(
      WaitFor([this] { return VisibleHandTags().size() == 20u && !form_->Game().State.SouthToPlay(); }));
  EXPECT_EQ(form_->Game().State.HandsDealt, 1);
}

}  // namespace
