/*
 * Lays out the score box at fixed positions and shows the figures of both sides as label texts.
 * Fill writes in the engine's texts, and the labels themselves then serve as the memory of the
 * last scoring: PrepareOnDemand reads the totals back from them to decide whether they still fit
 * the current scores. ShowExplanation and OfferReview adjust the box for a showing. Both buttons
 * accept the dialog, and only ReviewAsked() tells them apart.
 */
#include "ui/show_score_dlg.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace {

// The starting "0" matters: a box never filled has totals of 0 and 0, which PrepareOnDemand takes
// as no hand yet.
QLabel* Value(QWidget* parent, const char* name, int left, int top, int tag) {
  QLabel* l = DialogLabel(parent, name, QStringLiteral("0"), {left, top}, tag);
  l->setFixedWidth(70);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return l;
}

}  // namespace

TShowScoreDlg::TShowScoreDlg(QWidget* parent)
    : TPlayDialog(parent, "TShowScoreDlg", tr("Velmoran"), {322, 262}) {
  QLabel* title = DialogLabel(this, "Label1", tr("Current Scores"), {20, 10}, 2);
  QFont big = title->font();
  big.setBold(true);
  big.setPixelSize(17);
  title->setFont(big);
  title->adjustSize();
  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setGeometry(10, 36, 302, 160);
  DialogLabel(panel, "Label2", tr("Your Team"), {140, 8}, 0);
  DialogLabel(panel, "Label3", tr("Opponents"), {220, 8}, 0);
  const int tops[] = {32, 54, 76, 110};
  // Only marked for translation here; tr(rows[i]) below does the lookup. NameNumbers repeats these
  // captions in the same order for the spoken names.
  const char* rows[] = {QT_TR_NOOP("Previous Score"), QT_TR_NOOP("Meld in Hand"),
                        QT_TR_NOOP("Counters Pulled"), QT_TR_NOOP("New Totals")};
  for (int i = 0; i < 4; ++i) {
    const QByteArray name = "Label" + QByteArray::number(4 + i);
    DialogLabel(panel, name.constData(), tr(rows[i]), {10, tops[i]}, 0);
  }
  auto* rule = new QFrame(panel);
  rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  rule->setGeometry(10, 100, 282, 4);
  LPrevNS = Value(panel, "LPrevNS", 128, tops[0], 2);
  LPrevEW = Value(panel, "LPrevEW", 212, tops[0], 2);
  LMeldNS = Value(panel, "LMeldNS", 128, tops[1], 1);
  LMeldEW = Value(panel, "LMeldEW", 212, tops[1], 1);
  LCtrsNS = Value(panel, "LCtrsNS", 128, tops[2], 1);
  LCtrsEW = Value(panel, "LCtrsEW", 212, tops[2], 1);
  LTotNS = Value(panel, "LTotNS", 128, tops[3], 2);
  LTotEW = Value(panel, "LTotEW", 212, tops[3], 2);
  LSetMessage = DialogLabel(panel, "LSetMessage", QString(), {10, 134}, 2);
  LSetMessage->setFixedWidth(282);
  LMessage = DialogLabel(this, "LMessage", tr("Press OK for next hand"), {10, 202}, 3);
  LMessage->setFixedWidth(302);
  LMessage->setAlignment(Qt::AlignHCenter);
  OKBtn = DialogOk(this, {113, 224, 95, 30});
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  ReviewBtn = new QPushButton(tr("&Review ..."), this);
  ReviewBtn->setObjectName(QStringLiteral("ReviewBtn"));
  ReviewBtn->setGeometry(217, 224, 95, 30);
  // Buttons in a QDialog become the default when focused unless this is off. Enter therefore stays
  // with the dialog's own default button.
  ReviewBtn->setAutoDefault(false);
  ReviewBtn->hide();
  LExplain = DialogLabel(this, "LExplain", QString(), {10, kMessageTop}, 1);
  LExplain->setFixedWidth(302);
  LExplain->setWordWrap(true);
  LExplain->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  LExplain->hide();
  NameNumbers();
  connect(ReviewBtn, &QPushButton::clicked, this, [this] {
    // Set before accept(), so the answer is in place when the dialog returns.
    reviewAsked_ = true;
    accept();
  });
}

void TShowScoreDlg::ShowExplanation(const QStringList& lines) {
  LExplain->setText(lines.join(QLatin1Char('\n')));
  LExplain->setVisible(!lines.isEmpty());
  const int room = lines.isEmpty() ? 0 : LExplain->heightForWidth(LExplain->width()) + 8;
  LExplain->setFixedHeight(std::max(0, room - 8));
  // The message and the buttons below the lines.
  LMessage->move(LMessage->x(), kMessageTop + room);
  OKBtn->move(OKBtn->x(), kButtonsTop + room);
  ReviewBtn->move(ReviewBtn->x(), kButtonsTop + room);
  setFixedSize(kBoxSize.width(), kBoxSize.height() + room);
}

void TShowScoreDlg::OfferReview(bool offered) {
  // Drops the answer of the last showing, so this has to be called before the box opens again.
  reviewAsked_ = false;
  ReviewBtn->setVisible(offered);
}

void TShowScoreDlg::Fill(const TScoreBoxIn& in) {
  const std::pair<QLabel*, const std::string*> values[] = {
      {LPrevNS, &in.PrevNS},         {LPrevEW, &in.PrevEW},  {LMeldNS, &in.MeldNS}, {LMeldEW, &in.MeldEW},
      {LCtrsNS, &in.CtrsNS},         {LCtrsEW, &in.CtrsEW},  {LTotNS, &in.TotNS},   {LTotEW, &in.TotEW},
      {LSetMessage, &in.SetMessage}, {LMessage, &in.Message}};
  for (const auto& [label, text] : values) label->setText(QString::fromStdString(*text));
  // The spoken names contain the numbers, so they are renewed after the texts are set.
  NameNumbers();
  OKBtn->setFocus();
}

void TShowScoreDlg::PrepareOnDemand(int scoreNS, int scoreEW) {
  LMessage->setText(tr("Press OK to continue"));
  const int totNS = LTotNS->text().toInt();
  const int totEW = LTotEW->text().toInt();
  const bool noHandYet = totNS == 0 && totEW == 0;
  // Both totals must be above the current scores: 300 and 200 in the box against 0 and 0 now
  // belong to an earlier game. With equal scores the last hand stays on show.
  const bool earlierGame = totNS > scoreNS && totEW > scoreEW;
  if (!noHandYet && !earlierGame) return;
  // Only the two scores are passed in, so there is nothing to show for meld and counters.
  for (QLabel* l : {LMeldNS, LMeldEW, LCtrsNS, LCtrsEW}) l->setText(QStringLiteral("--"));
  for (QLabel* l : {LTotNS, LPrevNS}) l->setText(QString::number(scoreNS));
  for (QLabel* l : {LTotEW, LPrevEW}) l->setText(QString::number(scoreEW));
  if (noHandYet) {
    LSetMessage->setText(scoreNS != 0 || scoreEW != 0 ? tr("Scores from saved game.") : tr("No score yet."));
  } else {
    // The set message belonged to the earlier game's hand.
    LSetMessage->clear();
  }
  NameNumbers();
}

// Must run after each change of a number, since the name holds a copy of its text. The pairs
// follow the order of the rows.
void TShowScoreDlg::NameNumbers() {
  const QString rows[] = {tr("Previous Score"), tr("Meld in Hand"), tr("Counters Pulled"), tr("New Totals")};
  const QString team = tr("Your Team");
  const QString opponents = tr("Opponents");
  const std::pair<QLabel*, QLabel*> pairs[] = {
      {LPrevNS, LPrevEW}, {LMeldNS, LMeldEW}, {LCtrsNS, LCtrsEW}, {LTotNS, LTotEW}};
  for (int i = 0; i < 4; ++i) {
    const auto& [ns, ew] = pairs[i];
    ns->setAccessibleName(tr("%1, %2: %3").arg(rows[i], team, ns->text()));
    ew->setAccessibleName(tr("%1, %2: %3").arg(rows[i], opponents, ew->text()));
  }
}
