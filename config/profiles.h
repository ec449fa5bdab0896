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
// - a file that is there but cannot be read (its permissions, another
//   owner's, a read error, no regular file in its place) is not damage: the
//   player is told which file and why, nothing is moved or written, and the
//   session runs on defaults;
// - only regular files are opened, never waiting (a FIFO in the file's
//   place does not hold the program);
// - a damaged file (no whole record, a record that is no sound profile, a
//   tail that is not a whole record, far too large) keeps a second name
//   beside it (".bad", ".bad2", ...) before a fresh file holding every
//   sound live profile, in file order, replaces it atomically; the player is
//   told how many profiles were kept and lost and where the damaged copy is,
//   and nothing is replaced when the copy cannot be made;
// - a record that is no sound profile is never listed nor loaded;
// - no rename ever replaces an existing file, except that final atomic
//   replacement of the live file;
// - a lookup that fails never adopts a record marked deleted.
//
// The file is read a block of records at a time, never whole. A file too
// short to hold one record counts as damaged, as an empty one, and so does
// one of more than kMaxConfigRecords records.
// A trailing part-record (a file length that is not a multiple of 764) is
// not a record: the start-up check takes it for damage; lookups ignore it,
// the next appended record overwrites it, and the compression drops it.
// Every live record is listed, also past the hundredth; New and Copy refuse
// to add more once there are 100.
//
// Every write is flushed to disk before it counts as done. The blank-name
// repair gives each blank-named profile a name no live profile has
// ("---unnamed---", then "---unnamed--- 2", ...). The compression keeps the
// file's mode, writes through a symlink to its target, refuses a file the
// other writes could not write, and reports every failure.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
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
// "create", "write", "sync", "close", "rename", "link", "read"); returning
// true makes that step fail as the system would (an opening as refused
// permission, a read or write as an input/output error). Tests use it to
// inject failures, or throw from it to stop an operation dead, as a crash
// would.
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
  // Only sound profiles are visited. Damaged: some records (or the tail)
  // are not sound profiles, or there is none; why (when given) says what is
  // wrong for Unreadable and Damaged, naming the file.
  enum class TReadStatus { Ok, Missing, Unreadable, Damaged };
  TReadStatus VisitRecords(const std::function<void(const TConfigRec&)>& visit,
                           std::string* why = nullptr) const;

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
  // What is wrong with a damaged file, naming it; counts adds how many
  // records read as profiles and how many do not.
  std::string DamageReport(const TFileScan& scan, bool counts) const;
  // A file that cannot be read: says so below text, and the session leaves
  // the file alone from now on.
  void LeaveAlone(const char* text, const std::string& why);
  // The same for a scan that found the file unreadable (said only when
  // showErrors); false when it was not.
  bool SettleUnreadable(const TFileScan& scan, bool showErrors);
  // A second name (or a copy, or a move when mayCopy is false) for the
  // damaged file; nothing when none could be made.
  std::optional<std::filesystem::path> KeepDamagedCopy(const std::filesystem::path& live, bool mayCopy);
  // Replaces the damaged file by one holding the sound live profiles kept
  // (firstKept: record 0 is among them), after keeping the damaged copy.
  void Salvage(const TFileScan& scan, std::vector<TConfigRec> kept, bool firstKept);
  enum class TWholeFileResult { Written, NotCreated, Failed };
  // Writes a complete new file beside live, flushes it and puts it in
  // live's place; mode, when given, is the new file's.
  TWholeFileResult WriteWholeFile(const std::vector<TConfigRec>& records, const std::filesystem::path& live,
                                  std::optional<unsigned> mode);
  void Warn(const std::string& text);

  TMessageSink& messages_;
  std::filesystem::path folder_;
  TFaultHook fault_;
  // Cleared when the file could not be read, or a damaged file could not be
  // kept aside: the session then runs on defaults and never writes over that
  // file. unusable_ says why, naming the file.
  bool fileUsable_ = true;
  std::string unusable_;
  bool fileLoaded_ = false;
};

// SeatName for any record: seat 4 is the player's name while NameSouth is
// "South"; another seat value gives "Player". UTF-8.
std::string SeatName(const TConfigRec& config, int seat);
// The seat's name as the player reads it: the seats' own names ("West", ...)
// in the window's language, a name the player gave as it is. The record keeps
// the English names.
std::string ShownSeatName(const TConfigRec& config, int seat);
