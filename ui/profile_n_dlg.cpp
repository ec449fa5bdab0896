/*
 * Asks for a name and returns it, or nothing when the dialog is left without OK. Run sets the
 * message and empties the box before exec; showEvent then fits the window to the message and
 * focuses the box. The validator checks each edit, so Run does not test the text again.
 */
#include "ui/profile_n_dlg.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "config/cp1252.h"

// Invalid makes QLineEdit refuse the edit at once. A character outside the 16-bit range arrives as
// two surrogates and is refused at the first. Empty text passes, as the loop finds nothing to
// refuse.
QValidator::State TStorableNameValidator::validate(QString& input, int&) const {
  for (const QChar c : input)
    if (c.isSurrogate() || !Cp1252CanStore(c.unicode()) || c.category() == QChar::Other_Control)
      return Invalid;
  return Acceptable;
}

TProfileNDlg::TProfileNDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("ProfileNDlg");
  setWindowTitle(tr("New User"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

  LMessage = new QLabel(this);
  LMessage->setObjectName("LMessage");
  ebAdd = new QLineEdit(this);
  ebAdd->setObjectName("ebAdd");
  ebAdd->setMaxLength(kNameLength);
  ebAdd->setValidator(new TStorableNameValidator(ebAdd));
  // Room for four fifths of 20 capital W's, that is 16 of them; longer text scrolls in the box.
  ebAdd->setMinimumWidth(ebAdd->fontMetrics().horizontalAdvance(QString(kNameLength, 'W')) * 4 / 5);
  LMessage->setBuddy(ebAdd);

  OKBtn = new QPushButton(tr("OK"), this);
  OKBtn->setObjectName("OKBtn");
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton(tr("Cancel"), this);
  CancelBtn->setObjectName("CancelBtn");
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(14, 12, 14, 12);
  layout->setSpacing(8);
  layout->addWidget(LMessage);
  layout->addWidget(ebAdd);
  layout->addSpacing(4);
  layout->addLayout(buttons);
}

std::optional<std::string> TProfileNDlg::Run(const std::string& message) {
  LMessage->setText(QString::fromStdString(message));
  ebAdd->clear();
  // Keeps leaving the dialog apart from OK on an empty box, which returns an empty string.
  if (exec() != QDialog::Accepted) return std::nullopt;
  return ebAdd->text().toStdString();
}

void TProfileNDlg::showEvent(QShowEvent* e) {
  // The message line names a player, so the width follows it.
  setFixedSize(sizeHint());
  QDialog::showEvent(e);
  ebAdd->setFocus();
}

void TProfileNDlg::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  // Puts the cursor back in the name box whenever the window becomes active again, even if a
  // button had the focus before.
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) ebAdd->setFocus();
}
