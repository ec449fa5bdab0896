/*
 * Shows the last trick in one dialog: the constructor lays out four fixed columns of card and seat
 * name, and Fill puts a trick, or the lack of one, into those same controls, so it may be called
 * repeatedly.
 */
#include "ui/last_trick_dlg.h"

#include <QLabel>
#include <QPushButton>

#include "ui/card_deck.h"

TLastTrckDlg::TLastTrckDlg(QWidget* parent)
    : TPlayDialog(parent, "TLastTrckDlg", tr("Last Trick"), {479, 276}) {
  QLabel* title = DialogLabel(this, "Label1", tr("Cards Played in Last Trick"), {30, 16}, 2);
  QFont big = title->font();
  big.setBold(true);
  big.setPixelSize(17);
  title->setFont(big);
  title->adjustSize();
  LError =
      DialogLabel(this, "LError", tr("Cannot show last trick after Undo or at first trick"), {30, 44}, 0);
  const int lefts[] = {30, 138, 246, 354};
  // The labels' object names and, translated, their texts.
  const char* seats[] = {QT_TR_NOOP("South"), QT_TR_NOOP("West"), QT_TR_NOOP("North"), QT_TR_NOOP("East")};
  for (int i = 0; i < 4; ++i) {
    const QByteArray name = "MhCardDeck" + QByteArray::number(i + 1);
    MhCardDeck[static_cast<std::size_t>(i)] = DialogCard(this, name.constData(), {lefts[i], 69});
    QLabel* seat = DialogLabel(this, seats[i], tr(seats[i]), {lefts[i], 192}, 0);
    seat->setFixedWidth(71);
    seat->setAlignment(Qt::AlignHCenter);
  }
  OKBtn = DialogOk(this, {192, 230, 95, 33});
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
}

void TLastTrckDlg::Fill(const TLastTrickIn& in) {
  LError->setVisible(!in.Valid);
  // Must keep the order of the constructor's seat names, since BySeat is indexed by seat and not
  // by column: column 0 is South.
  const int seats[] = {kSouth, kWest, kNorth, kEast};
  for (std::size_t i = 0; i < 4; ++i) {
    const TCard& c = in.BySeat[seats[i]];
    MhCardDeck[i]->SetCardBack(in.CardBack);
    // With no valid trick, zeros replace whatever faces an earlier Fill left.
    MhCardDeck[i]->SetSuit(in.Valid ? c.Suit : 0);
    MhCardDeck[i]->SetValue(in.Valid ? c.Rank : 0);
  }
  OKBtn->setFocus();
}
