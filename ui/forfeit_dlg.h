#pragma once
// "Cancel Current Game": asked before New Game or Select Game throws away a
// game in progress. Yes forfeits the game (the caller records the loss),
// No leaves it running; Esc and the close box answer No.
//
// Use: construct once; SetConfig() for the colours; exec() returns
// QDialog::Accepted for Yes and QDialog::Rejected for No; Forfeit() tells
// the same after the dialog has closed.

#include <QDialog>

struct TConfigRec;
class QPushButton;

class TForfeitDlg : public QDialog {
  Q_OBJECT
 public:
  explicit TForfeitDlg(QWidget* parent = nullptr);

  // The profile whose colours the dialog takes each time it is shown.
  void SetConfig(const TConfigRec* config) { config_ = config; }
  bool Forfeit() const { return result() == QDialog::Accepted; }

  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  const TConfigRec* config_ = nullptr;
};
