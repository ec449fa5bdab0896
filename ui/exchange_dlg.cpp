/*
 * Lets the player move four cards from 24 hand places to four pass places. The widgets are the
 * state: a chosen card is a hidden hand place, and a pass place holds a copy of its suit and
 * value. Mouse, Space and typed letters all end in CardClick or PassClick, which keep the two
 * sides in step and refresh the OK button. Fill must run before the dialog is shown, and Result
 * reads the places after it closes.
 */
#include "ui/exchange_dlg.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "ui/card_deck.h"
#include "ui/card_names.h"
#include "ui/colour_rule.h"

namespace {

// Steps of about 27 pixels for cards 71 wide, so neighbours overlap. The last card ends at 640 +
// 71 = 711, inside the dialog's 759.
constexpr int kHandLefts[24] = {20,  48,  74,  101, 128, 155, 181, 209, 236, 263, 290, 316,
                                344, 370, 398, 424, 451, 479, 505, 533, 559, 586, 613, 640};
constexpr int kPassLefts[4] = {150, 270, 390, 510};

}  // namespace

TExchangeDlg::TExchangeDlg(QWidget* parent)
    : TPlayDialog(parent, "TExchangeDlg", tr("Exchange Cards"), {759, 415}) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  QLabel* title = DialogLabel(this, "Label1", tr("Exchange Cards"), {20, 20}, 1);
  QFont big = title->font();
  big.setBold(true);
  big.setPixelSize(17);
  title->setFont(big);
  title->adjustSize();
  DialogLabel(this, "Label2", tr("Select 4 Cards to Give to Partner"), {20, 50}, 2);
  DialogLabel(this, "Label3", tr("Trump Suit"), {645, 20}, 1);
  LTrumps = DialogLabel(this, "LTrumps", QString(), {611, 50}, 2);
  LTrumps->setFixedWidth(100);
  LTrumps->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  // Created in the dialog's component order so the later cards lie on top.
  auto makeHand = [this](int i) {
    const QByteArray name = "Card" + QByteArray::number(i);
    TChoiceCard* c =
        DialogChoiceCard(this, name.constData(), {kHandLefts[i - 1], 220}, QAccessible::CheckBox);
    c->setProperty(kTagProperty, 2);
    Card[static_cast<std::size_t>(i - 1)] = c;
    connect(c, &TMhCardDeck::clicked, this, [this, i] { CardClick(i); });
  };
  for (int i = 1; i <= 20; ++i) makeHand(i);
  for (int i = 1; i <= 4; ++i) {
    const QByteArray name = "Pass" + QByteArray::number(i);
    TChoiceCard* c = DialogChoiceCard(this, name.constData(), {kPassLefts[i - 1], 90}, QAccessible::Button);
    c->setProperty(kTagProperty, 1);
    // The name is worked out when asked for, so it follows the card now in the place; an empty
    // place has value 0 and so no card name.
    c->SetSpokenName([this, c, i] {
      const QString face = CardName(c->Suit(), c->Value());
      return face.isEmpty() ? tr("Card to pass %1: empty").arg(i)
                            : tr("Card to pass %1: %2").arg(i).arg(face);
    });
    Pass[static_cast<std::size_t>(i - 1)] = c;
    connect(c, &TMhCardDeck::clicked, this, [this, i] { PassClick(i); });
  }
  // Tab follows the order of creation too, so it visits the pass places between hand places 20 and
  // 21.
  for (int i = 21; i <= 24; ++i) makeHand(i);
  DialogLabel(this, "Label4", tr("(if using the keyboard, '/' will clear all selected cards)"), {419, 349},
              1);
  LReceived = DialogLabel(this, "LReceived", tr("Framed: the cards your partner passed you"), {20, 325}, 1);
  LReceived->hide();
  OKBtn = DialogOk(this, {320, 378, 95, 30});
  OKBtn->setProperty(kTagProperty, 1);
  connect(OKBtn, &QPushButton::clicked, this, [this] {
    if (ChosenCount() == 4) accept();
  });
  Hint = std::make_unique<THintPanel>(this, QRect(20, 378, 95, 30), 20);
  Hint->OnShow = [this] { MarkHint(); };
}

void TExchangeDlg::MarkHint() {
  // Each card of the hint marks one hand place showing it, the first free one.
  for (TMhCardDeck* c : Card) c->SetMarked(false);
  for (const TCard& h : hintCards_) {
    for (TMhCardDeck* c : Card) {
      // A place already marked is passed over, so a hint that names the same card twice marks two
      // places.
      if (!c->Marked() && c->Value() >= 1 && c->Suit() == h.Suit && c->Value() == h.Rank) {
        c->SetMarked(true);
        break;
      }
    }
  }
}

void TExchangeDlg::SetReceivedShown(bool shown) {
  receivedShown_ = shown;
  MarkReceived();
}

void TExchangeDlg::MarkReceived() {
  bool any = false;
  for (int i = 1; i <= 24; ++i) {
    const bool framed = receivedShown_ && received_[i];
    // The frame that means playable on the table means received from the partner here.
    Card[static_cast<std::size_t>(i - 1)]->SetMark(framed ? TMhCardDeck::TMark::Playable
                                                          : TMhCardDeck::TMark::None);
    any = any || framed;
  }
  LReceived->setVisible(any);
}

void TExchangeDlg::Fill(const TExchangeIn& in) {
  for (int i = 1; i <= 24; ++i) {
    TChoiceCard* c = Card[static_cast<std::size_t>(i - 1)];
    c->SetCardBack(in.CardBack);
    // Rank 0 is a place without a card: it shows the back and cannot be chosen.
    const bool face = in.Cards[i].Rank >= 1;
    c->SetSuit(face ? in.Cards[i].Suit : 0);
    c->SetValue(face ? in.Cards[i].Rank : 0);
    c->SetOffered(face);
    c->SetChosen(false);
    // Brings back the places that the previous exchange left hidden.
    c->show();
  }
  for (int i = 1; i <= 4; ++i) {
    Pass[static_cast<std::size_t>(i - 1)]->SetCardBack(in.CardBack);
    ShowPass(i, 0, 0);
  }
  LTrumps->setText(QString::fromStdString(in.Trumps));
  OKBtn->setEnabled(false);
  hintCards_ = in.HintCards;
  received_ = in.Received;
  MarkReceived();
  Hint->SetText(QString::fromStdString(in.Hint));
}

void TExchangeDlg::showEvent(QShowEvent* e) {
  // A half-typed card and old hint marks must not carry over to the next showing. The hint's card
  // list stays, as Fill has already set it.
  kbdRank_ = -1;
  kbdSuit_ = -1;
  Hint->Reset();
  for (TMhCardDeck* c : Card) c->SetMarked(false);
  TPlayDialog::showEvent(e);
}

int TExchangeDlg::ChosenCount() const {
  int n = 0;
  for (const TMhCardDeck* p : Pass) n += p->Value() >= 1 ? 1 : 0;
  return n;
}

void TExchangeDlg::UpdateOk() { OKBtn->setEnabled(ChosenCount() == 4); }

void TExchangeDlg::ShowPass(int place, int suit, int value) {
  TChoiceCard* p = Pass[static_cast<std::size_t>(place - 1)];
  p->SetSuit(suit);
  p->SetValue(value);
  p->SetOffered(value >= 1);
}

void TExchangeDlg::CardClick(int place) {
  TChoiceCard* c = Card[static_cast<std::size_t>(place - 1)];
  // isHidden() reports an explicit hide(), whether or not the dialog itself is on screen, so it
  // can serve as the sign of a chosen card.
  if (c->Value() < 1 || c->isHidden()) return;
  for (int i = 1; i <= 4; ++i) {
    // The first free place is taken: with 1 and 3 filled, the card goes to 2. With all four
    // filled, the card stays in the hand.
    if (Pass[static_cast<std::size_t>(i - 1)]->Value() != 0) continue;
    ShowPass(i, c->Suit(), c->Value());
    // The focus goes on to the next card rather than to nothing.
    if (c->hasFocus()) focusNextChild();
    c->hide();
    c->SetChosen(true);
    break;
  }
  UpdateOk();
}

void TExchangeDlg::PassClick(int place) {
  TMhCardDeck* p = Pass[static_cast<std::size_t>(place - 1)];
  if (p->Value() < 1) return;
  for (TChoiceCard* c : Card) {
    // When two equal cards are chosen, either hidden copy will do: one returns to the hand and the
    // other stays out.
    if (c->isHidden() && c->Suit() == p->Suit() && c->Value() == p->Value()) {
      c->show();
      c->SetChosen(false);
      break;
    }
  }
  // Comes after the search, which still needs the value cleared here.
  ShowPass(place, p->Suit(), 0);
  UpdateOk();
}

TExchangeOut TExchangeDlg::Result() const {
  TExchangeOut out;
  for (int i = 1; i <= 4; ++i)
    out.Passed[i] = MakeCard(Pass[static_cast<std::size_t>(i - 1)]->Suit(),
                             Pass[static_cast<std::size_t>(i - 1)]->Value());
  int k = 0;
  for (const TMhCardDeck* c : Card) {
    // The 24 places less the four hidden ones leave 20, which is also the limit. The output counts
    // from 1, so k is raised before it is used.
    if (c->isHidden() || k == 20) continue;
    ++k;
    out.Kept[k] = MakeCard(c->Suit(), c->Value() >= 1 ? c->Value() : 0);
  }
  return out;
}

// Acts as OK once four cards are chosen and otherwise leaves the dialog open, so the exchange
// cannot be cancelled.
void TExchangeDlg::reject() {
  if (ChosenCount() == 4) accept();
}

void TExchangeDlg::closeEvent(QCloseEvent* e) {
  // Only with exactly four cards chosen may the exchange end.
  if (!isVisible()) return;
  e->ignore();
  reject();
}

void TExchangeDlg::keyPressEvent(QKeyEvent* e) {
  const QString t = e->text().toUpper();
  if (t.isEmpty()) {
    TPlayDialog::keyPressEvent(e);
    return;
  }
  const QChar k = t.at(0);
  switch (k.unicode()) {
    case 'A': kbdRank_ = 1; break;
    case 'T':
    // '1' alone already means Ten, and a '0' after it changes nothing: 1, 0, H picks the Ten of
    // Hearts.
    case '1': kbdRank_ = 10; break;
    case 'J': kbdRank_ = 11; break;
    case 'K': kbdRank_ = 13; break;
    case 'Q': kbdRank_ = 12; break;
    case 'C': kbdSuit_ = 0; break;
    case 'D': kbdSuit_ = 1; break;
    case 'H': kbdSuit_ = 2; break;
    case 'S': kbdSuit_ = 3; break;
    case '/':
      for (int i = 1; i <= 4; ++i) PassClick(i);
      return;
    default: break;
  }
  // Rank and suit may come in either order, and the first waits for the other. If no place
  // matches, both stay and the next key replaces one: after A and S with no Ace of Spades in the
  // hand, H asks for the Ace of Hearts.
  if (kbdRank_ < 0 || kbdSuit_ < 0) return;
  // Searches from the right, so of two equal cards the one further right goes first.
  for (int i = 24; i >= 1; --i) {
    const TMhCardDeck* c = Card[static_cast<std::size_t>(i - 1)];
    if (!c->isHidden() && c->Suit() == kbdSuit_ && c->Value() == kbdRank_) {
      CardClick(i);
      kbdRank_ = -1;
      kbdSuit_ = -1;
      return;
    }
  }
}
