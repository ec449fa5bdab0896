#pragma once
// TChoiceCard: a card picture the player chooses with, in a dialog (a trump
// suit, a card to pass, a card back). It works as the picture does with the
// mouse, and besides:
//   - Tab reaches it (a click leaves the focus where it was), the arrow keys
//     move to the dialog's next or previous choice card, and Space presses
//     it as a click does; Enter stays the dialog's default button. The
//     focused card shows a dotted frame.
//   - A screen reader hears it by its spoken name, in the role its dialog
//     gives it (a radio button or a check box is checked while chosen, and
//     selected too), unavailable and without a press action while it offers
//     nothing, and with a press action that does what a click does.

#include "ui/card_deck.h"

class TChoiceCard : public TMhCardDeck {
  Q_OBJECT
 public:
  explicit TChoiceCard(QWidget* parent = nullptr);

  // Chosen: told as selected, and as checked in a checkable role.
  void SetChosen(bool chosen);
  bool Chosen() const { return Selected(); }
  // A card that offers nothing (a back where a face is chosen) is inert.
  void SetOffered(bool offered);
  bool Offered() const { return offered_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  TChoiceCard* Neighbour(bool forward) const;

  bool offered_ = true;
};
