/*
 * Runs the player list: choosing, adding, copying and deleting profiles. Names exist in two forms:
 * stored bytes in the profiles object and chosen_, and UTF-8 in Entries and Player, so each step
 * converts between them. Choose keeps the chosen name, the shown name and the selection in step.
 * Adding and copying put the new name in the list first, then choose it, then write the record,
 * while deleting marks the record and clears the choice.
 */
#include "config/dialogs/player_dialog.h"

#include <algorithm>
#include <cctype>

#include "config/cp1252.h"
#include "config/profiles.h"
#include "rules/player_text.h"

namespace {

constexpr const char* kDuplicateName = PLAYER_TEXT_NOOP("Messages", "Duplicate Name in List");
constexpr const char* kTooManyNames = PLAYER_TEXT_NOOP("Messages", "Too many user names.");
constexpr const char* kSelectFirst = PLAYER_TEXT_NOOP("Messages", "Select a name first");

// The list keeps itself in alphabetical order, letters compared without
// their case; names differing only in case keep a fixed order.
bool ListsBefore(const std::string& a, const std::string& b) {
  // Takes an unsigned char because std::tolower is undefined for negative values other than EOF,
  // which a plain char above 0x7F can be.
  const auto lower = [](unsigned char c) { return std::tolower(c); };
  const bool less = std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) {
    return lower(static_cast<unsigned char>(x)) < lower(static_cast<unsigned char>(y));
  });
  const bool greater =
      std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), [&](char x, char y) {
        return lower(static_cast<unsigned char>(x)) < lower(static_cast<unsigned char>(y));
      });
  // When neither name comes first without case, plain byte order decides: "Bob" lists before
  // "bob", since 'B' is 66 and 'b' is 98. Without this the two would count as equal.
  return less || (!greater && a < b);
}

bool Listed(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// A typed name as stored: cut to the field's 20 characters. Nothing when it
// holds a character the file cannot store or a control character (the name
// box refuses those).
std::optional<std::string> StoredName(const std::string& typed) {
  // Converted before the cut, so that the limit counts one byte per character and cannot split a
  // UTF-8 sequence.
  auto stored = Utf8ToCp1252(typed);
  if (stored && !Cp1252Printable(*stored)) return std::nullopt;
  if (stored && stored->size() > static_cast<std::size_t>(decltype(TConfigRec::PlayerName)::kCapacity))
    stored->resize(static_cast<std::size_t>(decltype(TConfigRec::PlayerName)::kCapacity));
  return stored;
}

}  // namespace

// True for names that sort after two spaces. An empty name, one space and two spaces all fail,
// while " A" passes because 'A' is above the space.
bool IsChosenName(std::string_view name) { return name.compare("  ") > 0; }

// Expects the name in stored form, as PlayerNames holds it, and does nothing if it is not listed.
void RemoveName(TProfiles& profiles, std::string_view name) {
  auto& names = profiles.PlayerNames;
  const auto it = std::find(names.begin(), names.end(), name);
  if (it != names.end()) names.erase(it);
}

TPlayerDialog::TPlayerDialog(TProfiles& profiles, TProfileView& view) : profiles_(profiles), view_(view) {}

void TPlayerDialog::SetEnabled(bool enabled) { OkEnabled = DeleteEnabled = CopyEnabled = enabled; }

int TPlayerDialog::IndexOf(std::string_view name) const {
  const auto it = std::find(Entries.begin(), Entries.end(), name);
  return it == Entries.end() ? -1 : static_cast<int>(it - Entries.begin());
}

void TPlayerDialog::AddEntry(const std::string& stored) {
  const std::string shown = Cp1252ToUtf8(stored);
  // Inserting at the upper bound keeps Entries sorted, which the next binary search depends on.
  Entries.insert(std::upper_bound(Entries.begin(), Entries.end(), shown, ListsBefore), shown);
}

void TPlayerDialog::Choose(const std::string& stored) {
  chosen_ = stored;
  Player = Cp1252ToUtf8(stored);
  profiles_.SelectedPlayer = stored;
  // Gives -1 if the name is not in Entries, so a new name has to be added before it is chosen.
  Selected = IndexOf(Player);
}

void TPlayerDialog::FormActivate() {
  Entries.clear();
  for (const std::string& name : profiles_.PlayerNames) AddEntry(name);
  Choose(profiles_.Config.PlayerName.Str());
  // Undoes the selection Choose has just made: the dialog opens with the current player chosen but
  // no line highlighted.
  Selected = -1;
  OkFocused = false;
  SetEnabled(IsChosenName(chosen_));
}

void TPlayerDialog::lbPlayersClick(int index) {
  if (index < 0 || index >= static_cast<int>(Entries.size())) return;
  // Entries are UTF-8, so the name is turned back into stored form. Those added by AddEntry came
  // from stored bytes and convert back to the same ones.
  Choose(Utf8ToCp1252(Entries[static_cast<std::size_t>(index)]).value_or(std::string()));
  Selected = index;
  SetEnabled(true);
}

void TPlayerDialog::btnNewClick() {
  const auto typed = view_.ShowNewUserDialog(PlayerText("Messages", "Add Player:"));
  // The name is asked for before the limit is checked. With room left, a cancelled or empty answer
  // does nothing; with a full list, any answer leads to the warning below.
  if (typed && !typed->empty() && profiles_.PlayerCount() < kMaxPlayers) {
    const auto name = StoredName(*typed);
    if (!name) return;
    if (Listed(profiles_.PlayerNames, *name)) {
      view_.ShowMessage(PlayerText("Messages", kDuplicateName), TMsgKind::Warning, TMsgButtons::Ok);
      return;
    }
    AddEntry(*name);
    Choose(*name);
    SetEnabled(true);
    OkFocused = true;
    profiles_.PlayerNames.push_back(*name);
    // The reset sets PlayerName to "South", so the new name has to be assigned after it and before
    // the write.
    ResetConfig(profiles_.Config);
    profiles_.Config.PlayerName = *name;
    profiles_.WriteConfig();
  } else if (profiles_.PlayerCount() >= kMaxPlayers) {
    view_.ShowMessage(PlayerText("Messages", kTooManyNames), TMsgKind::Warning, TMsgButtons::Ok);
  }
}

void TPlayerDialog::btnCopyClick() {
  if (Player.empty()) {
    view_.ShowMessage(PlayerText("Messages", kSelectFirst), TMsgKind::Warning, TMsgButtons::Ok);
    return;
  }
  const auto typed = view_.ShowNewUserDialog(Filled(PlayerText("Messages", "Copy %1 to:"), {Player}));
  if (typed && !typed->empty() && profiles_.PlayerCount() < kMaxPlayers) {
    const auto name = StoredName(*typed);
    if (!name) return;
    // Only a profile found in the file is copied; a failed lookup must not
    // copy whatever record it left behind.
    const TConfigRec before = profiles_.Config;
    // The lookup loads the chosen player's record into profiles_.Config, where it becomes the copy
    // once its name is changed below.
    if (!profiles_.GetConfigFor(chosen_, false)) {
      profiles_.Config = before;
      return;
    }
    if (Listed(profiles_.PlayerNames, *name)) {
      view_.ShowMessage(PlayerText("Messages", kDuplicateName), TMsgKind::Warning, TMsgButtons::Ok);
      return;
    }
    AddEntry(*name);
    Choose(*name);
    OkEnabled = DeleteEnabled = true;
    OkFocused = true;
    profiles_.PlayerNames.push_back(*name);
    // Only the name differs from the source record, so the copy takes over its options, scores and
    // saved game too.
    profiles_.Config.PlayerName = *name;
    profiles_.WriteConfig();
  } else if (profiles_.PlayerCount() >= kMaxPlayers) {
    view_.ShowMessage(PlayerText("Messages", kTooManyNames), TMsgKind::Warning, TMsgButtons::Ok);
  }
}

void TPlayerDialog::btnDeleteClick() {
  if (Player.empty()) return;
  if (!view_.ShowDeletePlayerDialog(Player)) return;
  // Copied because chosen_ is cleared before RemoveName needs the name.
  const std::string name = chosen_;
  // Only a profile found in the file is marked; a failed lookup must not
  // mark another player's record.
  const TConfigRec before = profiles_.Config;
  if (!profiles_.GetConfigFor(name, false)) {
    profiles_.Config = before;
    return;
  }
  // The record is marked and written back, not taken out of the file here.
  profiles_.Config.Deleted = true;
  profiles_.WriteConfig();
  // Looks the entry up by Player, so it has to run before Player is cleared.
  if (const int i = IndexOf(Player); i >= 0) Entries.erase(Entries.begin() + i);
  chosen_.clear();
  Player.clear();
  profiles_.SelectedPlayer.clear();
  Selected = -1;
  OkFocused = false;
  RemoveName(profiles_, name);
  SetEnabled(false);
}

// Answers true only with a real name chosen, so after a deletion it is false until another player
// is picked or added.
bool TPlayerDialog::FormClose() const { return IsChosenName(chosen_); }
