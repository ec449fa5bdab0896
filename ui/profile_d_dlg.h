#pragma once
// "Delete Player": confirms that a player's profile is to be deleted.
// Cancel has the focus, so Enter keeps the player.
//
// Use: construct once; Run(name) shows the name (UTF-8) and the dialog
// modally and returns true only on OK.

#include <QDialog>
#include <string>

class QLabel;
class QPushButton;

class TProfileDDlg : public QDialog {
  Q_OBJECT
 public:
  explicit TProfileDDlg(QWidget* parent = nullptr);

  bool Run(const std::string& name);

  QLabel* lDelName = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
};
