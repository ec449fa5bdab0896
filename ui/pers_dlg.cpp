/*
 * Builds the pages of track bars for the personality settings and moves their values to and from a
 * TPersonalityControls. The constructor has to create every bar before Fill or Read runs, because
 * both use the bar pointers without a null check. Run fills the bars, blocks in exec and reads
 * them back. While it runs, messages_ points to the caller's sink, which RestoreClick needs.
 */
#include "ui/pers_dlg.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "config/dialogs/personality_dialog.h"

namespace {

QSlider* TrackBar(QWidget* parent, const QString& name, int low, int high) {
  auto* bar = new QSlider(Qt::Horizontal, parent);
  bar->setObjectName(name);
  // QSlider limits setValue to this range. A seat bar of 0..10 given 12 stands at 10, and Read
  // then returns 10.
  bar->setRange(low, high);
  bar->setSingleStep(1);
  bar->setPageStep(1);
  bar->setTickInterval(1);
  bar->setTickPosition(QSlider::TicksBelow);
  bar->setMinimumWidth(200);
  return bar;
}

// A skill bar 1..5 with "Novice", "Normal" and "Advanced" under its left
// end, middle and right end.
QGroupBox* SkillGroup(QWidget* parent, const char* name, const QString& title, QSlider*& bar) {
  auto* box = new QGroupBox(title, parent);
  box->setObjectName(QString::fromLatin1(name));
  // The name comes from the group's, so "BidSkill" gives "tbBidSkill". The pointer goes out
  // through the reference into the caller's member, while the box stays the parent and deletes the
  // bar.
  bar = TrackBar(box, QStringLiteral("tb%1").arg(QString::fromLatin1(name)), 1, 5);
  bar->setMinimumWidth(320);
  auto* scale = new QHBoxLayout;
  scale->addWidget(new QLabel(QCoreApplication::translate("TPersonalityDlg", "Novice"), box));
  scale->addStretch();
  scale->addWidget(new QLabel(QCoreApplication::translate("TPersonalityDlg", "Normal"), box));
  scale->addStretch();
  scale->addWidget(new QLabel(QCoreApplication::translate("TPersonalityDlg", "Advanced"), box));
  auto* layout = new QVBoxLayout(box);
  layout->addWidget(bar);
  layout->addLayout(scale);
  return box;
}

}  // namespace

TPersonalityDlg::TPersonalityDlg(QWidget* parent)
    : TSettingsDialog(parent, "PersonalityDlg", tr("Setup Personalities"),
                      {tr("&OK"), tr("&Cancel"), tr("&Restore"), tr("Help")}, true) {
  // TPersonalityControls keeps the open page as a tab index, so a change in the order of the pages
  // changes which page a stored index opens.
  BuildLevelOfPlay();
  QWidget* northSouth = AddPage(tr("North-South"));
  auto* nsLayout = new QHBoxLayout(northSouth);
  // The number is the element in the stored order, not the place on the page: East stands to the
  // right of West but is element 2, and West is 3.
  nsLayout->addWidget(BuildSeatColumn(northSouth, tr("North Computer Player"), 1, 'N'));
  nsLayout->addWidget(BuildSeatColumn(northSouth, tr("South (in automatic play)"), 4, 'S'));
  QWidget* eastWest = AddPage(tr("East-West"));
  auto* ewLayout = new QHBoxLayout(eastWest);
  ewLayout->addWidget(BuildSeatColumn(eastWest, tr("West Computer Player"), 3, 'W'));
  ewLayout->addWidget(BuildSeatColumn(eastWest, tr("East Computer Player"), 2, 'E'));
  // The bars start from a default TPersonalityControls; Run sets them again before each showing.
  Fill(TPersonalityControls{});
  FinishLayout();
}

void TPersonalityDlg::BuildLevelOfPlay() {
  QWidget* page = AddPage(tr("Level of Play"));
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(
      SkillGroup(page, "BidSkill", tr("Skill Level for Computer Players in Bidding"), tbBidSkill));
  layout->addSpacing(8);
  layout->addWidget(
      SkillGroup(page, "PlaySkill", tr("Skill Level for Computer in Playing the Hand"), tbPlaySkill));
  layout->addStretch();
}

// Makes one bar per table row and stores it through the row's pointer to the member array. With
// element 3 and seat 'W' the first row fills tbAggr[3] with a bar named "tbAggrW". The element
// must be 1..4; the letter goes only into object names.
QWidget* TPersonalityDlg::BuildSeatColumn(QWidget* page, const QString& title, int element, char seat) {
  auto* box = new QGroupBox(title, page);
  box->setObjectName(QStringLiteral("GB%1").arg(QChar::fromLatin1(seat)));
  auto* layout = new QVBoxLayout(box);
  struct TRow {
    const char* Name;
    const char* Caption;
    const char* RightEnd;
    TArray<QSlider*, 1, 4>* Bars;
  };
  // QT_TRANSLATE_NOOP only marks the texts for the translation tools. The lookup is the translate
  // call in the loop, and it must use the same context name to find them.
  const TRow rows[] = {
      {"tbAggr", QT_TRANSLATE_NOOP("TPersonalityDlg", "Aggressiveness"),
       QT_TRANSLATE_NOOP("TPersonalityDlg", "(more)"), &tbAggr},
      {"tbRand", QT_TRANSLATE_NOOP("TPersonalityDlg", "Randomness"),
       QT_TRANSLATE_NOOP("TPersonalityDlg", "(more)"), &tbRand},
      {"tbSandbag", QT_TRANSLATE_NOOP("TPersonalityDlg", "Sandbag Aces"),
       QT_TRANSLATE_NOOP("TPersonalityDlg", "(most likely)"), &tbSandbag},
  };
  bool first = true;
  for (const TRow& row : rows) {
    if (!first) layout->addSpacing(8);
    first = false;
    QSlider* bar = TrackBar(
        box, QStringLiteral("%1%2").arg(QString::fromLatin1(row.Name)).arg(QChar::fromLatin1(seat)), 0, 10);
    (*row.Bars)[element] = bar;
    auto* caption = new QLabel(QCoreApplication::translate("TPersonalityDlg", row.Caption), box);
    auto* rightEnd = new QLabel(QCoreApplication::translate("TPersonalityDlg", row.RightEnd), box);
    layout->addWidget(caption);
    layout->addWidget(bar);
    layout->addWidget(rightEnd, 0, Qt::AlignRight);
  }
  layout->addStretch();
  return box;
}

void TPersonalityDlg::Fill(const TPersonalityControls& c) {
  tbBidSkill->setValue(c.BidSkill);
  tbPlaySkill->setValue(c.PlaySkill);
  for (int i = 1; i <= 4; ++i) {
    tbAggr[i]->setValue(c.Aggressiveness[i]);
    tbRand[i]->setValue(c.Randomness[i]);
    tbSandbag[i]->setValue(c.Sandbag[i]);
  }
}

// Leaves c.Page alone; Run stores the page itself.
void TPersonalityDlg::Read(TPersonalityControls& c) const {
  c.BidSkill = tbBidSkill->value();
  c.PlaySkill = tbPlaySkill->value();
  for (int i = 1; i <= 4; ++i) {
    c.Aggressiveness[i] = tbAggr[i]->value();
    c.Randomness[i] = tbRand[i]->value();
    c.Sandbag[i] = tbSandbag[i]->value();
  }
}

bool TPersonalityDlg::Run(TPersonalityControls& controls, TMessageSink& messages) {
  messages_ = &messages;
  Fill(controls);
  // A stored page outside the tabs is brought to the nearest one: with three tabs, 7 opens index 2
  // and -1 opens index 0.
  PageControl1->setCurrentIndex(std::clamp(controls.Page, 0, PageControl1->count() - 1));
  const bool ok = exec() == QDialog::Accepted;
  // The bars are read back whatever the answer, so controls change on Cancel too. Only the return
  // value tells OK from Cancel.
  Read(controls);
  controls.Page = PageControl1->currentIndex();
  // The sink belongs to the caller and need not outlive this call, so the pointer is dropped.
  messages_ = nullptr;
  return ok;
}

int TPersonalityDlg::HelpContext() const { return kPersonalityHelpContext; }

void TPersonalityDlg::RestoreClick() {
  if (!messages_) return;
  // Works on a copy of what the bars show now, not on the values Run was given. If
  // RestorePersonalities leaves the copy as it is, Fill puts the same values back and nothing
  // moves.
  TPersonalityControls c;
  Read(c);
  RestorePersonalities(c, *messages_);
  Fill(c);
}
