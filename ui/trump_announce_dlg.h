#pragma once
// "Trump Suit Selected": tells the human which suit the computer bidder
// named.

#include "engine/view.h"
#include "ui/dialog_parts.h"

class TTrmpDlgBox : public TPlayDialog {
  Q_OBJECT
 public:
  explicit TTrmpDlgBox(QWidget* parent = nullptr);
  void Fill(const TTrumpAnnouncementIn& in);

  QLabel* LShowBidder = nullptr;
  QLabel* LShowSuit = nullptr;
  QPushButton* OKBtn = nullptr;
};
