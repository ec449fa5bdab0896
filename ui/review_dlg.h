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
// Home, the Left arrow (or Page Up), the Right arrow (or Page Down) and End.
// Step 0 is the deal; steps 1 to 20 are the tricks.

#include <QDialog>
#include <array>

#include "engine/hand_record.h"

class QLabel;
class QPushButton;
class QWidget;

class TReviewDlg : public QDialog {
  Q_OBJECT
 public:
  explicit TReviewDlg(QWidget* parent = nullptr);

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

  QPushButton *FirstBtn, *BackBtn, *ForwardBtn, *LastBtn, *CloseBtn;

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  QString SeatName(int seat) const;
  void FillAuction();
  void FillMeld();
  void FillScore();

  THandRecord hand_;
  std::array<QString, 4> names_;
  // The hands as play began (after any exchange), in the dealt order.
  TArray<THand, 1, 4> atPlay_{};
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
};
