/*
 * Builds the message's labels and OK button once in the constructor; Fill then puts in the bidder
 * and the reason and gives OK the focus.
 */
#include "ui/bid_lost_dlg.h"

#include <QLabel>
#include <QPushButton>

TBidLostDlg::TBidLostDlg(QWidget* parent)
    : TPlayDialog(parent, "TBidLostDlg", tr("Velmoran Message"), {317, 201}) {
  QLabel* title = DialogLabel(this, "Label1", tr("Bid is Lost"), {20, 12}, 2);
  QFont big = title->font();
  big.setBold(true);
  big.setPixelSize(18);
  title->setFont(big);
  // Comes after the font is set, so the label takes the size of the larger type.
  title->adjustSize();
  DialogLabel(this, "Label2", tr("This bid cannot be won."), {20, 42}, 0);
  DialogLabel(this, "Label3", tr("Bidder:"), {20, 66}, 0);
  LBidder = DialogLabel(this, "LBidder", QString(), {80, 66}, 3);
  DialogLabel(this, "Label5", tr("Reason:"), {20, 88}, 0);
  LReason = DialogLabel(this, "LReason", QString(), {80, 88}, 3);
  for (QLabel* l : {LBidder, LReason}) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setFixedWidth(230);
    l->setWordWrap(true);
  }
  // Room for a reason that takes two lines.
  LReason->setFixedHeight(38);
  // Top alignment keeps a one-line reason level with its heading instead of centred in the 38
  // pixels. The box ends at 88 + 38 = 126, just above the next label at 132.
  LReason->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  DialogLabel(this, "Label7", tr("Press OK to score this hand."), {20, 132}, 0);
  OKBtn = DialogOk(this, {111, 158, 95, 33});
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
}

void TBidLostDlg::Fill(const TBidLostIn& in) {
  LBidder->setText(QString::fromStdString(in.Bidder));
  LReason->setText(QString::fromStdString(in.Reason));
  OKBtn->setFocus();
}
