#pragma once
// "Velmoran Record": the player's games won, lost and tied, the session's
// wins and losses, the cumulative points of both sides, the win percentage
// and the points margin per game, as the record's figures give them.
// "OK" (and the close box) closes it; "&Reset" (also Esc) asks
// "Reset scores and record?" and on Yes closes it with the result Reset —
// the caller then clears the record and shows the dialog again.
//
// Use: construct once; SetConfig() for the colours and SetMessages() for the
// question; Run(figures) fills, shows modally and returns OK or Reset.

#include <QDialog>
#include <map>
#include <string>

#include "config/profile_view.h"

struct TConfigRec;
class TMessageSink;
class QLabel;
class QPushButton;

class TRecordDlg : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kResultOk = 1;
  static constexpr int kResultAbort = 3;   // after "&Reset" and Yes
  static constexpr int kResultCancel = 2;  // the close box

  explicit TRecordDlg(QWidget* parent = nullptr);

  void SetConfig(const TConfigRec* config) { config_ = config; }
  void SetMessages(TMessageSink* messages) { messages_ = messages; }

  void Fill(const TRecordFigures& figures);
  TRecordDialogResult Run(const TRecordFigures& figures);

  // The value shown beside a caption, e.g. Value("Win Percentage:").
  QString Value(const QString& caption) const;

  QLabel* LPlayerName = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* BClearRecord = nullptr;

 public slots:
  void reject() override;

 protected:
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void BClearRecordClick();

  const TConfigRec* config_ = nullptr;
  TMessageSink* messages_ = nullptr;
  std::map<QString, QLabel*> values_;
};
