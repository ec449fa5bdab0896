// Runs the built velmoran-sim and checks what `profiles` does to a profile
// file in a temporary folder.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "config/config_codec.h"
#include "tools/run_sim_fixture.h"

namespace {

namespace fs = std::filesystem;

using Result = SimResult;

// Gives each test a temporary folder of its own, runs the built program on it and decodes the
// profile file directly, so that what is stored can be checked apart from what the program prints.
class ProfilesCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "velmoran-profiles-XXXXXX").string();
    // mkdtemp writes the folder's real name over the X's, so it needs the string's own writable
    // buffer, and `dir` can be taken from it only afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override { fs::remove_all(dir); }
  Result Run(std::vector<std::string> args) {
    // The folder option goes in front, so a test's list starts with the action; an empty list runs
    // `profiles` with no action at all.
    args.insert(args.begin(), {"profiles", "--dir", dir.string()});
    return RunSim(args);
  }
  fs::path File() const { return dir / "Velmoran40.CFG"; }
  // Reads whole records and leaves out a shorter tail, since a short read ends the loop. Records
  // marked deleted are included, and a missing file gives an empty list.
  std::vector<TConfigRec> Records() const {
    std::ifstream in(File(), std::ios::binary);
    std::vector<TConfigRec> records;
    TRecordBytes b;
    while (in.read(reinterpret_cast<char*>(b.data()), b.size())) records.push_back(DecodeConfig(b));
    return records;
  }

  fs::path dir;
};

TEST_F(ProfilesCommand, NewCopyDeleteAndCompressActAsThePlayerDialog) {
  EXPECT_EQ(Run({"new", "Ann"}).status, 0);
  // The name goes in and is listed as UTF-8, two bytes for the accented letter, but is stored in
  // the record as the single byte E9.
  Result r = Run({"copy", "Ann", "Ren\xC3\xA9"});
  EXPECT_EQ(r.status, 0) << r.err;
  r = Run({"list"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(Lines(r.out), (std::vector<std::string>{"South", "Ann", "Ren\xC3\xA9"}));
  // Record 0 is South, which a new file starts with, Ann is 1 and the copy is 2.
  EXPECT_EQ(Records().at(2).PlayerName.Str(), "Ren\xE9");

  EXPECT_EQ(Run({"delete", "Ann"}).status, 0);
  EXPECT_EQ(Lines(Run({"list"}).out), (std::vector<std::string>{"South", "Ren\xC3\xA9"}));
  // Deleting hides Ann from the list but keeps her record, so the file still has three;
  // compressing drops it and the copy moves from 2 to 1.
  EXPECT_EQ(Records().size(), 3u);  // marked deleted until compressed
  r = Run({"compress"});
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(r.out.empty());
  EXPECT_EQ(Records().size(), 2u);
  EXPECT_EQ(Records().at(1).PlayerName.Str(), "Ren\xE9");
}

TEST_F(ProfilesCommand, RefusedActionsGiveTheDialogsMessagesAndStatusOne) {
  ASSERT_EQ(Run({"new", "Ann"}).status, 0);
  Result r = Run({"new", "Ann"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Duplicate Name in List\n");
  r = Run({"copy", "South", "Ann"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Duplicate Name in List\n");
  r = Run({"delete", "Nobody"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("Nobody"), std::string::npos);
  EXPECT_EQ(Run({"show", "Nobody"}).status, 1);
  EXPECT_EQ(Run({"new", ""}).status, 1);
  // The refused actions above must have left the list as it was after the first command.
  EXPECT_EQ(Lines(Run({"list"}).out), (std::vector<std::string>{"South", "Ann"}));
}

TEST_F(ProfilesCommand, ShowPrintsEveryNamedFieldInOffsetOrder) {
  ASSERT_EQ(Run({"new", "Ann"}).status, 0);
  const Result r = Run({"show", "Ann"});
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<std::string> names;
  // The layout also has fields of other kinds; those are not expected in the output, so the line
  // count is compared with the named ones alone.
  for (const auto& f : ConfigFieldLayout())
    if (f.Kind == TFieldKind::Named) names.push_back(f.Name);
  const auto lines = Lines(r.out);
  ASSERT_EQ(lines.size(), names.size());
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].substr(0, lines[i].find('=')), names[i]);
  auto has = [&](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  EXPECT_TRUE(has("PlayerName=Ann"));
  EXPECT_TRUE(has("TableColor=0x8000000F"));
  EXPECT_TRUE(has("DataColor=0x00800000"));
  EXPECT_TRUE(has("AcesAround=10,100,200,400"));
  EXPECT_TRUE(has("FourOfKindTrump=0,0,0,0,0"));
  EXPECT_TRUE(has("Sandbag=1,1,1,1"));
  EXPECT_TRUE(has("ConfirmPass=1"));
  EXPECT_TRUE(has("ScoreToWin=350"));
}

TEST_F(ProfilesCommand, ADamagedFileIsMovedAsideBeforeANewOne) {
  {
    std::ofstream out(File(), std::ios::binary);
    // 800 zero bytes are one record of 764 that does not read as a profile and a tail of 36, which
    // is where the message's 36 bytes and its one lost profile come from.
    out << std::string(800, '\0');
  }
  // Listing reports the damage but repairs nothing; the move aside happens with the first action
  // that writes.
  Result r = Run({"list"});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.out.empty());
  r = Run({"new", "Ann"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "Error reading Velmoran40.cfg\n\n" + File().string() +
                       " is damaged.\nIts last 36 bytes are not a whole profile (the file's tail is damaged)."
                       "\nProfiles kept: 0. Profiles lost: 1.\nA new file was started with the profile "
                       "\"South\".\nThe damaged file is kept as " +
                       (dir / "Velmoran40.CFG.bad").string() + ".\n");
  // The copy kept has the full 800 bytes, tail included.
  EXPECT_EQ(fs::file_size(dir / "Velmoran40.CFG.bad"), 800u);
  EXPECT_EQ(Lines(Run({"list"}).out), (std::vector<std::string>{"South", "Ann"}));
}

TEST_F(ProfilesCommand, ADamagedFileKeepsItsSoundProfiles) {
  ASSERT_EQ(Run({"new", "Ann"}).status, 0);
  ASSERT_EQ(Run({"new", "Bob"}).status, 0);
  {
    // One byte: record 0's format tag.
    std::fstream io(File(), std::ios::binary | std::ios::in | std::ios::out);
    // Opened for reading and writing without truncation, the file keeps its length and just its
    // first byte changes.
    io.put('\0');
  }
  Result r = Run({"list"});
  // The sound profiles are still printed, but the status tells a script that the file is damaged.
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(Lines(r.out), (std::vector<std::string>{"Ann", "Bob"}));
  EXPECT_NE(r.err.find("is damaged. Records that read as profiles: 2. Records that do not: 1."),
            std::string::npos)
      << r.err;
  r = Run({"new", "Zed"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("Profiles kept: 2. Profiles lost: 1."), std::string::npos) << r.err;
  // South was the damaged record and is not put back: a new South is started when no profile could
  // be kept, as in the test before.
  EXPECT_EQ(Lines(Run({"list"}).out), (std::vector<std::string>{"Ann", "Bob", "Zed"}));
  // Three records, South, Ann and Bob, as they were before the salvage.
  EXPECT_EQ(fs::file_size(dir / "Velmoran40.CFG.bad"), 3u * 764u);
}

// No regular file in the file's place: every action says which file and
// why, exits with 1 at once (a FIFO must not hold it) and changes nothing.
TEST_F(ProfilesCommand, WhatIsNoRegularFileIsReportedAndLeftAlone) {
  const std::vector<std::pair<std::string, std::string>> kinds = {
      {"fifo", "a named pipe (FIFO), not a regular file"}, {"directory", "Is a directory"}};
  const std::vector<std::vector<std::string>> actions = {
      {"list"},    {"show", "South"}, {"new", "Zed"}, {"copy", "South", "Zed"}, {"delete", "South"},
      {"compress"}};
  for (const auto& [kind, reason] : kinds) {
    if (kind == "fifo") {
      // Opening a FIFO to read waits for a writer, and none comes here, so a program that simply
      // opened it would hang the test.
      ASSERT_EQ(::mkfifo(File().c_str(), 0600), 0);
    } else {
      fs::create_directory(File());
    }
    for (const auto& action : actions) {
      SCOPED_TRACE(kind + " " + action[0]);
      const Result r = Run(action);
      EXPECT_EQ(r.status, 1);
      EXPECT_NE(r.err.find(File().string() + " cannot be read: " + reason), std::string::npos) << r.err;
      // Something that cannot be read is not a damaged file, and calling it one would point to a
      // salvage that must not happen.
      EXPECT_EQ(r.err.find("damaged"), std::string::npos) << r.err;
      std::vector<std::string> entries;
      for (const auto& e : fs::directory_iterator(dir)) entries.push_back(e.path().filename());
      // One entry means that no copy was set aside and no new file was begun beside it.
      EXPECT_EQ(entries, std::vector<std::string>{"Velmoran40.CFG"});
    }
    // Frees the name for the next kind.
    fs::remove(File());
  }
}

TEST_F(ProfilesCommand, BadArgumentsExitWithTwoAndPrintNothing) {
  // No action, an unknown one, and actions with too few or too many arguments. Status 2 marks a
  // wrong command line, as against 1 for an action that was refused.
  const std::vector<std::vector<std::string>> cases = {
      {}, {"bogus"}, {"new"}, {"copy", "A"}, {"list", "extra"}, {"show"}, {"delete", "a", "b"},
  };
  for (const auto& args : cases) {
    const Result r = Run(args);
    EXPECT_EQ(r.status, 2) << testing::PrintToString(args);
    EXPECT_TRUE(r.out.empty());
    EXPECT_EQ(Lines(r.err).size(), 1u) << r.err;
  }
  // --dir as the last word has no folder to go with it; nothing may be created in that case
  // either.
  const Result r = RunSim({"profiles", "--dir"});
  EXPECT_EQ(r.status, 2);
  EXPECT_FALSE(fs::exists(File()));
}

// `new` starts a file when there is none, but an action that just reads must fail with 1 and leave
// the folder as it is.
TEST_F(ProfilesCommand, ListWithoutAFileChangesNothing) {
  const Result r = Run({"list"});
  EXPECT_EQ(r.status, 1);
  EXPECT_FALSE(fs::exists(File()));
}

TEST_F(ProfilesCommand, AHugeFileIsRefusedWithoutReadingIt) {
  ASSERT_EQ(Run({"new", "Ann"}).status, 0);
  // 8 GiB. The shift is done in uintmax_t because the result does not fit in a 32-bit int.
  fs::resize_file(File(), uintmax_t{8} << 30);  // sparse: costs no disk
  for (const std::vector<std::string>& args : {std::vector<std::string>{"list"}, {"show", "Ann"}}) {
    const Result r = Run(args);
    EXPECT_EQ(r.status, 1) << args[0];
    EXPECT_NE(r.err.find("is too large for a profile file"), std::string::npos) << r.err;
  }
  const Result r = RunSim({"auction", "--game", "7", "--profile", dir.string(), "--player", "Ann"});
  // Here the file is an option of a playing command, so the same refusal counts as a bad argument,
  // with status 2 and not 1.
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("is too large for a profile file"), std::string::npos) << r.err;
  EXPECT_EQ(fs::file_size(File()), uintmax_t{8} << 30);
}

// A failure that is not the input's, here memory running out, is reported as
// the program's own with status 3, never as bad input.
TEST_F(ProfilesCommand, AnInternalFailureIsNotCalledBadInput) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "a sanitizer's shadow memory needs an address space no limit allows";
#endif
  constexpr std::size_t kLimit = std::size_t{16} << 20;
  // A trial run under the same limit: if even `help` cannot start in 16 MiB, a failure further
  // down would say nothing about listing.
  if (RunSimWithMemoryLimit({"help"}, kLimit).status != 0)
    GTEST_SKIP() << "the program needs more to start here";
  ASSERT_EQ(Run({"new", "Ann"}).status, 0);
  // As many records as a profile file may hold: listing them needs more.
  std::vector<TConfigRec> records = Records();
  {
    std::ofstream out(File(), std::ios::binary | std::ios::app);
    // South and Ann are records 0 and 1, so 2 to 9999 bring the file to 10000 records, about 7.6
    // million bytes.
    for (int i = 2; i < 10000; ++i) {
      TConfigRec r = records[1];
      // A name of its own for each copy of Ann's record, as the program refuses duplicates.
      r.PlayerName = "P" + std::to_string(i);
      const TRecordBytes b = EncodeConfig(r);
      out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
  }
  // Without the limit the same file lists well, so the failure that follows comes from memory and
  // not from the file's size or contents.
  ASSERT_EQ(Run({"list"}).status, 0);
  const Result r = RunSimWithMemoryLimit({"profiles", "--dir", dir.string(), "list"}, kLimit);
  EXPECT_EQ(r.status, 3);
  // rfind from position 0 finds the text only at the very start of the message.
  EXPECT_EQ(r.err.rfind("velmoran-sim profiles: internal failure: ", 0), 0u) << r.err;
}

// The playing commands take their options from a stored profile, and --set
// still changes what the profile says.
TEST_F(ProfilesCommand, PlayingCommandsTakeOptionsFromAStoredProfile) {
  ASSERT_EQ(Run({"new", "Ann"}).status, 0);
  std::vector<TConfigRec> records = Records();
  ASSERT_EQ(records.size(), 2u);
  // Only Ann's record gets the option. South keeps it off, so the two players show whether the
  // stored value reaches the game.
  records[1].PassFour = true;
  {
    std::ofstream out(File(), std::ios::binary | std::ios::trunc);
    for (const TConfigRec& r : records) {
      const TRecordBytes b = EncodeConfig(r);
      out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
  }
  // Ends with --player, so the lambda has to put the player's name straight after it and the extra
  // options last.
  const std::vector<std::string> base = {"--game", "7", "--profile", dir.string(), "--player"};
  auto run = [&](const std::string& command, const std::string& player, std::vector<std::string> extra) {
    std::vector<std::string> args = {command};
    args.insert(args.end(), base.begin(), base.end());
    args.push_back(player);
    args.insert(args.end(), extra.begin(), extra.end());
    return RunSim(args);
  };
  for (const std::string command : {"auction", "play"}) {
    Result r = run(command, "Ann", {"--hands", "1"});
    ASSERT_EQ(r.status, 0) << r.err;
    // With PassFour on cards are passed and the output has no null there; South's game, and Ann's
    // with the option set back to 0, show the null.
    EXPECT_EQ(r.out.find("\"passed\":null"), std::string::npos) << command << ": " << r.out;
    r = run(command, "South", {"--hands", "1"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\"passed\":null"), std::string::npos) << command;
    r = run(command, "Ann", {"--hands", "1", "--set", "PassFour=0"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\"passed\":null"), std::string::npos) << command;
    r = run(command, "Nobody", {});
    EXPECT_EQ(r.status, 2) << command;
    EXPECT_TRUE(r.out.empty());
  }
  Result r = RunSim({"selfplay", "--games", "1", "--profile", dir.string(), "--player", "Ann"});
  EXPECT_EQ(r.status, 0) << r.err;
  // A profile folder without a player does not say whose options to use, so it is refused as a bad
  // command line.
  r = RunSim({"auction", "--game", "7", "--profile", dir.string()});
  EXPECT_EQ(r.status, 2);
}

// A kill at any moment of a salvage leaves the original bytes readable (in
// the live file or its copy beside it) and the live file whole; the next run
// keeps every sound profile.
TEST_F(ProfilesCommand, AKillDuringASalvageLosesNothing) {
  ASSERT_EQ(Run({"new", "Ann"}).status, 0);
  ASSERT_EQ(Run({"new", "Bob"}).status, 0);
  std::vector<char> damaged;
  {
    std::ifstream in(File(), std::ios::binary);
    damaged.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Changed in memory only; each round writes these bytes out again and later looks for them
  // unchanged.
  damaged[0] = 0;  // record 0's format tag
  const auto bytesOf = [](const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  int killed = 0;
  // The wait before the kill grows by 600 microseconds a round, from none to 59 * 600 = 35400.
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // Copies left by the round before would satisfy the search for the original bytes, so the
    // folder is emptied first.
    for (const auto& entry : fs::directory_iterator(dir)) fs::remove(entry.path());
    {
      std::ofstream out(File(), std::ios::binary);
      out.write(damaged.data(), static_cast<std::streamsize>(damaged.size()));
    }
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // Silences the child's salvage report, which would otherwise fill the test's own output.
      const int null = ::open("/dev/null", O_WRONLY);
      ::dup2(null, STDERR_FILENO);
      // Made before execl so that the pointer passed to it stays valid. If execl fails, _exit
      // leaves at once without running the test program's exit handlers in the child.
      const std::string folder = dir.string();
      ::execl(VELMORAN_SIM, VELMORAN_SIM, "profiles", "--dir", folder.c_str(), "new", "Zed",
              static_cast<char*>(nullptr));
      ::_exit(127);
    }
    // Spread over the run: from before it starts to after it ends.
    ::usleep(static_cast<useconds_t>(round * 600));
    ::kill(pid, SIGKILL);
    // Waiting for the child matters beyond its status: the files are read only when it can no
    // longer write to them.
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child that ended by itself before the signal has a normal exit status and is not counted.
    killed += WIFSIGNALED(status) ? 1 : 0;

    // The original may still be the live file or already be a copy under some other name, so every
    // entry of the folder is compared.
    const std::vector<char> live = bytesOf(File());
    bool originalKept = live == damaged;
    for (const auto& entry : fs::directory_iterator(dir))
      originalKept = originalKept || bytesOf(entry.path()) == damaged;
    EXPECT_TRUE(originalKept);
    // A live file cut off in the middle of a record would leave a remainder here.
    EXPECT_EQ(live.size() % 764, 0u);
    const Result list = Run({"list"});
    const std::vector<std::string> names = Lines(list.out);
    // Zed appears if the kill came after the new file was in place; at earlier moments the list
    // shows the two sound profiles. Nothing between these two is allowed.
    EXPECT_TRUE(names == (std::vector<std::string>{"Ann", "Bob"}) ||
                names == (std::vector<std::string>{"Ann", "Bob", "Zed"}))
        << list.out << list.err;
    // The next run salvages what a kill left damaged, and keeps them all.
    Run({"new", "Yves"});
    const std::vector<std::string> after = Lines(Run({"list"}).out);
    // Exactly once: a salvage repeated after a kill must neither lose a profile nor add it a
    // second time.
    EXPECT_EQ(std::count(after.begin(), after.end(), "Ann"), 1);
    EXPECT_EQ(std::count(after.begin(), after.end(), "Bob"), 1);
  }
  // Some runs were killed before they ended (how many depends on the machine).
  EXPECT_GT(killed, 0);
  RecordProperty("killed", killed);
}

}  // namespace
