/*
 * Adds a hint button to a dialog and, when it is pressed, grows the dialog downwards to make room
 * for the words, measuring from the size recorded at construction.
 */
#include "ui/hint_panel.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

// The dialog must have its final size by now, since Reset() restores the one taken here.
THintPanel::THintPanel(QDialog* dialog, QRect button, int margin)
    : dialog_(dialog), size_(dialog->size()), margin_(margin) {
  Button = new QPushButton(QCoreApplication::translate("HintPanel", "&Hint"), dialog);
  Button->setObjectName(QStringLiteral("HintBtn"));
  Button->setGeometry(button);
  // Keeps the button from becoming the default when it gets the focus.
  Button->setAutoDefault(false);
  // The connection lasts as long as the dialog and button do, so the panel must still exist at any
  // click.
  QObject::connect(Button, &QPushButton::clicked, dialog, [this] { Show(); });
  Text = new QLabel(dialog);
  Text->setObjectName(QStringLiteral("LHint"));
  Text->setWordWrap(true);
  Text->setTextFormat(Qt::PlainText);
  Text->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Text->setMargin(4);
  // Plain dark words on the light field of a text box, whatever the table's
  // colours.
  Text->setAutoFillBackground(true);
  QPalette p = Text->palette();
  p.setColor(QPalette::Window, QColor(255, 253, 240));
  p.setColor(QPalette::WindowText, Qt::black);
  Text->setPalette(p);
  Text->hide();
}

void THintPanel::SetText(const QString& text) {
  Text->setText(text);
  Button->setEnabled(!text.isEmpty());
}

void THintPanel::Reset() {
  Text->hide();
  dialog_->setFixedSize(size_);
}

void THintPanel::Show() {
  if (Text->text().isEmpty()) return;
  const int width = size_.width() - 2 * margin_;
  const int height = Text->heightForWidth(width);
  Text->setGeometry(margin_, size_.height(), width, height);
  // With a 400 by 300 dialog, margin 16 and words 50 high, the box is 368 wide at y 300 and the
  // dialog becomes 358 high. A second press gives the same result, as size_ does not change.
  dialog_->setFixedSize(size_.width(), size_.height() + height + margin_ / 2);
  Text->show();
  if (OnShow) OnShow();
}
