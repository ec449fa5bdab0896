/*
 * Asks one question with three answers and carries the answer out as a result code: each button
 * ends the dialog through done() with its own code, and Choice() translates that code once exec()
 * has returned.
 */
#include "ui/forf_exit_dlg.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "config/config_rec.h"
#include "ui/colour_rule.h"
#include "ui/game_dialog_parts.h"

TForfExitDlg::TForfExitDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("ForfExitDlg");
  setWindowTitle(tr("Save or Forfeit Game"));
  SetFixedDialogFlags(this);

  QFrame* bevel = SunkenBevel(this);
  QLabel* label3 = BoldLabel(bevel, "Label3", tr("Warning"));
  SetTag(label3, 2);
  QVBoxLayout* inner =
      CentredLines(bevel,
                   {label3, NamedLabel(bevel, "Label1", tr("Your action will end the current game.")),
                    NamedLabel(bevel, "Label2", tr("Do you wish to save this game or forfeit?"))},
                   8);
  inner->setContentsMargins(16, 10, 16, 12);

  BitBtn1 = NamedButton(this, "BitBtn1", tr("&Save"));
  OKBtn = NamedButton(this, "OKBtn", tr("&Forfeit"));
  CancelBtn = NamedButton(this, "CancelBtn", tr("&Cancel"));
  for (QPushButton* b : {BitBtn1, OKBtn, CancelBtn}) b->setProperty(kBitmapButtonProperty, true);
  BitBtn1->setDefault(true);
  connect(BitBtn1, &QPushButton::clicked, this, [this] { done(kResultSave); });
  connect(OKBtn, &QPushButton::clicked, this, [this] { done(kResultForfeit); });
  connect(CancelBtn, &QPushButton::clicked, this, [this] { done(kResultCancel); });

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(BitBtn1);
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  BevelOverButtons(this, bevel, buttons);
  // The layout's size counts where it is larger, each side on its own: a hint of 300 by 140 gives
  // 300 by 155.
  setFixedSize(sizeHint().expandedTo(QSize(289, 155)));
}

TForfExitChoice TForfExitDlg::Choice() const {
  // result() is 0 until something ends the dialog, so that state reads as Cancel too.
  switch (result()) {
    case kResultSave: return TForfExitChoice::Save;
    case kResultForfeit: return TForfExitChoice::Forfeit;
    default: return TForfExitChoice::Cancel;
  }
}

void TForfExitDlg::showEvent(QShowEvent* e) {
  // The profile is kept as a pointer and read at each showing, so it must still exist then;
  // without one this step is skipped.
  if (config_) ApplyColourRule(this, *config_, true);
  BitBtn1->setFocus();
  QDialog::showEvent(e);
}
