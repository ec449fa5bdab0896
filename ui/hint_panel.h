#pragma once
// The hint in a play dialog: a "&Hint" button and, once it is pressed, the
// hint's words in a box along the bottom of the dialog, which grows to hold
// them. Each showing of the dialog starts without them, at its own size.

#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

class QDialog;
class QLabel;
class QPushButton;

class THintPanel {
 public:
  // `button` in the dialog's coordinates; the words go below the dialog's
  // client area, `margin` from its sides.
  THintPanel(QDialog* dialog, QRect button, int margin);

  // The words for this showing; none disables the button.
  void SetText(const QString& text);
  // Back to the dialog's own size, the words hidden.
  void Reset();
  // Shows the words; `onShow` then marks what the hint names.
  void Show();
  std::function<void()> OnShow;

  QPushButton* Button = nullptr;
  QLabel* Text = nullptr;

 private:
  QDialog* dialog_;
  QSize size_;
  int margin_;
};
