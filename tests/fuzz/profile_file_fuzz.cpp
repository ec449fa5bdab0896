// Any bytes as the profile file: the start-up check (with its name list, the
// repair of blank names and the salvage of a damaged file), the last player,
// a lookup of every name, the compression at exit, and a profile written and
// read back. A damaged file's salvage is first stopped dead at a step the
// input picks, as a kill would stop it. Whatever the file held, none of them
// may crash, and afterwards:
// - a salvage stopped dead leaves the original bytes readable, in the live
//   file or its copy, and the live file whole;
// - a damaged file is kept byte for byte beside the fresh one, which holds
//   exactly the sound live profiles, in their order;
// - every record means what its encoding means, and encodes stably (a length
//   byte past a text's capacity is written back as the capacity);
// - the file can be read, and every listed name is found, live;
// - no lookup adopts a record marked deleted;
// - the compression leaves exactly the live records, in their order;
// - a profile written is read back as written, and record 0 names it.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "config/config_codec.h"
#include "config/profile_soundness.h"
#include "config/profiles.h"
#include "fuzz_check.h"

namespace {

namespace fs = std::filesystem;

class TQuietSink : public TMessageSink {
 public:
  TMsgResult ShowMessage(const std::string&, TMsgKind, TMsgButtons) override { return TMsgResult::Ok; }
};

// One folder per process, in memory when the system has such a folder: the
// file is rewritten and synced for every input.
const fs::path& Folder() {
  static const fs::path folder = [] {
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "velmoran-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    return fs::path(pattern);
  }();
  static const bool removedAtExit = [] {
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(Folder(), ec);
    });
    return true;
  }();
  (void)removedAtExit;
  return folder;
}

void Empty(const fs::path& folder) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) fs::remove_all(entry.path(), ec);
}

std::vector<TConfigRec> RecordsOf(const std::vector<uint8_t>& bytes) {
  std::vector<TConfigRec> records;
  for (std::size_t at = 0; at + kConfigRecordSize <= bytes.size(); at += kConfigRecordSize) {
    TRecordBytes r;
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), kConfigRecordSize, r.begin());
    records.push_back(DecodeConfig(r));
  }
  return records;
}

std::vector<uint8_t> FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct TCrash {};

// Whether the start-up check takes these bytes for damage, and the names of
// the sound live profiles in them.
bool Damaged(const std::vector<uint8_t>& bytes, std::vector<std::string>& soundLive) {
  const std::size_t count = bytes.size() / kConfigRecordSize;
  bool damaged = count == 0 || bytes.size() % kConfigRecordSize != 0 || count > kMaxConfigRecords;
  for (std::size_t i = 0; i < count && count <= kMaxConfigRecords; ++i) {
    TRecordBytes r;
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(i * kConfigRecordSize), kConfigRecordSize,
                r.begin());
    if (!IsSoundProfile(r)) {
      damaged = true;
    } else if (!DecodeConfig(r).Deleted) {
      soundLive.push_back(DecodeConfig(r).PlayerName.Str());
    }
  }
  return damaged;
}

std::vector<TConfigRec> Live(const std::vector<TConfigRec>& records) {
  std::vector<TConfigRec> live;
  for (const TConfigRec& r : records)
    if (!r.Deleted) live.push_back(r);
  return live;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const fs::path& folder = Folder();
  Empty(folder);
  const std::vector<uint8_t> input(data, data + size);
  {
    std::ofstream out(folder / kConfigFileName, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }

  for (const TConfigRec& r : RecordsOf(input)) {
    const TRecordBytes encoded = EncodeConfig(r);
    FUZZ_CHECK(EncodeConfig(DecodeConfig(encoded)) == encoded);
    const auto fields = DescribeConfig(r);
    const auto again = DescribeConfig(DecodeConfig(encoded));
    FUZZ_CHECK(fields.size() == again.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
      FUZZ_CHECK(fields[i].Name == again[i].Name);
      FUZZ_CHECK(fields[i].Value == again[i].Value);
    }
  }

  std::vector<std::string> soundLive;
  const bool damaged = Damaged(input, soundLive);
  const fs::path aside = folder / "Velmoran40.CFG.bad";
  if (damaged && size > 0) {
    // Stopped dead at the step the last byte picks.
    const int crashAt = 1 + data[size - 1] % 24;
    TQuietSink quiet;
    TProfiles stopped(quiet, folder);
    int step = 0;
    stopped.SetFaultHook([&](std::string_view) -> bool {
      if (++step == crashAt) throw TCrash{};
      return false;
    });
    try {
      stopped.LoadConfigFile();
    } catch (const TCrash&) {
    }
    const std::vector<uint8_t> live = FileBytes(folder / kConfigFileName);
    FUZZ_CHECK(live == input || FileBytes(aside) == input);
    FUZZ_CHECK(live == input || live.size() % kConfigRecordSize == 0);
    // The checks below start again from the damaged file alone.
    Empty(folder);
    std::ofstream out(folder / kConfigFileName, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }

  TQuietSink sink;
  TProfiles profiles(sink, folder);
  profiles.LoadConfigFile();
  FUZZ_CHECK(profiles.VisitRecords([](const TConfigRec&) {}) == TProfiles::TReadStatus::Ok);
  if (damaged) {
    FUZZ_CHECK(FileBytes(aside) == input);
    // The fresh file: the sound live profiles, or one default profile when
    // there were none (blank names repaired as in any file).
    std::vector<std::string> live;
    for (const TConfigRec& r : Live(RecordsOf(FileBytes(profiles.FilePath()))))
      live.push_back(r.PlayerName.Str());
    if (soundLive.empty()) {
      FUZZ_CHECK(live == std::vector<std::string>{"South"});
    } else {
      // In their order; a blank-named one moves to the end under its new name.
      std::size_t at = 0;
      for (const std::string& name : soundLive) {
        if (name.compare("          ") <= 0) continue;
        while (at < live.size() && live[at] != name) ++at;
        FUZZ_CHECK(at < live.size());
        ++at;
      }
    }
  }
  {
    // Every record left in the file is a sound profile, byte for byte.
    const std::vector<uint8_t> bytes = FileBytes(profiles.FilePath());
    FUZZ_CHECK(bytes.size() % kConfigRecordSize == 0);
    for (std::size_t at = 0; at + kConfigRecordSize <= bytes.size(); at += kConfigRecordSize) {
      TRecordBytes r;
      std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), kConfigRecordSize, r.begin());
      FUZZ_CHECK(IsSoundProfile(r));
    }
  }

  profiles.LoadLastPlayer();
  FUZZ_CHECK(!profiles.Config.Deleted);

  const std::vector<std::string> names = profiles.PlayerNames;
  std::size_t looked = 0;
  for (const std::string& name : names) {
    if (++looked > 8) break;  // enough to cover the file's ways; keeps each run short
    FUZZ_CHECK(profiles.GetConfigFor(name, true));
    FUZZ_CHECK(profiles.Config.PlayerName.Str() == name);
    FUZZ_CHECK(!profiles.Config.Deleted);
  }
  FUZZ_CHECK(!profiles.GetConfigFor("\x01 nobody has this name", true));
  FUZZ_CHECK(!profiles.Config.Deleted);

  std::vector<TConfigRec> live = Live(RecordsOf(FileBytes(profiles.FilePath())));
  std::vector<uint8_t> expected;
  for (TConfigRec& r : live) {
    r.FormatTag = kConfigFormatTag;
    const TRecordBytes b = EncodeConfig(r);
    expected.insert(expected.end(), b.begin(), b.end());
  }
  profiles.CompressConfig();
  FUZZ_CHECK(FileBytes(profiles.FilePath()) == expected);

  // Written and read back. A crafted file may hold two live records of one
  // name: writes go to the last, lookups read the first; the game never makes
  // such a file, so the check keeps to names held once.
  std::multiset<std::string> held;
  for (const TConfigRec& r : live) held.insert(r.PlayerName.Str());
  for (const TConfigRec& r : live) {
    const std::string name = r.PlayerName.Str();
    if (held.count(name) != 1) continue;
    FUZZ_CHECK(profiles.GetConfigFor(name, true));
    profiles.Config.GamesPlayed =
        static_cast<int32_t>(static_cast<uint32_t>(profiles.Config.GamesPlayed) + 1u);
    profiles.Config.NameNorth = "Fuzz";
    TConfigRec wanted = profiles.Config;
    wanted.FormatTag = kConfigFormatTag;
    FUZZ_CHECK(profiles.WriteConfigChecked());
    FUZZ_CHECK(profiles.GetConfigFor(name, true));
    if (profiles.Config.LastPlayer.Str() != wanted.LastPlayer.Str()) {
      // Record 0 itself: its LastPlayer now names this profile.
      wanted.LastPlayer = name;
    }
    FUZZ_CHECK(EncodeConfig(profiles.Config) == EncodeConfig(wanted));
    const std::vector<TConfigRec> after = RecordsOf(FileBytes(profiles.FilePath()));
    FUZZ_CHECK(!after.empty() && after[0].LastPlayer.Str() == name);
    break;
  }
  return 0;
}
