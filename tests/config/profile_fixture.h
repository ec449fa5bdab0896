#pragma once
// Test helpers for the profile code: a temporary folder for the file, raw
// record files written and read byte for byte, and a scripted view that
// records every message and dialog and answers from queues.

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config/config_codec.h"
#include "config/config_rec.h"
#include "config/dialogs/player_dialog.h"
#include "config/profile_view.h"
#include "config/profile_window.h"
#include "config/temp_dir_fixture.h"

std::vector<uint8_t> ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
// Whole records only; a trailing part is left out.
std::vector<TConfigRec> ReadRecords(const std::filesystem::path& path);
void WriteRecords(const std::filesystem::path& path, const std::vector<TConfigRec>& records);
// Runs body in a child process (after prepare, there, when given; its
// failure fails the child) and returns what body returned: "child failed"
// when the child did not end well, "timed out" when it was still running
// after alarmSeconds (0: no limit).
std::string InChild(const std::function<std::string()>& body, unsigned alarmSeconds = 0,
                    const std::function<bool()>& prepare = {});
// Runs body as an ordinary user would: when the tests run as root (who may
// write any file), in a child process that has given up root for the user
// "nobody", so file and folder permissions count as they do for a player.
// The paths body uses must belong to that user (GiveToPlayer). Returns what
// body returned, or "child failed".
std::string AsPlayer(const std::function<std::string()>& body);
// Makes the file or folder the user's that AsPlayer runs as.
void GiveToPlayer(const std::filesystem::path& path);
// A live profile of that name with new-profile settings.
TConfigRec Profile(const std::string& name);
// The names of the live records, in file order.
std::vector<std::string> LiveNames(const std::filesystem::path& path);

struct TShownMessage {
  std::string Text;
  TMsgKind Kind;
  TMsgButtons Buttons;
  friend bool operator==(const TShownMessage&, const TShownMessage&) = default;
};

// Answers every dialog from a script. A message box with buttons other than
// OK takes its answer from Answers; so do the dialogs from their own queues.
// A call with nothing scripted fails the test.
class TScriptedView : public TProfileView, public TProfileWindow {
 public:
  std::vector<TShownMessage> Messages;
  std::deque<TMsgResult> Answers;
  int BidStyleNotes = 0;

  // The player dialog: what the "user" does in it; by default OK with the
  // name shown.
  std::function<void(TPlayerDialog&)> PlayerDialogScript;
  std::deque<std::optional<std::string>> NewUserAnswers;
  std::vector<std::string> NewUserMessages;
  std::deque<bool> DeleteAnswers;
  std::vector<std::string> DeleteNames;

  std::function<bool(TOptionsControls&)> OptionsScript;
  std::function<bool(TMeldControls&)> MeldScript;
  std::function<bool(TPersonalityControls&)> PersonalityScript;
  std::deque<TRecordDialogResult> RecordAnswers;
  std::vector<TRecordFigures> RecordsShown;
  std::deque<TSaveOrForfeit> SaveOrForfeitAnswers;
  std::deque<TLoadGameChoice> LoadGameAnswers;
  int LoadGameOffers = 0;

  // The window's side: a log of calls such as "caption", "bounds 1,2,3,4",
  // "seats S,N,E,W" (" shown" when made visible), "backs 3 shown", "compact", "tip", "colours".
  std::vector<std::string> WindowCalls;
  bool TipChoice = true;
  TWindowBounds CurrentBounds;

  TMsgResult ShowMessage(const std::string& text, TMsgKind kind, TMsgButtons buttons) override;
  void ShowPlayerDialog(TPlayerDialog& dialog) override;
  std::optional<std::string> ShowNewUserDialog(const std::string& message) override;
  bool ShowDeletePlayerDialog(const std::string& name) override;
  bool ShowOptionsDialog(TOptionsControls& controls) override;
  void ShowBidStyleNote() override { ++BidStyleNotes; }
  bool ShowMeldDialog(TMeldControls& controls) override;
  bool ShowPersonalityDialog(TPersonalityControls& controls) override;
  TRecordDialogResult ShowRecordDialog(const TRecordFigures& figures) override;
  TSaveOrForfeit ShowSaveOrForfeitDialog() override;
  TLoadGameChoice ShowLoadGameDialog() override;

  void LetPendingEventsRun() override { WindowCalls.push_back("events"); }
  void RestoreCursor() override { WindowCalls.push_back("cursor"); }
  void RefreshCaption() override { WindowCalls.push_back("caption"); }
  void SetBounds(const TWindowBounds& b) override;
  TWindowBounds Bounds() const override { return CurrentBounds; }
  void ApplyColours(const TConfigRec& config) override;
  void ShowSeatLabels(const std::string& south, const std::string& north, const std::string& east,
                      const std::string& west, bool shown) override;
  void SetCompactLayout(bool compact) override { WindowCalls.push_back(compact ? "compact" : "normal"); }
  void ShowCardBacks(int back, bool showHandCards) override;
  bool ShowTip() override;

  // The texts of the messages shown, in order.
  std::vector<std::string> Texts() const;
};
