/*
 * Asks for a game number in one short text field and closes on OK or Cancel. The constructor makes
 * and sizes the widgets once; SetNumber and Number pass plain text in and out, and showEvent puts
 * the focus in the field at each opening. The text is not checked here beyond its length.
 */
#include "ui/select_game_dlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

TSelectGameDlg::TSelectGameDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("SelectGameDlg");
  setWindowTitle(tr("Select Game Number"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

  auto* label1 = new QLabel(tr("Select a Game Number to Play"), this);
  label1->setObjectName("Label1");
  QFont bold = label1->font();
  bold.setBold(true);
  label1->setFont(bold);
  QPalette maroon = label1->palette();
  maroon.setColor(QPalette::WindowText, QColor(0x80, 0, 0));
  label1->setPalette(maroon);

  auto* label2 = new QLabel(tr("Number"), this);
  label2->setObjectName("Label2");
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName("Edit1");
  Edit1->setMaxLength(kNumberLength);
  // Room for ten nines, two more than can be typed, plus 12 pixels, so that eight digits show
  // without scrolling.
  Edit1->setFixedWidth(Edit1->fontMetrics().horizontalAdvance(QString(kNumberLength + 2, '9')) + 12);
  label2->setBuddy(Edit1);

  auto* lMessage = new QLabel(tr("Valid game numbers are 1 - 99,999,999."), this);
  lMessage->setObjectName("LMessage");
  auto* label5 = new QLabel(tr("When playing, game number appears in title bar."), this);
  label5->setObjectName("Label5");
  auto* label3 =
      new QLabel(tr("The game number you choose will be started when you select the OK button."), this);
  label3->setObjectName("Label3");
  label3->setWordWrap(true);

  OKBtn = new QPushButton(tr("OK"), this);
  OKBtn->setObjectName("OKBtn");
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton(tr("Cancel"), this);
  CancelBtn->setObjectName("CancelBtn");
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

  auto* numberRow = new QHBoxLayout;
  numberRow->addWidget(label2);
  numberRow->addSpacing(8);
  numberRow->addWidget(Edit1);
  numberRow->addStretch();

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 12, 16, 12);
  layout->setSpacing(8);
  layout->addWidget(label1);
  layout->addLayout(numberRow);
  layout->addWidget(lMessage);
  layout->addWidget(label5);
  layout->addWidget(label3);
  layout->addStretch();
  layout->addLayout(buttons);

  // The word-wrapped line takes the width the other lines need.
  const int width = std::max(317, layout->sizeHint().width());
  // The layout's margins take 16 pixels on each side, hence the 32: at the least width of 317 the
  // wrapped text gets 285. This has to come before the size is fixed, because the wrapped text's
  // height, and with it the size hint, depends on its width.
  label3->setFixedWidth(width - 32);
  setFixedSize(QSize(width, std::max(215, layout->sizeHint().height())));
}

void TSelectGameDlg::SetNumber(const QString& text) { Edit1->setText(text.left(kNumberLength)); }

QString TSelectGameDlg::Number() const { return Edit1->text(); }

void TSelectGameDlg::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // The dialog is built once and used again, so without this the focus could stay on the widget
  // that had it last, such as a button.
  Edit1->setFocus();
}
