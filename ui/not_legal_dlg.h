#pragma once
// "Velmoran Error": the card South chose is not a legal play, with a reminder
// of the default rules and "Do not repeat this message". Keeps its own
// colours.

#include "ui/dialog_parts.h"

class QCheckBox;

class TNotLegalDlg : public TPlayDialog {
  Q_OBJECT
 public:
  explicit TNotLegalDlg(QWidget* parent = nullptr);
  // Shows the dialog with the check box cleared; true when the player asked
  // not to see it again.
  bool Ask();

  QCheckBox* CBNoMessage = nullptr;
  QPushButton* OKBtn = nullptr;
};
