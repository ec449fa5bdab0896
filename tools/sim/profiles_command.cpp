// velmoran-sim profiles: the profile file without the window. Lists and
// shows profiles, and adds, copies, deletes and compresses through the same
// operations the player dialog and the exit use. The messages the dialogs
// would show go to standard error; an action they refuse exits with 1.

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "config/config_codec.h"
#include "config/cp1252.h"
#include "config/dialogs/player_dialog.h"
#include "config/profiles.h"
#include "tools/sim/command.h"

namespace {

// Answers the dialogs as the command line asked and prints every message.
class TToolView : public TProfileView {
 public:
  // Set by Added before it clicks, and handed over when the dialog asks for a name.
  std::optional<std::string> NewName;
  // An action sets this to zero before its step and reads it afterwards, to learn whether the step
  // was refused.
  int Complaints = 0;  // warnings and errors shown

  // A message with more than an Ok button is a question and is answered Yes, so nothing waits for
  // a user. Other kinds than warnings and errors are printed but not counted.
  TMsgResult ShowMessage(const std::string& text, TMsgKind kind, TMsgButtons buttons) override {
    std::cerr << text << "\n";
    if (kind == TMsgKind::Warning || kind == TMsgKind::Error) ++Complaints;
    return buttons == TMsgButtons::Ok ? TMsgResult::Ok : TMsgResult::Yes;
  }
  void ShowPlayerDialog(TPlayerDialog&) override {}
  std::optional<std::string> ShowNewUserDialog(const std::string&) override { return NewName; }
  // Naming the profile on the command line is the confirmation.
  bool ShowDeletePlayerDialog(const std::string&) override { return true; }
  bool ShowOptionsDialog(TOptionsControls&) override { return false; }
  void ShowBidStyleNote() override {}
  bool ShowMeldDialog(TMeldControls&) override { return false; }
  bool ShowPersonalityDialog(TPersonalityControls&) override { return false; }
  TRecordDialogResult ShowRecordDialog(const TRecordFigures&) override { return TRecordDialogResult::Ok; }
  TSaveOrForfeit ShowSaveOrForfeitDialog() override { return TSaveOrForfeit::Cancel; }
  TLoadGameChoice ShowLoadGameDialog() override { return TLoadGameChoice::Load; }
};

// Serves both as the command's line in the general help and as the text of usage errors here.
constexpr char kUsage[] =
    "profiles [--dir DIR] list | show NAME | new NAME | copy FROM TO | delete NAME | compress";

// Only prints; the caller still has to return 1.
void Refuse(const std::string& why) { std::cerr << "velmoran-sim profiles: " << why << "\n"; }

std::string Stored(const std::string& name) {
  const auto stored = Utf8ToCp1252(name);
  if (!stored || !Cp1252Printable(*stored)) throw sim::UsageError("'" + name + "' cannot be a profile name");
  return *stored;
}

// The live sound profiles. Damaged tells that the file also holds records
// that are none (said on standard error); nothing when there is no file to
// read (after saying why).
struct TLiveRecords {
  std::vector<TConfigRec> Records;
  bool Damaged = false;
};
std::optional<TLiveRecords> LiveRecords(const TProfiles& profiles) {
  TLiveRecords live;
  std::string why;
  switch (profiles.VisitRecords(
      [&](const TConfigRec& r) {
        if (!r.Deleted) live.Records.push_back(r);
      },
      &why)) {
    case TProfiles::TReadStatus::Missing: Refuse("no " + profiles.FilePath().string()); return std::nullopt;
    case TProfiles::TReadStatus::Unreadable: Refuse(why); return std::nullopt;
    case TProfiles::TReadStatus::Damaged:
      Refuse(why);
      live.Damaged = true;
      break;
    case TProfiles::TReadStatus::Ok: break;
  }
  return live;
}

// Lists the sound profiles; a damaged file also exits with 1.
int List(const TProfiles& profiles) {
  const auto live = LiveRecords(profiles);
  if (!live) return 1;
  for (const TConfigRec& r : live->Records) std::cout << Cp1252ToUtf8(r.PlayerName.Str()) << "\n";
  return live->Damaged ? 1 : 0;
}

int Show(const TProfiles& profiles, const std::string& name) {
  const auto live = LiveRecords(profiles);
  if (!live) return 1;
  const std::string stored = Stored(name);
  for (const TConfigRec& r : live->Records) {
    if (r.PlayerName.Str() != stored) continue;
    for (const auto& field : DescribeConfig(r)) std::cout << field.Name << "=" << field.Value << "\n";
    return 0;
  }
  Refuse("no profile named '" + name + "'");
  return 1;
}

// The player dialog as it opens at start-up.
void OpenPlayerDialog(TProfiles& profiles, TPlayerDialog& dialog) {
  // The file and the last player are loaded before the dialog is activated, so that it opens on
  // the stored profiles.
  profiles.LoadConfigFile();
  profiles.LoadLastPlayer();
  dialog.FormActivate();
}

// Selects the profile as a click in the list would, so that the Copy or Delete click that follows
// acts on it. IndexOf gets the name as typed, whereas Show compares the converted form.
bool Choose(TPlayerDialog& dialog, const std::string& name) {
  const int index = dialog.IndexOf(name);
  if (index < 0) {
    Refuse("no profile named '" + name + "'");
    return false;
  }
  dialog.lbPlayersClick(index);
  return true;
}

// Runs New or Copy with the name typed; 0 when a profile was added.
template <class Click>
int Added(TProfiles& profiles, TToolView& view, const std::string& name, Click click) {
  // The click returns nothing, so success is read from its effects: with 3 profiles before, there
  // must be 4 after and no warning or error shown.
  const int before = profiles.PlayerCount();
  view.Complaints = 0;
  view.NewName = name;
  click();
  if (profiles.PlayerCount() == before + 1 && view.Complaints == 0) return 0;
  // If the dialog has complained, its message is already printed and a second one would only
  // repeat it.
  if (view.Complaints == 0) Refuse("no profile added for '" + name + "'");
  return 1;
}

int New(TProfiles& profiles, TToolView& view, const std::string& name) {
  // Called only for its exception: a bad name stops the command before any profile is loaded.
  Stored(name);
  TPlayerDialog dialog(profiles, view);
  OpenPlayerDialog(profiles, dialog);
  return Added(profiles, view, name, [&] { dialog.btnNewClick(); });
}

int Copy(TProfiles& profiles, TToolView& view, const std::string& from, const std::string& to) {
  Stored(from);
  Stored(to);
  TPlayerDialog dialog(profiles, view);
  OpenPlayerDialog(profiles, dialog);
  // The source has to be selected first; the new name reaches the dialog later, through the view.
  if (!Choose(dialog, from)) return 1;
  return Added(profiles, view, to, [&] { dialog.btnCopyClick(); });
}

int Delete(TProfiles& profiles, TToolView& view, const std::string& name) {
  Stored(name);
  TPlayerDialog dialog(profiles, view);
  OpenPlayerDialog(profiles, dialog);
  if (!Choose(dialog, name)) return 1;
  // Reset after opening and choosing, so that a warning from loading does not count against the
  // deletion.
  view.Complaints = 0;
  dialog.btnDeleteClick();
  // No player left in the dialog is taken as the sign that the deletion went through.
  if (view.Complaints == 0 && dialog.Player.empty()) return 0;
  Refuse("'" + name + "' was not deleted");
  return 1;
}

int Compress(TProfiles& profiles, TToolView& view) {
  // A damaged file is left for the start-up check to salvage.
  const auto live = LiveRecords(profiles);
  if (!live || live->Damaged) return 1;
  view.Complaints = 0;
  profiles.CompressConfig();
  return view.Complaints == 0 ? 0 : 1;
}

// The --dir option is recognised only as the first argument; after the action it would count as a
// name. Without it the directory is passed on empty.
int RunProfiles(const sim::Args& args) {
  std::string dir;
  std::size_t at = 0;
  if (at < args.size() && args[at] == "--dir") {
    if (at + 1 >= args.size()) throw sim::UsageError("--dir needs a value");
    dir = args[at + 1];
    at += 2;
  }
  if (at >= args.size()) throw sim::UsageError(std::string("usage: ") + kUsage);
  const std::string action = args[at++];
  const std::vector<std::string> operands(args.begin() + static_cast<std::ptrdiff_t>(at), args.end());
  // Each action checks its operand count before it touches the file, and extra names are refused
  // too: "show A B" fails with "show takes 1 name".
  auto need = [&](std::size_t count) {
    if (operands.size() != count)
      throw sim::UsageError(action + " takes " + std::to_string(count) + " name" + (count == 1 ? "" : "s"));
  };

  TToolView view;
  TProfiles profiles(view, dir);
  if (action == "list") {
    need(0);
    return List(profiles);
  }
  if (action == "show") {
    need(1);
    return Show(profiles, operands[0]);
  }
  if (action == "new") {
    need(1);
    return New(profiles, view, operands[0]);
  }
  if (action == "copy") {
    need(2);
    return Copy(profiles, view, operands[0], operands[1]);
  }
  if (action == "delete") {
    need(1);
    return Delete(profiles, view, operands[0]);
  }
  if (action == "compress") {
    need(0);
    return Compress(profiles, view);
  }
  throw sim::UsageError("unknown action '" + action + "' (" + kUsage + ")");
}

const sim::Registration kProfiles("profiles", kUsage, RunProfiles);

}  // namespace
