/*
 * Offers up to four cards and returns the suit of the one chosen. Fill loads the cards and the
 * hint and must run before the dialog is shown, because showEvent reads anyOffered_ to set the OK
 * button. Clicks and keys both go through ClickChoice, which shows the card and enables OK, and
 * Result reads the suit from the shown card.
 */
#include "ui/pick_trump_dlg.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QPushButton>

#include "ui/card_deck.h"
#include "ui/card_names.h"
#include "ui/choice_card.h"

TPickTrumpDlg::TPickTrumpDlg(QWidget* parent)
    : TPlayDialog(parent, "TPickTrumpDlg", tr("Pick Trump Suit"), {550, 256}) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  for (QRect r : {QRect(10, 20, 415, 178), QRect(433, 20, 110, 178)}) {
    auto* bevel = new QFrame(this);
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel->setGeometry(r);
  }
  DialogLabel(this, "Label1", tr("Select a card to set your trump suit"), {30, 30}, 1);
  DialogLabel(this, "Label2", tr("Selected"), {443, 30}, 1);
  const int lefts[] = {30, 128, 226, 325};
  for (int i = 0; i < 4; ++i) {
    const QByteArray name = "MhTrump" + QByteArray::number(i + 1);
    MhTrump[static_cast<std::size_t>(i)] =
        DialogChoiceCard(this, name.constData(), {lefts[i], 59}, QAccessible::RadioButton);
    connect(MhTrump[static_cast<std::size_t>(i)], &TMhCardDeck::clicked, this,
            [this, i] { ClickChoice(i + 1); });
  }
  MhTrumpShow = DialogCard(this, "MhTrumpShow", {443, 59});
  MhTrumpShow->SetSpokenRole(QAccessible::Graphic);
  MhTrumpShow->SetSpokenName([this] {
    const QString face = CardName(MhTrumpShow->Suit(), MhTrumpShow->Value());
    return face.isEmpty() ? tr("Selected: none") : tr("Selected: %1").arg(face);
  });
  OKBtn = DialogOk(this, {226, 212, 95, 33});
  connect(OKBtn, &QPushButton::clicked, this, [this] { accept(); });
  Hint = std::make_unique<THintPanel>(this, QRect(30, 212, 95, 33), 10);
  Hint->OnShow = [this] {
    // The value is tested because an empty place has suit 0, which is also a real suit; without
    // the test a hint for suit 0 would mark the backs.
    for (TMhCardDeck* c : MhTrump) c->SetMarked(c->Value() >= 1 && c->Suit() == hintSuit_);
  };
}

void TPickTrumpDlg::Fill(const TPickTrumpIn& in) {
  anyOffered_ = false;
  for (int i = 1; i <= 4; ++i) {
    TChoiceCard* c = MhTrump[static_cast<std::size_t>(i - 1)];
    c->SetCardBack(in.CardBack);
    // A rank below 1 means that nothing is offered here. Suit and value then both become 0, and
    // value 0 is what the other methods test for.
    c->SetSuit(in.Offered[i].Rank >= 1 ? in.Offered[i].Suit : 0);
    c->SetValue(in.Offered[i].Rank >= 1 ? in.Offered[i].Rank : 0);
    c->SetOffered(in.Offered[i].Rank >= 1);
    anyOffered_ = anyOffered_ || in.Offered[i].Rank >= 1;
  }
  MhTrumpShow->SetCardBack(in.CardBack);
  ShowChoice(0);
  hintSuit_ = in.HintSuit;
  Hint->SetText(QString::fromStdString(in.Hint));
}

void TPickTrumpDlg::showEvent(QShowEvent* e) {
  // The dialog object can be shown many times, so the last choice and the hint marks are cleared
  // at each showing.
  chosen_ = false;
  Hint->Reset();
  for (TMhCardDeck* c : MhTrump) c->SetMarked(false);
  ShowChoice(0);
  OKBtn->setEnabled(!anyOffered_);
  TPlayDialog::showEvent(e);
}

void TPickTrumpDlg::ClickChoice(int place) {
  const TMhCardDeck* c = MhTrump[static_cast<std::size_t>(place - 1)];
  // A click on an empty place changes nothing: an earlier choice stays, and so does the state of
  // OK.
  if (c->Value() < 1) return;
  ShowChoice(place);
  chosen_ = true;
  OKBtn->setEnabled(true);
}

void TPickTrumpDlg::ShowChoice(int place) {
  for (int i = 1; i <= 4; ++i) MhTrump[static_cast<std::size_t>(i - 1)]->SetChosen(i == place);
  // Place 0 matches no card in the loop, so all four lose their mark. The shown card keeps its old
  // suit, which is why Result tests the value as well.
  if (place == 0) {
    MhTrumpShow->SetValue(0);
    return;
  }
  const TMhCardDeck* c = MhTrump[static_cast<std::size_t>(place - 1)];
  MhTrumpShow->SetSuit(c->Suit());
  MhTrumpShow->SetValue(c->Value());
}

// Without a choice, Suit keeps the default of TPickTrumpOut.
TPickTrumpOut TPickTrumpDlg::Result() const {
  TPickTrumpOut out;
  if (chosen_ && MhTrumpShow->Value() >= 1) out.Suit = MhTrumpShow->Suit();
  return out;
}

void TPickTrumpDlg::closeEvent(QCloseEvent* e) {
  // Only OK ends the choice.
  if (isVisible()) e->ignore();
}

void TPickTrumpDlg::keyPressEvent(QKeyEvent* e) {
  const QString t = e->text().toUpper();
  if (t.size() == 1) {
    const QChar k = t.at(0);
    if (k >= QLatin1Char('1') && k <= QLatin1Char('4')) {
      ClickChoice(k.unicode() - '0');
      return;
    }
    int suit = -1;
    if (k == QLatin1Char('C')) suit = 0;
    if (k == QLatin1Char('D')) suit = 1;
    if (k == QLatin1Char('H')) suit = 2;
    if (k == QLatin1Char('S')) suit = 3;
    if (suit >= 0) {
      for (int i = 1; i <= 4; ++i) {
        const TMhCardDeck* c = MhTrump[static_cast<std::size_t>(i - 1)];
        // Suit 0 is also the suit of an empty place. Without the value test, C could stop at a
        // back, which ClickChoice ignores, and never reach a real card further on.
        if (c->Value() >= 1 && c->Suit() == suit) {
          ClickChoice(i);
          break;
        }
      }
      return;
    }
  }
  if (e->key() == Qt::Key_Escape) return;
  TPlayDialog::keyPressEvent(e);
}
