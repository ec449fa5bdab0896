#pragma once
// The Bid Advisor's chart on the table: under a title with how many deals
// have been played out, a row for each suit South could name with the share
// of deals in which South makes each contract level with that trump, and
// the expected score of each call South may make, the preferred one marked.
// It is drawn as dark text on a light field, so it reads the same on any
// table colour and theme, and a screen reader hears it line by line.

#include <QStringList>
#include <QWidget>

#include "engine/call_estimate.h"

class TBidAdvisorChart : public QWidget {
  Q_OBJECT
 public:
  explicit TBidAdvisorChart(QWidget* parent);

  // What the estimate has found so far; `note` is a line under the chart
  // (empty for none).
  void SetEstimate(const TCallEstimate& estimate, const QString& note = {});
  const TCallEstimate& Estimate() const { return estimate_; }

  // The chart as text, a line for the title, the levels, each suit and the
  // calls (the preferred call between asterisks): what is drawn and what a
  // screen reader hears.
  QStringList Lines() const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QFont FittedFont(int columnWidth, int lineHeight) const;

  TCallEstimate estimate_;
  QString note_;
};
