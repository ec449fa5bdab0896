// The real program, stopped by a signal in the middle of a hand, keeps the
// game as "Save" at exit would and ends by that signal; the next start takes
// the game up again. A plugin plays the player's part (see driver/).

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/app_process_fixture.h"
#include "config/config_codec.h"
#include "config/config_rec.h"

namespace {

namespace fs = std::filesystem;

// Where the driver found the table: the caption and the two scores.
struct TReport {
  // In the order of the report's lines. A score is empty when the driver found no such label.
  std::string Caption, ScoreNS, ScoreEW;
};

// One run of the program with the driver plugin loaded, owning the child process. While pid_ is
// positive the child has still to be waited for; each wait that collects it sets pid_ to -1, so
// the destructor does not signal a number the system may have given to another process.
class TDrivenRun {
 public:
  TDrivenRun(const TTempDir& dir, const std::string& script) : dir_(dir) {
    fs::create_directories(dir / "config");
    // A second run in the same folder would otherwise take the first run's report for its own and
    // go on before its table is ready.
    fs::remove(dir / "report");
    Run run{{"--profile-dir", dir.Path().string()},
            {{"QT_QPA_PLATFORM", "offscreen"},
             {"QT_PLUGIN_PATH", VELMORAN_DRIVER_PLUGINS},
             {"QT_QPA_GENERIC_PLUGINS", "velmorantabledriver"},
             {"VELMORAN_DRIVE", script},
             {"VELMORAN_DRIVE_REPORT", (dir / "report").string()},
             {"XDG_CONFIG_HOME", (dir / "config").string()},
             {"HOME", dir.Path().string()}},
            dir.Path()};
    pid_ = Start(run, dir / "out", dir / "err");
  }
  // A failed ASSERT leaves the test with the program still running; it is killed and collected
  // here, before the folder it works in goes.
  ~TDrivenRun() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  // A copy would kill and wait for the same child a second time.
  TDrivenRun(const TDrivenRun&) = delete;
  TDrivenRun& operator=(const TDrivenRun&) = delete;

  // Waits for the driver's report; none when the program ended first or
  // never got there (a bound against hanging, not a measure of speed).
  std::optional<TReport> WaitForTable() {
    const fs::path path = dir_ / "report";
    // 1800 rounds of 100 ms make about three minutes at the longest.
    for (int i = 0; i < 1800; ++i) {
      // The driver writes under another name and renames, so a report that exists is complete and
      // can be read at once.
      if (fs::exists(path)) {
        std::istringstream in(ReadAll(path));
        TReport r;
        std::getline(in, r.Caption);
        std::getline(in, r.ScoreNS);
        std::getline(in, r.ScoreEW);
        return r;
      }
      int raw = 0;
      // WNOHANG returns 0 while the child runs; its pid means it has ended and has now been
      // collected.
      if (waitpid(pid_, &raw, WNOHANG) == pid_) {
        pid_ = -1;
        return std::nullopt;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return std::nullopt;
  }

  // Sends the signal and waits for the program's end; its wait status.
  int Stop(int signal) {
    ::kill(pid_, signal);
    int raw = 0;
    waitpid(pid_, &raw, 0);
    pid_ = -1;
    return raw;
  }

  std::string Errors() const { return ReadAll(dir_ / "err"); }

 private:
  // A reference, so the folder must be declared before the run and outlive it.
  const TTempDir& dir_;
  pid_t pid_ = -1;
};

// Reads whole records only: a shorter rest at the end is dropped, and a file that can't be opened
// gives an empty list.
std::vector<TConfigRec> ReadRecords(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<TConfigRec> records;
  TRecordBytes b;
  while (in.read(reinterpret_cast<char*>(b.data()), b.size())) records.push_back(DecodeConfig(b));
  return records;
}

// The first undeleted record of that name. Without one the test is marked failed but goes on with
// a default record, so the checks after it still report.
TConfigRec South(const TTempDir& dir) {
  for (const TConfigRec& r : ReadRecords(dir / "Velmoran40.CFG"))
    if (!r.Deleted && r.PlayerName.Str() == "South") return r;
  ADD_FAILURE() << "no profile South";
  return {};
}

// Replaces the file, leaving this record as its only one.
void WriteProfile(const TTempDir& dir, const TConfigRec& record) {
  std::ofstream out(dir / "Velmoran40.CFG", std::ios::binary | std::ios::trunc);
  const TRecordBytes b = EncodeConfig(record);
  out.write(reinterpret_cast<const char*>(b.data()), b.size());
}

// "Velmoran 1234:3 (South)": the game number.
int32_t GameOf(const std::string& caption) {
  // In the example the space is at 8 and the colon at 13, so the four characters from 9 on,
  // "1234", are the number. A caption without either gives 0, which the tests refuse as a game
  // number.
  const std::size_t space = caption.find(' '), colon = caption.find(':');
  if (space == std::string::npos || colon == std::string::npos) return 0;
  return std::stoi(caption.substr(space + 1, colon - space - 1));
}

// A program that caught the signal, saved and then exited with a status of its own would fail
// here: the wait status must name the signal itself.
void ExpectEndedBy(int raw, int signal, const TDrivenRun& run) {
  EXPECT_TRUE(WIFSIGNALED(raw) && WTERMSIG(raw) == signal)
      << "wait status " << raw << " for signal " << signal << "\n"
      << run.Errors();
}

TEST(SessionEnd, ASignalMidHandKeepsTheNewGameAndEndsTheProgram) {
  for (const int signal : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    // A fresh folder for each signal, so the second round can't pass on the game the first one
    // saved.
    TTempDir dir;
    TDrivenRun run(dir, "new");
    const std::optional<TReport> table = run.WaitForTable();
    ASSERT_TRUE(table) << run.Errors();
    const int32_t number = GameOf(table->Caption);
    ASSERT_GT(number, 0) << table->Caption;
    EXPECT_EQ(table->Caption, "Velmoran " + std::to_string(number) + ":1 (South)");
    // Not saved before the signal, so the flag found afterwards can only come from the stop.
    EXPECT_FALSE(South(dir).GameSaved);

    ExpectEndedBy(run.Stop(signal), signal, run);
    const TConfigRec saved = South(dir);
    EXPECT_TRUE(saved.GameSaved);
    EXPECT_EQ(saved.SavedGameNumber, number);
    EXPECT_EQ(saved.SavedHandsDealt, 1);
    EXPECT_EQ(saved.SavedScoreNS, 0);
    EXPECT_EQ(saved.SavedScoreEW, 0);
    // Keeping the game must not count it as played.
    EXPECT_EQ(saved.GamesPlayed, 0);
  }
}

TEST(SessionEnd, AGameTakenUpIsKeptAgainAtItsHandAndScores) {
  TTempDir dir;
  TConfigRec south;
  south.PlayerName = "South";
  south.ShowTips = false;
  south.GameSaved = true;
  south.SavedGameNumber = 1234;
  south.SavedHandsDealt = 3;
  south.SavedScoreNS = 120;
  south.SavedScoreEW = 85;
  WriteProfile(dir, south);

  // The profile is written once, before the loop: the second start can only take up what the
  // signal stored at the end of the first, so a loss or drift in the saved values shows there.
  for (int start = 1; start <= 2; ++start) {
    SCOPED_TRACE(start);
    TDrivenRun run(dir, "load");
    const std::optional<TReport> table = run.WaitForTable();
    ASSERT_TRUE(table) << run.Errors();
    EXPECT_EQ(table->Caption, "Velmoran 1234:3 (South)");
    EXPECT_EQ(table->ScoreNS, "120");
    EXPECT_EQ(table->ScoreEW, "85");
    // Taken up, the game has left the profile; the signal puts it back.
    EXPECT_FALSE(South(dir).GameSaved);
    ExpectEndedBy(run.Stop(SIGTERM), SIGTERM, run);
    const TConfigRec saved = South(dir);
    EXPECT_TRUE(saved.GameSaved);
    EXPECT_EQ(saved.SavedGameNumber, 1234);
    EXPECT_EQ(saved.SavedHandsDealt, 3);
    EXPECT_EQ(saved.SavedScoreNS, 120);
    EXPECT_EQ(saved.SavedScoreEW, 85);
    EXPECT_EQ(saved.GamesPlayed, 0);
  }
}

TEST(SessionEnd, AnOpenQuestionDoesNotHoldTheSaveUp) {
  TTempDir dir;
  // With this script the driver reports only once the save-or-forfeit question is open, so the
  // signal surely arrives while that box is waiting for an answer.
  TDrivenRun run(dir, "exit");
  const std::optional<TReport> table = run.WaitForTable();
  ASSERT_TRUE(table) << run.Errors();
  const int32_t number = GameOf(table->Caption);
  ASSERT_GT(number, 0) << table->Caption;
  ExpectEndedBy(run.Stop(SIGTERM), SIGTERM, run);
  const TConfigRec saved = South(dir);
  EXPECT_TRUE(saved.GameSaved);
  EXPECT_EQ(saved.SavedGameNumber, number);
  EXPECT_EQ(saved.SavedHandsDealt, 1);
  EXPECT_EQ(saved.GamesPlayed, 0);
}

}  // namespace
