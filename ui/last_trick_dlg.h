#pragma once
// "Last Trick": the four cards of the last trick gathered, South, West, North
// and East; or, when there is none to show (at the first trick, after an
// undo), the error line and four backs.

#include <array>

#include "engine/view.h"
#include "ui/dialog_parts.h"

class TLastTrckDlg : public TPlayDialog {
  Q_OBJECT
 public:
  explicit TLastTrckDlg(QWidget* parent = nullptr);
  void Fill(const TLastTrickIn& in);

  QLabel* LError = nullptr;
  std::array<TMhCardDeck*, 4> MhCardDeck{};
  QPushButton* OKBtn = nullptr;
};
