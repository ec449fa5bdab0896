#pragma once
// The score box ("Velmoran"): previous scores, meld and counters of the hand
// and the new totals of both sides, the set message and the closing message.
// At the end of a hand the engine writes every text; on demand the box shows
// what the last scoring left in it, or the current scores when that is not
// a hand of this game.

#include "engine/view.h"
#include "ui/dialog_parts.h"

class TShowScoreDlg : public TPlayDialog {
  Q_OBJECT
 public:
  explicit TShowScoreDlg(QWidget* parent = nullptr);

  void Fill(const TScoreBoxIn& in);
  // "Show Score Box ...": the box as the last scoring left it, or the current
  // scores when it holds no hand of this game.
  void PrepareOnDemand(int scoreNS, int scoreEW);

  QLabel *LPrevNS, *LPrevEW, *LMeldNS, *LMeldEW, *LCtrsNS, *LCtrsEW, *LTotNS, *LTotEW;
  QLabel* LSetMessage = nullptr;
  QLabel* LMessage = nullptr;
  QPushButton* OKBtn = nullptr;
};
