#pragma once
// "Receive Cards": the four cards South's partner passed, in the order
// passed.

#include <array>

#include "engine/view.h"
#include "ui/dialog_parts.h"

class TReceiveDlg : public TPlayDialog {
  Q_OBJECT
 public:
  explicit TReceiveDlg(QWidget* parent = nullptr);
  void Fill(const TReceiveIn& in);

  std::array<TMhCardDeck*, 4> RCard{};
  QPushButton* OKBtn = nullptr;
};
