// The window's part in learning from the game: "&Hint" (key H, also on the
// table's menu) with its mark on South's card and its words on the table
// (during South's call with the Bid Advisor on, the advisor's preference),
// and the review of the last finished hand. Their menu items are made here,
// apart from the window's own menus.

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTimer>

#include "engine/game.h"
#include "engine/hand_record.h"
#include "engine/hint.h"
#include "engine/trick_play.h"
#include "ui/bid_advice_words.h"
#include "ui/bid_advisor.h"
#include "ui/card_deck.h"
#include "ui/dialog_view.h"
#include "ui/hand_list.h"
#include "ui/main_form.h"
#include "ui/review_dlg.h"
#include "ui/table_controls.h"
#include "ui/table_layout.h"

namespace {

// How far the hinted card stands out of South's row, in design units.
constexpr int kHintLift = 14;
// How long the status bar says that there is nothing to hint.
constexpr int kNoHintMs = 6000;

// H is the hint's key at every moment a hint applies, except after a rank
// typed for keyboard play, when it chooses Hearts for that rank: the key
// then goes on to the window's key handler instead of being taken as the
// hint's shortcut.
class THintKeyFilter : public QObject {
 public:
  THintKeyFilter(TMainForm* form) : QObject(form), form_(form) { qApp->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::ShortcutOverride) {
      const auto* key = static_cast<QKeyEvent*>(e);
      const TGame& game = form_->Game();
      if (key->key() == Qt::Key_H && key->modifiers() == Qt::NoModifier && game.Config.KeyboardPlay &&
          game.State.Phase == TPhase::SouthToPlay && game.Keyboard.KbdRank != -1) {
        e->accept();
        return true;
      }
    }
    return QObject::eventFilter(watched, e);
  }

 private:
  TMainForm* form_;
};

}  // namespace

void TMainForm::BuildLearningItems() {
  QMenu* play = findChild<QMenu*>(QStringLiteral("Play1"));
  QAction* finishAll = actions_.value(QStringLiteral("FinishAll1"));
  // "&Hint" goes with the commands that play for South.
  QAction* afterFinishAll = nullptr;
  const QList<QAction*> items = play->actions();
  for (int i = 0; i + 1 < items.size(); ++i)
    if (items[i] == finishAll) afterFinishAll = items[i + 1];
  QAction* hint = AddAction(play, "Hint1", tr("&Hint"), QKeySequence(Qt::Key_H), [this] { HintClick(); });
  play->removeAction(hint);
  play->insertAction(afterFinishAll, hint);
  new THintKeyFilter(this);

  // The review with the other views of the game, after the score sheet.
  QMenu* view = findChild<QMenu*>(QStringLiteral("View1"));
  AddAction(view, "ReviewHand1", tr("&Review Last Hand ..."), {}, [this] { ReviewLastHandClick(); });

  // The table's menu: "Hint" after "Finish All".
  QAction* finishAll2 = actions_.value(QStringLiteral("FinishAll2"));
  QAction* afterFinishAll2 = nullptr;
  const QList<QAction*> popupItems = popup_->actions();
  for (int i = 0; i + 1 < popupItems.size(); ++i)
    if (popupItems[i] == finishAll2) afterFinishAll2 = popupItems[i + 1];
  auto* hint2 = new QAction(tr("Hint"), this);
  hint2->setObjectName(QStringLiteral("Hint2"));
  connect(hint2, &QAction::triggered, hint, &QAction::trigger);
  popup_->insertAction(afterFinishAll2, hint2);
  actions_.insert(hint2->objectName(), hint2);

  // The hint's words, on the strip along the bottom of the table where the
  // next-trick panel shows (never while a hint can be asked), short of the
  // action button at its right.
  auto* box = new QLabel(table_);
  box->setObjectName(QStringLiteral("LHint"));
  box->setWordWrap(true);
  box->setTextFormat(Qt::PlainText);
  box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  box->setMargin(3);
  box->setAutoFillBackground(true);
  QPalette light = box->palette();
  light.setColor(QPalette::Window, QColor(255, 253, 240));
  light.setColor(QPalette::WindowText, Qt::black);
  box->setPalette(light);
  box->hide();
  layout_->Add(box, {65, 433, 522, 50}, 13);
  Register(box);
  hintBox_ = box;
  review_ = new TReviewDlg(this);
}

void TMainForm::HintClick() {
  if (busy_ > 0) return;
  ClearHint();
  THint hint = SouthHint(Game());
  // With the advisor's chart on the table, the call it prefers, by what it
  // has found so far.
  if (hint.Kind == THintKind::Bid && advisor_->Showing()) {
    const TCallEstimate estimate = advisor_->Current();
    const QString words = AdvisorPrefersWords(estimate);
    if (!words.isEmpty()) {
      hint.Bid = estimate.ChosenCall()->Bid;
      hint.Choice = AdvisedCallWords(*estimate.ChosenCall(), estimate.ByTens).toStdString();
      hint.Reason = words.toStdString();
    }
  }
  ShowHintOnTable(hint);
}

void TMainForm::ShowHintOnTable(const THint& hint) {
  if (hint.Kind == THintKind::None) {
    // Nothing to decide: the buttons that move the hand on hold the strip
    // the hint's words would take, so the words go to the status bar a while.
    statusBar()->showMessage(QString::fromStdString(hint.Reason), kNoHintMs);
    return;
  }
  const QString text =
      tr("Hint: %1. %2").arg(QString::fromStdString(hint.Choice), QString::fromStdString(hint.Reason));
  if (hint.Kind == THintKind::Card && hint.Card.Slot >= 1) {
    const TControl position = SouthControlForSlot(Game(), hint.Card.Slot);
    for (int tag = 1; tag <= 20; ++tag)
      if (HandCard(tag) == position) hintTag_ = tag;
    if (hintTag_ >= 1) {
      // Marked and lifted a little out of the row, as a card picked up.
      TMhCardDeck* card = HandCardControl(hintTag_);
      card->SetMarked(true);
      hintTop_ = layout_->DesignRect(card).top();
      layout_->SetDesignTop(card, hintTop_ - kHintLift);
      layout_->Apply();
      // On the keyboard the hinted card comes into focus, Enter away.
      if (handList_->hasFocus()) handList_->SetCurrent(card);
    }
  }
  hintBox_->setText(text);
  hintBox_->show();
  hintBox_->raise();
}

void TMainForm::ClearHint() {
  if (hintTag_ >= 1) {
    TMhCardDeck* card = HandCardControl(hintTag_);
    card->SetMarked(false);
    layout_->SetDesignTop(card, hintTop_);
    layout_->Apply();
  }
  hintTag_ = 0;
  if (hintBox_) hintBox_->hide();
}

bool TMainForm::OpenReview() {
  const THandRecord* hand = Recorder().LastFinished();
  if (!hand) return false;
  std::array<QString, 4> names;
  for (int seat = 1; seat <= 4; ++seat)
    names[static_cast<std::size_t>(seat - 1)] = QString::fromStdString(SeatNameOf(Game(), seat));
  review_->Fill(*hand, names, hand->Tricks.empty() ? 0 : 1);
  review_->exec();
  return true;
}

void TMainForm::ReviewLastHandClick() {
  if (busy_ > 0) return;
  if (!OpenReview())
    DialogView().ShowMessage(tr("No hand has been finished yet.").toStdString(), TMsgKind::Information,
                             TMsgButtons::Ok);
}
