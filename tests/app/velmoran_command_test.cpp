// Runs the built velmoran program: its command line, and where it keeps the
// profile file for each way of starting it.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/app_process_fixture.h"

namespace {

namespace fs = std::filesystem;

// Status stays -1 when the program could not be started or was ended by a signal.
struct Ended {
  int Status = -1;
  std::string Out, Err;
};

// Runs the program to its end.
Ended RunToEnd(Run run, const TTempDir& scratch) {
  // A program that reached the window system would fail on this platform:
  // these answers must come without a display.
  run.Env.emplace("QT_QPA_PLATFORM", "no-display-here");
  const pid_t pid = Start(run, scratch / "out", scratch / "err");
  int raw = 0;
  // The guard matters: after a failed fork pid is -1, and waitpid would take that as any child.
  if (pid > 0) waitpid(pid, &raw, 0);
  Ended e;
  e.Status = pid > 0 && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  e.Out = ReadAll(scratch / "out");
  e.Err = ReadAll(scratch / "err");
  return e;
}

// Starts the window, waits until the profile file has been made (the first
// tick of the start-up timer loads it) and ends the program. True when the
// file appeared.
bool StartsAndMakes(Run run, const fs::path& file, const TTempDir& scratch) {
  // emplace adds the platform only if the case has not set one itself.
  run.Env.emplace("QT_QPA_PLATFORM", "offscreen");
  const pid_t pid = Start(run, scratch / "out", scratch / "err");
  if (pid <= 0) return false;
  bool made = false;
  // Looks every 100 ms, for about a minute at most.
  for (int i = 0; i < 600 && !made; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    // 764 bytes is one whole profile record, so a file just created or still partly written does
    // not count yet.
    made = !ec && size >= 764;
    int raw = 0;
    // With WNOHANG the call gives 0 while the program runs and its pid once it has ended. It is
    // then already reaped, so the function must return before the kill below, which could
    // otherwise hit a process that has reused the number.
    if (!made && waitpid(pid, &raw, WNOHANG) == pid) return false;  // ended early
  }
  ::kill(pid, SIGKILL);
  // Reaps the killed program, so that it is gone before the next case reuses the output files or
  // the folders are removed.
  waitpid(pid, nullptr, 0);
  return made;
}

TEST(VelmoranCommand, AnswersItsCommandLineWithoutADisplay) {
  TTempDir scratch, cwd;
  struct Case {
    std::vector<std::string> Args;
    int Status;
    std::string OutStart;  // what standard output begins with
    std::string Err;       // standard error, exactly
  } cases[] = {
      {{"--help"}, 0, "Usage: velmoran [options]\n", ""},
      {{"-h"}, 0, "Usage: velmoran [options]\n", ""},
      {{"--version"}, 0, "velmoran 4.0\n", ""},
      {{"--bogus"}, 2, "", "velmoran: Unknown option 'bogus'. (try 'velmoran --help')\n"},
      {{"seven"}, 2, "", "velmoran: unexpected argument 'seven' (try 'velmoran --help')\n"},
      {{"--profile-dir"}, 2, "", "velmoran: Missing value after '--profile-dir'. (try 'velmoran --help')\n"},
      {{"--profile-dir", (scratch / "none").string()},
       2,
       "",
       "velmoran: --profile-dir: there is no folder " + (scratch / "none").string() + "\n"},
      {{"--profile-dir", (scratch / "out").string()},
       2,
       "",
       "velmoran: --profile-dir: " + (scratch / "out").string() + " is not a folder\n"},
      {{"--profile-dir", cwd.Path().string(), "--user-data-dir"},
       2,
       "",
       "velmoran: --profile-dir and --user-data-dir exclude each other (try 'velmoran --help')\n"},
  };
  for (const Case& c : cases) {
    // One case passes this path as a folder and needs a plain file there. The same file then
    // receives the child's standard output.
    std::ofstream(scratch / "out") << "";
    const Ended e = RunToEnd({c.Args, {}, cwd.Path()}, scratch);
    const std::string shown = c.Args.front();
    EXPECT_EQ(e.Status, c.Status) << shown << "\n" << e.Err;
    // substr stops at the end of a short output, so missing text fails the comparison and does not
    // throw.
    EXPECT_EQ(e.Out.substr(0, c.OutStart.size()), c.OutStart) << shown;
    // An empty beginning matches any output, so for these cases the output must be checked as
    // empty separately.
    if (c.OutStart.empty()) {
      EXPECT_EQ(e.Out, "") << shown;
    }
    EXPECT_EQ(e.Err, c.Err) << shown;
  }
  // Neither the answers nor the refusals may leave a profile behind, even in the case that names
  // this folder together with a conflicting option.
  EXPECT_FALSE(fs::exists(cwd / "Velmoran40.CFG"));
}

TEST(VelmoranCommand, HelpNamesEveryOption) {
  TTempDir scratch;
  const Ended e = RunToEnd({{"--help"}, {}, {}}, scratch);
  for (const char* option : {"--help", "--version", "--profile-dir <folder>", "--user-data-dir"})
    EXPECT_NE(e.Out.find(option), std::string::npos) << option;
}

TEST(VelmoranCommand, KeepsTheProfileFileWhereItWasStartedToKeepIt) {
  TTempDir scratch, cwd, named, data, home;
  struct Case {
    const char* Why;
    std::vector<std::string> Args;
    std::map<std::string, std::string> Env;
    fs::path Expected;
  } cases[] = {
      {"a named folder", {"--profile-dir", named.Path().string()}, {}, named / "Velmoran40.CFG"},
      {"the menu entry",
       {"--user-data-dir"},
       {{"XDG_DATA_HOME", data.Path().string()}, {"HOME", home.Path().string()}},
       data / "velmoran/Velmoran40.CFG"},
      {"the menu entry without XDG_DATA_HOME",
       {"--user-data-dir"},
       {{"XDG_DATA_HOME", ""}, {"HOME", home.Path().string()}},
       home / ".local/share/velmoran/Velmoran40.CFG"},
      // Last, as it fills the current folder the others must leave alone.
      {"from a terminal", {}, {}, cwd / "Velmoran40.CFG"},
  };
  // The cases share one current folder and run in the order listed, so a file left there by one
  // would show up in the checks of those after it.
  for (const Case& c : cases) {
    EXPECT_TRUE(StartsAndMakes({c.Args, c.Env, cwd.Path()}, c.Expected, scratch))
        << c.Why << ": no " << c.Expected << "\n"
        << ReadAll(scratch / "err");
    // Nothing lands in the current folder unless it is the one chosen.
    if (c.Expected.parent_path() != cwd.Path()) {
      EXPECT_FALSE(fs::exists(cwd / "Velmoran40.CFG")) << c.Why;
    }
  }
  // The test made only the data folder; the velmoran folder inside it is the program's work.
  // Masking with 0777 drops the file-type bits and leaves the permissions, which must admit the
  // owner alone.
  struct stat st {};
  ASSERT_EQ(::stat((data / "velmoran").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

}  // namespace
