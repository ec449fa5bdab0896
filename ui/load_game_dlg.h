#pragma once
// "Velmoran Game Saved": offered at start-up when the chosen profile holds a
// game saved at the last exit. "Load Game" deals it again; "Forfeit Game"
// (also Esc and the close box) discards it and counts it lost.
//
// Use: construct once; SetConfig() for the colours; exec() returns
// QDialog::Accepted for "Load Game" and QDialog::Rejected otherwise; Load()
// tells the same after the dialog has closed.

#include <QDialog>

struct TConfigRec;
class QPushButton;

class TLoadGameDlg : public QDialog {
  Q_OBJECT
 public:
  explicit TLoadGameDlg(QWidget* parent = nullptr);

  void SetConfig(const TConfigRec* config) { config_ = config; }
  bool Load() const { return result() == QDialog::Accepted; }

  QPushButton* OKBtn = nullptr;      // "Load Game"
  QPushButton* CancelBtn = nullptr;  // "Forfeit Game"

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  const TConfigRec* config_ = nullptr;
};
