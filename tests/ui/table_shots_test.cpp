// The table at full-screen sizes in every phase of a hand: no text of the
// table runs into a card, a button or another text, and the texts in the
// boxes stay inside their box. The play dialogs keep their texts whole.
//
// With VELMORAN_SHOW_TABLE set to one of the phases below, the program
// instead brings the table to that phase and shows it maximised for a few
// seconds, for screenshots (VELMORAN_SHOW_SECONDS changes how long):
//   beginbid bidding continue meld trick keyboard score refused scorebox-N (long-meld etc.
//   with long seat names, compact-meld and normal-meld in the two table
//   layouts, green-meld etc. on a dark green table, nolog-auction etc. with
//   the auction log off, classic-meld etc. with every aid of the View menu off,
//   advisor-auction etc. with the Bid Advisor on)
//   firststart (the table once the profile is loaded), auction (South's
//   second call), play (South to
//   play into a trick, playable cards marked), handfocus (the same with a
//   card of South's hand in the keyboard's focus), sheet (the score sheet after
//   a few hands), and over the table: table-announce, table-picktrump,
//   table-exchange, table-receive (the dialog left open)
//   and the play dialogs alone: picktrump announce receive exchange bidlost
//   notlegal lasttrick scorebox

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <cstdlib>
#include <string>

#include "config/config_rec.h"
#include "config/profiles.h"
#include "engine/game.h"
#include "main_form_fixture.h"
#include "rules/cards.h"
#include "ui/bid_lost_dlg.h"
#include "ui/card_deck.h"
#include "ui/exchange_dlg.h"
#include "ui/hand_list.h"
#include "ui/last_trick_dlg.h"
#include "ui/not_legal_dlg.h"
#include "ui/pick_trump_dlg.h"
#include "ui/profile_window_adapter.h"
#include "ui/receive_dlg.h"
#include "ui/score_sheet_dlg.h"
#include "ui/show_score_dlg.h"
#include "ui/table_layout.h"
#include "ui/trump_announce_dlg.h"

namespace {

TCard Code(const char* code) {
  TCard c;
  EXPECT_TRUE(ParseCardCode(code, c)) << code;
  return c;
}

class TableShots : public TMainFormTest {
 public:
  void TestBody() override {}
  void Start(bool classic = true) {
    classic_ = classic;
    SetUp();
  }
  void Stop() { TearDown(); }
  TMainForm& Form() { return *form_; }

  void CheckAtEverySize();

  // Names as long as a profile takes them.
  void UseLongNames() {
    TConfigRec& c = form_->Config();
    c.NameWest = "Wilhelmina M";
    c.NameNorth = "Maximilian K";
    c.NameEast = "Bartholomew";
    c.NameSouth = "Montgomery W";
    form_->ProfileWindow().ShowSeatLabels(SeatName(c, kSouth), SeatName(c, kNorth), SeatName(c, kEast),
                                          SeatName(c, kWest), false);
  }

  // Leaves the first dialog of the class open over the table.
  template <class TDialog>
  void Hold() {
    answers_->Custom = [](QWidget* modal) { return qobject_cast<TDialog*>(modal) != nullptr; };
  }

  // Brings the table to a phase of the hand; false when it cannot.
  bool ReachPhase(const std::string& phase) {
    if (phase == "firststart") {
      form_->FinishCreation(nullptr);
      for (int i = 0; i < 400 && (form_->Timer1()->isActive() || !W("MhCardDeck1")->isVisible()); ++i)
        QTest::qWait(10);
      return W("MhCardDeck1")->isVisible() && W("LWest")->isVisible();
    }
    if (phase == "auction") {
      // South's second call: the others have answered its first.
      form_->Config().ShowBeginBid = false;
      for (int game : {1235, 1236, 1237, 1238}) {
        StartGame(game);
        ClickOn(W("SBBidUp"));
        ClickOn(W("BBidOK"));
        if (W("GBDoBid")->isVisible() && form_->Game().Auction.size() >= 5) return true;
      }
      return false;
    }
    if (phase == "play") {
      form_->SetViewChoices([this] {
        TViewChoices c = form_->ViewSettings().Choices();
        c.PlayableCards = true;
        return c;
      }());
      PlayUntilFirstCard(1234);
      for (int trick = 1; trick < 20; ++trick) {
        const TGameState& g = form_->Game().State;
        bool someRefused = false;
        for (int i = 1; i <= 20; ++i)
          someRefused |= form_->HandCardControl(i)->Mark() == TMhCardDeck::TMark::NotPlayable;
        if (g.SouthToPlay() && g.TrickCount > 1 && someRefused && trick > 5) return true;
        if (ClickSomeLegalCard() == 0) return false;
        ClickOn(W("PNextTrick"));
      }
      return false;
    }
    if (phase == "handfocus") {
      // South's hand in the keyboard's focus, over the playable marks.
      if (!ReachPhase("play")) return false;
      form_->activateWindow();
      QTest::qWait(100);
      const QList<TMhCardDeck*> shown = form_->HandList()->Shown();
      form_->HandList()->FocusCard(shown[shown.size() / 3]);
      return form_->HandList()->hasFocus();
    }
    if (phase.starts_with("scorebox-")) {
      // The score box of game N's first hand, held open, with its lines of
      // why (South's bid pushed up a few times so that some hands are set).
      const int game = std::atoi(phase.substr(9).c_str());
      StartGame(game);
      for (int turn = 0; turn < 40 && W("GBDoBid")->isVisible(); ++turn) {
        if (turn < 2) ClickOn(W("SBBidUp"));
        ClickOn(W("BBidOK"));
      }
      if (W("BPickTrump")->isVisible()) ClickOn(W("BPickTrump"));
      if (!W("BPlay")->isVisible()) return false;
      ClickOn(W("BPlay"));
      form_->Action(QStringLiteral("FinishAll1"))->trigger();
      for (int i = 0; i < 25 && !W("BScore")->isVisible(); ++i) ClickOn(W("PNextTrick"));
      Hold<TShowScoreDlg>();
      ClickOn(W("BScore"));
      return true;
    }
    if (phase == "refused") {
      // A card the rules refuse, clicked: the status bar says why.
      if (!ReachPhase("play")) return false;
      for (int i = 1; i <= 20; ++i) {
        if (form_->HandCardControl(i)->Mark() != TMhCardDeck::TMark::NotPlayable) continue;
        ClickOn(form_->HandCardControl(i));
        return form_->Game().State.SouthToPlay();
      }
      return false;
    }
    if (phase == "sheet") {
      form_->Config().ScoreClick = true;
      StartGame(1234);
      for (int hand = 1; hand <= 4 && form_->Game().State.GameInProgress(); ++hand) {
        BidThroughAuction();
        if (W("BPlay")->isVisible()) {
          ClickOn(W("BPlay"));
          form_->Action(QStringLiteral("FinishAll1"))->trigger();
          for (int i = 0; i < 25 && !W("BScore")->isVisible(); ++i) ClickOn(W("PNextTrick"));
          ClickOn(W("BScore"));
        }
      }
      form_->Action(QStringLiteral("ScoreSheet1"))->trigger();
      return form_->ScoreSheetWindow()->isVisible();
    }
    if (phase == "table-announce" || phase == "table-exchange" || phase == "table-receive" ||
        phase == "table-picktrump") {
      if (phase == "table-announce") Hold<TTrmpDlgBox>();
      if (phase == "table-exchange") Hold<TExchangeDlg>();
      if (phase == "table-receive") Hold<TReceiveDlg>();
      if (phase == "table-picktrump") Hold<TPickTrumpDlg>();
      form_->Config().PassFour = phase == "table-exchange" || phase == "table-receive";
      for (int game = 1; game <= 60; ++game) {
        StartGame(game);
        for (int turn = 0; turn < 40 && W("GBDoBid")->isVisible(); ++turn) {
          if (phase != "table-announce") ClickOn(W("SBBidUp"));
          ClickOn(W("BBidOK"));
        }
        if (W("BPickTrump")->isVisible()) ClickOn(W("BPickTrump"));
      }
      return false;
    }
    if (phase == "beginbid") {
      form_->Config().ShowBeginBid = true;
      StartGame(1234);
      return W("BBeginBid")->isVisible();
    }
    if (phase == "bidding") {
      form_->Config().ShowBeginBid = false;
      StartGame(1234);
      ClickOn(W("SBBidUp"));
      return W("GBDoBid")->isVisible();
    }
    if (phase == "continue") {
      for (int game = 1; game <= 60; ++game) {
        StartGame(game);
        for (int turn = 0; turn < 40 && W("GBDoBid")->isVisible(); ++turn) {
          ClickOn(W("SBBidUp"));
          ClickOn(W("BBidOK"));
        }
        if (W("BPickTrump")->isVisible()) return true;
      }
      return false;
    }
    if (phase == "meld") {
      StartGame(1234);
      BidThroughAuction();
      if (!W("BPlay")->isVisible()) return false;
      ClickOn(W("BMeldNorth"));
      return W("LWhoseMeld")->isVisible();
    }
    if (phase == "trick" || phase == "keyboard" || phase == "score") {
      PlayUntilFirstCard(1234);
      if (!form_->Game().State.SouthToPlay()) return false;
      const int tricks = phase == "score" ? 20 : 1;
      for (int trick = 1; trick <= tricks; ++trick) {
        if (ClickSomeLegalCard() == 0) return false;
        if (trick < tricks) ClickOn(W("PNextTrick"));
      }
      if (phase == "keyboard") {
        ClickOn(W("PNextTrick"));
        form_->FormKeyPress('Q');
        return W("gbKbdPlay")->isVisible();
      }
      return W(phase == "score" ? "BScore" : "PNextTrick")->isVisible();
    }
    return false;
  }

  // The visible controls that lie directly on the table.
  QList<QWidget*> OnTable() const {
    QList<QWidget*> list;
    for (QWidget* w : W("Table")->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (w->isVisible()) list << w;
    }
    return list;
  }

  // Where a label's letters are: its text box without the font's leading
  // and the space beside the glyphs, in its parent's coordinates.
  static QRect Ink(const QLabel* l) {
    const QFontMetrics fm(l->font());
    const QRect tight = fm.tightBoundingRect(l->text());
    const QRect g = l->geometry();
    const int textLeft =
        l->alignment() & Qt::AlignRight ? g.right() + 1 - fm.horizontalAdvance(l->text()) : g.left();
    const int baseline = g.top() + (g.height() - fm.height()) / 2 + fm.ascent();
    return QRect(textLeft + tight.left(), baseline + tight.top(), tight.width(), tight.height());
  }

  // The part of a control that another may not reach: the letters of a
  // label, the whole of anything else.
  static QRect Body(const QWidget* w) {
    const auto* l = qobject_cast<const QLabel*>(w);
    return l && !l->text().isEmpty() && !l->autoFillBackground() ? Ink(l) : w->geometry();
  }

  static std::string Describe(const QWidget* w) {
    const auto* l = qobject_cast<const QLabel*>(w);
    const QRect r = Body(w);
    return w->objectName().toStdString() + (l ? " \"" + l->text().toStdString() + "\"" : std::string()) +
           " (" + std::to_string(r.left()) + "," + std::to_string(r.top()) + " " + std::to_string(r.width()) +
           "x" + std::to_string(r.height()) + ")";
  }

  // The letters of every label stand at least a pixel clear of every other
  // control of the table; in a box, clear of the other labels and inside
  // the box's frame.
  void ExpectNothingRunsTogether() {
    const QList<QWidget*> table = OnTable();
    for (QWidget* w : table) {
      auto* label = qobject_cast<QLabel*>(w);
      if (!label || label->text().isEmpty() || label->autoFillBackground()) continue;
      const QRect ink = Ink(label).adjusted(-1, -1, 1, 1);
      for (QWidget* other : table) {
        if (other == w) continue;
        EXPECT_FALSE(ink.intersects(Body(other))) << Describe(w) << " meets " << Describe(other);
      }
    }
    for (QWidget* w : table) {
      auto* box = qobject_cast<QGroupBox*>(w);
      if (!box) continue;
      const QList<QLabel*> labels = box->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
      for (QLabel* l : labels) {
        if (!l->isVisible() || l->text().isEmpty()) continue;
        const QRect ink = Ink(l).adjusted(-1, -1, 1, 1);
        EXPECT_TRUE(box->rect().adjusted(1, 1, -1, -1).contains(Ink(l)))
            << Describe(l) << " leaves " << box->objectName().toStdString();
        for (QLabel* m : labels) {
          if (m == l || !m->isVisible() || m->text().isEmpty()) continue;
          EXPECT_FALSE(ink.intersects(Ink(m))) << Describe(l) << " meets " << Describe(m);
        }
      }
    }
  }
};

// The client areas of a maximised window on the two common screens, the
// design size and the compact screen.
const QSize kTableSizes[] = {{1280, 960}, {1920, 1010}, {760, 530}, {640, 420}};

TEST_F(TableShots, NoTextRunsIntoAnotherControlInAnyPhase) {
  for (const char* phase : {"beginbid", "bidding", "continue", "meld", "trick", "keyboard", "score"}) {
    SCOPED_TRACE(phase);
    ASSERT_TRUE(ReachPhase(phase));
    CheckAtEverySize();
  }
}

TEST_F(TableShots, LongSeatNamesStayClearToo) {
  UseLongNames();
  for (const char* phase : {"continue", "meld", "trick"}) {
    SCOPED_TRACE(phase);
    ASSERT_TRUE(ReachPhase(phase));
    CheckAtEverySize();
  }
}

// The View menu's aids on the table: the auction log beside the trick cross
// and the turn marker keep clear of the rest, in both table layouts.
class TableShotsWithAids : public TableShots {
 protected:
  TableShotsWithAids() { classic_ = false; }
};

TEST_F(TableShotsWithAids, NoTextRunsIntoAnotherControlInAnyPhase) {
  for (bool compact : {false, true}) {
    SCOPED_TRACE(compact ? "compact" : "normal");
    if (compact) form_->Action(QStringLiteral("Windows95Mode1"))->trigger();
    for (const char* phase : {"beginbid", "auction", "continue", "meld", "trick", "score"}) {
      SCOPED_TRACE(phase);
      ASSERT_TRUE(ReachPhase(phase));
      ASSERT_TRUE(W("GBAuction")->isVisible());
      CheckAtEverySize();
    }
  }
}

TEST_F(TableShotsWithAids, LongSeatNamesStayClearToo) {
  UseLongNames();
  for (const char* phase : {"auction", "meld", "trick"}) {
    SCOPED_TRACE(phase);
    ASSERT_TRUE(ReachPhase(phase));
    CheckAtEverySize();
  }
}

void TableShots::CheckAtEverySize() {
  {
    for (QSize size : kTableSizes) {
      SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
      form_->resize(size);
      QApplication::processEvents();
      ExpectNothingRunsTogether();
    }
    form_->resize(760, 571);
  }
}

// Every text of a play dialog shows whole at the dialog's fixed size.
void ExpectTextsWhole(QDialog& dlg) {
  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  for (const QLabel* l : dlg.findChildren<QLabel*>()) {
    if (!l->isVisible() || l->text().isEmpty()) continue;
    SCOPED_TRACE(l->text().toStdString());
    const QRect inDialog(l->mapTo(&dlg, QPoint(0, 0)), l->size());
    EXPECT_TRUE(dlg.rect().contains(inDialog));
    if (l->wordWrap())
      EXPECT_LE(l->heightForWidth(l->width()), l->height());
    else
      EXPECT_GE(l->width(), l->sizeHint().width());
  }
  for (const QAbstractButton* b : dlg.findChildren<QAbstractButton*>()) {
    if (!b->isVisible()) continue;
    SCOPED_TRACE(b->text().toStdString());
    EXPECT_GE(b->width(), b->sizeHint().width());
  }
  dlg.hide();
}

// Fills each play dialog with the longest texts it can be given.
struct TPlayDialogs {
  TPlayDialogs() {
    TPickTrumpIn trump;
    trump.Offered[1] = Code("AS");
    trump.Offered[2] = Code("TH");
    trump.Offered[3] = Code("KC");
    trump.Offered[4] = Code("QD");
    pickTrump.Fill(trump);
    announce.Fill({"Annabel Lee-H", "Diamonds"});
    TReceiveIn received;
    for (int i = 1; i <= 4; ++i) received.Cards[i] = Code(i % 2 ? "AS" : "TD");
    receive.Fill(received);
    TExchangeIn in;
    const char* hand[] = {"AS", "AS", "TS", "KS", "QS", "JS", "AH", "TH", "KH", "QH", "JH", "AC",
                          "TC", "KC", "QC", "JC", "AD", "TD", "KD", "QD", "JD", "JD", "QD", "KD"};
    for (int i = 1; i <= 24; ++i) in.Cards[i] = Code(hand[i - 1]);
    in.Trumps = "Diamonds";
    exchange.Fill(in);
    bidLost.Fill({"North - South", "No marriage.  Cannot choose trumps."});
    TLastTrickIn trick;
    trick.Valid = false;
    lastTrick.Fill(trick);
    TScoreBoxIn box{"-1230",
                    "1490",
                    "1520",
                    "--",
                    "-480",
                    "480",
                    "-190",
                    "1970",
                    "Bidder was set on this hand.",
                    "Congratulatons!  You won!"};
    score.Fill(box);
  }
  TPickTrumpDlg pickTrump;
  TTrmpDlgBox announce;
  TReceiveDlg receive;
  TExchangeDlg exchange;
  TBidLostDlg bidLost;
  TNotLegalDlg notLegal;
  TLastTrckDlg lastTrick;
  TShowScoreDlg score;
};

TEST(PlayDialogTexts, EveryTextShowsWhole) {
  EnsureApplication();
  TPlayDialogs d;
  for (QDialog* dlg : std::initializer_list<QDialog*>{&d.pickTrump, &d.announce, &d.receive, &d.exchange,
                                                      &d.bidLost, &d.notLegal, &d.lastTrick, &d.score}) {
    SCOPED_TRACE(dlg->objectName().toStdString());
    ExpectTextsWhole(*dlg);
  }
  // The other reasons and messages fit as well.
  for (const char* reason : {"Not enough meld (20 required)", "Bid too high (too many counters needed)",
                             "No marriage in trumps."}) {
    d.bidLost.Fill({"East - West", reason});
    ExpectTextsWhole(d.bidLost);
  }
}

int ShowForScreenshot(const std::string& which) {
  const char* secondsText = std::getenv("VELMORAN_SHOW_SECONDS");
  const int ms = (secondsText ? std::atoi(secondsText) : 6) * 1000;
  TPlayDialogs dialogs;
  const std::pair<const char*, QDialog*> shown[] = {
      {"picktrump", &dialogs.pickTrump}, {"announce", &dialogs.announce}, {"receive", &dialogs.receive},
      {"exchange", &dialogs.exchange},   {"bidlost", &dialogs.bidLost},   {"notlegal", &dialogs.notLegal},
      {"lasttrick", &dialogs.lastTrick}, {"scorebox", &dialogs.score}};
  for (const auto& [name, dlg] : shown) {
    if (which != name) continue;
    dlg->show();
    QTest::qWait(ms);
    return 0;
  }
  TableShots shots;
  std::string phase = which;
  const bool classic = phase.starts_with("classic-");
  if (classic) phase = phase.substr(8);
  shots.Start(classic);
  // No window manager maximises it under a bare X server: fill the screen
  // (VELMORAN_SHOW_DESIGN_SIZE keeps the design size instead).
  if (const QScreen* screen = QGuiApplication::primaryScreen();
      screen && !std::getenv("VELMORAN_SHOW_DESIGN_SIZE"))
    shots.Form().setGeometry(screen->availableGeometry());
  else
    shots.Form().move(0, 0);
  // Prefixes: long- for long seat names, compact- and normal- for the two
  // table layouts of the File menu, green- for a dark green table, nolog-
  // with the auction log switched off, advisor- (first) with the Bid
  // Advisor on.
  for (const std::string prefix : {"advisor-", "nolog-", "green-", "long-", "compact-", "normal-"}) {
    if (!phase.starts_with(prefix)) continue;
    phase = phase.substr(prefix.size());
    if (prefix == "advisor-") {
      TViewChoices c = shots.Form().ViewSettings().Choices();
      c.BidAdvisor = true;
      shots.Form().SetViewChoices(c);
    }
    if (prefix == "long-") shots.UseLongNames();
    if (prefix == "nolog-") {
      TViewChoices c = shots.Form().ViewSettings().Choices();
      c.AuctionLog = false;
      shots.Form().SetViewChoices(c);
    }
    if (prefix == "green-") {
      shots.Form().Config().TableColor = 0x00004000;
      shots.Form().ProfileWindow().ApplyColours(shots.Form().Config());
    }
    const int toggles = prefix == "compact-" ? 1 : prefix == "normal-" ? 2 : 0;
    for (int i = 0; i < toggles; ++i) shots.Form().Action(QStringLiteral("Windows95Mode1"))->trigger();
  }
  const bool reached = shots.ReachPhase(phase);
  QTest::qWait(ms);
  shots.Stop();
  return reached ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (const char* which = std::getenv("VELMORAN_SHOW_TABLE")) {
    EnsureApplication();
    return ShowForScreenshot(which);
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
