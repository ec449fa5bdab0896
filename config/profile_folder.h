#pragma once
// Where the profile file lives. Started from a terminal the game keeps
// "Velmoran40.CFG" in the current folder, so each folder holds its own
// players. Started from the desktop menu no folder was chosen, so the game
// keeps the file in the user's data folder: $XDG_DATA_HOME/velmoran when that
// variable names an absolute folder, otherwise ~/.local/share/velmoran; it is
// made (mode 0700) on first start. A folder named on the command line is
// used as it is and must already exist.

#include <filesystem>
#include <optional>
#include <string>

enum class TProfileFolderKind { Current, Named, UserData };

struct TProfileFolderRequest {
  TProfileFolderKind Kind = TProfileFolderKind::Current;
  std::filesystem::path Named;
};

// What the choice reads from the process; tests bring their own.
struct TFolderEnvironment {
  std::optional<std::string> XdgDataHome;
  // $HOME, or the password entry's home folder when HOME is not set.
  std::optional<std::string> Home;
  static TFolderEnvironment FromProcess();
};

struct TProfileFolder {
  std::filesystem::path Folder;  // empty: the current folder
  std::string Error;             // why the folder cannot be used; empty when it can
  bool Ok() const { return Error.empty(); }
};

// The user's data folder for the game, or an empty path when the
// environment names none (no absolute XDG_DATA_HOME and no absolute home).
std::filesystem::path UserDataFolder(const TFolderEnvironment& env);

// Resolves the request; makes the user's data folder when it is missing.
// Never throws: a folder that cannot be used comes back with its reason.
TProfileFolder ChooseProfileFolder(const TProfileFolderRequest& request, const TFolderEnvironment& env);
