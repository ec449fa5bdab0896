/*
 * Asks a yes-or-no question whose answer is the standard dialog result: Yes accepts, No rejects,
 * and Forfeit() reads that result back afterwards.
 */
#include "ui/forfeit_dlg.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "config/config_rec.h"
#include "ui/colour_rule.h"
#include "ui/game_dialog_parts.h"

TForfeitDlg::TForfeitDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("ForfeitDlg");
  setWindowTitle(tr("Cancel Current Game"));
  SetFixedDialogFlags(this);

  QFrame* bevel = SunkenBevel(this);
  QLabel* label3 = BoldLabel(bevel, "Label3", tr("Warning"));
  SetTag(label3, 2);
  QVBoxLayout* inner =
      CentredLines(bevel,
                   {label3, NamedLabel(bevel, "Label1", tr("Your action will forfeit the current game.")),
                    NamedLabel(bevel, "Label2", tr("Do you wish to forfeit?"))},
                   8);
  inner->setContentsMargins(20, 12, 20, 14);

  OKBtn = NamedButton(this, "OKBtn", tr("Yes"));
  CancelBtn = NamedButton(this, "CancelBtn", tr("No"));
  // Enter answers Yes, since this button is the default and showEvent() also gives it the focus.
  OKBtn->setDefault(true);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

  BevelOverButtons(this, bevel, CentredButtons({OKBtn, CancelBtn}, 16));
  // At least 281 by 164, and larger where longer translated texts need it.
  setFixedSize(sizeHint().expandedTo(QSize(281, 164)));
}

void TForfeitDlg::showEvent(QShowEvent* e) {
  // Repeated at each showing so that changed colours in the profile are picked up.
  if (config_) ApplyColourRule(this, *config_, true);
  OKBtn->setFocus();
  QDialog::showEvent(e);
}
