#pragma once
// South's hand as one control for the keyboard and for a screen reader.
//
// It takes the focus by Tab. Left and Right (Home and End) move between the
// cards that show, Space presses the card in focus as a click on it would,
// and a frame round the part of that card that shows marks it on the table,
// in colours readable on the table and on the card. Enter is left to the
// window's keys, which press the card in focus while South is to play and
// otherwise keep their meaning. When the card in focus goes (played), the
// focus passes to the card that took its place or the nearest one left of
// it. A screen reader sees a list whose items are the cards that show.

#include <QColor>
#include <QList>
#include <QWidget>
#include <array>

class TMhCardDeck;

class THandList : public QWidget {
  Q_OBJECT
 public:
  // The cards are the table's hand positions, left to right; the list lies
  // over them on the same table.
  THandList(QWidget* table, const std::array<TMhCardDeck*, 20>& cards);

  // The cards that show, left to right.
  QList<TMhCardDeck*> Shown() const;
  // The card in focus (when the list has the focus), nullptr while none shows.
  TMhCardDeck* Current() const;
  void SetCurrent(TMhCardDeck* card);
  // The card becomes the current one and the list takes the focus.
  void FocusCard(TMhCardDeck* card);
  void PressCurrent();
  // Cards have been shown or hidden: the current card follows, and the list
  // is in the focus chain only while a card shows.
  void Refresh();
  // Where the focus frame is drawn, in the table's coordinates; empty
  // while the list does not have the focus.
  QRect FrameRect() const;
  // The frame's two rings: the outer on the table, the inner on the card's
  // white, each the focus colour made readable on what is behind it.
  struct TFrameColours {
    QColor OnTable;
    QColor OnCard;
  };
  static TFrameColours FrameColours(const QColor& focus, const QColor& table);

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  // The frame follows the current card; a screen reader is told of a new one.
  void Follow();
  void TellFocus();
  // The part of the card that no card above it hides.
  QRect VisiblePart(const TMhCardDeck* card) const;
  int FrameWidth() const;

  std::array<TMhCardDeck*, 20> cards_;
  int current_ = 0;  // index into cards_
  bool following_ = false;
};
