// The window's dialogs, made once with it and kept: the play dialogs the
// engine opens through the window's view, the player, record and saved-game
// dialogs and the settings dialogs the profile operations open, and the
// tip of the day.

#include "config/profiles.h"
#include "engine/game.h"
#include "ui/about_box.h"
#include "ui/bid_lost_dlg.h"
#include "ui/exchange_dlg.h"
#include "ui/forf_exit_dlg.h"
#include "ui/forfeit_dlg.h"
#include "ui/last_trick_dlg.h"
#include "ui/load_game_dlg.h"
#include "ui/main_form.h"
#include "ui/not_legal_dlg.h"
#include "ui/pers_dlg.h"
#include "ui/pick_trump_dlg.h"
#include "ui/profile_d_dlg.h"
#include "ui/profile_dlg.h"
#include "ui/profile_n_dlg.h"
#include "ui/profile_window_adapter.h"
#include "ui/receive_dlg.h"
#include "ui/record_dlg.h"
#include "ui/select_game_dlg.h"
#include "ui/setup_ext_dlg.h"
#include "ui/setup_mld_dlg.h"
#include "ui/show_score_dlg.h"
#include "ui/tips.h"
#include "ui/trump_announce_dlg.h"

// Every dialog takes the window as its parent, so Qt deletes it together with the window, and
// dialogs_ keeps plain pointers that must not be deleted by hand. A second call would overwrite
// those pointers and leave the first set alive until the window goes.
void TMainForm::BuildDialogs() {
  dialogs_.PickTrump = new TPickTrumpDlg(this);
  dialogs_.TrumpAnnouncement = new TTrmpDlgBox(this);
  dialogs_.Score = new TShowScoreDlg(this);
  dialogs_.NotLegal = new TNotLegalDlg(this);
  dialogs_.BidLost = new TBidLostDlg(this);
  dialogs_.LastTrick = new TLastTrckDlg(this);
  dialogs_.Exchange = new TExchangeDlg(this);
  dialogs_.Receive = new TReceiveDlg(this);
  dialogs_.Forfeit = new TForfeitDlg(this);
  dialogs_.SelectGame = new TSelectGameDlg(this);
  dialogs_.AboutMore = new TAboutMoreDlg(this);
  // The about box is handed the AboutMore dialog, so that one has to be made first.
  dialogs_.About = new TAboutBox(dialogs_.AboutMore, this);
  // The dialogs are passed the address of the window's own configuration, so the object that
  // Config() returns must stay in place as long as they may read it.
  const TConfigRec* config = &Config();
  for (TPlayDialog* d : std::initializer_list<TPlayDialog*>{
           dialogs_.PickTrump, dialogs_.TrumpAnnouncement, dialogs_.Score, dialogs_.NotLegal,
           dialogs_.BidLost, dialogs_.LastTrick, dialogs_.Exchange, dialogs_.Receive}) {
    d->SetConfig(config);
  }
  dialogs_.Forfeit->SetConfig(config);
  dialogs_.About->SetConfig(config);
  dialogs_.AboutMore->SetConfig(config);

  dialogs_.Record = new TRecordDlg(this);
  dialogs_.Record->SetConfig(config);
  // The record dialog is also given the profile window adapter for its messages, again by address.
  dialogs_.Record->SetMessages(&ProfileWindow());
  dialogs_.SaveOrForfeit = new TForfExitDlg(this);
  dialogs_.SaveOrForfeit->SetConfig(config);
  dialogs_.Players = new TProfileDlg(this);
  dialogs_.NewPlayer = new TProfileNDlg(this);
  dialogs_.DeletePlayer = new TProfileDDlg(this);
  dialogs_.LoadGame = new TLoadGameDlg(this);
  dialogs_.LoadGame->SetConfig(config);
  dialogs_.Tips1 = new TTips(this);
  SetUpVelmoranTips(*dialogs_.Tips1);
  // The tips get the address of the game state's own seed, not a separate generator, so Game()
  // must already be usable when the dialogs are built.
  dialogs_.Tips1->SetGenerator(&Game().State.Seed);

  dialogs_.Options = new TSetupExtDlg(this);
  dialogs_.MeldTable = new TSetupMldDlg(this);
  dialogs_.Personalities = new TPersonalityDlg(this);
}
