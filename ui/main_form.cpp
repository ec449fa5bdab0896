#include "ui/main_form.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <cstdio>

#include "config/apply_config.h"
#include "config/profiles.h"
#include "config/record.h"
#include "engine/auto_play.h"
#include "engine/bidding.h"
#include "engine/game.h"
#include "engine/game_number.h"
#include "engine/hand_cycle.h"
#include "engine/hand_record.h"
#include "engine/keyboard_play.h"
#include "engine/meld_phase.h"
#include "engine/profile_commands.h"
#include "engine/score_sheet.h"
#include "engine/scoring.h"
#include "engine/startup.h"
#include "engine/trick_play.h"
#include "engine/undo.h"
#include "ui/about_box.h"
#include "ui/bid_advisor.h"
#include "ui/card_deck.h"
#include "ui/card_names.h"
#include "ui/colour_rule.h"
#include "ui/dialog_view.h"
#include "ui/hand_list.h"
#include "ui/help_window.h"
#include "ui/key_preview.h"
#include "ui/keyboard_box.h"
#include "ui/profile_window_adapter.h"
#include "ui/show_score_dlg.h"
#include "ui/startup_timer.h"
#include "ui/table_aids.h"
#include "ui/table_controls.h"
#include "ui/table_layout.h"
#include "ui/tips.h"
#include "ui/trick_names.h"
#include "ui/window_fit.h"

// Drops the player's input to the table while an operation runs (the
// application's filter, so it sees every event first).
class TTableInputGate : public QObject {
 public:
  explicit TTableInputGate(TMainForm* form);
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  TMainForm* form_;
};

// The game and the profile it plays under, with the window's faces towards
// them, owned by the window.
struct TFormEngine {
  TFormEngine(TMainForm& form, const std::filesystem::path& profileFolder)
      : Dialogs(form),
        ProfileWindow(form),
        Timer([&form] { form.Timer1Timer(); }),
        Profiles(Dialogs, profileFolder),
        Game(Profiles.Config, Dialogs, Profiles),
        Startup{Game, Profiles, ProfileWindow, ProfileWindow, Timer} {
    Game.Listeners.push_back(&Recorder);
  }
  TDialogView Dialogs;
  TProfileWindowAdapter ProfileWindow;
  TFormStartupTimer Timer;
  TProfiles Profiles;
  TGame Game;
  // The record of each hand as played, for the review.
  THandRecorder Recorder;
  TStartup Startup;
};

TMainForm::TMainForm(QWidget* parent, const std::filesystem::path& profileFolder) : QMainWindow(parent) {
  setObjectName(QStringLiteral("MainForm"));
  setWindowTitle(tr("Velmoran 4.0"));
  engine_ = std::make_unique<TFormEngine>(*this, profileFolder);
  view_ = std::make_unique<TViewSettings>(TViewSettings::DefaultFile());
  BuildTable();
  BuildStatusBar();
  BuildMenus();
  BuildPopupMenu();
  BuildLearningItems();
  BuildDialogs();
  for (int i = 0; i < kControlCount; ++i) {
    bound_[static_cast<std::size_t>(i)] =
        controls_.value(QString::fromLatin1(ControlName(static_cast<TControl>(i))));
  }
  BuildViewAids();
  new TKeyPreview(this, [this](char key) { KeyTyped(key); });
  inputGate_ = new TTableInputGate(this);
  qApp->installEventFilter(inputGate_);
  PlaceOnScreen(QRect(QPoint(0, 0), kDesignWindowSize), true);
  ApplyViewChoices();
  RefreshFromModel();
  ProfileWindow().ApplyColours(Config());
  // Every modal dialog opens over the table as the game now stands.
  qApp->installEventFilter(this);
}

TMainForm::~TMainForm() {
  qApp->removeEventFilter(this);
  // The gate asks the form, which is no longer whole once its children go.
  delete inputGate_;
  if (advisor_) advisor_->Stop();
  Game().Listeners.clear();
}

void TMainForm::FinishCreation(QWidget* splash) {
  // The engine's part of the creation lets pending paint run, arms the
  // start-up timer and restores the cursor; the splash goes once the window
  // stands.
  RunEngine([this] { MainFormCreate(engine_->Startup); });
  if (splash) {
    splash->close();
    splash->deleteLater();
  }
}

TFormStartupTimer& TMainForm::StartupTimer() { return engine_->Timer; }
QTimer* TMainForm::Timer1() { return engine_->Timer.Timer(); }

void TMainForm::Timer1Timer() {
  Timer1()->stop();
  // A tick that comes while an engine step lets paint run is not lost: it
  // runs once that step has ended.
  if (busy_ > 0) {
    engine_->Timer.PutOff();
    return;
  }
  const int step = engine_->Timer.Step();
  RunEngine([this, step] { StartupTick(engine_->Startup, step); });
}

TGame& TMainForm::Game() { return engine_->Game; }
TConfigRec& TMainForm::Config() { return engine_->Profiles.Config; }
const THandRecorder& TMainForm::Recorder() const { return engine_->Recorder; }
TProfiles& TMainForm::Profiles() { return engine_->Profiles; }
TDialogView& TMainForm::DialogView() { return engine_->Dialogs; }
TProfileWindowAdapter& TMainForm::ProfileWindow() { return engine_->ProfileWindow; }
QAction* TMainForm::Action(const QString& name) const { return actions_.value(name); }

// ---- engine operations -------------------------------------------------

void TMainForm::RunEngine(const std::function<void()>& op) {
  // A click or key that arrives while an operation runs (it can, through a
  // pause or a repaint) must not start another on the half-changed state.
  if (busy_ > 0) return;
  sessionSaved_ = false;
  // A hint is for the moment it was asked in; whatever is done next ends it,
  // and the reason a card was refused with it.
  ClearHint();
  if (!refusal_.isEmpty() && statusBar()->currentMessage() == refusal_) statusBar()->clearMessage();
  {
    // Down again however the operation ends.
    struct TBusy {
      int& count;
      explicit TBusy(int& c) : count(c) { ++count; }
      ~TBusy() { --count; }
    } busy(busy_);
    try {
      op();
      PassAgainIfPassed();
      // Input that came during the operation's last steps is dropped too.
      QCoreApplication::processEvents(QEventLoop::AllEvents);
    } catch (const std::exception& e) {
      ReportFailure(e.what());
    } catch (...) {
      ReportFailure(tr("an unknown failure").toStdString());
    }
  }
  // Calls made with no repaint after them (the computers' calls before South's
  // first) have been shown at once; they must not pause the next step.
  computerActed_ = false;
  RefreshFromModel();
  ArmTrickGathering();
  if (closePending_) {
    closePending_ = false;
    QTimer::singleShot(0, this, &QWidget::close);
  }
}

void TMainForm::ArmTrickGathering() {
  if (!gather_) {
    gather_ = new QTimer(this);
    gather_->setSingleShot(true);
    connect(gather_, &QTimer::timeout, this, [this] {
      if (busy_ > 0 || !view_->Choices().CollectTricks) return;
      if (Game().State.Phase == TPhase::TrickDone) BNextTrickClick();
    });
  }
  const bool waits = view_->Choices().CollectTricks && Game().State.Phase == TPhase::TrickDone;
  if (!waits) {
    gather_->stop();
    return;
  }
  if (!gather_->isActive()) gather_->start(4 * PacingMs());
}

void TMainForm::PassAgainIfPassed() {
  // Within the operation that brought the auction round to South, so the
  // bid box, asked for again, is never drawn: the pass is made as a click on
  // its OK would make it.
  if (!view_->Choices().PassStands) return;
  const TGameState& g = Game().State;
  for (int calls = 0; calls < int(kMaxAuctionCalls); ++calls) {
    const bool asked = g.Phase == TPhase::Bidding && g.SouthPassed &&
                       Game().Table.Visible(TControl::GBDoBid) && !g.PendingBid;
    if (!asked) return;
    // Not drawn again while the pass is made.
    Game().Table.Hide(TControl::GBDoBid);
    ::BidOK(Game());
  }
}

std::function<void()> TMainForm::Engine(void (*op)(TGame&)) {
  return [this, op] { RunEngine([this, op] { op(Game()); }); };
}

void TMainForm::FormClick() {
  RunEngine([this] { ::ClickAnywhere(Game()); });
}
void TMainForm::MhCardDeck1Click(int tag) {
  RunEngine([this, tag] { ::CardClick(Game(), tag); });
}
void TMainForm::MhCardDeck1DblClick(int tag) {
  RunEngine([this, tag] { ::CardDoubleClick(Game(), tag); });
}
void TMainForm::PressHandCard(int tag) {
  if (Config().DoubleClickPlay)
    MhCardDeck1DblClick(tag);
  else
    MhCardDeck1Click(tag);
}
void TMainForm::BBeginBidClick() {
  RunEngine([this] { ::BeginBidding(Game()); });
}
void TMainForm::SBBidUpClick() {
  RunEngine([this] { ::BidUp(Game()); });
}
void TMainForm::SBBidDownClick() {
  RunEngine([this] { ::BidDown(Game()); });
}
void TMainForm::BBidOKClick() {
  RunEngine([this] { ::BidOK(Game()); });
}
void TMainForm::BPickTrumpClick() {
  RunEngine([this] { ::PickTrump(Game()); });
}
void TMainForm::MeldButtonClick(int seat) {
  RunEngine([this, seat] { ::ShowSeatMeld(Game(), seat); });
}
void TMainForm::BPlayClick() {
  RunEngine([this] { ::StartPlay(Game()); });
}
void TMainForm::BNextTrickClick() {
  RunEngine([this] { ::NextTrick(Game()); });
}
void TMainForm::BScoreClick() {
  RunEngine([this] { ::ScoreHand(Game()); });
}
void TMainForm::New1Click() {
  RunEngine([this] { ::NewGameCommand(Game()); });
}
void TMainForm::ChangePlayer1Click() {
  RunEngine([this] { ::ChangePlayer1Click(engine_->Startup); });
}
void TMainForm::showrecord1Click() {
  RunEngine([this] { ::showrecord1Click(Game(), ProfileWindow()); });
}
void TMainForm::SelectGame1Click() {
  RunEngine([this] { ::SelectGameCommand(Game()); });
}

bool TMainForm::UndoWouldBeTaken() const {
  const TGameState& g = engine_->Game.State;
  return g.GameInProgress() && g.Phase == TPhase::SouthToPlay && g.CardsPlayed >= 4;
}

void TMainForm::UndoClick() {
  // The last complete trick goes, with the cards played to the next.
  const bool takes = UndoWouldBeTaken();
  const int32_t played = Game().State.CardsPlayed;
  RunEngine([this] { ::Undo(Game()); });
  if (!takes || !view_->Choices().EasyUndo) return;
  const int32_t standing = played / 4 - 1;
  statusBar()->showMessage(tr("Undone: %1 cards taken back; trick %2 is played again")
                               .arg(played - 4 * standing)
                               .arg(standing + 1),
                           kRefusalMs);
}

void TMainForm::btnKbdCardClick() {
  RunEngine([this] { ::btnKbdCardClick(Game()); });
}
void TMainForm::FormKeyPress(char key) {
  RunEngine([this, key] { ::FormKeyPress(Game(), key); });
}

bool TMainForm::EnterPressesFocusedCard() const {
  return handList_->hasFocus() && handList_->Current() && engine_->Game.State.SouthToPlay() &&
         !KbdCardEnabled(engine_->Game);
}

void TMainForm::KeyTyped(char key) {
  if (key == kEnterKey && EnterPressesFocusedCard()) {
    handList_->PressCurrent();
    return;
  }
  FormKeyPress(key);
}

void TMainForm::ShowTypedCard() {
  // The card Enter would play once rank and suit are typed (the keyboard
  // box's OK takes the last position that shows it): selected for a screen
  // reader, and in focus when the hand has the focus.
  const TGame& game = Game();
  int chosen = 0;
  if (KbdCardEnabled(game)) {
    for (int tag = 1; tag <= 20; ++tag) {
      const TControlState& c = game.Table[HandCard(tag)];
      if (c.Visible && c.Suit == game.Keyboard.KbdSuit && c.Rank == game.Keyboard.KbdRank) chosen = tag;
    }
  }
  for (int tag = 1; tag <= 20; ++tag) HandCardControl(tag)->SetSelected(tag == chosen);
  if (chosen != 0 && handList_->hasFocus()) handList_->SetCurrent(HandCardControl(chosen));
}

QString TMainForm::TrickCardSpokenName(int seat) const {
  const auto card = [this](int s) { return qobject_cast<TMhCardDeck*>(Bound(TrickCard(s))); };
  TMhCardDeck* own = card(seat);
  if (!own) return {};
  const auto* seatLabel = qobject_cast<const QLabel*>(Bound(SeatLabel(seat)));
  const QString name = seatLabel && !seatLabel->text().isEmpty()
                           ? seatLabel->text()
                           : QString::fromStdString(SeatNameOf(engine_->Game, seat));
  if (own->isHidden()) return EmptyTrickPlaceName(name);
  // Before the play the places show the seats' backs.
  const auto isFace = [](const TMhCardDeck* c) { return !c->isHidden() && c->PictureNumber() < 180; };
  if (!isFace(own)) return TrickCardName(name, FaceDownCardName(), false, false);
  const QString face = CardName(own->Suit(), own->Value());
  std::array<TTrickCardShown, 4> shown{};
  int leader = 0;
  int count = 0;
  for (int s = kWest; s <= kSouth; ++s) {
    const TMhCardDeck* c = card(s);
    const QWidget* lead = Bound(LeadLabel(s));
    if (!c || !lead) return face;
    shown[static_cast<std::size_t>(s - 1)] = {isFace(c), c->Suit(), c->Value()};
    count += isFace(c) ? 1 : 0;
    if (!lead->isHidden()) leader = s;
  }
  const bool led = leader == seat;
  if (leader == 0) leader = engine_->Game.State.Leader;
  // A card alone is not yet winning anything.
  const bool winning = count > 1 && WinningSeatShown(shown, leader, engine_->Game.State.Trump) == seat;
  return TrickCardName(name, face, led, winning);
}

void TMainForm::ShowLastScore1Click() {
  if (busy_ > 0) return;
  dialogs_.Score->PrepareOnDemand(Game().State.ScoreNS, Game().State.ScoreEW);
  dialogs_.Score->OfferReview(Recorder().LastFinished() != nullptr);
  dialogs_.Score->exec();
  if (dialogs_.Score->ReviewAsked()) OpenReview();
}

void TMainForm::AboutBoxClick() {
  if (busy_ > 0) return;
  dialogs_.About->exec();
}

void TMainForm::ShowTips1Click() {
  if (busy_ > 0) return;
  ShowTipsCommand(*dialogs_.Tips1, Config().ShowTips, this);
}

// ---- repaint -----------------------------------------------------------

void TMainForm::Repaint() {
  RefreshFromModel();
  const bool pause = computerActed_;
  computerActed_ = false;
  if (pause) ++pausesTaken_;
  LetPendingPaintRun(pause ? PacingMs() : 0);
  if (repaintObserver_) repaintObserver_();
}

void TMainForm::PaceFor(const TGameEvent& event) {
  const TGameState& g = Game().State;
  const bool southIsComputer = g.AutoSouth || g.FinishAll;
  switch (event.Kind) {
    case TGameEventKind::CardPlayed:
      if (event.Seat != kSouth || southIsComputer) computerActed_ = true;
      break;
    case TGameEventKind::CallMade:
      // The calls of a very long auction (it can run to kMaxAuctionCalls
      // with extreme options) are shown as they come once every ordinary
      // auction would be over.
      if (event.Seat != kSouth && Game().Auction.size() <= kPacedCalls) computerActed_ = true;
      break;
    default: break;
  }
}

void TMainForm::LetPendingPaintRun(int pauseMs) {
  // Every event is let through; the table's input, while an operation runs,
  // is dropped on its way (eventFilter), never held back for later, when it
  // would act on a state the player has not seen.
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  if (pauseMs <= 0) return;
  QEventLoop pause;
  QTimer::singleShot(pauseMs, &pause, &QEventLoop::quit);
  pause.exec(QEventLoop::AllEvents);
}

bool TMainForm::DropsTableInput(QObject* watched, QEvent* e) const {
  if (busy_ == 0) return false;
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: break;
    default: return false;
  }
  // The dialogs an operation opens take their input; the table does not.
  if (auto* w = qobject_cast<QWidget*>(watched)) return w->window() == this;
  if (auto* window = qobject_cast<QWindow*>(watched)) return window == windowHandle();
  return false;
}

TTableInputGate::TTableInputGate(TMainForm* form) : QObject(form), form_(form) {}

bool TTableInputGate::eventFilter(QObject* watched, QEvent* e) { return form_->DropsTableInput(watched, e); }

void TMainForm::ReportFailure(const std::string& what) {
  DialogView().ShowMessage(
      tr("Velmoran could not finish what it was doing: %1.").arg(QString::fromStdString(what)).toStdString(),
      TMsgKind::Error, TMsgButtons::Ok);
}

void TMainForm::ApplyControl(TControl c, const TControlState& s) {
  if (c == TControl::Caption) {
    if (!s.Text.empty()) setWindowTitle(QString::fromStdString(s.Text));
    return;
  }
  QWidget* w = Bound(c);
  if (!w) return;
  if (auto* card = qobject_cast<TMhCardDeck*>(w)) {
    card->SetCardBack(s.Back);
    card->SetSuit(s.Suit);
    card->SetValue(s.Rank);
  } else if (auto* label = qobject_cast<QLabel*>(w)) {
    label->setText(QString::fromStdString(s.Text));
  } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
    if (!s.Text.empty()) box->setTitle(QString::fromStdString(s.Text));
  } else if (auto* button = qobject_cast<QPushButton*>(w)) {
    if (!s.Text.empty()) button->setText(QString::fromStdString(s.Text));
  }
  const bool appears = s.Visible && w->isHidden();
  w->setVisible(s.Visible);
  // South's bid is asked with the box: +, - and Enter work at once, also
  // after a box that took the focus away has closed.
  if (c == TControl::GBDoBid && appears) {
    activateWindow();
    if (QWidget* ok = Control(QStringLiteral("BBidOK"))) ok->setFocus(Qt::OtherFocusReason);
  }
}

void TMainForm::RefreshFromModel() {
  const TTableModel& model = Game().Table;
  bool changed = false;
  for (int i = 0; i < kControlCount; ++i) {
    const auto c = static_cast<TControl>(i);
    const TControlState& now = model[c];
    if (shownOnce_ && now == shown_[c]) continue;
    ApplyControl(c, now);
    changed = true;
  }
  shown_ = model;
  shownOnce_ = true;
  if (changed) {
    handList_->Refresh();
    // In the meld view the row shows another seat's meld, and says whose.
    const auto* whose = qobject_cast<const QLabel*>(Bound(TControl::LWhoseMeld));
    const bool meld = whose && model.Visible(TControl::LWhoseMeld) && !whose->text().isEmpty();
    handList_->setAccessibleName(
        meld ? whose->text().trimmed().remove(QRegularExpression(QStringLiteral(":$"))) : QString());
    // A card played can take the trick from another: all four are named anew.
    for (int seat = kWest; seat <= kSouth; ++seat)
      if (auto* card = qobject_cast<TMhCardDeck*>(Bound(TrickCard(seat)))) card->NameMayHaveChanged();
  }
  ShowUndoState();
  ShowKeyboardChoice(Game(), controls_.value(QStringLiteral("btnKbdCard")), Bound(TControl::LKbdSuit));
  ShowTypedCard();
  layout_->FitLabels();
  if (!aids_) return;
  if (changed) {
    aids_->TableChanged();
    PlaceHandRow();
  }
  FollowAdvisor();
  aids_->Show();
}

// ---- layouts, window and help ------------------------------------------

// The menu toggles its check mark itself; the layout follows the window's
// own state so a toggle from anywhere else agrees with it.
void TMainForm::Windows95Mode1Click() { SetCompactLayout(!compact_); }

void TMainForm::SetCompactLayout(bool compact) {
  compactAction_->setChecked(compact);
  if (compact == compact_) return;
  ClearHint();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Back to the normal cursor however the steps end.
  struct TWaitCursor {
    ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
  } waitCursor;
  compact_ = compact;
  Config().Windows95Mode = compact;
  ApplyArrangement(*layout_, controls_, compact ? TTableArrangement::Compact : TTableArrangement::Normal);
  layout_->Apply();
  if (aids_) aids_->LayoutChanged();
  LetPendingPaintRun(0);
  Profiles().WriteConfig();
}

void TMainForm::ResetWindowClick() {
  setWindowState(Qt::WindowNoState);
  PlaceOnScreen(QRect(QPoint(0, 0), kResetWindowSize), true);
  LetPendingPaintRun(0);
}

void TMainForm::PlaceOnScreen(QRect wanted, bool centred) {
  const QScreen* s = centred ? screen() : QGuiApplication::screenAt(wanted.center());
  if (!s) s = QGuiApplication::primaryScreen();
  if (!s) {
    setGeometry(wanted);
    return;
  }
  const QRect room = s->availableGeometry();
  const double ratio = s->devicePixelRatio();
  if (centred) wanted.moveCenter(room.center());
  // The frame is known once the window manager has framed the window.
  const QRect frame = frameGeometry();
  const QRect client = geometry();
  const QMargins margins = isVisible()
                               ? QMargins(client.left() - frame.left(), client.top() - frame.top(),
                                          frame.right() - client.right(), frame.bottom() - client.bottom())
                               : QMargins();
  const QRect pixels(QPoint(int(std::lround(room.left() * ratio)), int(std::lround(room.top() * ratio))),
                     QSize(int(std::lround(room.width() * ratio)), int(std::lround(room.height() * ratio))));
  setGeometry(FitWindowToScreen(wanted, pixels, ratio, margins));
}

void TMainForm::ShowHelp(int context) {
  if (!help_) help_ = new THelpWindow(this);
  help_->ShowTopic(context);
}

// ---- window events -----------------------------------------------------

void TMainForm::closeEvent(QCloseEvent* e) {
  if (busy_ > 0) {
    // Closing in the middle of an engine step would leave it half done.
    closePending_ = true;
    e->ignore();
    return;
  }
  bool close = false;
  if (sessionSaved_) {
    // The session that asked for the save now ends it.
    SaveForSessionEnd(false);
    close = true;
  } else {
    RunEngine([this, &close] { close = MainFormClose(engine_->Startup); });
  }
  if (close) {
    // The advisor's work ends with the window, not with the program.
    closing_ = true;
    if (advisor_) advisor_->Stop();
    if (help_) help_->close();
    e->accept();
  } else {
    e->ignore();
  }
}

void TMainForm::SaveForSessionEnd(bool goingOn) {
  // Not through RunEngine: this may come while an operation waits in a
  // dialog, and the engine saves the game's resume point, not its state.
  DialogView().SetQuiet(true);
  try {
    if (goingOn) {
      CommitSessionData(engine_->Startup);
    } else {
      SessionEndSave(engine_->Startup);
    }
  } catch (const std::exception& ex) {
    std::fprintf(stderr, "velmoran: the game could not be kept: %s\n", ex.what());
  }
  DialogView().SetQuiet(false);
  sessionSaved_ = goingOn;
}

void TMainForm::contextMenuEvent(QContextMenuEvent* e) {
  if (busy_ > 0) return;
  // The table's menu belongs to the table, not to the menu bar or the
  // status bar, whose right clicks also end up here.
  if (!table_->rect().contains(table_->mapFromGlobal(e->globalPos()))) return;
  popup_->exec(e->globalPos());
}
