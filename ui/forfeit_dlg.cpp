#include "ui/forfeit_dlg.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "config/config_rec.h"
#include "ui/colour_rule.h"

TForfeitDlg::TForfeitDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("ForfeitDlg");
  setWindowTitle("Cancel Current Game");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

  auto* bevel = new QFrame(this);
  bevel->setObjectName("Bevel1");
  bevel->setFrameShape(QFrame::Box);
  bevel->setFrameShadow(QFrame::Sunken);

  auto* label3 = new QLabel("Warning", bevel);
  label3->setObjectName("Label3");
  QFont bold = label3->font();
  bold.setBold(true);
  label3->setFont(bold);
  SetTag(label3, 2);
  auto* label1 = new QLabel("Your action will forfeit the current game.", bevel);
  label1->setObjectName("Label1");
  auto* label2 = new QLabel("Do you wish to forfeit?", bevel);
  label2->setObjectName("Label2");

  auto* inner = new QVBoxLayout(bevel);
  inner->setContentsMargins(20, 12, 20, 14);
  inner->setSpacing(8);
  inner->addWidget(label3, 0, Qt::AlignHCenter);
  inner->addWidget(label1, 0, Qt::AlignHCenter);
  inner->addWidget(label2, 0, Qt::AlignHCenter);

  OKBtn = new QPushButton("Yes", this);
  OKBtn->setObjectName("OKBtn");
  CancelBtn = new QPushButton("No", this);
  CancelBtn->setObjectName("CancelBtn");
  OKBtn->setDefault(true);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKBtn);
  buttons->addSpacing(16);
  buttons->addWidget(CancelBtn);
  buttons->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 10);
  layout->addWidget(bevel);
  layout->addLayout(buttons);
  setFixedSize(sizeHint().expandedTo(QSize(281, 164)));
}

void TForfeitDlg::showEvent(QShowEvent* e) {
  if (config_) ApplyColourRule(this, *config_, true);
  OKBtn->setFocus();
  QDialog::showEvent(e);
}
