/*
 * Builds the pages of number boxes for the meld values and carries their texts to and from a
 * TMeldControls. The constructor makes the boxes through Box and BoxRow, and Fill and Read then
 * walk the same arrays in opposite directions. Run lends the dialog a message sink for as long as
 * exec() lasts, and RestoreClick works only while it is there. The texts travel as plain strings:
 * nothing here parses or checks a number.
 */
#include "ui/setup_mld_dlg.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "config/dialogs/meld_dialog.h"

namespace {

// QT_TRANSLATE_NOOP only marks the captions for extraction. ColumnHeadings looks them up when a
// page is built, and must use the same context, "TSetupMldDlg", or they stay in English.
const char* const kSetColumns[] = {
    QT_TRANSLATE_NOOP("TSetupMldDlg", "Single"), QT_TRANSLATE_NOOP("TSetupMldDlg", "Double"),
    QT_TRANSLATE_NOOP("TSetupMldDlg", "Triple"), QT_TRANSLATE_NOOP("TSetupMldDlg", "Quadruple")};
const char* const kRankColumns[] = {
    QT_TRANSLATE_NOOP("TSetupMldDlg", "Aces"), QT_TRANSLATE_NOOP("TSetupMldDlg", "Tens"),
    QT_TRANSLATE_NOOP("TSetupMldDlg", "Kings"), QT_TRANSLATE_NOOP("TSetupMldDlg", "Queens"),
    QT_TRANSLATE_NOOP("TSetupMldDlg", "Jacks")};

QLineEdit* Box(QWidget* parent, const QString& name) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setAlignment(Qt::AlignRight);
  // Wide enough for eight characters in the box's own font, plus 14 pixels for frame and margins.
  // It limits the look, not the length of what can be typed.
  box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("-9999999")) + 14);
  return box;
}

QLabel* Heading(QWidget* parent, const QString& text) {
  auto* label = new QLabel(text, parent);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  return label;
}

QLabel* Note(QWidget* parent, const QString& text) {
  auto* label = new QLabel(text, parent);
  // Fixed to plain text so that QLabel does not guess a format from the characters of a
  // translation.
  label->setTextFormat(Qt::PlainText);
  return label;
}

// Caption i goes to column i + 1, since column 0 holds the row captions. The count must not exceed
// the length of the caption array.
void ColumnHeadings(QGridLayout* grid, QWidget* parent, const char* const* captions, int count) {
  for (int i = 0; i < count; ++i)
    grid->addWidget(new QLabel(QCoreApplication::translate("TSetupMldDlg", captions[i]), parent), 0, i + 1,
                    Qt::AlignHCenter);
}

// One row of boxes named prefix1..prefixN (or prefix + suffixes), under a
// caption; the caption's access key moves to the first box.
template <int Hi>
void BoxRow(QGridLayout* grid, QWidget* parent, int row, const QString& caption,
            TArray<QLineEdit*, 1, Hi>& boxes, const std::function<QString(int)>& name) {
  auto* label = new QLabel(caption, parent);
  grid->addWidget(label, row, 0);
  // The arrays count from 1, so the index is also the grid column: box 3 stands in column 3, under
  // "Triple".
  for (int i = 1; i <= Hi; ++i) {
    boxes[i] = Box(parent, name(i));
    grid->addWidget(boxes[i], row, i);
  }
  // The access key works only through the buddy; without one QLabel would show the ampersand as it
  // is.
  label->setBuddy(boxes[1]);
}

// The returned function keeps the pointer, not a copy of the text, so the prefix must outlive it,
// as a string literal does. Numbered("ebTMarr") gives "ebTMarr2" for 2.
std::function<QString(int)> Numbered(const char* prefix) {
  return [prefix](int i) { return QString::fromLatin1(prefix) + QString::number(i); };
}

// Takes 1 to 5, in the order of kRankColumns: ByRank('T') gives "eb4AcesT" for 1 and "eb4KsT" for
// 3.
std::function<QString(int)> ByRank(char suffix) {
  static const char* const kRanks[] = {"Aces", "Tens", "Ks", "Qs", "Js"};
  return [suffix](int i) {
    return QStringLiteral("eb4%1%2").arg(QString::fromLatin1(kRanks[i - 1])).arg(QChar::fromLatin1(suffix));
  };
}

// Both arrays share Hi, so a row of boxes paired with a row of texts of another length does not
// compile.
template <int Hi>
void FillBoxes(TArray<QLineEdit*, 1, Hi>& boxes, const TArray<std::string, 1, Hi>& texts) {
  for (int i = 1; i <= Hi; ++i) boxes[i]->setText(QString::fromStdString(texts[i]));
}

template <int Hi>
void ReadBoxes(const TArray<QLineEdit*, 1, Hi>& boxes, TArray<std::string, 1, Hi>& texts) {
  for (int i = 1; i <= Hi; ++i) texts[i] = boxes[i]->text().toStdString();
}

}  // namespace

TSetupMldDlg::TSetupMldDlg(QWidget* parent)
    : TSettingsDialog(parent, "SetupMldDlg", tr("Setup Meld Table"),
                      {tr("OK"), tr("Cancel"), tr("&Restore"), tr("&Help")}, false) {
  // The order of the pages counts: the tab index is what HelpContext() adds to its base and what
  // Run() keeps in controls.Page.
  BuildArounds();
  BuildRunsAndMarriages();
  BuildMiscellaneous();
  FinishLayout();
}

void TSetupMldDlg::BuildArounds() {
  QWidget* page = AddPage(tr("Arounds"));
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(10);
  ColumnHeadings(grid, page, kSetColumns, 4);
  BoxRow(grid, page, 1, tr("&Aces:"), ebMeldAces, Numbered("ebMeldAces"));
  BoxRow(grid, page, 2, tr("&Tens:"), ebMeld10s, Numbered("ebMeld10s"));
  BoxRow(grid, page, 3, tr("&Kings:"), ebMeldKs, Numbered("ebMeldKs"));
  BoxRow(grid, page, 4, tr("&Queens:"), ebMeldQs, Numbered("ebMeldQs"));
  BoxRow(grid, page, 5, tr("&Jacks:"), ebMeldJs, Numbered("ebMeldJs"));
  // The empty column after the four boxes takes up the spare width, so the boxes stay together at
  // the left.
  grid->setColumnStretch(5, 1);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(Heading(page, tr("Meld Value of Cards Around")));
  layout->addSpacing(4);
  layout->addLayout(grid);
  layout->addSpacing(8);
  layout->addWidget(Note(page, tr("\"Around\" = one of same rank (e.g., Ace) in every suit")));
  layout->addStretch();
}

void TSetupMldDlg::BuildRunsAndMarriages() {
  // The doubled ampersand shows as one; a single one would be taken for an access key.
  QWidget* page = AddPage(tr("Runs && Marriages"));
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(10);
  ColumnHeadings(grid, page, kSetColumns, 4);
  // The &Restore caption already claims R, so this row uses U.
  BoxRow(grid, page, 1, tr("R&uns:"), ebMeldRuns, Numbered("ebMeldRuns"));
  BoxRow(grid, page, 2, tr("&Trumps Marriage:"), ebTMarr, Numbered("ebTMarr"));
  BoxRow(grid, page, 3, tr("&Other Marriage:"), ebMarr, Numbered("ebMarr"));
  grid->setColumnStretch(5, 1);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(Heading(page, tr("Meld Value of Runs and Marriages")));
  layout->addSpacing(4);
  layout->addLayout(grid);
  layout->addSpacing(8);
  layout->addWidget(Note(page, tr("A \"Run\" = A-10-K-Q-J of trumps")));
  layout->addWidget(Note(page, tr("A marriage = King and Queen of one suit")));
  layout->addStretch();
}

void TSetupMldDlg::BuildMiscellaneous() {
  QWidget* page = AddPage(tr("Miscellaneous"));
  auto* pinochles = new QGridLayout;
  pinochles->setHorizontalSpacing(10);
  ColumnHeadings(pinochles, page, kSetColumns, 4);
  BoxRow(pinochles, page, 1, tr("&Pinochle:"), ebMeldPinochles, Numbered("ebMeldPinochles"));
  pinochles->setColumnStretch(5, 1);

  QGroupBox* four = new QGroupBox(tr("Four of a Kind"), page);
  four->setObjectName(QStringLiteral("GBFourOfKind"));
  auto* fourGrid = new QGridLayout;
  fourGrid->setHorizontalSpacing(10);
  ColumnHeadings(fourGrid, four, kRankColumns, 5);
  BoxRow(fourGrid, four, 1, tr("in &Trumps:"), eb4T, ByRank('T'));
  BoxRow(fourGrid, four, 2, tr("&non-Trumps:"), eb4N, ByRank('N'));
  // Five boxes fill columns 1 to 5 here, so the empty column that stretches is 6.
  fourGrid->setColumnStretch(6, 1);
  auto* fourLayout = new QVBoxLayout(four);
  fourLayout->addLayout(fourGrid);
  fourLayout->addWidget(Note(four, tr("Four of a kind is all four in one suit (e.g., 4 Spade Aces)")));

  auto* limits = new QGridLayout;
  limits->setHorizontalSpacing(10);
  ebMeldMin = Box(page, QStringLiteral("ebMeldMin"));
  ebMeldBase = Box(page, QStringLiteral("ebMeldBase"));
  auto* minLabel = new QLabel(tr("Minimum Meld Required "), page);
  auto* baseLabel = new QLabel(tr("Base Added to Successful Meld"), page);
  // These captions have no access key, but the buddy still ties each one to its box for assistive
  // tools.
  minLabel->setBuddy(ebMeldMin);
  baseLabel->setBuddy(ebMeldBase);
  limits->addWidget(minLabel, 0, 0);
  limits->addWidget(ebMeldMin, 0, 1);
  limits->addWidget(baseLabel, 1, 0);
  limits->addWidget(ebMeldBase, 1, 1);
  limits->setColumnStretch(2, 1);

  auto* layout = new QVBoxLayout(page);
  layout->addLayout(pinochles);
  layout->addWidget(Note(page, tr("A \"Pinochle\" = Queen of Spades and Jack of Diamonds")));
  layout->addSpacing(6);
  layout->addWidget(four);
  layout->addSpacing(6);
  layout->addLayout(limits);
  layout->addStretch();
}

// Fill and Read must name the same pairs. A row missing here would open empty, and one missing in
// Read would lose what was typed.
void TSetupMldDlg::Fill(const TMeldControls& c) {
  FillBoxes(ebMeldAces, c.AcesAround);
  FillBoxes(ebMeld10s, c.TensAround);
  FillBoxes(ebMeldKs, c.KingsAround);
  FillBoxes(ebMeldQs, c.QueensAround);
  FillBoxes(ebMeldJs, c.JacksAround);
  FillBoxes(ebMeldRuns, c.Runs);
  FillBoxes(ebTMarr, c.TrumpMarriages);
  FillBoxes(ebMarr, c.OtherMarriages);
  FillBoxes(ebMeldPinochles, c.Pinochles);
  FillBoxes(eb4T, c.FourOfKindTrump);
  FillBoxes(eb4N, c.FourOfKindOther);
  ebMeldMin->setText(QString::fromStdString(c.MeldMinimum));
  ebMeldBase->setText(QString::fromStdString(c.MeldBase));
}

// Copies the texts exactly as typed, empty or not a number included. Page is not touched; Run sets
// it.
void TSetupMldDlg::Read(TMeldControls& c) const {
  ReadBoxes(ebMeldAces, c.AcesAround);
  ReadBoxes(ebMeld10s, c.TensAround);
  ReadBoxes(ebMeldKs, c.KingsAround);
  ReadBoxes(ebMeldQs, c.QueensAround);
  ReadBoxes(ebMeldJs, c.JacksAround);
  ReadBoxes(ebMeldRuns, c.Runs);
  ReadBoxes(ebTMarr, c.TrumpMarriages);
  ReadBoxes(ebMarr, c.OtherMarriages);
  ReadBoxes(ebMeldPinochles, c.Pinochles);
  ReadBoxes(eb4T, c.FourOfKindTrump);
  ReadBoxes(eb4N, c.FourOfKindOther);
  c.MeldMinimum = ebMeldMin->text().toStdString();
  c.MeldBase = ebMeldBase->text().toStdString();
}

bool TSetupMldDlg::Run(TMeldControls& controls, TMessageSink& messages) {
  messages_ = &messages;
  Fill(controls);
  // A remembered page out of range still opens a real one: 7 gives the last page, 2, and -1 gives
  // 0. The clamp needs at least one page, which the constructor provides.
  PageControl1->setCurrentIndex(std::clamp(controls.Page, 0, PageControl1->count() - 1));
  const bool ok = exec() == QDialog::Accepted;
  // Cancel does not undo the edits in the struct, so the caller must go by the result before
  // putting them to use.
  Read(controls);
  controls.Page = PageControl1->currentIndex();
  // The sink belongs to the caller and may be gone after this call, so the pointer is not kept.
  messages_ = nullptr;
  return ok;
}

// Relies on the pages' help numbers being consecutive, in tab order: "Miscellaneous" is the base
// plus 2.
int TSetupMldDlg::HelpContext() const { return kMeldHelpContext + PageControl1->currentIndex(); }

void TSetupMldDlg::RestoreClick() {
  if (!messages_) return;
  TMeldControls c;
  // The boxes are read first so that whatever RestoreMeld leaves alone in c comes back as it was
  // typed. The work is done on a local copy; the struct given to Run changes only when the dialog
  // closes.
  Read(c);
  RestoreMeld(c, *messages_);
  Fill(c);
}
