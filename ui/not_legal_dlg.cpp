/*
 * Builds a fixed layout telling the player that a card was refused, with a short reminder of the
 * rules and a box to stop the message. The constructor makes the controls once, and Ask can then
 * be called repeatedly on the same dialog.
 */
#include "ui/not_legal_dlg.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

TNotLegalDlg::TNotLegalDlg(QWidget* parent)
    : TPlayDialog(parent, "TNotLegalDlg", tr("Velmoran Error"), {421, 249}, false) {
  auto* outer = new QFrame(this);
  outer->setObjectName(QStringLiteral("Panel1"));
  outer->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  outer->setGeometry(8, 8, 405, 196);
  QLabel* error = DialogLabel(outer, "Label1", tr("Error"), {12, 8}, 0);
  QFont big = error->font();
  big.setBold(true);
  big.setPixelSize(18);
  error->setFont(big);
  QPalette maroon = error->palette();
  maroon.setColor(QPalette::WindowText, QColor(0x80, 0, 0));
  error->setPalette(maroon);
  error->adjustSize();
  DialogLabel(outer, "Label3", tr("The card you selected was not a valid play."), {12, 36}, 0);
  auto* rules = new QFrame(outer);
  rules->setObjectName(QStringLiteral("Panel2"));
  rules->setFrameStyle(QFrame::Panel | QFrame::Raised);
  rules->setGeometry(8, 60, 389, 128);
  const char* lines[] = {QT_TR_NOOP("Rules reminder (for default rules):"),
                         QT_TR_NOOP("1. You must always play to beat the previous cards played."),
                         QT_TR_NOOP("2. You must follow the suit that was led, if possible."),
                         QT_TR_NOOP("3. If you cannot follow suit, you must play a trump, if possible."),
                         QT_TR_NOOP("4. If you cannot follow rule 3, you may play any card.")};
  // The five lines become Label4 to Label8, 23 pixels apart with tops from 8 to 100, which fits
  // the panel's height of 128. The count is written out here, so a line added to the table needs
  // it changed too.
  for (int i = 0; i < 5; ++i) {
    const QByteArray name = "Label" + QByteArray::number(4 + i);
    DialogLabel(rules, name.constData(), tr(lines[i]), {10, 8 + 23 * i}, 0);
  }
  CBNoMessage = new QCheckBox(tr("Do not repeat this message"), this);
  CBNoMessage->setObjectName(QStringLiteral("CBNoMessage"));
  CBNoMessage->setGeometry(16, 214, 220, 22);
  OKBtn = DialogOk(this, {310, 210, 95, 30});
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
}

// The box is cleared first, so an earlier tick does not carry over. The result of exec is ignored:
// closing the dialog with Esc still returns the tick as it stands.
bool TNotLegalDlg::Ask() {
  CBNoMessage->setChecked(false);
  OKBtn->setFocus();
  exec();
  return CBNoMessage->isChecked();
}
