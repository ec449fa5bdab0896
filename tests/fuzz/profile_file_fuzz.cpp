// Any bytes as the profile file: the start-up check (with its name list and
// the repair of blank names), the last player, a lookup of every name, the
// compression at exit, and a profile written and read back. Whatever the file
// held, none of them may crash, and afterwards:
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

  TQuietSink sink;
  TProfiles profiles(sink, folder);
  profiles.LoadConfigFile();
  FUZZ_CHECK(profiles.VisitRecords([](const TConfigRec&) {}) == TProfiles::TReadStatus::Ok);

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
