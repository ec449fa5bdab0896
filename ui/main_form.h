#pragma once
// The main window: the card table with South's hand along the bottom, the
// trick cross in the middle, the bid, score and meld boxes in the corners and
// one action button at a time along the bottom strip; the menus, the pop-up
// menu and the status bar.
//
// Every table control is bound to its entry of the game's table model and
// redrawn from it when the engine asks for a repaint. User actions call the
// engine's operations. While an operation runs the window lets paint and
// timer events through and drops the player's input to the table (a click
// made while the computers' cards fall is not kept to act on the state that
// follows), so nothing starts on a half-changed state; a close asked for
// meanwhile takes effect when the operation has ended. A failure inside an
// operation is shown as an error message, and the table takes input again.
//
// The window has helpers for its other roles: the engine's view (message
// boxes and play dialogs, ui/dialog_view.h), the profile operations' window
// (ui/profile_window_adapter.h), the View menu's aids (ui/table_aids.h) and
// the start-up timer (ui/startup_timer.h).

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/game_events.h"
#include "engine/table_model.h"
#include "ui/help_window.h"
#include "ui/view_settings.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class TMhCardDeck;
class THandList;
class TNetworkTarget;
class TTableArea;
class TTableLayout;
class TTableAids;
class TDialogView;
class TProfileWindowAdapter;
class TFormStartupTimer;
class THelpWindow;
class TPickTrumpDlg;
class TTrmpDlgBox;
class TBidLostDlg;
class TExchangeDlg;
class TReceiveDlg;
class TNotLegalDlg;
class TLastTrckDlg;
class TShowScoreDlg;
class TAboutBox;
class TAboutMoreDlg;
class TForfeitDlg;
class TSelectGameDlg;
class TProfiles;
class TProfileDlg;
class TProfileNDlg;
class TProfileDDlg;
class TRecordDlg;
class TForfExitDlg;
class TLoadGameDlg;
class TTips;
class TSetupExtDlg;
class TSetupMldDlg;
class TPersonalityDlg;
class TReviewDlg;
class THandRecorder;
struct THint;
class TAuctionLogView;
class TScoreSheet;
class TScoreSheetDlg;
class QActionGroup;
class QGroupBox;
struct TConfigRec;
struct TGame;

// The play dialogs, created once with the window and kept.
struct TPlayDialogs {
  TPickTrumpDlg* PickTrump = nullptr;
  TTrmpDlgBox* TrumpAnnouncement = nullptr;
  TShowScoreDlg* Score = nullptr;
  TNotLegalDlg* NotLegal = nullptr;
  TBidLostDlg* BidLost = nullptr;
  TLastTrckDlg* LastTrick = nullptr;
  TExchangeDlg* Exchange = nullptr;
  TReceiveDlg* Receive = nullptr;
  TForfeitDlg* Forfeit = nullptr;
  TSelectGameDlg* SelectGame = nullptr;
  TAboutBox* About = nullptr;
  TAboutMoreDlg* AboutMore = nullptr;
  TProfileDlg* Players = nullptr;
  TProfileNDlg* NewPlayer = nullptr;
  TProfileDDlg* DeletePlayer = nullptr;
  TRecordDlg* Record = nullptr;
  TForfExitDlg* SaveOrForfeit = nullptr;
  TLoadGameDlg* LoadGame = nullptr;
  TTips* Tips1 = nullptr;  // the tip of the day
  TSetupExtDlg* Options = nullptr;
  TSetupMldDlg* MeldTable = nullptr;
  TPersonalityDlg* Personalities = nullptr;
};

class TMainForm : public QMainWindow {
  Q_OBJECT
  friend class TTableInputGate;

 public:
  // profileFolder: where the profile file lives; empty means the current
  // folder.
  explicit TMainForm(QWidget* parent = nullptr, const std::filesystem::path& profileFolder = {});
  ~TMainForm() override;

  static constexpr QSize kDesignWindowSize{760, 571};
  static constexpr QSize kResetWindowSize{775, 579};

  // The end of the window's creation: the splash closes, the normal cursor
  // returns and the start-up timer is armed to load the profile.
  void FinishCreation(QWidget* splash);
  // The start-up timer: its step is 2 load the profile, 1 start a new game,
  // 3 restore the saved game.
  TFormStartupTimer& StartupTimer();
  QTimer* Timer1();
  void Timer1Timer();

  // Pause after each computer card or bid so the player can follow the cards
  // falling one by one, as the View menu's speed sets it; SetPacing fixes
  // it whatever the speed (0 turns it off, for tests).
  static constexpr int kComputerPauseMs = 250;
  // The calls of an auction paced so: more than the longest auction seen
  // under ordinary rules (83 calls).
  static constexpr std::size_t kPacedCalls = 100;
  void SetPacing(int ms) { pacingOverride_ = ms; }
  int PacingMs() const { return pacingOverride_ >= 0 ? pacingOverride_ : PaceMs(view_->Choices().Pace); }
  // How often a repaint has paused after a computer's card or call.
  int PausesTaken() const { return pausesTaken_; }

  TGame& Game();
  TConfigRec& Config();
  TProfiles& Profiles();
  // The window as the engine's view and as the profile operations' window.
  TDialogView& DialogView();
  TProfileWindowAdapter& ProfileWindow();
  QWidget* Control(const QString& name) const { return controls_.value(name); }
  TMhCardDeck* HandCardControl(int tag) const { return hand_[static_cast<std::size_t>(tag - 1)]; }
  // South's hand as one control for the keyboard and a screen reader.
  THandList* HandList() const { return handList_; }
  QWidget* Bound(TControl c) const { return bound_[static_cast<std::size_t>(c)]; }
  QAction* Action(const QString& name) const;
  TTableLayout& Layout() { return *layout_; }
  TPlayDialogs& Dialogs() { return dialogs_; }
  THelpWindow* HelpWindow() const { return help_; }
  // The View menu's settings, the score sheet and its window.
  TViewSettings& ViewSettings() { return *view_; }
  void SetViewChoices(const TViewChoices& choices);
  void SetClassicTable(bool classic);
  TScoreSheet& ScoreSheet() { return *sheet_; }
  TScoreSheetDlg* ScoreSheetWindow() const { return scoreSheetDlg_; }
  void ScoreSheet1Click();
  TTableArea* TableArea() const { return table_; }
  QLabel* StatusPrompt() const { return statusPrompt_; }
  // Called at every repaint the engine asks for, after the table is redrawn
  // (tests use it to act in the middle of an engine operation).
  void SetRepaintObserver(std::function<void()> observer) { repaintObserver_ = std::move(observer); }
  bool EngineBusy() const { return busy_ > 0; }

  // The engine's repaint: the table redrawn from the model, then pending
  // events run, after a pause when a computer seat has acted since the last.
  void Repaint();
  // Notes a computer's card or call for the pause of the next repaint.
  void PaceFor(const TGameEvent& event);
  // Redraws every control whose model entry changed since the last redraw,
  // and the aids that may have changed with it.
  void RefreshFromModel();
  void LetPendingPaintRun(int pauseMs);
  // The compact or the normal layout of the table, stored in the profile
  // when it changes.
  void SetCompactLayout(bool compact);

  // The table's handlers (also reached by tests and the keyboard).
  void FormClick();
  void MhCardDeck1Click(int tag);
  void MhCardDeck1DblClick(int tag);
  // The press of a hand card by the keyboard or a screen reader: what the
  // mouse does to play it, a click or, when cards are played by double
  // click, a double click.
  void PressHandCard(int tag);
  void BBeginBidClick();
  void SBBidUpClick();
  void SBBidDownClick();
  void BBidOKClick();
  void BPickTrumpClick();
  void MeldButtonClick(int seat);
  void BPlayClick();
  void BNextTrickClick();
  void BScoreClick();
  void btnKbdCardClick();
  // Undo, and with the View menu's aid a status line of what it took back.
  void UndoClick();
  bool UndoWouldBeTaken() const;
  // Every character typed in the window, before the control with the focus
  // sees it (Enter as '\r').
  void FormKeyPress(char key);
  void New1Click();
  void ChangePlayer1Click();
  void showrecord1Click();
  void SelectGame1Click();
  void Windows95Mode1Click();
  void ResetWindowClick();
  // Puts the window's client area at `wanted`, or centred on its screen,
  // cut and moved to fit the screen's available area frame and all.
  void PlaceOnScreen(QRect wanted, bool centred = false);
  void ShowLastScore1Click();
  void AboutBoxClick();
  void ShowTips1Click();
  void Setupextended1Click();
  void SetupMeldTable1Click();
  void SetupPersonalities1Click();
  // The Network menu's commands; the menu itself stays disabled.
  void ConnecttoServer1Click();
  void Disconnect1Click();
  void BeaGameServer1Click();
  void ShowServerWindow1Click();
  void Internet1Click();
  // 2 single user, 1 server, 0 client while the client window is connected.
  uint8_t NetMode() const { return netMode_; }
  void SetNetMode(uint8_t mode) { netMode_ = mode; }
  // What the Network menu reaches; the program sets it, tests may leave it unset.
  void SetNetworkTarget(TNetworkTarget* target) { network_ = target; }
  void ShowHelp(int context);
  bool CompactLayout() const { return compact_; }
  // Why South's card was refused, in the status bar a while (the View
  // menu's aid in place of the rules' box).
  static constexpr int kRefusalMs = 8000;
  void ShowRefusal(const std::string& reason);

  // The session ends or the program is told to stop: the game in progress is
  // kept and the profile written as "Save" at exit does, with no question and
  // no message box, also from within an operation or under an open dialog.
  // After the session manager's request (goingOn) the game goes on, and a
  // close that comes before anything else is done closes without asking.
  void SaveForSessionEnd(bool goingOn);

  // Learning from the game: the hint for South's decision and the review of
  // the last finished hand (the graph of the game is the score sheet's).
  void HintClick();
  void ReviewLastHandClick();
  const THandRecorder& Recorder() const;
  // The hint on the table: its words, and the hand position it marks (0 none).
  QLabel* HintBox() const { return hintBox_; }
  int HintedTag() const { return hintTag_; }
  TReviewDlg* ReviewDialog() const { return review_; }
  class TBidAdvisor* BidAdvisor() const {
    return advisor_;
  }
  // Opens the review of the last finished hand; false when there is none.
  bool OpenReview();

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;

 private:
  void BuildTable();
  void BuildSeatMarkers();
  void BuildHandCycleControls();
  void BuildInformationPanels();
  void BuildKeyboardBox();
  void BuildStatusBar();
  void BuildMenus();
  void BuildViewMenu(QMenuBar* bar);
  void BuildViewAids();
  // The expert switches of the view settings, put into the game.
  void ApplyExpertSeats();
  // The keys the View menu's aids add to commands, and whether Undo would
  // be taken now.
  void ApplyKeyAids();
  void ShowUndoState();
  void ApplyViewChoices();
  // The bid advisor starts, goes on or ends with the table as it stands.
  void FollowAdvisor();
  // South's row as the View menu has it: closed up round its middle or with
  // a gap for each card played.
  void PlaceHandRow();
  void KeepScoreSheet();
  void BuildPopupMenu();
  void BuildDialogs();
  void BuildLearningItems();
  void ShowHintOnTable(const THint& hint);
  void ClearHint();
  std::function<void()> Engine(void (*op)(TGame&));
  // What a screen reader hears of the seat's card in the trick cross.
  QString TrickCardSpokenName(int seat) const;
  // Enter on South's hand plays the card in focus while South is to play,
  // unless a card typed by rank and suit waits for it.
  bool EnterPressesFocusedCard() const;
  void KeyTyped(char key);
  void ShowTypedCard();

  QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, QPoint pos, int tag,
                   int fontHeight, bool rightAligned, bool clickAnywhere, int rightLimit = 0);
  QPushButton* AddButton(const char* name, const QString& text, QRect rect);
  TMhCardDeck* AddCard(const char* name, QPoint pos);
  QAction* AddAction(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut,
                     std::function<void()> handler);
  void Register(QWidget* w) { controls_.insert(w->objectName(), w); }

  // Runs an engine operation unless one is already running; defers a close
  // asked for meanwhile until it has ended.
  void RunEngine(const std::function<void()>& op);
  // With the View menu's aid: South, having passed, passes again when the
  // auction comes round.
  void PassAgainIfPassed();
  // With the View menu's aid: a trick complete is gathered after a pause
  // four times the computers' pause, unless a click gathers it first.
  void ArmTrickGathering();
  QTimer* gather_ = nullptr;
  void ReportFailure(const std::string& what);
  // True for the player's input to the table while an operation runs: it
  // is dropped, never held back for later.
  bool DropsTableInput(QObject* watched, QEvent* e) const;
  void ApplyControl(TControl c, const TControlState& s);

  std::unique_ptr<struct TFormEngine> engine_;
  uint8_t netMode_ = 2;
  TNetworkTarget* network_ = nullptr;
  TTableModel shown_;
  bool shownOnce_ = false;
  std::function<void()> repaintObserver_;
  TTableArea* table_ = nullptr;
  std::unique_ptr<TTableLayout> layout_;
  QHash<QString, QWidget*> controls_;
  std::array<QWidget*, kControlCount> bound_{};
  std::array<TMhCardDeck*, 20> hand_{};
  THandList* handList_ = nullptr;
  QHash<QString, QAction*> actions_;
  QMenu* popup_ = nullptr;
  QAction* compactAction_ = nullptr;
  QPointer<THelpWindow> help_;
  TPlayDialogs dialogs_;
  int busy_ = 0;
  bool closePending_ = false;
  bool sessionSaved_ = false;  // kept for the session; nothing done since
  bool closing_ = false;
  int pacingOverride_ = -1;
  std::unique_ptr<TViewSettings> view_;
  std::unique_ptr<TScoreSheet> sheet_;
  QHash<QString, QAction*> viewActions_;
  std::unique_ptr<TTableAids> aids_;
  class TBidAdvisor* advisor_ = nullptr;
  TScoreSheetDlg* scoreSheetDlg_ = nullptr;
  QLabel* statusPrompt_ = nullptr;
  class TTableInputGate* inputGate_ = nullptr;
  // A computer seat has played a card or made a call since the last repaint.
  bool computerActed_ = false;
  int pausesTaken_ = 0;
  bool compact_ = false;
  QString refusal_;  // the reason last shown for a refused card
  QLabel* hintBox_ = nullptr;
  int hintTag_ = 0;
  int hintTop_ = 0;  // the hinted card's place in the row, before it was lifted
  TReviewDlg* review_ = nullptr;
};
