/*
 * Turns a request for a profile folder into a path or a readable reason why it cannot be used.
 * Environment values are gathered first into a struct, and the choice depends on that struct and
 * the file system. A named folder is only checked, the user data folder is created where needed,
 * and the current folder is taken without a check.
 */
#include "config/profile_folder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace {

namespace fs = std::filesystem;

constexpr char kGameFolderName[] = "velmoran";

// Keeps an unset variable (nothing) apart from one set to an empty string.
std::optional<std::string> Variable(const char* name) {
  const char* value = std::getenv(name);
  if (!value) return std::nullopt;
  return std::string(value);
}

// Relative or empty values name no folder: the base directory rules say to
// ignore them.
bool Absolute(const std::optional<std::string>& value) {
  return value && !value->empty() && (*value)[0] == '/';
}

std::string Reason(int error) { return std::strerror(error); }

// Makes every missing folder on the way, each private to the user, as the
// base directory rules ask for the folders a program makes there.
std::string MakeFolders(const fs::path& folder) {
  fs::path sofar;
  for (const fs::path& part : folder) {
    sofar /= part;
    // Creating first and examining the failure afterwards leaves no gap in which another process
    // could make the folder between a check and the call.
    if (::mkdir(sofar.c_str(), 0700) == 0) continue;
    // Saved at once, because the stat call below can overwrite errno.
    const int error = errno;
    struct stat st {};
    if (error == EEXIST && ::stat(sofar.c_str(), &st) == 0) {
      // stat follows symbolic links, so a link to a folder is accepted as part of the path.
      if (S_ISDIR(st.st_mode)) continue;
      return sofar.string() + " is not a folder";
    }
    return "cannot make the folder " + sofar.string() + ": " + Reason(error);
  }
  return {};
}

std::string CheckFolder(const fs::path& folder) {
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0) {
    const int error = errno;
    if (error == ENOENT) return "there is no folder " + folder.string();
    return "cannot use the folder " + folder.string() + ": " + Reason(error);
  }
  if (!S_ISDIR(st.st_mode)) return folder.string() + " is not a folder";
  return {};
}

}  // namespace

TFolderEnvironment TFolderEnvironment::FromProcess() {
  TFolderEnvironment env;
  env.XdgDataHome = Variable("XDG_DATA_HOME");
  env.Home = Variable("HOME");
  if (!env.Home) {
    // Consulted only when HOME is unset; an empty HOME stays empty and is rejected later as not
    // absolute. The assignment copies the text, since getpwuid returns storage that later calls
    // may reuse.
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) env.Home = entry->pw_dir;
  }
  return env;
}

fs::path UserDataFolder(const TFolderEnvironment& env) {
  if (Absolute(env.XdgDataHome)) return fs::path(*env.XdgDataHome) / kGameFolderName;
  if (Absolute(env.Home)) return fs::path(*env.Home) / ".local" / "share" / kGameFolderName;
  return {};
}

TProfileFolder ChooseProfileFolder(const TProfileFolderRequest& request, const TFolderEnvironment& env) {
  TProfileFolder result;
  switch (request.Kind) {
    // Both fields stay empty, which means the current folder and no error.
    case TProfileFolderKind::Current: return result;
    case TProfileFolderKind::Named:
      if (request.Named.empty()) {
        result.Error = "no folder named";
        return result;
      }
      // Folder is filled even when the check fails, so callers have to look at Ok() before using
      // it.
      result.Folder = request.Named;
      result.Error = CheckFolder(result.Folder);
      return result;
    case TProfileFolderKind::UserData:
      result.Folder = UserDataFolder(env);
      if (result.Folder.empty()) {
        result.Error = "no user data folder: neither XDG_DATA_HOME nor HOME names an absolute folder";
        return result;
      }
      // A failure part way leaves the folders made so far in place; the next start finds them and
      // continues from there.
      result.Error = MakeFolders(result.Folder);
      return result;
  }
  return result;
}
