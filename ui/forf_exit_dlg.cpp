#include "ui/forf_exit_dlg.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "config/config_rec.h"
#include "ui/colour_rule.h"

TForfExitDlg::TForfExitDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("ForfExitDlg");
  setWindowTitle("Save or Forfeit Game");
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
  auto* label1 = new QLabel("Your action will end the current game.", bevel);
  label1->setObjectName("Label1");
  auto* label2 = new QLabel("Do you wish to save this game or forfeit?", bevel);
  label2->setObjectName("Label2");

  auto* inner = new QVBoxLayout(bevel);
  inner->setContentsMargins(16, 10, 16, 12);
  inner->setSpacing(8);
  inner->addWidget(label3, 0, Qt::AlignHCenter);
  inner->addWidget(label1, 0, Qt::AlignHCenter);
  inner->addWidget(label2, 0, Qt::AlignHCenter);

  BitBtn1 = new QPushButton("&Save", this);
  BitBtn1->setObjectName("BitBtn1");
  OKBtn = new QPushButton("&Forfeit", this);
  OKBtn->setObjectName("OKBtn");
  CancelBtn = new QPushButton("&Cancel", this);
  CancelBtn->setObjectName("CancelBtn");
  for (QPushButton* b : {BitBtn1, OKBtn, CancelBtn}) b->setProperty(kBitmapButtonProperty, true);
  BitBtn1->setDefault(true);
  connect(BitBtn1, &QPushButton::clicked, this, [this] { done(kResultSave); });
  connect(OKBtn, &QPushButton::clicked, this, [this] { done(kResultForfeit); });
  connect(CancelBtn, &QPushButton::clicked, this, [this] { done(kResultCancel); });

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(BitBtn1);
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 10);
  layout->addWidget(bevel);
  layout->addLayout(buttons);
  setFixedSize(sizeHint().expandedTo(QSize(289, 155)));
}

TForfExitChoice TForfExitDlg::Choice() const {
  switch (result()) {
    case kResultSave: return TForfExitChoice::Save;
    case kResultForfeit: return TForfExitChoice::Forfeit;
    default: return TForfExitChoice::Cancel;
  }
}

void TForfExitDlg::showEvent(QShowEvent* e) {
  if (config_) ApplyColourRule(this, *config_, true);
  BitBtn1->setFocus();
  QDialog::showEvent(e);
}
