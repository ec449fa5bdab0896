#pragma once
// The auction log on the table: a box beside the trick cross with a column
// per seat, the calls of the hand round by round (the latest round at the
// foot when they are more than fit), and under them the high bid, or after
// the auction the contract and trump. It is drawn in the table's font at the
// table's scale and in the table's colour classes: the seats in the General
// colour, the calls in the Data colour, the bid lines in the Scoring colour.

#include <QWidget>

#include "engine/auction_log.h"
#include "ui/table_controls.h"

struct TConfigRec;

class TAuctionLogView : public QWidget {
  Q_OBJECT
 public:
  explicit TAuctionLogView(QWidget* parent);
  void SetConfig(const TConfigRec* config) { config_ = config; }
  void SetLog(const TAuctionLog& log);
  const TAuctionLog& Log() const { return log_; }
  // How many rounds show, the latest last.
  int RowsShown() const;
  // The seats' names over the columns: the calls' type, made smaller as far
  // as it takes (to two thirds) for the longest name to fit its column.
  QFont NamesFont() const;

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  QColor Colour(int tag) const;
  QColor MutedColour() const;
  int RowsRoom() const;

  const TConfigRec* config_ = nullptr;
  TAuctionLog log_;
  TClickTracker click_;
};
