#pragma once
// The player dialog "Velmoran Users" as a model: what its list, name box and
// buttons show, and what each button does to the profiles. The window shows
// this state and calls the handlers; the dialog closes only with a player
// chosen.
//
// OK, Delete and Copy are enabled together while a name is chosen and
// disabled after a deletion. New adds a profile with default settings, Copy
// one with the chosen profile's settings (at most 100 profiles, names of at
// most 20 characters, compared exactly); Delete marks the chosen profile
// deleted. Delete and Copy act only on a profile that is found in the file.

#include <string>
#include <string_view>
#include <vector>

class TProfiles;
class TProfileView;

class TPlayerDialog {
 public:
  TPlayerDialog(TProfiles& profiles, TProfileView& view);

  // lbPlayers: the names in alphabetical order (UTF-8).
  std::vector<std::string> Entries;
  // The entry selected in the list, -1 for none.
  int Selected = -1;
  // ebPlayer: the chosen name (UTF-8).
  std::string Player;
  bool OkEnabled = false;
  bool DeleteEnabled = false;
  bool CopyEnabled = false;
  // OK has the focus (after New or Copy).
  bool OkFocused = false;

  void FormActivate();
  void lbPlayersClick(int index);
  void btnNewClick();
  void btnCopyClick();
  void btnDeleteClick();
  // Whether the dialog may close now.
  bool FormClose() const;

  // The list index of a name (UTF-8), -1 when it is not listed.
  int IndexOf(std::string_view name) const;

 private:
  void SetEnabled(bool enabled);
  void AddEntry(const std::string& name);
  void Choose(const std::string& stored);

  TProfiles& profiles_;
  TProfileView& view_;
  std::string chosen_;  // ebPlayer as stored
};

// Takes the first entry equal to name out of PlayerNames.
void RemoveName(TProfiles& profiles, std::string_view name);

// Greater than a string of two blanks, byte-wise, a prefix first: the rule
// for a chosen name that lets the dialog close.
bool IsChosenName(std::string_view name);
