#pragma once
// The score box ("Velmoran"): previous scores, meld and counters of the hand
// and the new totals of both sides, the set message and the closing message.
// The engine writes every text it shows.

#include "engine/view.h"
#include "ui/dialog_parts.h"

class TShowScoreDlg : public TPlayDialog {
  Q_OBJECT
 public:
  explicit TShowScoreDlg(QWidget* parent = nullptr);

  void Fill(const TScoreBoxIn& in);

  QLabel *LPrevNS, *LPrevEW, *LMeldNS, *LMeldEW, *LCtrsNS, *LCtrsEW, *LTotNS, *LTotEW;
  QLabel* LSetMessage = nullptr;
  QLabel* LMessage = nullptr;
  QPushButton* OKBtn = nullptr;
};
