#pragma once
// "Review of the Hand": a finished hand with every card open, from the record
// kept of it as it was played. It shows the four hands as dealt, the
// auction, the exchange, each seat's meld and the score box's lines; then
// the tricks one at a time, each card at the seat that played it, numbered
// in the order played, the leader and the winner marked, and both sides'
// counters after the trick. While a trick is shown the hands are those play
// began with, the cards gone in earlier tricks greyed and the trick's own
// marked.
//
// "&First", "&Back", "&Forward" and "&Last" step through the hand; so do
// Home, the Left arrow (or Page Up), the Right arrow (or Page Down) and End,
// whichever button has the focus.
// Step 0 is the deal; steps 1 to 20 are the tricks.
//
// Below, "Could We Have Made It?" (or "Could They ...", when East - West
// bid): whether the bidders, with every seat playing perfectly and every
// hand in view, take the counters that make their bid; what they take so
// against what they took, and whether their meld and those counters make
// the bid; and what each of South's cards cost against South's best card
// there. It is worked out in the background, the question of the bid first
// (it is settled long before the exact counters), the ends of the hand
// first: until the first lead is answered each answer is from the earliest
// trick answered, the tricks before it as played, and says so. A bar shows
// how far the work has come and which trick it is on; hiding the dialog
// ends it, and what it had worked out is kept for the next look at the same
// hand.

#include <QDialog>
#include <array>
#include <memory>
#include <optional>

#include "engine/hand_record.h"
#include "players/solver/hand_analysis.h"

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class QWidget;

class TReviewDlg : public QDialog {
  Q_OBJECT
 public:
  explicit TReviewDlg(QWidget* parent = nullptr);
  ~TReviewDlg() override;

  // The hand to review, the seats' names (West, North, East, South) and the
  // trick to show first (0 the deal).
  void Fill(const THandRecord& hand, const std::array<QString, 4>& seatNames, int step = 0);

  int Step() const { return step_; }
  int LastStep() const;
  void ShowStep(int step);
  void First() { ShowStep(0); }
  void Back() { ShowStep(step_ - 1); }
  void Forward() { ShowStep(step_ + 1); }
  void Last() { ShowStep(LastStep()); }

  // What the trick area says of the trick shown (tests read it).
  QString TrickText() const;
  QString CountersText() const;
  // Where the trick shown stands, in the dialog's coordinates: a seat's
  // card and its name with whether it leads or wins, the area they are
  // drawn in, and the summary line under it.
  QRect TrickLabelRect(int seat) const;
  QRect TrickCardRect(int seat) const;
  QRect TrickAreaRect() const;
  QRect TrickSummaryRect() const;
  // What the analysis shows: the answer, South's costly cards, and the cost
  // of South's card in the trick shown.
  QString AnswerText() const;
  QString CostlyText() const;
  QString CardCostText() const;

  // Limits for the analysis of the hands filled from now on.
  void SetAnalysisLimits(const TAnalysisLimits& limits) { limits_ = limits; }
  bool AnalysisRunning() const { return analysis_ != nullptr; }
  // Waits for the analysis to finish and shows what it found.
  void WaitForAnalysis();

  QPushButton *FirstBtn, *BackBtn, *ForwardBtn, *LastBtn, *CloseBtn;
  QProgressBar* Progress = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  QString SeatName(int seat) const;
  void FillAuction();
  void FillMeld();
  void FillScore();
  void StartAnalysis();
  void StopAnalysis();
  void PollAnalysis();
  void ShowAnalysis();
  void KeepTextsWhole();
  QString Counters(int held) const;
  // The step keys' command; false for any other key.
  bool StepKey(const QKeyEvent* e);

  THandRecord hand_;
  std::array<QString, 4> names_;
  // The hands as play began (after any exchange), in the dealt order.
  int step_ = 0;

  QLabel* title_ = nullptr;
  QLabel* handsCaption_ = nullptr;
  std::array<class THandStrip*, 4> strips_{};
  std::array<QLabel*, 4> stripNames_{};
  class TTrickCross* cross_ = nullptr;
  QLabel* trick_ = nullptr;
  QLabel* counters_ = nullptr;
  QLabel* auction_ = nullptr;
  QLabel* exchange_ = nullptr;
  QLabel* meld_ = nullptr;
  QLabel* score_ = nullptr;

  TAnalysisLimits limits_{.NodeLimit = kReviewNodesPerPosition};
  std::unique_ptr<THandAnalysis> analysis_;  // while it works
  std::optional<TRecordedHand> play_;
  TAnalysisSnapshot known_;
  // What the last analysis worked out, for which hand and under which limits.
  QString analysisKey_;
  QString keptKey_;
  TAnalysisLimits keptLimits_;
  TAnalysisSnapshot kept_;
  QString notLooked_;  // why the hand is not looked at
  QTimer* poll_ = nullptr;
  QGroupBox* analysisBox_ = nullptr;
  QLabel* answer_ = nullptr;
  QLabel* costly_ = nullptr;
  QLabel* cardCost_ = nullptr;
};
