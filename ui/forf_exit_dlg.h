#pragma once
// "Save or Forfeit Game": asked when the window closes or the player changes
// while a game is in progress. "&Save" keeps the game in the profile to be
// offered at the next start, "&Forfeit" counts it lost, "&Cancel" (also Esc
// and the close box) goes back to the game.
//
// Use: construct once; SetConfig() for the colours; exec(), then Choice().
// exec() returns kResultSave, kResultForfeit or kResultCancel (the codes of
// the OK, Abort and No buttons).

#include <QDialog>

struct TConfigRec;
class QPushButton;

enum class TForfExitChoice { Save, Forfeit, Cancel };

class TForfExitDlg : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kResultSave = 1;     // OK
  static constexpr int kResultForfeit = 3;  // Abort
  static constexpr int kResultCancel = 7;   // No

  explicit TForfExitDlg(QWidget* parent = nullptr);

  void SetConfig(const TConfigRec* config) { config_ = config; }
  TForfExitChoice Choice() const;

  QPushButton* BitBtn1 = nullptr;    // "&Save"
  QPushButton* OKBtn = nullptr;      // "&Forfeit"
  QPushButton* CancelBtn = nullptr;  // "&Cancel"

 public slots:
  void reject() override { done(kResultCancel); }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  const TConfigRec* config_ = nullptr;
};
