#pragma once
// "Score Sheet": the hands of the game in progress in a table, a row a hand
// (hand, dealer, bidder, contract, trump, each side's meld and counters as
// the score box showed them, and the running scores), the hand being played
// last with what is known of it so far. A game restored without its kept
// sheet begins with a row of the scores it was restored with. The window
// stays open beside the table and follows the game; Esc or Close closes it.

#include <QDialog>
#include <array>
#include <string>

class QLabel;
class QPushButton;
class QTableWidget;
class TScoreSheet;
struct TConfigRec;

class TScoreSheetDlg : public QDialog {
  Q_OBJECT
 public:
  explicit TScoreSheetDlg(QWidget* parent = nullptr);
  void SetConfig(const TConfigRec* config) { config_ = config; }
  // Seat names West to South.
  void Fill(const TScoreSheet& sheet, const std::array<std::string, 4>& seats);

  QTableWidget* Table = nullptr;
  QLabel* Heading = nullptr;
  QLabel* Result = nullptr;
  QPushButton* CloseBtn = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  const TConfigRec* config_ = nullptr;
};
