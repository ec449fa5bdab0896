/*
 * Replaces a configuration with a named player's stored profile. Take gathers the two options
 * during a command's argument loop, and Load checks them as a pair afterwards, then searches the
 * profile records. With neither option given, Load leaves config untouched.
 */
#include "tools/sim/profile_option.h"

#include <optional>
#include <vector>

#include "config/cp1252.h"
#include "config/profiles.h"

namespace sim {

namespace {

// The tool shows no message boxes; a read-only load raises none.
class TNoMessages : public TMessageSink {
 public:
  TMsgResult ShowMessage(const std::string&, TMsgKind, TMsgButtons) override { return TMsgResult::Ok; }
};

}  // namespace

bool TProfileOption::Take(const std::string& arg, ArgReader& reader) {
  // Points at the flag of the matching option; null means the argument belongs to someone else,
  // and the reader is not advanced.
  bool* given = arg == "--profile" ? &dirGiven_ : arg == "--player" ? &playerGiven_ : nullptr;
  if (!given) return false;
  if (*given) throw UsageError(arg + " given twice");
  *given = true;
  (arg == "--profile" ? dir_ : player_) = reader.Value(arg);
  return true;
}

void TProfileOption::Load(TConfigRec& config) const {
  if (!Given()) return;
  if (!dirGiven_) throw UsageError("--player needs --profile DIR");
  if (!playerGiven_) throw UsageError("--profile needs --player NAME");
  // Stored names are compared as Windows-1252 bytes, so the typed UTF-8 name is converted first.
  const auto name = Utf8ToCp1252(player_);
  if (!name) throw UsageError("--player: '" + player_ + "' cannot be a profile name");
  TNoMessages messages;
  const TProfiles profiles(messages, dir_);
  std::optional<TConfigRec> found;
  std::string why;
  const auto status = profiles.VisitRecords(
      [&](const TConfigRec& r) {
        // The first live match wins; it is copied, to be used after the visit ends.
        if (!found && !r.Deleted && r.PlayerName.Str() == *name) found = r;
      },
      &why);
  switch (status) {
    case TProfiles::TReadStatus::Missing: throw UsageError("--profile: no " + profiles.FilePath().string());
    case TProfiles::TReadStatus::Unreadable: throw UsageError("--profile: " + why);
    case TProfiles::TReadStatus::Damaged:
      // A sound profile in a damaged file is still that profile.
      if (!found) throw UsageError("--profile: " + why);
      break;
    case TProfiles::TReadStatus::Ok: break;
  }
  if (found) {
    // Overwrites the whole record, so option changes made earlier would be lost.
    config = *found;
    return;
  }
  throw UsageError("--player: no profile named '" + player_ + "'");
}

}  // namespace sim
