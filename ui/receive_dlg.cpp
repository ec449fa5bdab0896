/*
 * Builds the dialog's labels, its four card widgets and the OK button at fixed pixel positions;
 * Fill then gives those widgets the suit and rank of the cards passed.
 */
#include "ui/receive_dlg.h"

#include <QLabel>
#include <QPushButton>

#include "ui/card_deck.h"

TReceiveDlg::TReceiveDlg(QWidget* parent)
    : TPlayDialog(parent, "TReceiveDlg", tr("Receive Cards"), {466, 327}) {
  QLabel* title = DialogLabel(this, "Label1", tr("Receive Cards from Partner"), {30, 16}, 0);
  QFont bold = title->font();
  bold.setBold(true);
  bold.setPixelSize(16);
  title->setFont(bold);
  title->adjustSize();
  const int lefts[] = {30, 129, 226, 325};
  for (int i = 0; i < 4; ++i) {
    const QByteArray name = "RCard" + QByteArray::number(i + 1);
    RCard[static_cast<std::size_t>(i)] = DialogCard(this, name.constData(), {lefts[i], 50});
  }
  DialogLabel(this, "Label2", tr("These cards were passed to you by your partner."), {30, 170}, 0);
  DialogLabel(this, "Label3", tr("They will appear in your hand."), {30, 192}, 0);
  OKBtn = DialogOk(this, {185, 250, 95, 33});
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
}

// Cards counts from 1 while RCard counts from 0, hence the shift: Cards[1] goes to RCard[0] at the
// left and Cards[4] to RCard[3].
void TReceiveDlg::Fill(const TReceiveIn& in) {
  for (int i = 1; i <= 4; ++i) {
    RCard[static_cast<std::size_t>(i - 1)]->SetSuit(in.Cards[i].Suit);
    RCard[static_cast<std::size_t>(i - 1)]->SetValue(in.Cards[i].Rank);
  }
}
