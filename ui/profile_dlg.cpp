/*
 * Shows the state of a TPlayerDialog and passes the player's actions to it. The handlers of the
 * list and of New, Copy and Delete call the model and then Refresh, which copies the model's list,
 * name and button states into the controls. model_ is set only while Run is active, and the
 * handlers do nothing without it. OK closes the dialog only when the model's FormClose returns
 * true.
 */
#include "ui/profile_dlg.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "config/dialogs/player_dialog.h"

TProfileDlg::TProfileDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("ProfileDlg");
  setWindowTitle(tr("Velmoran Users"));
  // No close box: the only way out is OK with a player chosen.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                 Qt::WindowTitleHint);

  auto* heading = new QLabel(tr("Select a Player"), this);
  heading->setObjectName("Label1");
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);

  ebPlayer = new QLineEdit(this);
  ebPlayer->setObjectName("ebPlayer");
  ebPlayer->setReadOnly(true);
  ebPlayer->setFocusPolicy(Qt::NoFocus);

  lbPlayers = new QListWidget(this);
  lbPlayers->setObjectName("lbPlayers");
  lbPlayers->setSelectionMode(QAbstractItemView::SingleSelection);
  lbPlayers->setMinimumHeight(lbPlayers->fontMetrics().height() * 9);

  btnNew = new QPushButton(tr("New ..."), this);
  btnNew->setObjectName("btnNew");
  btnDelete = new QPushButton(tr("Delete"), this);
  btnDelete->setObjectName("btnDelete");
  btnCopy = new QPushButton(tr("Copy ..."), this);
  btnCopy->setObjectName("btnCopy");
  OKBtn = new QPushButton(tr("OK"), this);
  OKBtn->setObjectName("OKBtn");
  OKBtn->setDefault(true);
  // Keeps these buttons from becoming the default when they get the focus, so that role stays with
  // OK.
  for (QPushButton* b : {btnNew, btnDelete, btnCopy}) b->setAutoDefault(false);
  btnDelete->setEnabled(false);
  btnCopy->setEnabled(false);
  // The heading names the list a player chooses from; the name box shows
  // the choice.
  heading->setBuddy(lbPlayers);
  lbPlayers->setAccessibleName(heading->text());
  ebPlayer->setAccessibleName(tr("Chosen player"));
  // Tab goes as the eye does: the list, then the buttons beside it from the
  // top.
  setTabOrder(lbPlayers, OKBtn);
  setTabOrder(OKBtn, btnNew);
  setTabOrder(btnNew, btnCopy);
  setTabOrder(btnCopy, btnDelete);

  // A name is chosen when the player selects it, by mouse or keys; the list
  // taking the focus moves its cursor but chooses nothing.
  connect(lbPlayers, &QListWidget::itemSelectionChanged, this, [this] {
    const auto selected = lbPlayers->selectedItems();
    // The signal also comes when a selection is removed, and then there is no row to pass on.
    if (!model_ || selected.isEmpty()) return;
    // The model gets a bare row number, so the rows must stand in the order of its Entries.
    // Refresh adds them that way, and sorting the widget itself would choose the wrong player.
    model_->lbPlayersClick(lbPlayers->row(selected.first()));
    Refresh();
  });
  connect(btnNew, &QPushButton::clicked, this, [this] {
    if (!model_) return;
    model_->btnNewClick();
    Refresh();
  });
  connect(btnCopy, &QPushButton::clicked, this, [this] {
    if (!model_) return;
    model_->btnCopyClick();
    Refresh();
  });
  connect(btnDelete, &QPushButton::clicked, this, [this] {
    if (!model_) return;
    model_->btnDeleteClick();
    Refresh();
  });
  connect(OKBtn, &QPushButton::clicked, this, &TProfileDlg::OKBtnClick);

  // Three quarters of the width of 20 capital W's: at 12 pixels each that is 240 * 3 / 4 = 180.
  const int nameWidth = ebPlayer->fontMetrics().horizontalAdvance(QString(20, 'W')) * 3 / 4;
  ebPlayer->setMinimumWidth(nameWidth);
  lbPlayers->setMinimumWidth(nameWidth);

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(14, 12, 14, 14);
  grid->setHorizontalSpacing(14);
  grid->setVerticalSpacing(8);
  grid->addWidget(heading, 0, 0);
  grid->addWidget(ebPlayer, 1, 0);
  grid->addWidget(OKBtn, 1, 1);
  // The list covers rows 2 to 5 and the buttons only 2 to 4. Row 5 takes the spare height, which
  // keeps the buttons together at the top.
  grid->addWidget(lbPlayers, 2, 0, 4, 1);
  grid->addWidget(btnNew, 2, 1);
  grid->addWidget(btnCopy, 3, 1);
  grid->addWidget(btnDelete, 4, 1);
  grid->setRowStretch(5, 1);
  setFixedSize(sizeHint());
}

void TProfileDlg::Run(TPlayerDialog& model) {
  model_ = &model;
  // The model has to prepare its state before Refresh copies it.
  model.FormActivate();
  Refresh();
  OKBtn->setFocus();
  // An earlier Run that ended with OK left this true, and closeEvent would then accept a close
  // request.
  closing_ = false;
  exec();
  model_ = nullptr;
}

void TProfileDlg::Refresh() {
  if (!model_) return;
  // Setting the row below would otherwise emit itemSelectionChanged, whose handler calls the
  // model's lbPlayersClick and then Refresh again.
  const QSignalBlocker block(lbPlayers);
  QStringList entries;
  for (const std::string& name : model_->Entries) entries << QString::fromStdString(name);
  QStringList shown;
  for (int i = 0; i < lbPlayers->count(); ++i) shown << lbPlayers->item(i)->text();
  // The items are rebuilt only when the names differ, so a mere change of choice keeps the
  // existing items.
  if (shown != entries) {
    lbPlayers->clear();
    lbPlayers->addItems(entries);
  }
  // A Selected outside the list, such as -1, means that no player is chosen. The current row and
  // the selection are separate in Qt, so the other branch clears both.
  if (model_->Selected >= 0 && model_->Selected < lbPlayers->count()) {
    lbPlayers->setCurrentRow(model_->Selected);
  } else {
    lbPlayers->setCurrentRow(-1);
    lbPlayers->clearSelection();
  }
  ebPlayer->setText(QString::fromStdString(model_->Player));
  OKBtn->setEnabled(model_->OkEnabled);
  btnDelete->setEnabled(model_->DeleteEnabled);
  btnCopy->setEnabled(model_->CopyEnabled);
  // Comes after setEnabled because a disabled button cannot take the focus.
  if (model_->OkFocused && OKBtn->isEnabled()) OKBtn->setFocus();
}

void TProfileDlg::OKBtnClick() {
  if (!model_ || !model_->FormClose()) return;
  // Set before accept(), so that a close event that follows is let through by closeEvent.
  closing_ = true;
  accept();
}

void TProfileDlg::closeEvent(QCloseEvent* e) {
  if (closing_)
    e->accept();
  else
    e->ignore();
}
