#pragma once
// The profile file and the current player's profile.
//
// "Velmoran40.CFG" holds one 764-byte record per player, no header; record 0
// is an ordinary profile whose LastPlayer names the profile to load at the
// next start and whose first byte is the format tag 31. Names compare byte
// for byte; a record marked Deleted is ignored by every lookup and dropped
// by the compression at exit. The file is opened and closed inside each
// operation.
//
// The file is never left without its profiles:
// - the compression writes the compacted copy, flushes it to disk and then
//   puts it in place with one atomic rename;
// - every write is checked, and a failed one is reported, never taken for
//   success;
// - an unreadable or foreign file is moved aside under a name not in use
//   before a fresh file replaces it, and nothing is replaced when that move
//   fails;
// - no rename ever replaces an existing file, except that final atomic
//   replacement of the live file;
// - a lookup that fails never adopts a record marked deleted.
//
// The file is read a block of records at a time, never whole. A file too
// short to hold one record counts as damaged, as an empty one, and so does
// one of more than kMaxConfigRecords records.
// A trailing part-record (a file length that is not a multiple of 764) is
// not a record: lookups ignore it, the next appended record overwrites it,
// and the compression drops it. Every live record is listed, also past the
// hundredth; New and Copy refuse to add more once there are 100.
//
// Every write is flushed to disk before it counts as done. The blank-name
// repair gives each blank-named profile a name no live profile has
// ("---unnamed---", then "---unnamed--- 2", ...). The compression keeps the
// file's mode, writes through a symlink to its target, refuses a file the
// other writes could not write, and reports every failure.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "config/config_rec.h"
#include "config/message_box.h"
#include "config/profile_store.h"
#include "config/profile_view.h"

inline constexpr char kConfigFileName[] = "Velmoran40.CFG";
inline constexpr char kOldConfigFileName[] = "VELMORAN.CFG";
inline constexpr char kCompressTempName[] = "~~velm~~.cfg";
inline constexpr int kMaxPlayers = 100;
inline constexpr char kUnnamedPlayer[] = "---unnamed---";
// A file of more records than this (7.6 MB) is not a profile file: it counts
// as damaged, as a file too short for one record does.
inline constexpr int kMaxConfigRecords = 10000;

// Called before each step of a file operation with the step's name ("open",
// "create", "write", "sync", "close", "rename", "read"); returning true makes
// that step fail as the system would. Tests use it to inject failures, or
// throw from it to stop an operation dead, as a crash would.
using TFaultHook = std::function<bool(std::string_view step)>;

class TProfiles : public TProfileStore {
 public:
  // folder: where the file lives; empty means the current directory.
  explicit TProfiles(TMessageSink& messages, std::filesystem::path folder = {});

  // The current player's profile.
  TConfigRec Config;
  // Live profile names in file order, as stored (single-byte text).
  std::vector<std::string> PlayerNames;
  int PlayerCount() const { return static_cast<int>(PlayerNames.size()); }
  // The name chosen in the player dialog, as stored.
  std::string SelectedPlayer;

  // The options dialog's controls live as long as the program: the dialog
  // remembers its Bid Style between openings.
  TOptionsControls OptionsDialog;

  // Stores Config as the record of Config.PlayerName and makes record 0
  // point to it. Reports "Error writing to VELMORAN.CFG" on failure.
  void WriteConfig() override;
  // The same, telling whether the record reached the file.
  bool WriteConfigChecked();
  bool GetConfigFor(std::string_view name, bool showErrors);
  void CreateConfigFile();
  void LoadNameList();
  void LoadConfigFile();
  // Once the file has been loaded: before that, Config is a blank record
  // under the default name, and writing it would put blank options over
  // that player's.
  bool FileLoaded() const { return fileLoaded_; }
  void LoadLastPlayer();
  void CompressConfig();
  // A seat's display name (1 West .. 4 South), UTF-8.
  std::string SeatName(int seat) const;

  // Reads the file without changing anything, for tools that only look:
  // hands every whole record to visit in file order, or tells why there
  // are none to read (visit has then seen nothing, or records to forget).
  enum class TReadStatus { Ok, Missing, Unreadable, Foreign };
  TReadStatus VisitRecords(const std::function<void(const TConfigRec&)>& visit) const;

  std::filesystem::path FilePath() const { return folder_ / kConfigFileName; }
  const std::filesystem::path& Folder() const { return folder_; }
  TMessageSink& Messages() { return messages_; }
  void SetFaultHook(TFaultHook hook) { fault_ = std::move(hook); }

 private:
  struct TFileScan;
  // visit(index, record) for each whole record in file order until it
  // returns false.
  using TRecordVisit = std::function<bool(std::size_t, const TConfigRec&)>;
  TFileScan ScanFile(const TRecordVisit& visit) const;
  struct TBlankRepair;
  void RepairBlankNames(const std::vector<TBlankRepair>& repairs);
  bool ReplaceByFreshFile();
  bool MoveAside();
  enum class TWholeFileResult { Written, NotCreated, Failed };
  // Writes a complete new file beside the live one, flushes it and puts it
  // in the live file's place.
  TWholeFileResult WriteWholeFile(const std::vector<TConfigRec>& records);
  void Warn(const std::string& text);

  TMessageSink& messages_;
  std::filesystem::path folder_;
  TFaultHook fault_;
  // Cleared when a damaged file could not be moved aside: the session then
  // runs on defaults and never writes over that file.
  bool fileUsable_ = true;
  bool fileLoaded_ = false;
};

// SeatName for any record: seat 4 is the player's name while NameSouth is
// "South"; another seat value gives "Player". UTF-8.
std::string SeatName(const TConfigRec& config, int seat);
