/*
 * Asks whether to resume a saved game: five lines of text in a sunken frame stand over two buttons
 * wired to accept and reject, so the dialog's result carries the answer. The config pointer is
 * borrowed and read at each showing, so it must still be valid then.
 */
#include "ui/load_game_dlg.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "config/config_rec.h"
#include "ui/colour_rule.h"
#include "ui/game_dialog_parts.h"

TLoadGameDlg::TLoadGameDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("LoadGameDlg");
  setWindowTitle(tr("Velmoran Game Saved"));
  SetFixedDialogFlags(this);

  QFrame* bevel = SunkenBevel(this);
  QLabel* label1 = BoldLabel(bevel, "Label1", tr("Game Saved in Previous Session"));
  SetTag(label1, 2);
  QLabel* label2 = NamedLabel(bevel, "Label2", tr("Your previous game was saved to disk"));
  QLabel* label5 = NamedLabel(bevel, "Label5", tr("while in progress."));
  QLabel* label3 = NamedLabel(bevel, "Label3", tr("Do you wish to load and restart that game, or"));
  QLabel* label4 = NamedLabel(bevel, "Label4", tr("forfeit it to begin a new game?"));

  QVBoxLayout* inner = CentredLines(bevel, {label1, label2, label5, label3, label4}, 2);
  inner->setContentsMargins(16, 10, 16, 12);
  // Space between the heading, the first sentence and the question.
  inner->insertSpacing(1, 8);
  // The spacer added above counts as an item: the heading is 0, label2 is 2, label5 is 3, so index
  // 4 falls just before the question.
  inner->insertSpacing(4, 6);

  OKBtn = NamedButton(this, "OKBtn", tr("Load Game"));
  OKBtn->setDefault(true);
  CancelBtn = NamedButton(this, "CancelBtn", tr("Forfeit Game"));
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

  BevelOverButtons(this, bevel, CentredButtons({OKBtn, CancelBtn}, 16));
  // A longer translation makes the dialog grow beyond 299 by 170.
  setFixedSize(sizeHint().expandedTo(QSize(299, 170)));
}

void TLoadGameDlg::showEvent(QShowEvent* e) {
  if (config_) ApplyColourRule(this, *config_, true);
  OKBtn->setFocus();
  QDialog::showEvent(e);
}
