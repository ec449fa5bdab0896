#pragma once
// "Pick Trump Suit": South, having won the bid, clicks one of the offered
// cards; its suit becomes trump. A back offers nothing. OK is enabled once a
// card is chosen, and the dialog cannot be left any other way (no close box,
// no Esc). If no suit at all can be offered the human would be stuck, so OK
// is then enabled at once and the trump stays unchosen (the bid is lost).
//
// Keys: 1..4 click the four places; C, D, H, S click the first place of that
// suit.
//
// A screen reader hears the four places as radio buttons named by their
// cards, the chosen one checked, and the shown choice as "Selected: ...".
//
// "&Hint" marks the card of the suit the computer would name in South's
// place and says why.

#include <array>
#include <memory>

#include "engine/view.h"
#include "ui/choice_card.h"
#include "ui/dialog_parts.h"
#include "ui/hint_panel.h"

class TPickTrumpDlg : public TPlayDialog {
  Q_OBJECT
 public:
  explicit TPickTrumpDlg(QWidget* parent = nullptr);

  void Fill(const TPickTrumpIn& in);
  TPickTrumpOut Result() const;
  void ClickChoice(int place);  // 1..4

  std::array<TChoiceCard*, 4> MhTrump{};
  TMhCardDeck* MhTrumpShow = nullptr;
  QPushButton* OKBtn = nullptr;
  std::unique_ptr<THintPanel> Hint;

 public slots:
  void reject() override {}

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  int hintSuit_ = kNoSuit;
  bool anyOffered_ = false;
  void ShowChoice(int place);  // 0: none
  bool chosen_ = false;
};
