#include "config/profiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <set>
#include <utility>

#include "config/config_codec.h"
#include "config/cp1252.h"
#include "config/profile_soundness.h"
#include "rules/player_text.h"

namespace {

namespace fs = std::filesystem;

// The headlines of the messages, in English; shown through PlayerText.
constexpr const char* kErrorWriting = PLAYER_TEXT_NOOP("Profiles", "Error writing to VELMORAN.CFG");
constexpr const char* kErrorReadingOld = PLAYER_TEXT_NOOP("Profiles", "Error reading VELMORAN.CFG");
constexpr const char* kErrorReadingFile = PLAYER_TEXT_NOOP("Profiles", "Error reading Velmoran40.cfg");
constexpr const char* kPlayerNotFound =
    PLAYER_TEXT_NOOP("Profiles", "Error: Player Not Found.  Using default.");
constexpr const char* kErrorCompressing = PLAYER_TEXT_NOOP("Profiles", "Error writing configuration.");
constexpr const char* kNewFormatNotice = PLAYER_TEXT_NOOP(
    "Profiles",
    "NOTICE: Velmoran 4.0 uses a new data file format.\n\n"
    "All options have been reset to their default values; set them again with \"Options\" from the "
    "menu.\n\n"
    "This only needs to be done this first time you run Velmoran 4.0.");

// A line of a message about the profile file, in the player's language.
std::string Said(const char* pattern, std::initializer_list<std::string_view> parts = {}) {
  return Filled(PlayerText("Profiles", pattern), parts);
}
// A damaged file is kept under this name (and a number when taken).
constexpr char kMovedAsideName[] = "Velmoran40.CFG.bad";
constexpr int kMovedAsideTries = 1000;

// A file descriptor closed on every way out, a simulated crash included.
class TFd {
 public:
  explicit TFd(int fd = -1) : fd_(fd) {}
  TFd(const TFd&) = delete;
  TFd& operator=(const TFd&) = delete;
  TFd(TFd&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  TFd& operator=(TFd&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  ~TFd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Get() const { return fd_; }
  bool Valid() const { return fd_ >= 0; }
  // Closing can report a failed write (network file systems); it counts.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// An injected failure leaves the error the system would give for it.
bool Fails(const TFaultHook& fault, std::string_view step, int error = EIO) {
  if (!fault || !fault(step)) return false;
  errno = error;
  return true;
}

std::string SystemReason(int error) { return std::strerror(error); }

// Why a file of this type is not a profile file.
std::string NotRegularReason(mode_t mode) {
  if (S_ISDIR(mode)) return SystemReason(EISDIR);
  if (S_ISFIFO(mode)) return "a named pipe (FIFO), not a regular file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device, not a regular file";
  if (S_ISSOCK(mode)) return "a socket, not a regular file";
  return "not a regular file";
}

// Opens only a regular file (or a symlink to one), never waiting: a FIFO in
// the file's place would otherwise hold the program until a writer comes,
// and a device is not opened at all. On failure, problem (when given) gets
// the system's reason; a failure injected by the hook reads as a refused
// permission, the commonest real one.
TFd OpenFile(const TFaultHook& fault, const fs::path& path, int flags, std::string_view step = "open",
             std::string* problem = nullptr) {
  const auto refuse = [&](const std::string& why) {
    if (problem) *problem = why;
    return TFd();
  };
  if (Fails(fault, step, EACCES)) return refuse(SystemReason(EACCES));
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return refuse(NotRegularReason(st.st_mode));
  TFd fd(::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644));
  if (!fd.Valid()) return refuse(SystemReason(errno));
  // The name may have changed hands between the look and the opening.
  if (::fstat(fd.Get(), &st) != 0) return refuse(SystemReason(errno));
  if (!S_ISREG(st.st_mode)) return refuse(NotRegularReason(st.st_mode));
  return fd;
}

bool WriteAt(const TFaultHook& fault, const TFd& fd, off_t offset, const uint8_t* data, std::size_t size) {
  if (Fails(fault, "write")) return false;
  while (size > 0) {
    const ssize_t n = ::pwrite(fd.Get(), data, size, offset);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
    offset += n;
  }
  return true;
}

bool ReadAt(const TFaultHook& fault, const TFd& fd, off_t offset, uint8_t* data, std::size_t size) {
  if (Fails(fault, "read")) return false;
  while (size > 0) {
    const ssize_t n = ::pread(fd.Get(), data, size, offset);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = EIO;  // the file shrank under the reader
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
    offset += n;
  }
  return true;
}

std::optional<off_t> FileSize(const TFd& fd) {
  struct stat st {};
  if (::fstat(fd.Get(), &st) != 0) return std::nullopt;
  return st.st_size;
}

bool Sync(const TFaultHook& fault, const TFd& fd) { return !Fails(fault, "sync") && ::fsync(fd.Get()) == 0; }

// Makes a rename in the folder durable; a folder that cannot be synced
// (some file systems refuse) does not make the rename fail.
void SyncFolder(const fs::path& folder) {
  TFd dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.Valid()) ::fsync(dir.Get());
}

// Renames without ever replacing an existing target.
bool RenameNoReplace(const TFaultHook& fault, const fs::path& from, const fs::path& to, bool& targetExists) {
  targetExists = false;
  if (Fails(fault, "rename")) return false;
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno == EEXIST) {
    targetExists = true;
    return false;
  }
  if (errno != EINVAL && errno != ENOSYS) return false;
  // File systems without the flag: a hard link also refuses an existing name.
  if (::link(from.c_str(), to.c_str()) != 0) {
    targetExists = errno == EEXIST;
    return false;
  }
  return ::unlink(from.c_str()) == 0;
}

bool FileExists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

// Blank: not greater than ten blanks, byte-wise, a prefix first.
bool IsBlankName(std::string_view name) { return name.compare("          ") <= 0; }

bool Live(const TConfigRec& r) { return !r.Deleted; }

}  // namespace

struct TProfiles::TFileScan {
  bool Exists = false;
  bool Opened = false;      // every whole record was read (or the visit stopped)
  bool TooLarge = false;    // more records than a profile file holds
  std::size_t Count = 0;    // whole records in the file
  std::size_t Unsound = 0;  // whole records read that are no sound profile
  off_t Size = 0;
  // Why a file that is there could not be read (the system's reason);
  // empty when it was read or is merely too large.
  std::string Problem;

  off_t Tail() const { return Size % kConfigRecordSize; }
  bool Damaged() const { return TooLarge || Count == 0 || Unsound > 0 || Tail() != 0; }
};

struct TProfiles::TBlankRepair {
  std::size_t Index = 0;
  TConfigRec Record;
  std::string Name;  // the name no live profile has
};

namespace {

// Records are read this many at a time.
constexpr std::size_t kRecordsPerBlock = 64;

// Reads records [0, count) a block at a time; false when a read fails.
bool ReadRecords(const TFaultHook& fault, const TFd& fd, std::size_t count,
                 const std::function<bool(std::size_t, const TRecordBytes&)>& visit) {
  std::vector<uint8_t> block(std::min(count, kRecordsPerBlock) * kConfigRecordSize);
  for (std::size_t first = 0; first < count; first += kRecordsPerBlock) {
    const std::size_t n = std::min(kRecordsPerBlock, count - first);
    if (!ReadAt(fault, fd, static_cast<off_t>(first * kConfigRecordSize), block.data(),
                n * kConfigRecordSize))
      return false;
    for (std::size_t i = 0; i < n; ++i) {
      TRecordBytes record;
      std::copy_n(block.begin() + static_cast<std::ptrdiff_t>(i * kConfigRecordSize), kConfigRecordSize,
                  record.begin());
      if (!visit(first + i, record)) return true;
    }
  }
  return true;
}

std::size_t WholeRecords(off_t size) { return static_cast<std::size_t>(size / kConfigRecordSize); }

bool TooManyRecords(std::size_t count) { return count > static_cast<std::size_t>(kMaxConfigRecords); }

bool WriteRecordAt(const TFaultHook& fault, const TFd& fd, std::size_t index, TConfigRec record) {
  record.FormatTag = kConfigFormatTag;
  const TRecordBytes bytes = EncodeConfig(record);
  return WriteAt(fault, fd, static_cast<off_t>(index * kConfigRecordSize), bytes.data(), bytes.size());
}

// Record 0 names the profile to load at the next start.
bool PointRecordZeroAt(const TFaultHook& fault, const TFd& fd, const std::string& name) {
  TRecordBytes first;
  if (!ReadAt(fault, fd, 0, first.data(), first.size())) return false;
  TConfigRec head = DecodeConfig(first);
  head.LastPlayer = name;
  return WriteRecordAt(fault, fd, 0, head);
}

// Flushed to disk and closed: only then has a write happened.
bool SyncAndClose(const TFaultHook& fault, TFd& fd) {
  return Sync(fault, fd) && !Fails(fault, "close") && fd.Close();
}

// The first of "---unnamed---", "---unnamed--- 2", ... not in taken.
std::string FreeUnnamedName(std::set<std::string>& taken) {
  std::string name = kUnnamedPlayer;
  for (int n = 2; taken.contains(name); ++n) name = std::string(kUnnamedPlayer) + " " + std::to_string(n);
  taken.insert(name);
  return name;
}

// The file as the player would find it.
std::string Shown(const fs::path& path) {
  std::error_code ec;
  const fs::path absolute = fs::absolute(path, ec);
  return (ec ? path : absolute).string();
}

// A message box's text: the program's own line, and below it what happened.
std::string WithDetail(const char* text, const std::string& detail) {
  const std::string headline = PlayerText("Profiles", text);
  return detail.empty() ? headline : headline + "\n\n" + detail;
}

// Copies every byte of a file into a new file of that name (never over an
// existing one), flushed; for file systems that cannot link.
bool CopyFile(const TFaultHook& fault, const TFd& from, const fs::path& to, bool& targetExists) {
  targetExists = false;
  TFd out = OpenFile(fault, to, O_WRONLY | O_CREAT | O_EXCL, "create");
  if (!out.Valid()) {
    targetExists = errno == EEXIST;
    return false;
  }
  std::vector<uint8_t> buffer(std::size_t{64} * 1024);
  for (off_t at = 0;;) {
    if (Fails(fault, "read")) return false;
    const ssize_t n = ::pread(from.Get(), buffer.data(), buffer.size(), at);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    if (!WriteAt(fault, out, at, buffer.data(), static_cast<std::size_t>(n))) return false;
    at += n;
  }
  return SyncAndClose(fault, out);
}

}  // namespace

TProfiles::TProfiles(TMessageSink& messages, std::filesystem::path folder)
    : messages_(messages), folder_(std::move(folder)) {}

void TProfiles::Warn(const std::string& text) {
  messages_.ShowMessage(text, TMsgKind::Warning, TMsgButtons::Ok);
}

TProfiles::TFileScan TProfiles::ScanFile(const TRecordVisit& visit) const {
  TFileScan scan;
  // A file this session may not use is not read as profiles.
  scan.Exists = fileUsable_ && FileExists(FilePath());
  if (!scan.Exists) return scan;
  TFd fd = OpenFile(fault_, FilePath(), O_RDONLY, "open", &scan.Problem);
  if (!fd.Valid()) return scan;
  const auto size = FileSize(fd);
  if (!size) {
    scan.Problem = SystemReason(errno);
    return scan;
  }
  scan.Size = *size;
  scan.Count = WholeRecords(*size);
  if (TooManyRecords(scan.Count)) {
    scan.TooLarge = true;
    return scan;
  }
  // A record that is no sound profile is not shown as one, nor found.
  scan.Opened = ReadRecords(fault_, fd, scan.Count, [&](std::size_t index, const TRecordBytes& bytes) {
    const TConfigRec record = DecodeConfig(bytes);
    if (!IsSoundProfile(bytes, record)) {
      ++scan.Unsound;
      return true;
    }
    return visit(index, record);
  });
  if (!scan.Opened) scan.Problem = SystemReason(errno);
  return scan;
}

TProfiles::TReadStatus TProfiles::VisitRecords(const std::function<void(const TConfigRec&)>& visit,
                                               std::string* why) const {
  const TFileScan scan = ScanFile([&](std::size_t, const TConfigRec& r) {
    visit(r);
    return true;
  });
  const auto say = [&](std::string text) {
    if (why) *why = std::move(text);
  };
  if (!scan.Exists) return TReadStatus::Missing;
  if (!scan.Problem.empty()) {
    say(Said(PLAYER_TEXT_NOOP("Profiles", "%1 cannot be read: %2"), {Shown(FilePath()), scan.Problem}));
    return TReadStatus::Unreadable;
  }
  if (scan.Damaged()) {
    say(DamageReport(scan, true));
    return TReadStatus::Damaged;
  }
  return TReadStatus::Ok;
}

std::string TProfiles::DamageReport(const TFileScan& scan, bool counts) const {
  const std::string file = Shown(FilePath());
  if (scan.Size == 0) return Said(PLAYER_TEXT_NOOP("Profiles", "%1 is empty."), {file});
  if (scan.TooLarge)
    return Said(
        PLAYER_TEXT_NOOP("Profiles", "%1 is damaged: at %2 bytes it is too large for a profile file."),
        {file, std::to_string(scan.Size)});
  std::string report = Said(PLAYER_TEXT_NOOP("Profiles", "%1 is damaged."), {file});
  if (counts)
    report +=
        Said(PLAYER_TEXT_NOOP("Profiles", " Records that read as profiles: %1. Records that do not: %2."),
             {std::to_string(scan.Count - scan.Unsound), std::to_string(scan.Unsound)});
  if (scan.Tail() != 0)
    report +=
        Said(PLAYER_TEXT_NOOP("Profiles",
                              "\nIts last %1 bytes are not a whole profile (the file's tail is damaged)."),
             {std::to_string(scan.Tail())});
  return report;
}

void TProfiles::LeaveAlone(const char* text, const std::string& why) {
  fileUsable_ = false;
  unusable_ = why;
  Warn(
      WithDetail(text, why + Said(PLAYER_TEXT_NOOP("Profiles",
                                                   "\nThe file was left as it is: nothing is moved or "
                                                   "written, and this session uses the default settings."))));
}

bool TProfiles::WriteConfigChecked() {
  const auto fail = [this](const std::string& why = {}) {
    messages_.ShowMessage(WithDetail(kErrorWriting, why), TMsgKind::Error, TMsgButtons::Ok);
    return false;
  };
  if (!fileUsable_)
    return fail(unusable_.empty() ? std::string()
                                  : unusable_ + Said(PLAYER_TEXT_NOOP("Profiles", "\nNothing was saved.")));
  const std::string name = Config.PlayerName.Str();
  std::optional<std::size_t> target;
  const TFileScan scan = ScanFile([&](std::size_t index, const TConfigRec& r) {
    if (Live(r) && r.PlayerName.Str() == name) target = index;
    return true;
  });
  bool created = false;
  if (scan.TooLarge) return fail();
  if (scan.Exists) {
    // A file that cannot be read is never written: what it holds is unknown.
    if (!scan.Problem.empty())
      return fail(
          Said(PLAYER_TEXT_NOOP("Profiles", "%1 cannot be read: %2"), {Shown(FilePath()), scan.Problem}) +
          Said(PLAYER_TEXT_NOOP("Profiles", "\nNothing was saved.")));
  } else {
    // Without a profile there is nothing to make a file of; that is a
    // failed write too.
    if (PlayerCount() < 1) return fail();
    TFd fresh = OpenFile(fault_, FilePath(), O_WRONLY | O_CREAT | O_EXCL, "create");
    if (!fresh.Valid() || !WriteRecordAt(fault_, fresh, 0, Config) || !SyncAndClose(fault_, fresh))
      return fail();
    created = true;
    target = 0;
  }

  TFd fd = OpenFile(fault_, FilePath(), O_RDWR);
  bool ok = fd.Valid();
  if (ok && !target) {
    // Appended after the last whole record; a trailing part-record is
    // overwritten.
    const auto size = FileSize(fd);
    ok = size.has_value();
    if (ok) target = WholeRecords(*size);
  }
  Config.FormatTag = kConfigFormatTag;
  ok = ok && WriteRecordAt(fault_, fd, *target, Config);
  ok = ok && PointRecordZeroAt(fault_, fd, Config.PlayerName.Str());
  ok = ok && SyncAndClose(fault_, fd);
  if (!ok) return fail();
  if (created) SyncFolder(folder_);
  return true;
}

void TProfiles::WriteConfig() { WriteConfigChecked(); }

bool TProfiles::SettleUnreadable(const TFileScan& scan, bool showErrors) {
  if (!scan.Exists || scan.Problem.empty()) return false;
  const std::string why =
      Said(PLAYER_TEXT_NOOP("Profiles", "%1 cannot be read: %2"), {Shown(FilePath()), scan.Problem});
  if (showErrors) {
    LeaveAlone(kErrorReadingOld, why);
  } else {
    fileUsable_ = false;
    unusable_ = why;
  }
  return true;
}

bool TProfiles::GetConfigFor(std::string_view name, bool showErrors) {
  std::optional<TConfigRec> found;
  std::optional<TConfigRec> lastLive;
  const TFileScan scan = ScanFile([&](std::size_t, const TConfigRec& r) {
    if (!Live(r)) return true;
    if (r.PlayerName.Str() == name) {
      found = r;
      return false;
    }
    lastLive = r;
    return true;
  });
  if (!scan.Exists || !scan.Opened) {
    if (!SettleUnreadable(scan, showErrors) && scan.Exists && showErrors)
      Warn(PlayerText("Profiles", kErrorReadingOld));
    ResetConfig(Config);
    WriteConfig();
    return false;
  }
  if (found) {
    Config = *found;
    return true;
  }
  if (showErrors) Warn(PlayerText("Profiles", kPlayerNotFound));
  // The last live record stands in; never one marked deleted.
  if (lastLive) {
    Config = *lastLive;
  } else {
    ResetConfig(Config);
  }
  return false;
}

TProfiles::TWholeFileResult TProfiles::WriteWholeFile(const std::vector<TConfigRec>& records,
                                                      const fs::path& live, std::optional<unsigned> mode) {
  const fs::path temp = live.parent_path() / kCompressTempName;
  TFd fd = OpenFile(fault_, temp, O_WRONLY | O_CREAT | O_TRUNC, "create");
  if (!fd.Valid()) return TWholeFileResult::NotCreated;
  bool ok = !mode || ::fchmod(fd.Get(), static_cast<mode_t>(*mode)) == 0;
  for (std::size_t i = 0; ok && i < records.size(); ++i) ok = WriteRecordAt(fault_, fd, i, records[i]);
  ok = ok && SyncAndClose(fault_, fd);
  // The one rename that replaces a file: the complete copy takes the live
  // file's place atomically, so one of the two is always there in full.
  ok = ok && !Fails(fault_, "rename") && ::rename(temp.c_str(), live.c_str()) == 0;
  if (!ok) {
    const int error = errno;
    std::error_code ec;
    fs::remove(temp, ec);
    errno = error;
    return TWholeFileResult::Failed;
  }
  SyncFolder(live.parent_path());
  return TWholeFileResult::Written;
}

void TProfiles::CreateConfigFile() {
  if (!fileUsable_) return;
  Config.FormatTag = kConfigFormatTag;
  WriteWholeFile({Config}, FilePath(), std::nullopt);
}

std::optional<fs::path> TProfiles::KeepDamagedCopy(const fs::path& live, bool mayCopy) {
  // A second name for the damaged file: the live name keeps it until the
  // salvaged file replaces it, so a crash at any moment leaves it readable
  // under one name or both. Where names cannot be linked, a copy does; a
  // file too large to copy is moved aside instead.
  TFd from;
  for (int i = 1; i <= kMovedAsideTries; ++i) {
    std::string name = kMovedAsideName;
    if (i > 1) name += std::to_string(i);
    const fs::path aside = folder_ / name;
    bool taken = false;
    // A refused link (injected) reads as a file system without links.
    const bool linked = !Fails(fault_, "link", EPERM) && ::link(live.c_str(), aside.c_str()) == 0;
    if (linked) {
      SyncFolder(folder_);
      return aside;
    }
    if (errno == EEXIST) continue;
    if (mayCopy) {
      if (!from.Valid()) from = OpenFile(fault_, live, O_RDONLY);
      if (from.Valid() && CopyFile(fault_, from, aside, taken)) {
        SyncFolder(folder_);
        return aside;
      }
      if (taken) continue;
      const int error = errno;
      std::error_code ec;
      fs::remove(aside, ec);
      errno = error;
      return std::nullopt;
    }
    if (RenameNoReplace(fault_, FilePath(), aside, taken)) {
      SyncFolder(folder_);
      return aside;
    }
    if (!taken) return std::nullopt;
  }
  errno = EEXIST;
  return std::nullopt;
}

void TProfiles::Salvage(const TFileScan& scan, std::vector<TConfigRec> kept, bool firstKept) {
  ResetConfig(Config);
  Config.PlayerName = "South";
  const std::size_t keptCount = kept.size();
  if (kept.empty()) {
    kept.push_back(Config);
  } else if (!firstKept) {
    // Record 0 is gone: the first profile kept names itself as the next start's.
    kept[0].LastPlayer = kept[0].PlayerName.Str();
  }

  std::error_code ec;
  fs::path live = FilePath();
  if (fs::is_symlink(live, ec)) live = fs::canonical(live, ec);
  struct stat st {};
  const bool known = !ec && ::stat(live.c_str(), &st) == 0;
  const std::string report = DamageReport(scan, false);
  const auto giveUp = [&](const std::string& what) {
    fileUsable_ = false;
    unusable_ = Said(PLAYER_TEXT_NOOP("Profiles", "%1 is damaged and %2: %3"),
                     {Shown(FilePath()), what, SystemReason(errno)});
    Warn(WithDetail(kErrorReadingFile,
                    report + Said(PLAYER_TEXT_NOOP("Profiles",
                                                   "\n%1: %2.\nThe file was left as it is, and this "
                                                   "session uses the default settings."),
                                  {what, SystemReason(errno)})));
    PlayerNames = {Config.PlayerName.Str()};
  };
  const auto aside = known ? KeepDamagedCopy(live, !scan.TooLarge) : std::nullopt;
  if (!aside) return giveUp(PlayerText("Profiles", "could not be kept aside"));
  // A file moved aside (too large to copy) leaves no live file to replace.
  const bool movedAway = !FileExists(FilePath());
  const auto written = WriteWholeFile(kept, movedAway ? FilePath() : live, unsigned{st.st_mode & 07777});
  if (written != TWholeFileResult::Written) {
    if (!movedAway) return giveUp(PlayerText("Profiles", "the repaired file could not be written"));
    // Moved aside already: the session starts on its own, the profiles
    // kept stay in the damaged copy.
    PlayerNames = {Config.PlayerName.Str()};
    return Warn(WithDetail(
        kErrorReadingFile,
        report + Said(PLAYER_TEXT_NOOP("Profiles", "\nThe damaged file is kept as %1."), {Shown(*aside)})));
  }
  std::string detail = report;
  detail += Said(PLAYER_TEXT_NOOP("Profiles", "\nProfiles kept: %1. Profiles lost: %2."),
                 {std::to_string(keptCount), std::to_string(scan.Unsound)});
  if (keptCount == 0)
    detail += Said(PLAYER_TEXT_NOOP("Profiles", "\nA new file was started with the profile \"South\"."));
  detail += Said(PLAYER_TEXT_NOOP("Profiles", "\nThe damaged file is kept as %1."), {Shown(*aside)});
  Warn(WithDetail(kErrorReadingFile, detail));
  LoadNameList();
}

void TProfiles::LoadNameList() {
  PlayerNames.clear();
  // Blank names are settled once every live name is known.
  std::vector<TBlankRepair> blanks;
  std::vector<std::size_t> blankPlaces;  // where each blank one stands in PlayerNames
  std::set<std::string> taken;
  const TFileScan scan = ScanFile([&](std::size_t index, const TConfigRec& r) {
    Config = r;
    if (!Live(r)) return true;
    if (IsBlankName(r.PlayerName.Str())) {
      blanks.push_back({index, r, {}});
      blankPlaces.push_back(PlayerNames.size());
    } else {
      taken.insert(r.PlayerName.Str());
    }
    PlayerNames.push_back(r.PlayerName.Str());
    return true;
  });
  if (!scan.Exists) {
    PlayerNames.clear();
    ResetConfig(Config);
    CreateConfigFile();
    return;
  }
  if (!scan.Opened) {
    PlayerNames.clear();
    ResetConfig(Config);
    if (SettleUnreadable(scan, true)) {
      PlayerNames = {Config.PlayerName.Str()};
      return;
    }
    // Grown past what a profile file holds since the start-up check.
    Salvage(scan, {}, false);
    return;
  }
  for (std::size_t i = 0; i < blanks.size(); ++i) {
    blanks[i].Name = FreeUnnamedName(taken);
    PlayerNames[blankPlaces[i]] = blanks[i].Name;
  }
  if (!blanks.empty()) RepairBlankNames(blanks);
}

void TProfiles::RepairBlankNames(const std::vector<TBlankRepair>& repairs) {
  // Each blank-named record is copied under its new name at the end of the
  // file and then marked deleted, as a write of each would do; all in one
  // opening of the file.
  TFd fd = OpenFile(fault_, FilePath(), O_RDWR);
  const auto size = fd.Valid() ? FileSize(fd) : std::nullopt;
  bool ok = size.has_value();
  std::size_t end = ok ? WholeRecords(*size) : 0;
  for (const TBlankRepair& repair : repairs) {
    if (!ok) break;
    Config = repair.Record;
    Config.PlayerName = repair.Name;
    ok = WriteRecordAt(fault_, fd, end++, Config);
    Config = repair.Record;
    Config.Deleted = true;
    ok = ok && WriteRecordAt(fault_, fd, repair.Index, Config);
  }
  ok = ok && PointRecordZeroAt(fault_, fd, Config.PlayerName.Str());
  ok = ok && SyncAndClose(fault_, fd);
  if (!ok) messages_.ShowMessage(PlayerText("Profiles", kErrorWriting), TMsgKind::Error, TMsgButtons::Ok);
}

void TProfiles::LoadConfigFile() {
  fileLoaded_ = true;
  if (FileExists(FilePath())) {
    // Every sound live profile, in file order: what a damaged file keeps.
    std::vector<TConfigRec> sound;
    bool firstKept = false;
    const TFileScan scan = ScanFile([&](std::size_t index, const TConfigRec& r) {
      if (Live(r)) {
        if (index == 0) firstKept = true;
        sound.push_back(r);
      }
      return true;
    });
    if (scan.Exists && !scan.Problem.empty()) {
      // There but not readable: not damage. Nothing is moved or written.
      ResetConfig(Config);
      Config.PlayerName = "South";
      LeaveAlone(kErrorReadingFile, Said(PLAYER_TEXT_NOOP("Profiles", "%1 cannot be read: %2"),
                                         {Shown(FilePath()), scan.Problem}));
      PlayerNames = {Config.PlayerName.Str()};
      return;
    }
    if (!scan.Damaged()) {
      ResetConfig(Config);
      PlayerNames.clear();
      LoadNameList();
      return;
    }
    Salvage(scan, std::move(sound), firstKept);
    return;
  }
  const fs::path old = folder_ / kOldConfigFileName;
  if (FileExists(old)) {
    const bool opens = OpenFile(fault_, old, O_RDONLY).Valid();
    if (!opens) Warn(PlayerText("Profiles", kErrorReadingOld));
    ResetConfig(Config);
    Config.PlayerName = "South";
    CreateConfigFile();
    LoadNameList();
    if (opens)
      messages_.ShowMessage(PlayerText("Profiles", kNewFormatNotice), TMsgKind::Information, TMsgButtons::Ok);
    return;
  }
  ResetConfig(Config);
  Config.PlayerName = "South";
  CreateConfigFile();
  LoadNameList();
}

void TProfiles::LoadLastPlayer() {
  std::optional<TConfigRec> first;
  std::optional<TConfigRec> firstLive;
  const TFileScan scan = ScanFile([&](std::size_t index, const TConfigRec& r) {
    if (index == 0) first = r;
    if (Live(r)) firstLive = r;
    return !firstLive;
  });
  if (!scan.Exists || !scan.Opened) {
    if (!SettleUnreadable(scan, true) && scan.Exists) Warn(PlayerText("Profiles", kErrorReadingOld));
    ResetConfig(Config);
    WriteConfig();
    return;
  }
  if (first) {
    Config = *first;
  } else {
    ResetConfig(Config);
  }
  if (GetConfigFor(Config.LastPlayer.Str(), false)) return;
  // Record 0 again, unless it is marked deleted: then the first live one.
  if (firstLive) {
    Config = *firstLive;
  } else {
    ResetConfig(Config);
  }
}

void TProfiles::CompressConfig() {
  if (!fileUsable_ || !FileExists(FilePath())) return;
  // A symlinked file is compacted where it points, and stays a link.
  std::error_code ec;
  fs::path live = FilePath();
  if (fs::is_symlink(live, ec)) live = fs::canonical(live, ec);
  if (ec) return Warn(PlayerText("Profiles", kErrorCompressing));
  const fs::path folder = live.parent_path();
  const fs::path temp = folder / kCompressTempName;

  // Opened for writing as every other write opens it: a file those would
  // refuse is not replaced either.
  TFd in = OpenFile(fault_, live, O_RDWR);
  struct stat st {};
  if (!in.Valid() || ::fstat(in.Get(), &st) != 0 || TooManyRecords(WholeRecords(st.st_size)))
    return Warn(PlayerText("Profiles", kErrorCompressing));
  TFd out = OpenFile(fault_, temp, O_WRONLY | O_CREAT | O_TRUNC, "create");
  if (!out.Valid()) return Warn(PlayerText("Profiles", kErrorCompressing));
  // The copy takes the file's mode, and its owner where that may be given
  // (only the superuser may give a file away; a player's file is theirs).
  bool ok = ::fchmod(out.Get(), st.st_mode & 07777) == 0;
  if (::fchown(out.Get(), st.st_uid, st.st_gid) != 0) errno = 0;
  bool copied = true;
  std::size_t written = 0;
  ok = ok && ReadRecords(fault_, in, WholeRecords(st.st_size), [&](std::size_t, const TRecordBytes& bytes) {
         const TConfigRec r = DecodeConfig(bytes);
         if (Live(r)) copied = WriteRecordAt(fault_, out, written++, r);
         return copied;
       });
  ok = ok && copied && SyncAndClose(fault_, out);
  // The one rename that replaces a file: the complete copy takes the live
  // file's place atomically, so one of the two is always there in full.
  ok = ok && !Fails(fault_, "rename") && ::rename(temp.c_str(), live.c_str()) == 0;
  if (!ok) {
    fs::remove(temp, ec);
    return Warn(PlayerText("Profiles", kErrorCompressing));
  }
  SyncFolder(folder);
}

std::string TProfiles::SeatName(int seat) const { return ::SeatName(Config, seat); }

std::string ShownSeatName(const TConfigRec& config, int seat) {
  const std::string name = SeatName(config, seat);
  for (const char* own : {PLAYER_TEXT_NOOP("Seat", "West"), PLAYER_TEXT_NOOP("Seat", "North"),
                          PLAYER_TEXT_NOOP("Seat", "East"), PLAYER_TEXT_NOOP("Seat", "South")})
    if (name == own) return PlayerText("Seat", own);
  return name;
}

std::string SeatName(const TConfigRec& config, int seat) {
  switch (seat) {
    case 1: return Cp1252ToUtf8(config.NameWest.Str());
    case 2: return Cp1252ToUtf8(config.NameNorth.Str());
    case 3: return Cp1252ToUtf8(config.NameEast.Str());
    case 4:
      return Cp1252ToUtf8(config.NameSouth.Str() == "South" ? config.PlayerName.Str()
                                                            : config.NameSouth.Str());
    default: return "Player";
  }
}
