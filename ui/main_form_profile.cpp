// The main window as the profile operations see it: the player dialogs,
// the record, the saved-game questions.

#include <QMessageBox>

#include "config/profiles.h"
#include "ui/forf_exit_dlg.h"
#include "ui/load_game_dlg.h"
#include "ui/main_form.h"
#include "ui/profile_d_dlg.h"
#include "ui/profile_dlg.h"
#include "ui/profile_n_dlg.h"
#include "ui/record_dlg.h"
#include "ui/tips.h"

// The dialogs are made once as children of the window and run again at each call, so this has to
// come before any of the Show methods below, which use their pointers unchecked.
// BuildSettingsDialogs fills the remaining fields of the same dialogs_.
void TMainForm::BuildProfileDialogs() {
  dialogs_.Record = new TRecordDlg(this);
  dialogs_.Record->SetConfig(&Config());
  dialogs_.Record->SetMessages(this);
  dialogs_.SaveOrForfeit = new TForfExitDlg(this);
  dialogs_.SaveOrForfeit->SetConfig(&Config());
  dialogs_.Players = new TProfileDlg(this);
  dialogs_.NewPlayer = new TProfileNDlg(this);
  dialogs_.DeletePlayer = new TProfileDDlg(this);
  dialogs_.LoadGame = new TLoadGameDlg(this);
  dialogs_.LoadGame->SetConfig(&Config());
  dialogs_.Tips1 = new TTips(this);
  SetUpVelmoranTips(*dialogs_.Tips1);
  // The tips get the address of the game's seed, so the game's state must stay in place for as
  // long as the tips draw from it.
  dialogs_.Tips1->SetGenerator(&Game().State.Seed);
  BuildSettingsDialogs();
}

bool TMainForm::ShowTip() { return ShowTipAtStart(*dialogs_.Tips1, this); }

void TMainForm::ShowTips1Click() {
  // The menu command does nothing while the engine is busy; ShowTip has no such check.
  if (EngineBusy()) return;
  ShowTipsCommand(*dialogs_.Tips1, Config().ShowTips, this);
}

void TMainForm::ShowPlayerDialog(TPlayerDialog& dialog) { dialogs_.Players->Run(dialog); }

std::optional<std::string> TMainForm::ShowNewUserDialog(const std::string& message) {
  return dialogs_.NewPlayer->Run(message);
}

bool TMainForm::ShowDeletePlayerDialog(const std::string& name) { return dialogs_.DeletePlayer->Run(name); }

void TMainForm::ShowBidStyleNote() {
  QMessageBox box(this);
  box.setObjectName(QStringLiteral("TBidStyleDlg"));
  box.setWindowTitle(QStringLiteral("Note"));
  box.setIcon(QMessageBox::Information);
  box.setText(QStringLiteral("Bidding Style Changed"));
  box.setInformativeText(QStringLiteral(
      "Be sure to modify the Meld Table and winning score after changing the Bidding Style.\n\n"
      "For example, if the beginning bid is set at 500, then you may wish to alter the default "
      "350 points needed to win a game.\n\n"
      "Changed during a hand, the bidding style, the minimum opening bid, the counters required "
      "for bidders and for non-bidders and the points for the last trick take effect with the "
      "next deal."));
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
}

TRecordDialogResult TMainForm::ShowRecordDialog(const TRecordFigures& figures) {
  return dialogs_.Record->Run(figures);
}

// The result of exec is not used: the answer is read from Choice once the dialog has closed.
// Whatever is neither Save nor Forfeit comes back as Cancel, so a choice added to the dialog needs
// its own case here.
TSaveOrForfeit TMainForm::ShowSaveOrForfeitDialog() {
  dialogs_.SaveOrForfeit->exec();
  switch (dialogs_.SaveOrForfeit->Choice()) {
    case TForfExitChoice::Save: return TSaveOrForfeit::Save;
    case TForfExitChoice::Forfeit: return TSaveOrForfeit::Forfeit;
    default: return TSaveOrForfeit::Cancel;
  }
}

// There is no third answer: if the dialog closes with Load() false, however that came about, the
// caller is told Forfeit.
TLoadGameChoice TMainForm::ShowLoadGameDialog() {
  dialogs_.LoadGame->exec();
  return dialogs_.LoadGame->Load() ? TLoadGameChoice::Load : TLoadGameChoice::Forfeit;
}
