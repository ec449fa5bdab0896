/*
 * Shows the figures of a player's record as rows of caption and value, and reports whether the
 * player asked for a reset. The constructor makes one row for each caption and keeps the value
 * labels in a map under the captions, through which Fill later writes the texts. Run fills the
 * rows, shows the dialog modally and turns its result code into OK or Reset. The Reset button, Esc
 * and reject() share one confirmation, while OK and the close box end the dialog directly.
 */
#include "ui/record_dlg.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "config/config_rec.h"
#include "config/record.h"
#include "ui/colour_rule.h"

namespace {

// Untranslated texts: they are the keys of values_ as well as the source for tr(). The order
// matters, because the gaps between the groups and the pairs in Fill go by index.
const char* const kCaptions[] = {
    QT_TRANSLATE_NOOP("TRecordDlg", "Number of Games Won:"),
    QT_TRANSLATE_NOOP("TRecordDlg", "Number of Losses:"),
    QT_TRANSLATE_NOOP("TRecordDlg", "Number of Tied Games:"),
    QT_TRANSLATE_NOOP("TRecordDlg", "Total Number of Games:"),
    QT_TRANSLATE_NOOP("TRecordDlg", "Wins in Current Session:"),
    QT_TRANSLATE_NOOP("TRecordDlg", "Losses in Current Session:"),
    QT_TRANSLATE_NOOP("TRecordDlg", "Cumulative N-S points:"),
    QT_TRANSLATE_NOOP("TRecordDlg", "Cumulative E-W points:"),
    QT_TRANSLATE_NOOP("TRecordDlg", "Win Percentage:"),
    QT_TRANSLATE_NOOP("TRecordDlg", "Points Margin per Game:"),
};

}  // namespace

TRecordDlg::TRecordDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("RecordDlg");
  setWindowTitle(tr("Velmoran Record"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

  auto* heading = new QLabel(tr("Velmoran Record:"), this);
  heading->setObjectName("Label1");
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  SetTag(heading, 2);
  LPlayerName = new QLabel(this);
  LPlayerName->setObjectName("LPlayerName");
  LPlayerName->setFont(bold);
  SetTag(LPlayerName, 3);

  auto* panel = new QFrame(this);
  panel->setObjectName("Bevel1");
  panel->setFrameShape(QFrame::Box);
  panel->setFrameShadow(QFrame::Sunken);
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(16, 10, 16, 10);
  grid->setHorizontalSpacing(24);
  grid->setVerticalSpacing(5);
  int row = 0;
  int index = 0;
  for (const char* caption : kCaptions) {
    // The games, the session, the points and the rates each form a group.
    if (index == 4 || index == 6 || index == 8) grid->setRowMinimumHeight(row++, 6);
    // index counts captions, row counts grid rows including the gaps: caption 4 takes row 5, since
    // row 4 is the first gap.
    ++index;
    auto* label = new QLabel(tr(caption), panel);
    SetTag(label, 1);
    auto* value = new QLabel(panel);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The dialog's size is fixed while the values are still empty, so each column of values
    // reserves the width of a long sample.
    value->setMinimumWidth(value->fontMetrics().horizontalAdvance("-99999999%"));
    SetTag(value, 3);
    grid->addWidget(label, row, 0);
    grid->addWidget(value, row, 1);
    values_[caption] = value;
    ++row;
  }

  OKBtn = new QPushButton(tr("OK"), this);
  OKBtn->setObjectName("OKBtn");
  OKBtn->setDefault(true);
  BClearRecord = new QPushButton(tr("&Reset"), this);
  BClearRecord->setObjectName("BClearRecord");
  // Keeps Enter on the default OK button even when Reset has the focus.
  BClearRecord->setAutoDefault(false);
  connect(OKBtn, &QPushButton::clicked, this, [this] { done(kResultOk); });
  connect(BClearRecord, &QPushButton::clicked, this, &TRecordDlg::BClearRecordClick);

  auto* title = new QHBoxLayout;
  title->addWidget(heading);
  title->addSpacing(6);
  title->addWidget(LPlayerName);
  title->addStretch();

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKBtn);
  buttons->addSpacing(12);
  buttons->addWidget(BClearRecord);
  buttons->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->setSpacing(10);
  layout->addLayout(title);
  layout->addWidget(panel);
  layout->addLayout(buttons);
  setFixedSize(sizeHint().expandedTo(QSize(300, 0)));
}

// at() throws for a caption without a row, so a caption shown here must come from kCaptions.
void TRecordDlg::Fill(const TRecordFigures& f) {
  LPlayerName->setText(QString::fromStdString(f.PlayerName));
  const std::pair<const char*, const std::string*> shown[] = {
      {kCaptions[0], &f.GamesWon},    {kCaptions[1], &f.GamesLost},   {kCaptions[2], &f.GamesTied},
      {kCaptions[3], &f.GamesPlayed}, {kCaptions[4], &f.SessionWins}, {kCaptions[5], &f.SessionLosses},
      {kCaptions[6], &f.CumulNS},     {kCaptions[7], &f.CumulEW},     {kCaptions[8], &f.WinPercentage},
      {kCaptions[9], &f.Margin},
  };
  for (const auto& [caption, text] : shown) values_.at(caption)->setText(QString::fromStdString(*text));
}

// The close box ends with kResultCancel, which counts as Ok here; a confirmed reset alone gives
// Reset.
TRecordDialogResult TRecordDlg::Run(const TRecordFigures& figures) {
  Fill(figures);
  return exec() == kResultAbort ? TRecordDialogResult::Reset : TRecordDialogResult::Ok;
}

// Takes the untranslated caption; one that has no row gives an empty string.
QString TRecordDlg::Value(const QString& caption) const {
  const auto it = values_.find(caption);
  return it == values_.end() ? QString() : it->second->text();
}

// Until SetMessages has been called there is nobody to ask, so Reset and Esc do nothing. If the
// player declines, the dialog stays open.
void TRecordDlg::BClearRecordClick() {
  if (messages_ && ConfirmRecordReset(*messages_)) done(kResultAbort);
}

// Esc is the Reset button's key.
void TRecordDlg::reject() { BClearRecordClick(); }

void TRecordDlg::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
    BClearRecordClick();
    return;
  }
  QDialog::keyPressEvent(e);
}

// QDialog's own handler would call reject(), which here asks the reset question, so the close box
// ends the dialog itself.
void TRecordDlg::closeEvent(QCloseEvent* e) {
  e->accept();
  done(kResultCancel);
}

// Applied at each showing, so colours changed in the config since the last one take effect. The
// focus goes back to OK, as Reset may have kept it.
void TRecordDlg::showEvent(QShowEvent* e) {
  if (config_) ApplyColourRule(this, *config_, true);
  OKBtn->setFocus();
  QDialog::showEvent(e);
}
