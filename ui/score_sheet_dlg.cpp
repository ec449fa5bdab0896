/*
 * Shows the score sheet as a table with a graph under it, and a heading, a result line and a close
 * button around them. The constructor builds the widgets empty; Fill then writes the whole sheet
 * into them and hands the same sheet, turned into a score history, to the graph. The configuration
 * comes separately through SetConfig and supplies the winning score and the colours, so it should
 * be set before Fill for the graph to have its target line. Column positions are shared by the
 * header texts, the resize rules and the cells built in Fill, and must change together.
 */
#include "ui/score_sheet_dlg.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSplitter>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include "config/config_rec.h"
#include "engine/score_history.h"
#include "engine/score_sheet.h"
#include "rules/cards.h"
#include "ui/colour_rule.h"
#include "ui/score_graph.h"

namespace {

// The macro only marks the texts for translation; the constructor translates them with tr, in the
// same context. Their order is the column order that Fill follows.
const char* const kColumns[] = {QT_TRANSLATE_NOOP("TScoreSheetDlg", "Hand"),
                                QT_TRANSLATE_NOOP("TScoreSheetDlg", "Dealer"),
                                QT_TRANSLATE_NOOP("TScoreSheetDlg", "Bidder"),
                                QT_TRANSLATE_NOOP("TScoreSheetDlg", "Bid"),
                                QT_TRANSLATE_NOOP("TScoreSheetDlg", "Trump"),
                                QT_TRANSLATE_NOOP("TScoreSheetDlg", "Meld\nN-S"),
                                QT_TRANSLATE_NOOP("TScoreSheetDlg", "Meld\nE-W"),
                                QT_TRANSLATE_NOOP("TScoreSheetDlg", "Counters\nN-S"),
                                QT_TRANSLATE_NOOP("TScoreSheetDlg", "Counters\nE-W"),
                                QT_TRANSLATE_NOOP("TScoreSheetDlg", "Score\nN-S"),
                                QT_TRANSLATE_NOOP("TScoreSheetDlg", "Score\nE-W"),
                                QT_TRANSLATE_NOOP("TScoreSheetDlg", "Bid\nwent")};
// Must match the number of entries in kColumns. Fill and the constructor also name columns by bare
// index, so inserting one means adjusting those too.
constexpr int kColumnCount = 12;
constexpr int kOutcomeColumn = 11;

// A free function has no tr of its own, so it names the dialog's context itself. Any other outcome
// leaves the cell blank.
QString OutcomeText(TBidOutcome outcome) {
  switch (outcome) {
    case TBidOutcome::Made: return QCoreApplication::translate("TScoreSheetDlg", "made");
    case TBidOutcome::Set: return QCoreApplication::translate("TScoreSheetDlg", "set");
    case TBidOutcome::Short: return QCoreApplication::translate("TScoreSheetDlg", "short");
    default: return {};
  }
}

// Seats count from 1, the array from 0: seat 4 reads seats[3]. A seat outside 1 to 4, such as 0
// for no bidder yet, gives an empty text.
QString Seat(const std::array<std::string, 4>& seats, int seat) {
  return seat >= 1 && seat <= 4 ? QString::fromStdString(seats[static_cast<std::size_t>(seat - 1)])
                                : QString();
}

}  // namespace

TScoreSheetDlg::TScoreSheetDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TScoreSheetDlg"));
  setWindowTitle(tr("Score Sheet"));
  Heading = new QLabel(this);
  Heading->setObjectName(QStringLiteral("Heading"));
  SetTag(Heading, 2);
  QFont bold = Heading->font();
  bold.setBold(true);
  Heading->setFont(bold);
  Table = new QTableWidget(0, kColumnCount, this);
  Table->setObjectName(QStringLiteral("SheetTable"));
  QStringList heads;
  for (const char* c : kColumns) heads << tr(c);
  Table->setHorizontalHeaderLabels(heads);
  Table->verticalHeader()->hide();
  Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Table->setSelectionBehavior(QAbstractItemView::SelectRows);
  Table->setSelectionMode(QAbstractItemView::SingleSelection);
  Table->setWordWrap(false);
  // The numbers share the width; the names and suits take what they need.
  Table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  for (int column : {1, 2, 4})
    Table->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  Table->horizontalHeader()->setSectionResizeMode(kOutcomeColumn, QHeaderView::ResizeToContents);
  Table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Applies the initial setting, since SetOutcomesShown may never be called.
  Table->setColumnHidden(kOutcomeColumn, !outcomesShown_);
  Result = new QLabel(this);
  Result->setObjectName(QStringLiteral("Result"));
  SetTag(Result, 3);
  CloseBtn = new QPushButton(tr("&Close"), this);
  CloseBtn->setObjectName(QStringLiteral("CloseBtn"));
  CloseBtn->setDefault(true);
  connect(CloseBtn, &QPushButton::clicked, this, &QDialog::accept);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Result, 1);
  buttons->addWidget(CloseBtn);
  Graph = new TScoreGraph(this);
  auto* split = new QSplitter(Qt::Vertical, this);
  split->setObjectName(QStringLiteral("SheetSplit"));
  // Neither the table nor the graph can be dragged down to nothing.
  split->setChildrenCollapsible(false);
  split->addWidget(Table);
  split->addWidget(Graph);
  split->setSizes({300, 300});
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Heading);
  layout->addWidget(split, 1);
  layout->addLayout(buttons);
  resize(760, 640);
}

// Rewrites every row at each call, so it can be called again whenever the sheet changes. Surplus
// rows are dropped by setRowCount, and setItem deletes the item it replaces.
void TScoreSheetDlg::Fill(const TScoreSheet& sheet, const std::array<std::string, 4>& seats) {
  const auto& rows = sheet.Rows();
  Heading->setText(sheet.GameNumber() > 0 ? tr("Game %1").arg(sheet.GameNumber()) : tr("No game yet"));
  Result->setText(QString::fromStdString(sheet.Result()));
  Table->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const TScoreSheetRow& row = rows[static_cast<std::size_t>(r)];
    QStringList cells;
    if (row.Carried) {
      // A carried row stands for all the hands up to its number, so hand 5 reads "1-5". Seven
      // blanks put the two scores in columns 9 and 10; there is no twelfth text, and the outcome
      // cell comes out empty below.
      cells << (row.Hand > 1 ? QStringLiteral("1-%1").arg(row.Hand) : QStringLiteral("1")) << tr("Saved game")
            << QString() << QString() << QString() << QString() << QString() << QString() << QString()
            << QString::number(row.ScoreNS) << QString::number(row.ScoreEW);
    } else {
      // Until there is a bidder, both the bid and the trump stay blank.
      QString bid = row.Bidder > 0 ? QString::number(row.Contract) : QString();
      if (row.Set) bid += tr(" set");
      cells << QString::number(row.Hand) << Seat(seats, row.Dealer) << Seat(seats, row.Bidder) << bid
            << (row.Bidder > 0 ? QString::fromStdString(ShownSuitName(row.Trump)) : QString());
      if (row.Scored) {
        cells << QString::number(row.MeldNS) << QString::number(row.MeldEW) << QString::number(row.CountersNS)
              << QString::number(row.CountersEW) << QString::number(row.ScoreNS)
              << QString::number(row.ScoreEW);
      } else {
        // Six blanks stand in for meld, counters and scores, so that the outcome still lands in
        // column 11.
        for (int i = 0; i < 6; ++i) cells << QString();
      }
      cells << OutcomeText(row.Outcome);
    }
    for (int c = 0; c < kColumnCount; ++c) {
      // value gives an empty string past the end of the list, which the shorter carried rows rely
      // on. The table takes ownership of the item.
      auto* item = new QTableWidgetItem(cells.value(c));
      // Right-aligned are the hand, the bid and columns 5 to 10; names, trump and outcome are
      // left-aligned.
      const bool number = (c >= 5 && c != kOutcomeColumn) || c == 0 || c == 3;
      item->setTextAlignment((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
      QFont f = item->font();
      // The hand in play in italics; the running scores stand out.
      f.setItalic(!row.Scored && !row.Carried);
      f.setBold(c == 9 || c == 10);
      item->setFont(f);
      Table->setItem(r, c, item);
    }
  }
  // Keeps the latest hand in view. An empty sheet has no item to scroll to, hence the check.
  if (!rows.empty()) Table->scrollToItem(Table->item(static_cast<int>(rows.size()) - 1, 0));
  // Without a configuration the winning score is passed as 0, and the graph draws no target line
  // for 0.
  Graph->SetScores(ScoreHistoryOf(sheet, config_ ? config_->ScoreToWin : 0));
}

// Fill writes the outcome texts even while the column is hidden, so showing it again needs no
// refill.
void TScoreSheetDlg::SetOutcomesShown(bool shown) {
  outcomesShown_ = shown;
  Table->setColumnHidden(kOutcomeColumn, !shown);
}

void TScoreSheetDlg::showEvent(QShowEvent* e) {
  // Done at each showing and not in the constructor, because config_ is still null there. The
  // dialog keeps only the pointer, so the configuration must outlive it.
  if (config_) ApplyColourRule(this, *config_, true);
  // Gives the table the keyboard, so the arrow keys move through the hands at once.
  Table->setFocus();
  QDialog::showEvent(e);
}
