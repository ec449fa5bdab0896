#include "ui/load_game_dlg.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "config/config_rec.h"
#include "ui/colour_rule.h"

TLoadGameDlg::TLoadGameDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("LoadGameDlg");
  setWindowTitle("Velmoran Game Saved");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

  auto* bevel = new QFrame(this);
  bevel->setObjectName("Bevel1");
  bevel->setFrameShape(QFrame::Box);
  bevel->setFrameShadow(QFrame::Sunken);

  auto* label1 = new QLabel("Game Saved in Previous Session", bevel);
  label1->setObjectName("Label1");
  QFont bold = label1->font();
  bold.setBold(true);
  label1->setFont(bold);
  SetTag(label1, 2);
  auto* label2 = new QLabel("Your previous game was saved to disk", bevel);
  label2->setObjectName("Label2");
  auto* label5 = new QLabel("while in progress.", bevel);
  label5->setObjectName("Label5");
  auto* label3 = new QLabel("Do you wish to load and restart that game, or", bevel);
  label3->setObjectName("Label3");
  auto* label4 = new QLabel("forfeit it to begin a new game?", bevel);
  label4->setObjectName("Label4");

  auto* inner = new QVBoxLayout(bevel);
  inner->setContentsMargins(16, 10, 16, 12);
  inner->setSpacing(2);
  inner->addWidget(label1, 0, Qt::AlignHCenter);
  inner->addSpacing(8);
  inner->addWidget(label2, 0, Qt::AlignHCenter);
  inner->addWidget(label5, 0, Qt::AlignHCenter);
  inner->addSpacing(6);
  inner->addWidget(label3, 0, Qt::AlignHCenter);
  inner->addWidget(label4, 0, Qt::AlignHCenter);

  OKBtn = new QPushButton("Load Game", this);
  OKBtn->setObjectName("OKBtn");
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton("Forfeit Game", this);
  CancelBtn->setObjectName("CancelBtn");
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
  setFixedSize(sizeHint().expandedTo(QSize(299, 170)));
}

void TLoadGameDlg::showEvent(QShowEvent* e) {
  if (config_) ApplyColourRule(this, *config_, true);
  OKBtn->setFocus();
  QDialog::showEvent(e);
}
