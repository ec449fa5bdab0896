#pragma once
// The window as the profile operations see it: the player dialogs, the
// settings dialogs, the record and the saved-game questions, and the steps
// of loading a profile that change the window itself (caption, place,
// colours, seat labels, layout, card backs, the tip of the day).

#include "config/profile_view.h"
#include "config/profile_window.h"

class TMainForm;

class TProfileWindowAdapter : public TProfileView, public TProfileWindow {
 public:
  explicit TProfileWindowAdapter(TMainForm& form) : form_(form) {}

  TMsgResult ShowMessage(const std::string& text, TMsgKind kind, TMsgButtons buttons) override;

  // TProfileView
  void ShowPlayerDialog(TPlayerDialog& dialog) override;
  std::optional<std::string> ShowNewUserDialog(const std::string& message) override;
  bool ShowDeletePlayerDialog(const std::string& name) override;
  bool ShowOptionsDialog(TOptionsControls& controls) override;
  void ShowBidStyleNote() override;
  bool ShowMeldDialog(TMeldControls& controls) override;
  bool ShowPersonalityDialog(TPersonalityControls& controls) override;
  TRecordDialogResult ShowRecordDialog(const TRecordFigures& figures) override;
  TSaveOrForfeit ShowSaveOrForfeitDialog() override;
  TLoadGameChoice ShowLoadGameDialog() override;

  // TProfileWindow
  void LetPendingEventsRun() override;
  void RestoreCursor() override;
  void RefreshCaption() override;
  void SetBounds(const TWindowBounds& bounds) override;
  TWindowBounds Bounds() const override;
  void ApplyColours(const TConfigRec& config) override;
  void ShowSeatLabels(const std::string& south, const std::string& north, const std::string& east,
                      const std::string& west, bool shown) override;
  void SetCompactLayout(bool compact) override;
  void ShowCardBacks(int back, bool showHandCards) override;
  bool ShowTip() override;

 private:
  TMainForm& form_;
};
