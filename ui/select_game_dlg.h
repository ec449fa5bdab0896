#pragma once
// "Select Game Number": the player types the number of a game to deal. The
// field takes at most eight characters, so nothing above 99,999,999 can be
// typed; what the text means is the caller's business (a text that is not a
// number in 1..99,999,999 selects nothing). The dialog keeps its own colours.
//
// Use: construct once; SetNumber() (the caller clears it before each use);
// exec() returns QDialog::Accepted for OK and QDialog::Rejected for Cancel,
// Esc or the close box; Number() is the text typed.

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

class TSelectGameDlg : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kNumberLength = 8;

  explicit TSelectGameDlg(QWidget* parent = nullptr);

  void SetNumber(const QString& text);
  QString Number() const;
  bool Ok() const { return result() == QDialog::Accepted; }

  QLineEdit* Edit1 = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
};
