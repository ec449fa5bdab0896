/*
 * Makes the widgets, layouts and style-dependent distances from which the small dialogs are put
 * together. The widgets belong to the parent passed in, but CentredButtons() returns a row that
 * has no owner until it is added to a layout. BevelOverButtons() is the last step: it gives the
 * dialog its outer layout and takes over that row through AddButtonRow().
 */
#include "ui/game_dialog_parts.h"

#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

void SetFixedDialogFlags(QDialog* dialog) {
  // Replaces the whole set of flags rather than adding to it. Qt hides a visible window when its
  // flags change, so call this before showing the dialog.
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
  // A changed copy of the label's own font, so family and size stay as they were.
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
  // Installs itself on the bevel, which can hold only one layout: call this once for each bevel.
  auto* inner = new QVBoxLayout(bevel);
  inner->setSpacing(spacing);
  for (QLabel* line : lines) inner->addWidget(line, 0, Qt::AlignHCenter);
  return inner;
}

QHBoxLayout* CentredButtons(std::initializer_list<QPushButton*> buttons, int gap) {
  auto* row = new QHBoxLayout;
  // Equal stretches at both ends keep the buttons centred when the row is wider than they are.
  row->addStretch();
  bool first = true;
  for (QPushButton* button : buttons) {
    // Only between buttons: two buttons get one gap, a single button none.
    if (!first) row->addSpacing(gap);
    row->addWidget(button);
    first = false;
  }
  row->addStretch();
  return row;
}

void BevelOverButtons(QDialog* dialog, QFrame* bevel, QHBoxLayout* buttons) {
  auto* layout = new QVBoxLayout(dialog);
  UsePlatformMargins(layout, dialog);
  layout->addWidget(bevel);
  AddButtonRow(layout, buttons, dialog);
}

QMargins PlatformMargins(const QWidget* window) {
  const QStyle* s = window->style();
  return {s->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, window),
          s->pixelMetric(QStyle::PM_LayoutTopMargin, nullptr, window),
          s->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, window),
          s->pixelMetric(QStyle::PM_LayoutBottomMargin, nullptr, window)};
}

int PlatformSpacing(const QWidget* window) {
  const QStyle* s = window->style();
  int spacing = s->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, window);
  // Styles that space each pair of controls their own way say so with -1.
  if (spacing < 0)
    spacing = s->layoutSpacing(QSizePolicy::DefaultType, QSizePolicy::PushButton, Qt::Vertical);
  // 6 is used only when both queries give a negative value; a spacing of 0 is kept.
  return spacing < 0 ? 6 : spacing;
}

void UsePlatformMargins(QBoxLayout* layout, const QWidget* window) {
  layout->setContentsMargins(PlatformMargins(window));
  layout->setSpacing(PlatformSpacing(window));
}

void AddButtonRow(QBoxLayout* layout, QLayout* buttons, const QWidget* window) {
  // Comes on top of the layout's own spacing: with both at 6, the row stands 12 below the content.
  layout->addSpacing(PlatformSpacing(window));
  layout->addLayout(buttons);
}
