/*
 * Answers the engine's requests by running modal dialogs over the main window. The dialogs come
 * from the form and are used again for later requests, so a request that carries data loads it
 * first, runs the dialog until it closes and only then reads the answer. The caller waits
 * meanwhile. Where the player can only look, nothing is read back.
 */
#include "ui/dialog_view.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <cstdio>

#include "engine/card_refusal.h"
#include "engine/hand_record.h"
#include "engine/score_explanation.h"
#include "ui/bid_lost_dlg.h"
#include "ui/exchange_dlg.h"
#include "ui/forfeit_dlg.h"
#include "ui/last_trick_dlg.h"
#include "ui/main_form.h"
#include "ui/not_legal_dlg.h"
#include "ui/pick_trump_dlg.h"
#include "ui/receive_dlg.h"
#include "ui/select_game_dlg.h"
#include "ui/show_score_dlg.h"
#include "ui/table_layout.h"
#include "ui/trump_announce_dlg.h"

TMsgResult ShowMessageBox(QWidget* parent, const std::string& text, TMsgKind kind, TMsgButtons buttons) {
  QMessageBox box(parent);
  box.setWindowTitle(QCoreApplication::translate("DialogView", "Velmoran"));
  box.setText(QString::fromStdString(text));
  switch (kind) {
    case TMsgKind::Information: box.setIcon(QMessageBox::Information); break;
    case TMsgKind::Warning: box.setIcon(QMessageBox::Warning); break;
    case TMsgKind::Error: box.setIcon(QMessageBox::Critical); break;
    case TMsgKind::Confirmation: box.setIcon(QMessageBox::Question); break;
  }
  switch (buttons) {
    case TMsgButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case TMsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case TMsgButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case TMsgButtons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
  }
  switch (box.exec()) {
    case QMessageBox::Yes: return TMsgResult::Yes;
    case QMessageBox::No: return TMsgResult::No;
    case QMessageBox::Cancel: return TMsgResult::Cancel;
    // Whatever is not Yes, No or Cancel lands here: for a Yes/No box it counts as No, for the
    // others as Ok.
    default: return buttons == TMsgButtons::YesNo ? TMsgResult::No : TMsgResult::Ok;
  }
}

void TDialogView::Repaint() { form_.Repaint(); }

void TDialogView::Notify(const TGameEvent& event) { form_.PaceFor(event); }

TMsgResult TDialogView::ShowMessage(const std::string& text, TMsgKind kind, TMsgButtons buttons) {
  // The kind is not used on this path. An Ok box gets Ok, Yes/No gets No, and both sets with a
  // Cancel button get Cancel.
  if (quiet_) {
    std::fprintf(stderr, "velmoran: %s\n", text.c_str());
    return buttons == TMsgButtons::Ok      ? TMsgResult::Ok
           : buttons == TMsgButtons::YesNo ? TMsgResult::No
                                           : TMsgResult::Cancel;
  }
  return ShowMessageBox(&form_, text, kind, buttons);
}

TPickTrumpOut TDialogView::PickTrump(const TPickTrumpIn& in) {
  TPickTrumpDlg* d = form_.Dialogs().PickTrump;
  d->Fill(in);
  const int top =
      PickTrumpDialogTop(form_.CompactLayout() ? TTableArrangement::Compact : TTableArrangement::Normal);
  // Centred across the form: with the form at x 100 and 1000 wide, a dialog 400 wide starts at 100
  // + 300 = 400. The vertical offset comes from the table layout and counts from the form's top.
  d->move(form_.x() + (form_.width() - d->width()) / 2, form_.y() + top);
  d->exec();
  return d->Result();
}

void TDialogView::AnnounceTrump(const TTrumpAnnouncementIn& in) {
  TTrmpDlgBox* d = form_.Dialogs().TrumpAnnouncement;
  d->Fill(in);
  d->exec();
}

void TDialogView::ShowBidLost(const TBidLostIn& in) {
  TBidLostDlg* d = form_.Dialogs().BidLost;
  d->Fill(in);
  d->exec();
}

TExchangeOut TDialogView::Exchange(const TExchangeIn& in) {
  TExchangeDlg* d = form_.Dialogs().Exchange;
  // Passed on at each exchange, as the setting may have changed since the last one. Fill then sets
  // the frames anew for the new cards.
  d->SetReceivedShown(form_.ViewSettings().Choices().LiveFacts);
  d->Fill(in);
  d->exec();
  return d->Result();
}

void TDialogView::Receive(const TReceiveIn& in) {
  TReceiveDlg* d = form_.Dialogs().Receive;
  d->Fill(in);
  d->exec();
}

TForfeitOut TDialogView::AskForfeit() {
  TForfeitDlg* d = form_.Dialogs().Forfeit;
  // The question carries no data from the engine, so there is nothing to fill in first.
  d->exec();
  TForfeitOut out;
  out.Forfeit = d->Forfeit();
  return out;
}

TSelectGameOut TDialogView::SelectGame(const TSelectGameIn& in) {
  TSelectGameDlg* d = form_.Dialogs().SelectGame;
  d->SetNumber(QString::fromStdString(in.Number));
  d->exec();
  TSelectGameOut out;
  out.Ok = d->Ok();
  // The number comes back even when the dialog was not confirmed; Ok tells the engine whether to
  // use it.
  out.Number = d->Number().toStdString();
  return out;
}

TNotLegalOut TDialogView::NotLegal() {
  TNotLegalOut out;
  // The aid says which rule applies, and the card is simply not taken.
  if (form_.ViewSettings().Choices().RefusalReason) {
    // No dialog opens on this path, so DoNotRepeat keeps the default that TNotLegalOut gives it.
    form_.ShowRefusal(RefusalReason(form_.Game()));
    return out;
  }
  out.DoNotRepeat = form_.Dialogs().NotLegal->Ask();
  return out;
}

void TDialogView::ShowLastTrick(const TLastTrickIn& in) {
  TLastTrckDlg* d = form_.Dialogs().LastTrick;
  d->Fill(in);
  d->exec();
}

void TDialogView::ShowScore(const TScoreBoxIn& in) {
  TShowScoreDlg* d = form_.Dialogs().Score;
  d->Fill(in);
  // A null record means there is no finished hand, and then there is nothing to review or explain.
  d->OfferReview(form_.Recorder().LastFinished() != nullptr);
  QStringList why;
  if (const THandRecord* hand = form_.Recorder().LastFinished();
      hand && form_.ViewSettings().Choices().ScoreExplained)
    for (const std::string& line : ScoreExplanation(*hand)) why << QString::fromStdString(line);
  // Handed over even when empty, because the same dialog may have shown the lines of an earlier
  // hand.
  d->ShowExplanation(why);
  d->exec();
  // The hand just scored, before the next is dealt.
  if (d->ReviewAsked()) form_.OpenReview();
}
