#include "config/profiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>

#include "config/config_codec.h"
#include "config/cp1252.h"

namespace {

namespace fs = std::filesystem;

constexpr char kErrorWriting[] = "Error writing to VELMORAN.CFG";
constexpr char kErrorReadingOld[] = "Error reading VELMORAN.CFG";
constexpr char kErrorReadingFile[] = "Error reading Velmoran40.cfg";
constexpr char kPlayerNotFound[] = "Error: Player Not Found.  Using default.";
constexpr char kErrorCompressing[] = "Error writing configuration.";
constexpr char kNewFormatNotice[] =
    "NOTICE: Velmoran 4.0 uses a new data file format.\n\n"
    "All options have been reset to their default values; set them again with \"Options\" from the "
    "menu.\n\n"
    "This only needs to be done this first time you run Velmoran 4.0.";
// A damaged file is kept under this name (and a number when taken).
constexpr char kMovedAsideName[] = "Velmoran40.CFG.bad";
constexpr int kMovedAsideTries = 1000;

// A file descriptor closed on every way out, a simulated crash included.
class TFd {
 public:
  explicit TFd(int fd = -1) : fd_(fd) {}
  TFd(const TFd&) = delete;
  TFd& operator=(const TFd&) = delete;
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

bool Fails(const TFaultHook& fault, std::string_view step) { return fault && fault(step); }

TFd OpenFile(const TFaultHook& fault, const fs::path& path, int flags, std::string_view step = "open") {
  if (Fails(fault, step)) return TFd();
  return TFd(::open(path.c_str(), flags | O_CLOEXEC, 0644));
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

struct TProfiles::TFileRead {
  bool Exists = false;
  bool Opened = false;
  std::vector<TConfigRec> Records;  // whole records only
};

TProfiles::TProfiles(TMessageSink& messages, std::filesystem::path folder)
    : messages_(messages), folder_(std::move(folder)) {}

void TProfiles::Warn(const std::string& text) {
  messages_.ShowMessage(text, TMsgKind::Warning, TMsgButtons::Ok);
}

TProfiles::TFileRead TProfiles::ReadFile() const {
  TFileRead read;
  // A damaged file that could not be moved aside is not read as profiles.
  read.Exists = fileUsable_ && FileExists(FilePath());
  if (!read.Exists) return read;
  TFd fd = OpenFile(fault_, FilePath(), O_RDONLY);
  if (!fd.Valid()) return read;
  const auto size = FileSize(fd);
  if (!size) return read;
  const auto count = static_cast<std::size_t>(*size / kConfigRecordSize);
  std::vector<uint8_t> bytes(count * kConfigRecordSize);
  if (count > 0 && !ReadAt(fault_, fd, 0, bytes.data(), bytes.size())) return read;
  read.Opened = true;
  read.Records.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    TRecordBytes record;
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(i * kConfigRecordSize), kConfigRecordSize,
                record.begin());
    read.Records.push_back(DecodeConfig(record));
  }
  return read;
}

TProfiles::TReadStatus TProfiles::ReadRecordsOnly(std::vector<TConfigRec>& records) const {
  TFileRead read = ReadFile();
  if (!read.Exists) return TReadStatus::Missing;
  if (!read.Opened) return TReadStatus::Unreadable;
  if (read.Records.empty() || read.Records[0].FormatTag != kConfigFormatTag) return TReadStatus::Foreign;
  records = std::move(read.Records);
  return TReadStatus::Ok;
}

bool TProfiles::WriteConfigChecked() {
  if (!fileUsable_) {
    messages_.ShowMessage(kErrorWriting, TMsgKind::Error, TMsgButtons::Ok);
    return false;
  }
  const std::string name = Config.PlayerName.Str();
  std::optional<std::size_t> target;
  if (const TFileRead read = ReadFile(); read.Exists) {
    for (std::size_t i = 0; i < read.Records.size(); ++i)
      if (Live(read.Records[i]) && read.Records[i].PlayerName.Str() == name) target = i;
  } else {
    if (PlayerCount() < 1) return false;
    TFd created = OpenFile(fault_, FilePath(), O_WRONLY | O_CREAT | O_EXCL, "create");
    Config.FormatTag = kConfigFormatTag;
    const TRecordBytes bytes = EncodeConfig(Config);
    if (!created.Valid() || !WriteAt(fault_, created, 0, bytes.data(), bytes.size()) || !created.Close()) {
      messages_.ShowMessage(kErrorWriting, TMsgKind::Error, TMsgButtons::Ok);
      return false;
    }
    target = 0;
  }

  TFd fd = OpenFile(fault_, FilePath(), O_RDWR);
  bool ok = fd.Valid();
  if (ok && !target) {
    // Appended after the last whole record; a trailing part-record is
    // overwritten.
    const auto size = FileSize(fd);
    ok = size.has_value();
    if (ok) target = static_cast<std::size_t>(*size / kConfigRecordSize);
  }
  if (ok) {
    Config.FormatTag = kConfigFormatTag;
    const TRecordBytes bytes = EncodeConfig(Config);
    ok = WriteAt(fault_, fd, static_cast<off_t>(*target * kConfigRecordSize), bytes.data(), bytes.size());
  }
  if (ok) {
    TRecordBytes first;
    ok = ReadAt(fault_, fd, 0, first.data(), first.size());
    if (ok) {
      TConfigRec head = DecodeConfig(first);
      head.LastPlayer = Config.PlayerName.Str();
      head.FormatTag = kConfigFormatTag;
      first = EncodeConfig(head);
      ok = WriteAt(fault_, fd, 0, first.data(), first.size());
    }
  }
  if (ok) ok = !Fails(fault_, "close") && fd.Close();
  if (!ok) messages_.ShowMessage(kErrorWriting, TMsgKind::Error, TMsgButtons::Ok);
  return ok;
}

void TProfiles::WriteConfig() { WriteConfigChecked(); }

bool TProfiles::GetConfigFor(std::string_view name, bool showErrors) {
  const TFileRead read = ReadFile();
  if (!read.Exists || !read.Opened) {
    if (read.Exists && showErrors) Warn(kErrorReadingOld);
    ResetConfig(Config);
    WriteConfig();
    return false;
  }
  for (const TConfigRec& r : read.Records) {
    if (Live(r) && r.PlayerName.Str() == name) {
      Config = r;
      return true;
    }
  }
  if (showErrors) Warn(kPlayerNotFound);
  // The last live record stands in; never one marked deleted.
  const TConfigRec* last = nullptr;
  for (const TConfigRec& r : read.Records)
    if (Live(r)) last = &r;
  if (last) {
    Config = *last;
  } else {
    ResetConfig(Config);
  }
  return false;
}

TProfiles::TWholeFileResult TProfiles::WriteWholeFile(const std::vector<TConfigRec>& records) {
  const fs::path temp = folder_ / kCompressTempName;
  TFd fd = OpenFile(fault_, temp, O_WRONLY | O_CREAT | O_TRUNC, "create");
  if (!fd.Valid()) return TWholeFileResult::NotCreated;
  std::vector<uint8_t> bytes;
  bytes.reserve(records.size() * kConfigRecordSize);
  for (TConfigRec r : records) {
    r.FormatTag = kConfigFormatTag;
    const TRecordBytes b = EncodeConfig(r);
    bytes.insert(bytes.end(), b.begin(), b.end());
  }
  bool ok = bytes.empty() || WriteAt(fault_, fd, 0, bytes.data(), bytes.size());
  ok = ok && Sync(fault_, fd);
  ok = ok && !Fails(fault_, "close") && fd.Close();
  // The one rename that replaces a file: the complete copy takes the live
  // file's place atomically, so one of the two is always there in full.
  ok = ok && !Fails(fault_, "rename") && ::rename(temp.c_str(), FilePath().c_str()) == 0;
  if (!ok) {
    std::error_code ec;
    fs::remove(temp, ec);
    return TWholeFileResult::Failed;
  }
  SyncFolder(folder_);
  return TWholeFileResult::Written;
}

void TProfiles::CreateConfigFile() {
  if (!fileUsable_) return;
  Config.FormatTag = kConfigFormatTag;
  WriteWholeFile({Config});
}

bool TProfiles::MoveAside() {
  for (int i = 1; i <= kMovedAsideTries; ++i) {
    std::string name = kMovedAsideName;
    if (i > 1) name += std::to_string(i);
    bool taken = false;
    if (RenameNoReplace(fault_, FilePath(), folder_ / name, taken)) {
      SyncFolder(folder_);
      return true;
    }
    if (!taken) return false;
  }
  return false;
}

bool TProfiles::ReplaceByFreshFile() {
  if (FileExists(FilePath()) && !MoveAside()) {
    // The damaged file stays as it is; this session runs on defaults.
    fileUsable_ = false;
    return false;
  }
  CreateConfigFile();
  return true;
}

void TProfiles::LoadNameList() {
  PlayerNames.clear();
  const TFileRead read = ReadFile();
  if (!read.Exists) {
    ResetConfig(Config);
    CreateConfigFile();
    return;
  }
  if (!read.Opened) {
    Warn(kErrorReadingOld);
    ResetConfig(Config);
    ReplaceByFreshFile();
    return;
  }
  std::optional<TConfigRec> blankNamed;
  for (const TConfigRec& r : read.Records) {
    Config = r;
    if (!Live(Config)) continue;
    if (IsBlankName(Config.PlayerName.Str())) {
      blankNamed = Config;
      Config.PlayerName = kUnnamedPlayer;
    }
    PlayerNames.push_back(Config.PlayerName.Str());
  }
  if (blankNamed) {
    Config = *blankNamed;
    Config.PlayerName = kUnnamedPlayer;
    WriteConfig();
    Config = *blankNamed;
    Config.Deleted = true;
    WriteConfig();
  }
}

void TProfiles::LoadConfigFile() {
  if (FileExists(FilePath())) {
    uint8_t first = 0;
    bool readable = false;
    {
      // A file too short for one record holds no profile: as good as empty.
      const TFd fd = OpenFile(fault_, FilePath(), O_RDONLY);
      const auto size = fd.Valid() ? FileSize(fd) : std::nullopt;
      readable = size && *size >= kConfigRecordSize && ReadAt(fault_, fd, 0, &first, 1);
    }
    if (readable && first == kConfigFormatTag) {
      ResetConfig(Config);
      PlayerNames.clear();
      LoadNameList();
      return;
    }
    Warn(kErrorReadingFile);
    ResetConfig(Config);
    Config.PlayerName = "South";
    if (ReplaceByFreshFile()) {
      LoadNameList();
    } else {
      PlayerNames = {Config.PlayerName.Str()};
    }
    return;
  }
  const fs::path old = folder_ / kOldConfigFileName;
  if (FileExists(old)) {
    const bool opens = OpenFile(fault_, old, O_RDONLY).Valid();
    if (!opens) Warn(kErrorReadingOld);
    ResetConfig(Config);
    Config.PlayerName = "South";
    CreateConfigFile();
    LoadNameList();
    if (opens) messages_.ShowMessage(kNewFormatNotice, TMsgKind::Information, TMsgButtons::Ok);
    return;
  }
  ResetConfig(Config);
  Config.PlayerName = "South";
  CreateConfigFile();
  LoadNameList();
}

void TProfiles::LoadLastPlayer() {
  const TFileRead read = ReadFile();
  if (!read.Exists || !read.Opened) {
    if (read.Exists) Warn(kErrorReadingOld);
    ResetConfig(Config);
    WriteConfig();
    return;
  }
  if (read.Records.empty()) {
    ResetConfig(Config);
  } else {
    Config = read.Records[0];
  }
  if (GetConfigFor(Config.LastPlayer.Str(), false)) return;
  // Record 0 again, unless it is marked deleted: then the first live one.
  for (const TConfigRec& r : read.Records) {
    if (Live(r)) {
      Config = r;
      return;
    }
  }
  ResetConfig(Config);
}

void TProfiles::CompressConfig() {
  if (!fileUsable_) return;
  const TFileRead read = ReadFile();
  if (!read.Exists || !read.Opened) return;
  std::vector<TConfigRec> live;
  for (const TConfigRec& r : read.Records)
    if (Live(r)) live.push_back(r);
  if (WriteWholeFile(live) == TWholeFileResult::Failed) Warn(kErrorCompressing);
}

std::string TProfiles::SeatName(int seat) const { return ::SeatName(Config, seat); }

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
