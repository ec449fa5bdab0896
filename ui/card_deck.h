#pragma once
// TMhCardDeck: the picture of one card, face or back.
//
// Three integer properties choose the picture, and every write shows the
// new choice at once:
//   Value >= 1   the face numbered 100 + 20 x Suit + Value
//                (suits 0 Clubs, 1 Diamonds, 2 Hearts, 3 Spades;
//                 values 1 Ace, 10 Ten, 11 Jack, 12 Queen, 13 King);
//   Value <= 0   the back numbered 180 + CardBack (designs 0..12).
// A back outside 0..12, as a damaged profile may hold, shows back 0; a face
// that has no picture shows the chosen back rather than nothing.
//
// A new control shows back 0 and is 71 x 95. The control paints its
// picture as large as its current size allows, keeping the card's 71:95
// shape, so a scaled table scales its cards; pictures are rendered at the
// screen's pixel density and come from a shared cache.
//
// A screen reader hears the card by its face ("Queen of Diamonds") or as a
// "face-down card", unless its owner names it otherwise (a trick card says
// whose it is), with its role, whether it is chosen, may be played or may
// not, and a press that does what a click does (ui/table_accessibility.h).

#include <QAccessible>
#include <QColor>
#include <QPointer>
#include <QWidget>
#include <functional>

class TMhCardDeck : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int CardBack READ CardBack WRITE SetCardBack)
  Q_PROPERTY(int Suit READ Suit WRITE SetSuit)
  Q_PROPERTY(int Value READ Value WRITE SetValue)

 public:
  static constexpr int kWidth = 71;
  static constexpr int kHeight = 95;
  static constexpr int kBackCount = 13;

  explicit TMhCardDeck(QWidget* parent = nullptr);

  int CardBack() const { return cardBack_; }
  int Suit() const { return suit_; }
  int Value() const { return value_; }
  void SetCardBack(int cardBack);
  void SetSuit(int suit);
  void SetValue(int value);

  // A marked card (the hint's) is drawn tinted, with a rim in the mark colour.
  void SetMarked(bool marked);
  bool Marked() const { return marked_; }
  static constexpr QColor kMarkRim{214, 96, 0};
  static constexpr QColor kMarkTint{255, 176, 40, 90};

  // The number of the picture on show.
  int PictureNumber() const { return pictureNumber_; }
  // The picture number the three properties choose.
  static int PictureNumberFor(int cardBack, int suit, int value);
  // Where in a rectangle of the given size the card is painted: the largest
  // 71:95 rectangle that fits, centred.
  static QRect PictureRect(QSize area);

  QSize sizeHint() const override { return {kWidth, kHeight}; }

  // A mark over the picture: a frame round a card that may be played, a veil
  // over one that may not.
  enum class TMark { None, Playable, NotPlayable };
  void SetMark(TMark mark);
  TMark Mark() const { return mark_; }

  // What a screen reader is told of the card.
  QString SpokenName() const;
  void SetSpokenName(std::function<QString()> namer);
  QAccessible::Role SpokenRole() const { return role_; }
  void SetSpokenRole(QAccessible::Role role) { role_ = role; }
  // Chosen (a card picked to pass), told as selected.
  void SetSelected(bool selected);
  bool Selected() const { return selected_; }
  // The list the card stands in for a screen reader (South's hand), if any.
  void SetSpokenList(QWidget* list) { list_ = list; }
  QWidget* SpokenList() const { return list_; }
  // The press of a screen reader or of the keyboard: a click, unless the
  // owner gives the card another action.
  void SetPressAction(std::function<void()> action) { press_ = std::move(action); }
  void Press();
  // Tells a screen reader that the card's name may have changed.
  void NameMayHaveChanged();

 signals:
  void clicked();
  void doubleClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void ChoosePicture();

  int cardBack_ = 0;
  int suit_ = 0;
  int value_ = 0;
  int pictureNumber_ = 180;
  bool pressed_ = false;
  TMark mark_ = TMark::None;
  bool marked_ = false;
  std::function<QString()> namer_;
  QAccessible::Role role_ = QAccessible::Button;
  bool selected_ = false;
  QPointer<QWidget> list_;
  std::function<void()> press_;
};
