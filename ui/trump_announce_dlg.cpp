/*
 * Builds a fixed-size announcement box once, with the two value labels empty; Fill puts in the
 * bidder and the suit, so it has to run before the box is shown.
 */
#include "ui/trump_announce_dlg.h"

#include <QLabel>
#include <QPushButton>

TTrmpDlgBox::TTrmpDlgBox(QWidget* parent)
    : TPlayDialog(parent, "TTrmpDlgBox", tr("Trump Suit Selected"), {266, 186}) {
  QLabel* title = DialogLabel(this, "Label1", tr("Trump Suit Selected"), {20, 16}, 1);
  QFont big = title->font();
  big.setBold(true);
  big.setPixelSize(17);
  title->setFont(big);
  // The label is measured again because the bold 17-pixel font needs more room than the font it
  // was made with.
  title->adjustSize();
  DialogLabel(this, "Label2", tr("Bidder:"), {40, 60}, 0);
  LShowBidder = DialogLabel(this, "LShowBidder", QString(), {110, 60}, 2);
  DialogLabel(this, "Label3", tr("Suit:"), {40, 88}, 0);
  LShowSuit = DialogLabel(this, "LShowSuit", QString(), {110, 88}, 2);
  for (QLabel* l : {LShowBidder, LShowSuit}) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    // The values arrive only later, so the width is fixed: from 110 it reaches 250, inside the
    // box's 266.
    l->setFixedWidth(140);
  }
  OKBtn = DialogOk(this, {86, 136, 95, 33});
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
}

void TTrmpDlgBox::Fill(const TTrumpAnnouncementIn& in) {
  LShowBidder->setText(QString::fromStdString(in.Bidder));
  LShowSuit->setText(QString::fromStdString(in.Suit));
  OKBtn->setFocus();
}
