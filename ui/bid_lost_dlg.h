#pragma once
// "Velmoran Message": the bidding side cannot make its bid; OK goes on to
// score the hand.

#include "engine/view.h"
#include "ui/dialog_parts.h"

class TBidLostDlg : public TPlayDialog {
  Q_OBJECT
 public:
  explicit TBidLostDlg(QWidget* parent = nullptr);
  void Fill(const TBidLostIn& in);

  QLabel* LBidder = nullptr;
  QLabel* LReason = nullptr;
  QPushButton* OKBtn = nullptr;
};
