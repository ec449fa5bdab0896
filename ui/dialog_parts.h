#pragma once
// Building blocks of the play dialogs: their font, labels with a colour
// class, card pictures and OK buttons placed at design positions, and the
// colour rule applied each time a dialog becomes active.

#include <QAccessible>
#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class TChoiceCard;
class TMhCardDeck;
struct TConfigRec;

QFont DialogFont();
QLabel* DialogLabel(QWidget* parent, const char* name, const QString& text, QPoint pos, int tag);
TMhCardDeck* DialogCard(QWidget* parent, const char* name, QPoint pos);
// A card the player chooses with: Tab, the arrow keys and Space reach it too.
TChoiceCard* DialogChoiceCard(QWidget* parent, const char* name, QPoint pos, QAccessible::Role role);
QPushButton* DialogOk(QWidget* parent, QRect rect);

// A play dialog: fixed size, and — unless told otherwise — the table colours
// each time it is shown.
class TPlayDialog : public QDialog {
  Q_OBJECT
 public:
  TPlayDialog(QWidget* parent, const char* name, const QString& caption, QSize client,
              bool colourRule = true);
  void SetConfig(const TConfigRec* config) { config_ = config; }

 protected:
  void showEvent(QShowEvent* e) override;
  const TConfigRec* config_ = nullptr;

 private:
  bool colourRule_;
};
