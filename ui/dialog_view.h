#pragma once
// The window as the engine's view: message boxes and the play dialogs,
// each shown modally over the table, filled from the engine's input and
// read back into its answer. A repaint and the events of the table are
// the window's own business (its redraw and its pacing), handed on to it.

#include <QString>
#include <string>

#include "engine/view.h"

class QWidget;
class TMainForm;

// A message box over the parent, in the program's name.
TMsgResult ShowMessageBox(QWidget* parent, const std::string& text, TMsgKind kind, TMsgButtons buttons);

class TDialogView : public TView {
 public:
  explicit TDialogView(TMainForm& form) : form_(form) {}

  void Repaint() override;
  void Notify(const TGameEvent& event) override;
  TMsgResult ShowMessage(const std::string& text, TMsgKind kind, TMsgButtons buttons) override;
  TPickTrumpOut PickTrump(const TPickTrumpIn& in) override;
  void AnnounceTrump(const TTrumpAnnouncementIn& in) override;
  void ShowBidLost(const TBidLostIn& in) override;
  TExchangeOut Exchange(const TExchangeIn& in) override;
  void Receive(const TReceiveIn& in) override;
  TForfeitOut AskForfeit() override;
  TSelectGameOut SelectGame(const TSelectGameIn& in) override;
  TNotLegalOut NotLegal() override;
  void ShowLastTrick(const TLastTrickIn& in) override;
  void ShowScore(const TScoreBoxIn& in) override;

  // While set, a message goes to standard error with the answer that
  // refuses, instead of into a box: nobody is there to answer it (the
  // session is ending).
  void SetQuiet(bool quiet) { quiet_ = quiet; }

 private:
  TMainForm& form_;
  bool quiet_ = false;
};
