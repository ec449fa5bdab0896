#pragma once
// The passive parts of the card table — labels, panels, group boxes and the
// table itself — report a plain click so the window can apply its
// "click anywhere" rule. A click is a left press and release on the control;
// the second press of a double click does not count again, so a double click
// on the table advances only one step.

#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QWidget>

class TClickTracker {
 public:
  void Press(QMouseEvent* e, const QWidget* w);
  void DoublePress() { pressed_ = false; }
  // True when the release completes a click that started on this control.
  bool Release(QMouseEvent* e, const QWidget* w);

 private:
  bool pressed_ = false;
};

class TTableLabel : public QLabel {
  Q_OBJECT
 public:
  explicit TTableLabel(QWidget* parent);
  // A label that belongs to a seat (its call, its lead) is read with the
  // seat's name before its text, as the seat's label shows it.
  void SetSeatLabel(QLabel* seat) { seat_ = seat; }
  QLabel* SeatLabel() const { return seat_; }
  // A label that is a command ("Click anywhere for next trick") is a button
  // to a screen reader, whose press is a click.
  void SetSpokenAsButton(bool button) { button_ = button; }
  bool SpokenAsButton() const { return button_; }
  void Press() { emit clicked(); }
 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  TClickTracker click_;
  QPointer<QLabel> seat_;
  bool button_ = false;
};

class TTableGroupBox : public QGroupBox {
  Q_OBJECT
 public:
  explicit TTableGroupBox(QWidget* parent) : QGroupBox(parent) {}
 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  TClickTracker click_;
};

// The card table: the background of the main window. Reports clicks and size
// changes (the layout follows the size). It can mark one of its labels, the
// seat whose turn it is, with a highlight drawn behind the label's text.
class TTableArea : public QWidget {
  Q_OBJECT
 public:
  explicit TTableArea(QWidget* parent);
  // The label to mark (nullptr for none) and how far the mark reaches
  // beyond its text, in pixels.
  void SetMarked(QLabel* label, int padding);
  QLabel* Marked() const { return marked_; }
  // Where the mark is drawn; empty when none shows.
  QRect MarkRect() const;

 signals:
  void clicked();
  void resized();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void RedrawMark();

  TClickTracker click_;
  QPointer<QLabel> marked_;
  int padding_ = 0;
  QRect requested_;  // where the mark was last asked to be drawn
};
