#pragma once
// "Exchange Cards": South picks four cards to give to the partner.
//
// A click on a hand card moves it into the first empty pass place (when one
// is free) and hides it; a click on a filled pass place shows the first
// hidden hand card of the same suit and rank again and empties the place.
// Backs are inert. OK is enabled exactly while four cards are chosen, and the
// dialog cannot be closed otherwise (no close box, no Esc).
//
// Keys: A, T or 1, K, Q, J set a rank and C, D, H, S a suit; once both are
// set, the key clicks the last shown hand card of that suit and rank and
// clears both. "/" returns every chosen card to the hand.
//
// A screen reader hears the hand cards as check boxes named by their cards
// (a chosen one is checked, and hidden), and the pass places as buttons
// named "Card to pass 2: Queen of Diamonds" or "Card to pass 2: empty".
//
// With the live table facts on, the cards the partner passed are framed.
//
// "&Hint" marks the four cards the computer would pass in South's place and
// says why each.
//
// The controls stand in the order Card1..Card20, Pass1..Pass4,
// Card21..Card24; "first" and "last" follow the hand order Card1..Card24.

#include <array>
#include <memory>

#include "engine/view.h"
#include "ui/choice_card.h"
#include "ui/dialog_parts.h"
#include "ui/hint_panel.h"

class TExchangeDlg : public TPlayDialog {
  Q_OBJECT
 public:
  explicit TExchangeDlg(QWidget* parent = nullptr);

  void Fill(const TExchangeIn& in);
  // Frames the cards the partner passed (the live table facts).
  void SetReceivedShown(bool shown);
  TExchangeOut Result() const;
  void CardClick(int place);  // 1..24
  void PassClick(int place);  // 1..4
  int ChosenCount() const;

  std::array<TChoiceCard*, 24> Card{};
  std::array<TChoiceCard*, 4> Pass{};
  QLabel* LTrumps = nullptr;
  QLabel* LReceived = nullptr;  // says what the frames mean
  QPushButton* OKBtn = nullptr;
  std::unique_ptr<THintPanel> Hint;

 public slots:
  // Esc and the close box end the dialog only as OK would.
  void reject() override;

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void UpdateOk();
  void MarkHint();
  void MarkReceived();
  void ShowPass(int place, int suit, int value);  // value 0: empty
  TArray<TCard, 1, 4> hintCards_{};
  TArray<bool, 1, 24> received_{};
  bool receivedShown_ = false;
  int kbdRank_ = -1;
  int kbdSuit_ = -1;
};
