#pragma once
// "Velmoran Users": where the player is chosen at every start and after
// Change Player, and where players are added, copied and deleted. The
// dialog shows the player dialog model (config/player_dialog.h) and passes
// every click to it; the model decides what the list, the name box and the
// buttons show. The list is kept in alphabetical order by the model.
//
// The dialog has no close box and cannot be left without a chosen player:
// only OK closes it, and only while the model allows it. Esc and the window
// manager's close request are refused.
//
// Use: construct once; Run(model) calls the model's FormActivate, shows the
// dialog modally and returns when OK has closed it. The name dialogs that New,
// Copy and Delete open come through the model's view.

#include <QDialog>

class TPlayerDialog;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TProfileDlg : public QDialog {
  Q_OBJECT
 public:
  explicit TProfileDlg(QWidget* parent = nullptr);

  void Run(TPlayerDialog& model);

  QLineEdit* ebPlayer = nullptr;
  QListWidget* lbPlayers = nullptr;
  QPushButton* btnNew = nullptr;
  QPushButton* btnDelete = nullptr;
  QPushButton* btnCopy = nullptr;
  QPushButton* OKBtn = nullptr;

 public slots:
  void reject() override {}

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  // Shows the model's state in the controls.
  void Refresh();
  void OKBtnClick();

  TPlayerDialog* model_ = nullptr;
  bool closing_ = false;
};
