/*
 * Asks whether a player is to be deleted and reports the answer. Run sets the name and blocks in
 * exec. The same dialog serves many calls, so showEvent puts the focus back on Cancel at each
 * showing.
 */
#include "ui/profile_d_dlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TProfileDDlg::TProfileDDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("ProfileDDlg");
  setWindowTitle(tr("Delete Player"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

  auto* heading = new QLabel(tr("Delete a Player from Database"), this);
  heading->setObjectName("Label1");
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  auto* playerLabel = new QLabel(tr("Player:"), this);
  playerLabel->setObjectName("Label2");
  lDelName = new QLabel(this);
  lDelName->setObjectName("lDelName");
  lDelName->setFont(bold);
  // By default a QLabel guesses whether its text is markup. Plain text shows a name such as "<b>x"
  // as it was typed.
  lDelName->setTextFormat(Qt::PlainText);
  auto* line1 = new QLabel(tr("Click OK to delete this player, or Cancel to"), this);
  line1->setObjectName("Label3");
  auto* line2 = new QLabel(tr("keep this player in the database."), this);
  line2->setObjectName("Label4");

  OKBtn = new QPushButton(tr("OK"), this);
  OKBtn->setObjectName("OKBtn");
  // An auto-default button becomes the default when it gets the focus. With this off, OK does not
  // take that role from Cancel.
  OKBtn->setAutoDefault(false);
  CancelBtn = new QPushButton(tr("Cancel"), this);
  CancelBtn->setObjectName("CancelBtn");
  CancelBtn->setDefault(true);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

  auto* nameRow = new QHBoxLayout;
  nameRow->addWidget(playerLabel);
  nameRow->addSpacing(6);
  nameRow->addWidget(lDelName, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 12, 16, 12);
  layout->setSpacing(6);
  layout->addWidget(heading);
  layout->addSpacing(4);
  layout->addLayout(nameRow);
  layout->addSpacing(4);
  layout->addWidget(line1);
  layout->addWidget(line2);
  layout->addSpacing(6);
  layout->addLayout(buttons);
  // The size is fixed here, before Run sets any name, so the label is given room for 20 wide
  // letters first.
  lDelName->setMinimumWidth(lDelName->fontMetrics().horizontalAdvance(QString(20, 'W')));
  setFixedSize(sizeHint());
}

bool TProfileDDlg::Run(const std::string& name) {
  lDelName->setText(QString::fromStdString(name));
  return exec() == QDialog::Accepted;
}

void TProfileDDlg::showEvent(QShowEvent* e) {
  // The focus is set after the base class has handled the event, so Cancel has the last word on
  // where it lands.
  QDialog::showEvent(e);
  CancelBtn->setFocus();
}
