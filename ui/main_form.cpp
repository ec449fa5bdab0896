#include "ui/main_form.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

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
#include "ui/bid_lost_dlg.h"
#include "ui/card_deck.h"
#include "ui/colour_rule.h"
#include "ui/exchange_dlg.h"
#include "ui/forfeit_dlg.h"
#include "ui/help_window.h"
#include "ui/key_preview.h"
#include "ui/keyboard_box.h"
#include "ui/last_trick_dlg.h"
#include "ui/not_legal_dlg.h"
#include "ui/pick_trump_dlg.h"
#include "ui/receive_dlg.h"
#include "ui/select_game_dlg.h"
#include "ui/show_score_dlg.h"
#include "ui/table_controls.h"
#include "ui/table_layout.h"
#include "ui/trump_announce_dlg.h"

// Drops the player's input to the table while an operation runs (the
// application's filter, so it sees every event first).
class TTableInputGate : public QObject {
 public:
  explicit TTableInputGate(TMainForm* form);
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  TMainForm* form_;
};

// The game and the profile it plays under, owned by the window.
struct TFormEngine {
  TFormEngine(TMainForm& form, const std::filesystem::path& profileFolder)
      : Profiles(form, profileFolder),
        Game(Profiles.Config, form, Profiles),
        Recorder(Game),
        Startup{Game, Profiles, form, form, form} {
    Game.Listeners.push_back(&Recorder);
  }
  TProfiles Profiles;
  TGame Game;
  // The record of each hand as played, for the review.
  THandRecorder Recorder;
  TStartup Startup;
};

namespace {

constexpr QSize kDesignWindowSize{760, 571};
constexpr QSize kResetWindowSize{775, 579};

}  // namespace

TMainForm::TMainForm(QWidget* parent, const std::filesystem::path& profileFolder) : QMainWindow(parent) {
  setObjectName(QStringLiteral("MainForm"));
  setWindowTitle(QStringLiteral("Velmoran 4.0"));
  engine_ = std::make_unique<TFormEngine>(*this, profileFolder);
  timer1_.setObjectName(QStringLiteral("Timer1"));
  timer1_.setInterval(1000);
  timer1_.setSingleShot(true);
  connect(&timer1_, &QTimer::timeout, this, &TMainForm::Timer1Timer);
  view_ = std::make_unique<TViewSettings>(TViewSettings::DefaultFile());
  BuildTable();
  BuildStatusBar();
  BuildMenus();
  BuildPopupMenu();
  BuildLearningItems();
  BuildDialogs();
  BuildViewAids();
  new TKeyPreview(this, [this](char key) { FormKeyPress(key); });
  inputGate_ = new TTableInputGate(this);
  qApp->installEventFilter(inputGate_);
  for (int i = 0; i < kControlCount; ++i) {
    bound_[static_cast<std::size_t>(i)] =
        controls_.value(QString::fromLatin1(ControlName(static_cast<TControl>(i))));
  }
  resize(kDesignWindowSize);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
  }
  ApplyViewChoices();
  RefreshFromModel();
  ApplyColours(Config());
  // Every modal dialog opens over the table as the game now stands.
  qApp->installEventFilter(this);
}

TMainForm::~TMainForm() {
  qApp->removeEventFilter(this);
  // The gate asks the form, which is no longer whole once its children go.
  delete inputGate_;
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

void TMainForm::Arm(int step) {
  timer1Tag_ = step;
  timer1_.start(1000);
}

void TMainForm::Timer1Timer() {
  timer1_.stop();
  // A tick that comes while an engine step lets paint run is not lost: it
  // runs once that step has ended.
  if (busy_ > 0) {
    timer1_.start(50);
    return;
  }
  const int step = timer1Tag_;
  RunEngine([this, step] { StartupTick(engine_->Startup, step); });
}

TGame& TMainForm::Game() { return engine_->Game; }
TConfigRec& TMainForm::Config() { return engine_->Profiles.Config; }
const THandRecorder& TMainForm::Recorder() const { return engine_->Recorder; }
TProfiles& TMainForm::Profiles() { return engine_->Profiles; }
QAction* TMainForm::Action(const QString& name) const { return actions_.value(name); }

void TMainForm::BuildDialogs() {
  dialogs_.PickTrump = new TPickTrumpDlg(this);
  dialogs_.TrumpAnnouncement = new TTrmpDlgBox(this);
  dialogs_.Score = new TShowScoreDlg(this);
  dialogs_.NotLegal = new TNotLegalDlg(this);
  dialogs_.BidLost = new TBidLostDlg(this);
  dialogs_.LastTrick = new TLastTrckDlg(this);
  dialogs_.Exchange = new TExchangeDlg(this);
  dialogs_.Receive = new TReceiveDlg(this);
  dialogs_.Forfeit = new TForfeitDlg(this);
  dialogs_.SelectGame = new TSelectGameDlg(this);
  dialogs_.AboutMore = new TAboutMoreDlg(this);
  dialogs_.About = new TAboutBox(dialogs_.AboutMore, this);
  const TConfigRec* config = &Config();
  for (TPlayDialog* d : std::initializer_list<TPlayDialog*>{
           dialogs_.PickTrump, dialogs_.TrumpAnnouncement, dialogs_.Score, dialogs_.NotLegal,
           dialogs_.BidLost, dialogs_.LastTrick, dialogs_.Exchange, dialogs_.Receive}) {
    d->SetConfig(config);
  }
  dialogs_.Forfeit->SetConfig(config);
  dialogs_.About->SetConfig(config);
  dialogs_.AboutMore->SetConfig(config);
  BuildProfileDialogs();
}

// ---- engine operations -------------------------------------------------

void TMainForm::RunEngine(const std::function<void()>& op) {
  // A click or key that arrives while an operation runs (it can, through a
  // pause or a repaint) must not start another on the half-changed state.
  if (busy_ > 0) return;
  // A hint is for the moment it was asked in; whatever is done next ends it.
  ClearHint();
  {
    // Down again however the operation ends.
    struct TBusy {
      int& count;
      explicit TBusy(int& c) : count(c) { ++count; }
      ~TBusy() { --count; }
    } busy(busy_);
    try {
      op();
      // Input that came during the operation's last steps is dropped too.
      QCoreApplication::processEvents(QEventLoop::AllEvents);
    } catch (const std::exception& e) {
      ReportFailure(e.what());
    } catch (...) {
      ReportFailure("an unknown failure");
    }
  }
  // Calls made with no repaint after them (the computers' calls before South's
  // first) have been shown at once; they must not pause the next step.
  computerActed_ = false;
  RefreshFromModel();
  if (closePending_) {
    closePending_ = false;
    QTimer::singleShot(0, this, &QWidget::close);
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
  RunEngine([this] { ::showrecord1Click(Game(), *this); });
}
void TMainForm::SelectGame1Click() {
  RunEngine([this] { ::SelectGameCommand(Game()); });
}

void TMainForm::btnKbdCardClick() {
  RunEngine([this] { ::btnKbdCardClick(Game()); });
}
void TMainForm::FormKeyPress(char key) {
  RunEngine([this, key] { ::FormKeyPress(Game(), key); });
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

// ---- repaint -----------------------------------------------------------

void TMainForm::Repaint() {
  RefreshFromModel();
  const bool pause = computerActed_;
  computerActed_ = false;
  if (pause) ++pausesTaken_;
  LetPendingPaintRun(pause ? PacingMs() : 0);
  if (repaintObserver_) repaintObserver_();
}

void TMainForm::Notify(const TGameEvent& event) {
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
  ShowMessage("Velmoran could not finish what it was doing: " + what + ".", TMsgKind::Error, TMsgButtons::Ok);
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
  w->setVisible(s.Visible);
}

void TMainForm::RefreshFromModel() {
  const TTableModel& model = Game().Table;
  for (int i = 0; i < kControlCount; ++i) {
    const auto c = static_cast<TControl>(i);
    const TControlState& now = model[c];
    if (shownOnce_ && now == shown_[c]) continue;
    ApplyControl(c, now);
  }
  shown_ = model;
  shownOnce_ = true;
  ShowKeyboardChoice(Game(), controls_.value(QStringLiteral("btnKbdCard")), Bound(TControl::LKbdSuit));
  layout_->FitLabels();
  RefreshView();
}

// ---- message boxes and dialogs -----------------------------------------

TMsgResult TMainForm::ShowMessage(const std::string& text, TMsgKind kind, TMsgButtons buttons) {
  QMessageBox box(this);
  box.setWindowTitle(QStringLiteral("Velmoran"));
  box.setText(QString::fromStdString(text));
  switch (kind) {
    case TMsgKind::Information: box.setIcon(QMessageBox::Information); break;
    case TMsgKind::Warning: box.setIcon(QMessageBox::Warning); break;
    case TMsgKind::Error: box.setIcon(QMessageBox::Critical); break;
    case TMsgKind::Confirmation: box.setIcon(QMessageBox::Question); break;
  }
  switch (buttons) {
    case TMsgButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case TMsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case TMsgButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case TMsgButtons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
  }
  switch (box.exec()) {
    case QMessageBox::Yes: return TMsgResult::Yes;
    case QMessageBox::No: return TMsgResult::No;
    case QMessageBox::Cancel: return TMsgResult::Cancel;
    default: return buttons == TMsgButtons::YesNo ? TMsgResult::No : TMsgResult::Ok;
  }
}

TPickTrumpOut TMainForm::PickTrump(const TPickTrumpIn& in) {
  TPickTrumpDlg* d = dialogs_.PickTrump;
  d->Fill(in);
  const int top =
      PickTrumpDialogTop(CompactLayout() ? TTableArrangement::Compact : TTableArrangement::Normal);
  d->move(x() + (width() - d->width()) / 2, y() + top);
  d->exec();
  return d->Result();
}

void TMainForm::AnnounceTrump(const TTrumpAnnouncementIn& in) {
  dialogs_.TrumpAnnouncement->Fill(in);
  dialogs_.TrumpAnnouncement->exec();
}

void TMainForm::ShowBidLost(const TBidLostIn& in) {
  dialogs_.BidLost->Fill(in);
  dialogs_.BidLost->exec();
}

TExchangeOut TMainForm::Exchange(const TExchangeIn& in) {
  dialogs_.Exchange->Fill(in);
  dialogs_.Exchange->exec();
  return dialogs_.Exchange->Result();
}

void TMainForm::Receive(const TReceiveIn& in) {
  dialogs_.Receive->Fill(in);
  dialogs_.Receive->exec();
}

TForfeitOut TMainForm::AskForfeit() {
  dialogs_.Forfeit->exec();
  TForfeitOut out;
  out.Forfeit = dialogs_.Forfeit->Forfeit();
  return out;
}

TSelectGameOut TMainForm::SelectGame(const TSelectGameIn& in) {
  dialogs_.SelectGame->SetNumber(QString::fromStdString(in.Number));
  dialogs_.SelectGame->exec();
  TSelectGameOut out;
  out.Ok = dialogs_.SelectGame->Ok();
  out.Number = dialogs_.SelectGame->Number().toStdString();
  return out;
}

TNotLegalOut TMainForm::NotLegal() {
  TNotLegalOut out;
  out.DoNotRepeat = dialogs_.NotLegal->Ask();
  return out;
}

void TMainForm::ShowLastTrick(const TLastTrickIn& in) {
  dialogs_.LastTrick->Fill(in);
  dialogs_.LastTrick->exec();
}

void TMainForm::ShowScore(const TScoreBoxIn& in) {
  dialogs_.Score->Fill(in);
  dialogs_.Score->OfferReview(Recorder().LastFinished() != nullptr);
  dialogs_.Score->exec();
  // The hand just scored, before the next is dealt.
  if (dialogs_.Score->ReviewAsked()) OpenReview();
}

// ---- the profile's window ----------------------------------------------

void TMainForm::LetPendingEventsRun() { LetPendingPaintRun(0); }

void TMainForm::RestoreCursor() {
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  unsetCursor();
}

void TMainForm::RefreshCaption() {
  setWindowTitle(QString::fromStdString(GameCaption(Game().State, Config())));
}

void TMainForm::SetBounds(const TWindowBounds& b) {
  // Bounds from the profile are used only when they make a window that can
  // be seen; otherwise the window keeps its design size, centred.
  const QRect wanted(b.Left, b.Top, b.Width, b.Height);
  bool onScreen = false;
  for (const QScreen* screen : QGuiApplication::screens()) {
    if (screen->availableGeometry().intersects(wanted)) onScreen = true;
  }
  if (b.Width > 0 && b.Height > 0 && onScreen) {
    setWindowState(Qt::WindowNoState);
    // The stored place is the client area's, as Bounds() reports it, so a
    // window put back where it was closed does not creep by its frame.
    setGeometry(b.Left, b.Top, b.Width, b.Height);
    return;
  }
  resize(kDesignWindowSize);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
  }
}

TWindowBounds TMainForm::Bounds() const {
  const QRect normal = isMaximized() || isMinimized() ? normalGeometry() : geometry();
  return {normal.left(), normal.top(), normal.width(), normal.height()};
}

void TMainForm::ApplyColours(const TConfigRec& config) {
  // The table colour is the table's: the menu bar and the status bar keep
  // the system's colours.
  ApplyColourRule(table_, config, false);
  // The next-trick panel and the bid field keep the window colour.
  for (const char* name : {"PNextTrick", "Panel2"}) {
    QWidget* w = controls_.value(QString::fromLatin1(name));
    if (!w) continue;
    QPalette wp = w->palette();
    wp.setColor(QPalette::Window, QApplication::palette().color(QPalette::Base));
    w->setPalette(wp);
  }
}

void TMainForm::ShowSeatLabels(const std::string& south, const std::string& north, const std::string& east,
                               const std::string& west, bool shown) {
  TTableModel& t = Game().Table;
  t.SetText(TControl::LSouth, south);
  t.SetText(TControl::LNorth, north);
  t.SetText(TControl::LEast, east);
  t.SetText(TControl::LWest, west);
  if (shown)
    for (int seat = 1; seat <= 4; ++seat) t.Show(SeatLabel(seat));
  RefreshFromModel();
}

void TMainForm::SetCompactLayout() { Windows95Mode1Click(); }

void TMainForm::ShowCardBacks(int back, bool showHandCards) {
  TTableModel& t = Game().Table;
  for (int i = 1; i <= 20; ++i) {
    t[HandCard(i)].Back = static_cast<int16_t>(back);
    if (showHandCards) {
      t.SetCard(HandCard(i), 0, 0);
      t.Show(HandCard(i));
    }
  }
  for (int seat = 1; seat <= 4; ++seat) {
    t[TrickCard(seat)].Back = static_cast<int16_t>(back);
    if (showHandCards) {
      t.SetCard(TrickCard(seat), 0, 0);
      t.Show(TrickCard(seat));
    }
  }
  for (TMhCardDeck* c : dialogs_.PickTrump->MhTrump) c->SetCardBack(back);
  dialogs_.PickTrump->MhTrumpShow->SetCardBack(back);
  RefreshFromModel();
}

// ---- layouts, window and help ------------------------------------------

bool TMainForm::CompactLayout() const { return compact_; }

void TMainForm::Windows95Mode1Click() {
  ClearHint();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The menu toggles its check mark itself; the layout follows the window's
  // own state so a toggle from anywhere else agrees with it.
  compact_ = !compact_;
  const bool compact = compact_;
  compactAction_->setChecked(compact);
  Config().Windows95Mode = compact;
  ApplyArrangement(*layout_, controls_, compact ? TTableArrangement::Compact : TTableArrangement::Normal);
  layout_->Apply();
  LetPendingPaintRun(0);
  Profiles().WriteConfig();
  QApplication::restoreOverrideCursor();
}

void TMainForm::ResetWindowClick() {
  setWindowState(Qt::WindowNoState);
  resize(kResetWindowSize);
  if (const QScreen* s = screen()) move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
  LetPendingPaintRun(0);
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
  RunEngine([this, &close] { close = MainFormClose(engine_->Startup); });
  if (close) {
    if (help_) help_->close();
    e->accept();
  } else {
    e->ignore();
  }
}

void TMainForm::contextMenuEvent(QContextMenuEvent* e) {
  if (busy_ > 0) return;
  // The table's menu belongs to the table, not to the menu bar or the
  // status bar, whose right clicks also end up here.
  if (!table_->rect().contains(table_->mapFromGlobal(e->globalPos()))) return;
  popup_->exec(e->globalPos());
}

void TMainForm::changeEvent(QEvent* e) { QMainWindow::changeEvent(e); }
