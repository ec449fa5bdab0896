// The View menu and the aids it switches: the turn marker with the status
// line's prompt, the auction log, the playable-card marks (drawn by the
// table's aids, ui/table_aids.h), the hand that closes up, the bid advisor,
// the pace of the computers, and the score sheet. With all of them off ("Classic Table") the
// table is exactly the classic one.

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <algorithm>
#include <filesystem>
#include <thread>

#include "config/cp1252.h"
#include "config/profiles.h"
#include "engine/auction_log.h"
#include "engine/game.h"
#include "engine/score_sheet.h"
#include "engine/trick_play.h"
#include "ui/auction_log_box.h"
#include "ui/bid_advisor.h"
#include "ui/bid_advisor_chart.h"
#include "ui/card_deck.h"
#include "ui/colour_rule.h"
#include "ui/main_form.h"
#include "ui/score_sheet_dlg.h"
#include "ui/table_aids.h"
#include "ui/table_controls.h"
#include "ui/table_layout.h"
#include "ui/window_fit.h"

namespace {

// Beside the trick cross, right of East's label in the normal layout.
constexpr QRect kAuctionBox{776, 6, 176, 300};
constexpr int kAuctionFontHeight = 14;
constexpr int kAuctionCaptionHeight = 14;
// In design units like the auction box: the chart covers 6 to 288 across and 6 to 118 down.
constexpr QRect kAdvisorChart{6, 6, 276, 112};

// The same name may stand in the profile files of several folders.
QString PlayerKey(const TProfiles& profiles) {
  // Making the path absolute and normal gives one key for one file however it was spelled, so
  // "a/./b" and "a/b" agree. This works on the text alone and does not resolve symbolic links. The
  // line break keeps the path and the player's name apart.
  const std::filesystem::path file = std::filesystem::absolute(profiles.FilePath()).lexically_normal();
  return QString::fromStdString(file.string() + '\n' + Cp1252ToUtf8(profiles.Config.PlayerName.Str()));
}

}  // namespace

// Makes the checkable items and files each in viewActions_ under its object name. ApplyViewChoices
// and ApplyExpertSeats look them up by the same names and use the result without a null test, so
// this must run before them, and a name changed here must be changed there too.
void TMainForm::BuildViewMenu(QMenuBar* bar) {
  QMenu* view = bar->addMenu(tr("&View"));
  view->setObjectName(QStringLiteral("View1"));
  // One member pointer per item lets a single handler serve all the plain switches: it copies the
  // current choices, changes the one field and hands the whole set back.
  auto toggle = [this, view](const char* name, const QString& caption, bool TViewChoices::*field) {
    QAction* a = AddAction(view, name, caption, {}, nullptr);
    a->setEnabled(true);
    a->setCheckable(true);
    // The handler hangs on triggered, not toggled: setChecked does not emit triggered, so
    // ApplyViewChoices can set the marks without calling itself again through here.
    connect(a, &QAction::triggered, this, [this, field](bool on) {
      TViewChoices c = view_->Choices();
      c.*field = on;
      SetViewChoices(c);
    });
    viewActions_.insert(QString::fromLatin1(name), a);
  };
  QAction* classic = AddAction(view, "ClassicTable1", tr("&Classic Table"), {}, nullptr);
  classic->setEnabled(true);
  classic->setCheckable(true);
  connect(classic, &QAction::triggered, this, [this](bool on) { SetClassicTable(on); });
  viewActions_.insert(QStringLiteral("ClassicTable1"), classic);
  view->addSeparator();
  toggle("TurnMarker1", tr("&Whose Turn and What Next"), &TViewChoices::TurnMarker);
  toggle("AuctionLog1", tr("&Auction Log"), &TViewChoices::AuctionLog);
  toggle("LiveFacts1", tr("Live Table &Facts"), &TViewChoices::LiveFacts);
  toggle("BidAdvisor1", tr("&Bid Advisor"), &TViewChoices::BidAdvisor);
  toggle("PlayableCards1", tr("&Playable Cards"), &TViewChoices::PlayableCards);
  toggle("CloseUpHand1", tr("Close &Up the Hand"), &TViewChoices::CloseUp);
  toggle("RefusalReason1", tr("Say &Why a Card Is Refused"), &TViewChoices::RefusalReason);
  toggle("EasyUndo1", tr("Undo with Ctrl+&Z"), &TViewChoices::EasyUndo);
  toggle("PassStands1", tr("A &Pass Stands for the Auction"), &TViewChoices::PassStands);
  toggle("CollectTricks1", tr("Tricks &Gather Themselves"), &TViewChoices::CollectTricks);
  toggle("ScoreExplained1", tr("&Explain the Score"), &TViewChoices::ScoreExplained);
  toggle("DesktopKeys1", tr("&Desktop Keys (F1, Ctrl+Q)"), &TViewChoices::DesktopKeys);

  QMenu* speed = view->addMenu(tr("&Speed"));
  speed->setObjectName(QStringLiteral("Speed1"));
  // An action group is exclusive by default, so checking one pace unchecks the others;
  // ApplyViewChoices relies on this and only checks the current one.
  auto* paces = new QActionGroup(this);
  // QT_TR_NOOP only marks the captions for translation; the tr call in the loop below does the
  // translating.
  const struct {
    const char* name;
    const char* caption;
    TPace pace;
  } speeds[] = {{"SpeedSlow1", QT_TR_NOOP("S&low"), TPace::Slow},
                {"SpeedNormal1", QT_TR_NOOP("&Normal"), TPace::Normal},
                {"SpeedFast1", QT_TR_NOOP("&Fast"), TPace::Fast},
                {"SpeedInstant1", QT_TR_NOOP("&Instant"), TPace::Instant}};
  for (const auto& s : speeds) {
    QAction* a = AddAction(speed, s.name, tr(s.caption), {}, nullptr);
    a->setEnabled(true);
    a->setCheckable(true);
    paces->addAction(a);
    // The handler outlives the local table of speeds, so it captures a copy of the pace instead of
    // referring to the entry.
    const TPace pace = s.pace;
    connect(a, &QAction::triggered, this, [this, pace] {
      TViewChoices c = view_->Choices();
      c.Pace = pace;
      SetViewChoices(c);
    });
    viewActions_.insert(QString::fromLatin1(s.name), a);
  }

  view->addSeparator();
  // The expert choices are not part of TViewChoices. They are set on view_ directly, and only
  // ApplyExpertSeats has to follow, with no new layout of the table.
  auto expert = [this, view](const char* name, const QString& caption, TExpertSide side) {
    QAction* a = AddAction(view, name, caption, {}, nullptr);
    a->setEnabled(true);
    a->setCheckable(true);
    connect(a, &QAction::triggered, this, [this, side](bool on) {
      view_->SetExpert(side, on);
      ApplyExpertSeats();
    });
    viewActions_.insert(QString::fromLatin1(name), a);
  };
  expert("ExpertPartner1", tr("Expert Par&tner"), TExpertSide::Partner);
  expert("ExpertOpponents1", tr("Expert &Opponents"), TExpertSide::Opponents);
  QAction* every = AddAction(view, "ExpertsEveryDecision1", tr("Experts &In Every Decision"), {}, nullptr);
  every->setEnabled(true);
  every->setCheckable(true);
  connect(every, &QAction::triggered, this, [this](bool on) {
    view_->SetExpertsInEveryDecision(on);
    ApplyExpertSeats();
  });
  viewActions_.insert(QStringLiteral("ExpertsEveryDecision1"), every);

  view->addSeparator();
  AddAction(view, "ScoreSheet1", tr("Score S&heet ..."), QKeySequence(Qt::CTRL | Qt::Key_T),
            [this] { ScoreSheet1Click(); });
  // The review of the last hand follows (BuildLearningItems).
}

// Builds the auction box with its log, the advisor with its chart, the table aids and the score
// sheet. ApplyViewChoices stops early until aids_ exists, so it has to run again after this for
// the choices to reach the table.
void TMainForm::BuildViewAids() {
  auto* box = new TTableGroupBox(table_);
  box->setObjectName(QStringLiteral("GBAuction"));
  box->setTitle(tr("Auction"));
  SetTag(box, 1);
  layout_->AddBeside(box, kAuctionBox, kAuctionCaptionHeight);
  connect(box, &TTableGroupBox::clicked, this, &TMainForm::FormClick);
  Register(box);
  auto* log = new TAuctionLogView(box);
  log->SetConfig(&Config());
  // Placed inside the group box with 6 units free at the sides and bottom and 20 at the top for
  // the caption: 176 - 12 gives a width of 164, and 300 - 26 a height of 274.
  layout_->Add(log, {6, 20, kAuctionBox.width() - 12, kAuctionBox.height() - 26}, kAuctionFontHeight);
  connect(log, &TAuctionLogView::clicked, this, &TMainForm::FormClick);
  Register(log);

  // Seats is filled by the loop below, seat 1 going to index 0. The casts to QLabel are unchecked,
  // so the controls bound under these names must really be labels.
  TTableAidsControls aid{
      table_, layout_.get(), statusPrompt_, {},
      box,    log,           hand_,         static_cast<QLabel*>(Bound(TControl::LSouthBid))};
  for (int seat = 1; seat <= 4; ++seat)
    aid.Seats[static_cast<std::size_t>(seat - 1)] = static_cast<QLabel*>(Bound(SeatLabel(seat)));
  aid.BidInfo = Bound(TControl::GBBid);
  aid.Bidder = static_cast<QLabel*>(Bound(TControl::LShowBidder));
  aid.BidAmount = static_cast<QLabel*>(Bound(TControl::LShowBidAmount));
  // Left of North, where the table is empty while the bid box asks South.
  auto* chart = new TBidAdvisorChart(table_);
  layout_->Add(chart, kAdvisorChart, 0);
  advisor_ = new TBidAdvisor(chart, this);
  aid.Advisor = chart;
  // All the fields of aid have to be set by now, the chart included, because the constructor
  // receives it here.
  aids_ = std::make_unique<TTableAids>(Game(), *view_, aid);
  // The game gets a bare pointer while aids_ keeps the ownership, so the aids must live as long as
  // the game may call its listeners. The same holds for sheet_ below.
  Game().Listeners.push_back(aids_.get());
  // The turn mark is as thick as the table's scale makes it.
  connect(table_, &TTableArea::resized, this, [this] { aids_->LayoutChanged(); });

  sheet_ = std::make_unique<TScoreSheet>();
  // The key is worked out at each call, not once here, so the sheet is looked up under the player
  // and profile file current at that moment.
  sheet_->Stored = [this] { return view_->ScoreSheet(PlayerKey(Profiles())).toStdString(); };
  sheet_->Changed = [this] { KeepScoreSheet(); };
  Game().Listeners.push_back(sheet_.get());
  scoreSheetDlg_ = new TScoreSheetDlg(this);
  scoreSheetDlg_->SetConfig(&Config());
  scoreSheetDlg_->SetOutcomesShown(view_->Choices().ScoreExplained);
}

// Runs whenever the sheet reports a change. With no game in progress nothing is written, and what
// was stored earlier for this player stays as it was.
void TMainForm::KeepScoreSheet() {
  // Only the hands of a game in progress are worth keeping for its restore.
  if (Game().State.GameInProgress()) {
    view_->SetScoreSheet(PlayerKey(Profiles()), QString::fromStdString(sheet_->Serialized()));
  }
  // An open sheet is refilled whether or not a game is in progress. A hidden one can wait, since
  // ScoreSheet1Click fills it before showing it.
  if (scoreSheetDlg_->isVisible()) {
    std::array<std::string, 4> seats;
    for (int seat = 1; seat <= 4; ++seat)
      seats[static_cast<std::size_t>(seat - 1)] = SeatNameOf(Game(), seat);
    scoreSheetDlg_->Fill(*sheet_, seats);
  }
}

// Fills the sheet first, so that the size worked out below fits the present contents. If the
// dialog is already open it is only refilled and brought to the front, and stays where the user
// put it.
void TMainForm::ScoreSheet1Click() {
  std::array<std::string, 4> seats;
  for (int seat = 1; seat <= 4; ++seat) seats[static_cast<std::size_t>(seat - 1)] = SeatNameOf(Game(), seat);
  scoreSheetDlg_->Fill(*sheet_, seats);
  // It stays open while the game goes on, so it opens beside the table, not
  // over it, where the screen has room.
  if (!scoreSheetDlg_->isVisible()) {
    // Qt sets WA_Resized once a widget has been given an explicit size, so a size from an earlier
    // opening is kept.
    if (!scoreSheetDlg_->testAttribute(Qt::WA_Resized)) scoreSheetDlg_->adjustSize();
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    // The dialog has no frame to measure before it is shown, so the main window's frame stands in
    // for it. If the client area starts 30 pixels below the top of the frame, for example, the top
    // margin is 30.
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                           frame.right() - client.right(), frame.bottom() - client.bottom());
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    // Without a screen to ask, the window's own frame serves as the room.
    const QRect room = s ? s->availableGeometry() : frame;
    const QPoint at = PlaceBeside(frame, scoreSheetDlg_->size().grownBy(margins), room);
    scoreSheetDlg_->move(at);
  }
  scoreSheetDlg_->show();
  scoreSheetDlg_->raise();
  scoreSheetDlg_->activateWindow();
}

// The choices are stored first because ApplyViewChoices takes no argument and reads them back from
// view_.
void TMainForm::SetViewChoices(const TViewChoices& choices) {
  view_->SetChoices(choices);
  ApplyViewChoices();
}

void TMainForm::SetClassicTable(bool classic) {
  view_->SetClassic(classic);
  ApplyViewChoices();
}

// Brings the menu marks, shortcuts, expert seats and table into line with view_. It changes no
// choice itself, so it can be repeated freely, but the View menu and the actions that ApplyKeyAids
// looks up must exist.
void TMainForm::ApplyViewChoices() {
  const TViewChoices& c = view_->Choices();
  viewActions_.value(QStringLiteral("ClassicTable1"))->setChecked(view_->Classic());
  viewActions_.value(QStringLiteral("TurnMarker1"))->setChecked(c.TurnMarker);
  viewActions_.value(QStringLiteral("AuctionLog1"))->setChecked(c.AuctionLog);
  viewActions_.value(QStringLiteral("LiveFacts1"))->setChecked(c.LiveFacts);
  viewActions_.value(QStringLiteral("BidAdvisor1"))->setChecked(c.BidAdvisor);
  viewActions_.value(QStringLiteral("PlayableCards1"))->setChecked(c.PlayableCards);
  viewActions_.value(QStringLiteral("CloseUpHand1"))->setChecked(c.CloseUp);
  viewActions_.value(QStringLiteral("RefusalReason1"))->setChecked(c.RefusalReason);
  viewActions_.value(QStringLiteral("EasyUndo1"))->setChecked(c.EasyUndo);
  viewActions_.value(QStringLiteral("DesktopKeys1"))->setChecked(c.DesktopKeys);
  viewActions_.value(QStringLiteral("PassStands1"))->setChecked(c.PassStands);
  viewActions_.value(QStringLiteral("ScoreExplained1"))->setChecked(c.ScoreExplained);
  if (scoreSheetDlg_) scoreSheetDlg_->SetOutcomesShown(c.ScoreExplained);
  viewActions_.value(QStringLiteral("CollectTricks1"))->setChecked(c.CollectTricks);
  ArmTrickGathering();
  ApplyKeyAids();
  // A pace other than the three tested here checks the Normal item.
  const char* pace = c.Pace == TPace::Slow      ? "SpeedSlow1"
                     : c.Pace == TPace::Fast    ? "SpeedFast1"
                     : c.Pace == TPace::Instant ? "SpeedInstant1"
                                                : "SpeedNormal1";
  viewActions_.value(QString::fromLatin1(pace))->setChecked(true);
  ApplyExpertSeats();
  // Before BuildViewAids has run there is no advisor or aids to update, so only the part above
  // takes effect.
  if (!aids_) return;
  aids_->TableChanged();
  PlaceHandRow();
  FollowAdvisor();
  aids_->Show();
}

// Tells the advisor whether it is wanted and which high bid to show. It uses advisor_ and aids_
// without a test, so it may only run after BuildViewAids.
void TMainForm::FollowAdvisor() {
  const TViewChoices& c = view_->Choices();
  // With the log off the live facts' high bid would stand under the chart:
  // the chart says it instead.
  const bool saysHighBid = c.LiveFacts && !c.AuctionLog;
  const bool was = advisor_->Showing();
  // While the window is closing the advisor is told it is not wanted, whatever the menu says. The
  // high bid is passed as words only with the live facts on and the log off; otherwise the string
  // is empty.
  advisor_->Follow(Game(), c.BidAdvisor && !closing_,
                   saysHighBid ? QString::fromStdString(AuctionLogFor(Game()).Bid) : QString());
  // The aids are told only when the chart has appeared or gone, not each time its contents change.
  if (advisor_->Showing() != was) aids_->TableChanged();
}

void TMainForm::ApplyKeyAids() {
  const TViewChoices& c = view_->Choices();
  // Each command keeps its own key first; the desktop's goes beside it.
  const auto keys = [](QAction* a, QKeySequence own, bool aid, QKeySequence extra) {
    // Both calls replace the whole list of shortcuts, so switching the aid off also removes the
    // extra key. With EasyUndo on, Undo answers to Delete and Ctrl+Z; with it off, to Delete
    // alone.
    if (aid)
      a->setShortcuts({own, extra});
    else
      a->setShortcut(own);
  };
  keys(actions_.value(QStringLiteral("Undo1")), QKeySequence(Qt::Key_Delete), c.EasyUndo,
       QKeySequence(Qt::CTRL | Qt::Key_Z));
  keys(actions_.value(QStringLiteral("Contents1")), QKeySequence(Qt::CTRL | Qt::Key_H), c.DesktopKeys,
       QKeySequence(Qt::Key_F1));
  keys(actions_.value(QStringLiteral("Exit1")), QKeySequence(Qt::CTRL | Qt::Key_X), c.DesktopKeys,
       QKeySequence(Qt::CTRL | Qt::Key_Q));
  // EasyUndo also decides whether Undo may be greyed, so its state is worked out again here.
  ShowUndoState();
}

void TMainForm::ShowUndoState() {
  // The classic menu offers Undo always and says why when it is refused.
  const bool takes = UndoWouldBeTaken();
  QAction* undo = actions_.value(QStringLiteral("Undo1"));
  // With EasyUndo off the item stays enabled; with it on, it is enabled only while an undo would
  // be taken. Qt ignores the shortcuts of a disabled action, so the keys follow the menu.
  const bool enabled = !view_->Choices().EasyUndo || takes;
  if (undo->isEnabled() != enabled) undo->setEnabled(enabled);
}

// The status bar drops the message after kRefusalMs milliseconds, but refusal_ is not cleared here
// and keeps the words.
void TMainForm::ShowRefusal(const std::string& reason) {
  refusal_ = QString::fromStdString(reason);
  statusBar()->showMessage(refusal_, kRefusalMs);
}

// Copies the expert choices from view_ to the menu marks and the game. North follows the partner
// choice, West and East share the opponents choice, and South's entry is left alone.
void TMainForm::ApplyExpertSeats() {
  const bool partner = view_->Expert(TExpertSide::Partner);
  const bool opponents = view_->Expert(TExpertSide::Opponents);
  viewActions_.value(QStringLiteral("ExpertPartner1"))->setChecked(partner);
  viewActions_.value(QStringLiteral("ExpertOpponents1"))->setChecked(opponents);
  const bool every = view_->ExpertsInEveryDecision();
  viewActions_.value(QStringLiteral("ExpertsEveryDecision1"))->setChecked(every);
  TGame& game = Game();
  game.ExpertSeat[kNorth] = partner;
  game.ExpertSeat[kWest] = game.ExpertSeat[kEast] = opponents;
  // The sense is reversed: the item ticked means that the experts are not limited to the cards.
  game.ExpertCardsOnly = !every;
  // The deals of a decision are shared among the cores; the card does not
  // depend on how many there are.
  game.Expert.Threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// Works in two passes, because the place of a card in a closed-up row depends on how many cards
// are visible in all.
void TMainForm::PlaceHandRow() {
  layout_->SetRowSpreads(view_->Choices().LiveFacts);
  const bool closeUp = view_->Choices().CloseUp;
  int shown = 0;
  for (int i = 1; i <= 20; ++i) shown += Game().Table.Visible(HandCard(i)) ? 1 : 0;
  int k = 0;
  for (int i = 1; i <= 20; ++i) {
    QWidget* card = hand_[static_cast<std::size_t>(i - 1)];
    const bool visible = Game().Table.Visible(HandCard(i));
    if (visible) ++k;
    // k counts only the visible cards. If cards 1, 4 and 9 are visible, they are placed as 1, 2
    // and 3 of 3. Hidden cards, and all cards when closing up is off, go to the fixed place of
    // their own number.
    const int left = closeUp && visible ? ClosedUpHandLeft(k, shown) : HandLeft(i);
    // A card already in its place is not touched, so a repeated call sets no new positions.
    if (layout_->DesignRect(card).left() != left) layout_->SetDesignLeft(card, left);
  }
}

// Only watches: each event goes on to the base class, so the dialog still receives it.
bool TMainForm::eventFilter(QObject* watched, QEvent* e) {
  // The one place every modal dialog passes: before it shows, the table
  // shows the game as it stands, not as the last repaint left it.
  if (e->type() == QEvent::Show && watched->isWidgetType()) {
    auto* w = static_cast<QWidget*>(watched);
    if (w != this && w->isWindow() && w->isModal()) {
      // The aids too: the engine may have moved on (cards given in the
      // exchange) without yet telling the table.
      if (aids_) aids_->TableChanged();
      RefreshFromModel();
      // Only a box whose parent belongs to this window is reported as waiting; one opened from
      // another dialog, or without a parent, still causes the refresh above.
      if (aids_ && w->parentWidget() && w->parentWidget()->window() == this) aids_->BoxWaiting(w);
    }
  }
  // There is no test of the parent here, so BoxGone can be handed a box that BoxWaiting was never
  // told about.
  if (e->type() == QEvent::Hide && watched->isWidgetType() && aids_) {
    auto* w = static_cast<QWidget*>(watched);
    if (w != this && w->isWindow() && w->isModal()) aids_->BoxGone(w);
  }
  return QMainWindow::eventFilter(watched, e);
}
