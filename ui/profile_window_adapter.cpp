#include "ui/profile_window_adapter.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QScreen>

#include "config/profiles.h"
#include "engine/game.h"
#include "engine/game_number.h"
#include "ui/card_deck.h"
#include "ui/colour_rule.h"
#include "ui/dialog_view.h"
#include "ui/forf_exit_dlg.h"
#include "ui/load_game_dlg.h"
#include "ui/main_form.h"
#include "ui/pers_dlg.h"
#include "ui/pick_trump_dlg.h"
#include "ui/profile_d_dlg.h"
#include "ui/profile_dlg.h"
#include "ui/profile_n_dlg.h"
#include "ui/record_dlg.h"
#include "ui/setup_ext_dlg.h"
#include "ui/setup_mld_dlg.h"
#include "ui/table_controls.h"
#include "ui/tips.h"

TMsgResult TProfileWindowAdapter::ShowMessage(const std::string& text, TMsgKind kind, TMsgButtons buttons) {
  return ShowMessageBox(&form_, text, kind, buttons);
}

// ---- the profile's dialogs ---------------------------------------------

void TProfileWindowAdapter::ShowPlayerDialog(TPlayerDialog& dialog) { form_.Dialogs().Players->Run(dialog); }

std::optional<std::string> TProfileWindowAdapter::ShowNewUserDialog(const std::string& message) {
  return form_.Dialogs().NewPlayer->Run(message);
}

bool TProfileWindowAdapter::ShowDeletePlayerDialog(const std::string& name) {
  return form_.Dialogs().DeletePlayer->Run(name);
}

bool TProfileWindowAdapter::ShowOptionsDialog(TOptionsControls& controls) {
  return form_.Dialogs().Options->Run(controls, *this);
}

void TProfileWindowAdapter::ShowBidStyleNote() {
  QMessageBox box(&form_);
  box.setObjectName(QStringLiteral("TBidStyleDlg"));
  box.setWindowTitle(QCoreApplication::translate("ProfileWindowAdapter", "Note"));
  box.setIcon(QMessageBox::Information);
  box.setText(QCoreApplication::translate("ProfileWindowAdapter", "Bidding Style Changed"));
  box.setInformativeText(QCoreApplication::translate(
      "ProfileWindowAdapter",
      "Be sure to modify the Meld Table and winning score after changing the Bidding Style.\n\n"
      "For example, if the beginning bid is set at 500, then you may wish to alter the default "
      "350 points needed to win a game.\n\n"
      "Changed during a hand, the bidding style, the minimum opening bid, the counters required "
      "for bidders and for non-bidders and the points for the last trick take effect with the "
      "next deal."));
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
}

bool TProfileWindowAdapter::ShowMeldDialog(TMeldControls& controls) {
  return form_.Dialogs().MeldTable->Run(controls, *this);
}

bool TProfileWindowAdapter::ShowPersonalityDialog(TPersonalityControls& controls) {
  return form_.Dialogs().Personalities->Run(controls, *this);
}

TRecordDialogResult TProfileWindowAdapter::ShowRecordDialog(const TRecordFigures& figures) {
  return form_.Dialogs().Record->Run(figures);
}

TSaveOrForfeit TProfileWindowAdapter::ShowSaveOrForfeitDialog() {
  TForfExitDlg* d = form_.Dialogs().SaveOrForfeit;
  d->exec();
  switch (d->Choice()) {
    case TForfExitChoice::Save: return TSaveOrForfeit::Save;
    case TForfExitChoice::Forfeit: return TSaveOrForfeit::Forfeit;
    default: return TSaveOrForfeit::Cancel;
  }
}

TLoadGameChoice TProfileWindowAdapter::ShowLoadGameDialog() {
  TLoadGameDlg* d = form_.Dialogs().LoadGame;
  d->exec();
  return d->Load() ? TLoadGameChoice::Load : TLoadGameChoice::Forfeit;
}

// ---- the window under the profile --------------------------------------

void TProfileWindowAdapter::LetPendingEventsRun() { form_.LetPendingPaintRun(0); }

void TProfileWindowAdapter::RestoreCursor() {
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  form_.unsetCursor();
}

void TProfileWindowAdapter::RefreshCaption() {
  form_.setWindowTitle(QString::fromStdString(GameCaption(form_.Game().State, form_.Config())));
}

void TProfileWindowAdapter::SetBounds(const TWindowBounds& b) {
  // Bounds from the profile are used only when they make a window that can
  // be seen; otherwise the window keeps its design size, centred.
  const QRect wanted(b.Left, b.Top, b.Width, b.Height);
  bool onScreen = false;
  for (const QScreen* screen : QGuiApplication::screens()) {
    if (screen->availableGeometry().intersects(wanted)) onScreen = true;
  }
  if (b.Width > 0 && b.Height > 0 && onScreen) {
    form_.setWindowState(Qt::WindowNoState);
    // The stored place is the client area's, as Bounds() reports it, so a
    // window put back where it was closed does not creep by its frame.
    // A size kept from a bigger screen or a smaller scale factor is cut to
    // the screen the window is on now.
    form_.PlaceOnScreen(wanted);
    return;
  }
  form_.PlaceOnScreen(QRect(QPoint(0, 0), TMainForm::kDesignWindowSize), true);
}

TWindowBounds TProfileWindowAdapter::Bounds() const {
  const QRect normal = form_.isMaximized() || form_.isMinimized() ? form_.normalGeometry() : form_.geometry();
  return {normal.left(), normal.top(), normal.width(), normal.height()};
}

void TProfileWindowAdapter::ApplyColours(const TConfigRec& config) {
  // The next-trick panel and the bid field keep the window colour, set
  // first so the colour rule reads the next-trick panel's text against it;
  // the bid field's number is the system's text on the system's field.
  const QPalette system = QApplication::palette();
  for (const char* name : {"PNextTrick", "Panel2"}) {
    QWidget* w = form_.Control(QString::fromLatin1(name));
    if (!w) continue;
    QPalette wp = w->palette();
    wp.setColor(QPalette::Window, system.color(QPalette::Base));
    if (TagOf(w) == 0) wp.setColor(QPalette::WindowText, system.color(QPalette::Text));
    w->setPalette(wp);
  }
  // The table colour is the table's: the menu bar and the status bar keep
  // the system's colours.
  ApplyColourRule(form_.TableArea(), config, false);
}

void TProfileWindowAdapter::ShowSeatLabels(const std::string& south, const std::string& north,
                                           const std::string& east, const std::string& west, bool shown) {
  TTableModel& t = form_.Game().Table;
  t.SetText(TControl::LSouth, south);
  t.SetText(TControl::LNorth, north);
  t.SetText(TControl::LEast, east);
  t.SetText(TControl::LWest, west);
  if (shown)
    for (int seat = 1; seat <= 4; ++seat) t.Show(SeatLabel(seat));
  form_.RefreshFromModel();
}

void TProfileWindowAdapter::SetCompactLayout(bool compact) { form_.SetCompactLayout(compact); }

void TProfileWindowAdapter::ShowCardBacks(int back, bool showHandCards) {
  TTableModel& t = form_.Game().Table;
  for (int i = 1; i <= 20; ++i) {
    t[HandCard(i)].Back = static_cast<int16_t>(back);
    if (showHandCards) {
      t.SetCard(HandCard(i), 0, 0);
      t.Show(HandCard(i));
    }
  }
  for (int seat = 1; seat <= 4; ++seat) {
    t[TrickCard(seat)].Back = static_cast<int16_t>(back);
    if (showHandCards) {
      t.SetCard(TrickCard(seat), 0, 0);
      t.Show(TrickCard(seat));
    }
  }
  TPickTrumpDlg* trump = form_.Dialogs().PickTrump;
  for (TMhCardDeck* c : trump->MhTrump) c->SetCardBack(back);
  trump->MhTrumpShow->SetCardBack(back);
  form_.RefreshFromModel();
}

bool TProfileWindowAdapter::ShowTip() { return ShowTipAtStart(*form_.Dialogs().Tips1, &form_); }
