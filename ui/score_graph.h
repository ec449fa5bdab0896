#pragma once
// The graph of the game: both sides' scores after each hand, from the start
// of the game, with the score needed to win as a dashed line. It is painted
// on a light field of its own in dark, distinct colours and marks (North -
// South blue with discs, East - West red with squares), so it reads the same
// on any table colour, and drawn as lines, not pictures, so it is sharp at
// any scale. The score sheet's window shows it below the sheet.

#include <QCoreApplication>
#include <QWidget>

#include "engine/score_history.h"

class TScoreGraph : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(TScoreGraph)

 public:
  explicit TScoreGraph(QWidget* parent = nullptr);
  void SetScores(const TScoreHistory& scores);
  const TScoreHistory& Scores() const { return scores_; }
  QSize sizeHint() const override { return {520, 340}; }
  QSize minimumSizeHint() const override { return {300, 200}; }

  static constexpr QColor kField{255, 253, 244};
  static constexpr QColor kNorthSouth{24, 70, 160};
  static constexpr QColor kEastWest{178, 34, 34};
  static constexpr QColor kTarget{60, 60, 60};

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  TScoreHistory scores_;
};
