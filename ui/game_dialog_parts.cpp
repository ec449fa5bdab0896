#include "ui/game_dialog_parts.h"

#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

void SetFixedDialogFlags(QDialog* dialog) {
  dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

QLabel* NamedLabel(QWidget* parent, const char* name, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

QLabel* BoldLabel(QWidget* parent, const char* name, const QString& text) {
  QLabel* label = NamedLabel(parent, name, text);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  return label;
}

QPushButton* NamedButton(QWidget* parent, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  return button;
}

QFrame* SunkenBevel(QWidget* parent) {
  auto* bevel = new QFrame(parent);
  bevel->setObjectName("Bevel1");
  bevel->setFrameShape(QFrame::Box);
  bevel->setFrameShadow(QFrame::Sunken);
  return bevel;
}

QVBoxLayout* CentredLines(QFrame* bevel, std::initializer_list<QLabel*> lines, int spacing) {
  auto* inner = new QVBoxLayout(bevel);
  inner->setSpacing(spacing);
  for (QLabel* line : lines) inner->addWidget(line, 0, Qt::AlignHCenter);
  return inner;
}

QHBoxLayout* CentredButtons(std::initializer_list<QPushButton*> buttons, int gap) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  bool first = true;
  for (QPushButton* button : buttons) {
    if (!first) row->addSpacing(gap);
    row->addWidget(button);
    first = false;
  }
  row->addStretch();
  return row;
}

void BevelOverButtons(QDialog* dialog, QFrame* bevel, QHBoxLayout* buttons) {
  auto* layout = new QVBoxLayout(dialog);
  layout->setContentsMargins(8, 8, 8, 10);
  layout->addWidget(bevel);
  layout->addLayout(buttons);
}
