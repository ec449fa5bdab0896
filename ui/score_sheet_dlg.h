#pragma once
// "Score Sheet": the hands of the game in progress in a table, a row a hand
// (hand, dealer, bidder, contract, trump, each side's meld and counters as
// the score box showed them, the running scores, and, as an aid, whether the
// bid was made, set or short), the hand being played
// last with what is known of it so far. A game restored without its kept
// sheet begins with a row of the scores it was restored with. Below the sheet
// a graph draws both sides' running scores against the score needed to win.
// The window stays open beside the table and follows the game; Esc or Close
// closes it.

#include <QDialog>
#include <array>
#include <string>

class QLabel;
class QPushButton;
class QTableWidget;
class TScoreGraph;
class TScoreSheet;
struct TConfigRec;

class TScoreSheetDlg : public QDialog {
  Q_OBJECT
 public:
  explicit TScoreSheetDlg(QWidget* parent = nullptr);
  void SetConfig(const TConfigRec* config) { config_ = config; }
  // Whether a column says how each hand's bid went (made, set or short).
  void SetOutcomesShown(bool shown);
  bool OutcomesShown() const { return outcomesShown_; }
  // Seat names West to South.
  void Fill(const TScoreSheet& sheet, const std::array<std::string, 4>& seats);

  QTableWidget* Table = nullptr;
  TScoreGraph* Graph = nullptr;
  QLabel* Heading = nullptr;
  QLabel* Result = nullptr;
  QPushButton* CloseBtn = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  const TConfigRec* config_ = nullptr;
  bool outcomesShown_ = true;
};
