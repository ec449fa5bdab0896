/*
 * Gives the tests access to profile files as bytes or records, a way to run code in a child
 * process or as an unprivileged user, and a view that answers dialogs from prepared scripts. The
 * record helpers use EncodeConfig and DecodeConfig but bypass TProfiles, so they show what the
 * profile code really left on disk. The view takes answers from the front of its queues; a
 * question with none left fails the test and gets a fixed reply, so that the run goes on.
 */
#include "profile_fixture.h"

#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "config/cp1252.h"

// A file that is missing or cannot be opened gives an empty vector, just as an empty file does, so
// a test that must tell them apart has to check for existence itself.
std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<TConfigRec> ReadRecords(const std::filesystem::path& path) {
  const auto bytes = ReadBytes(path);
  std::vector<TConfigRec> records;
  // A tail shorter than a record is left out: 1828 bytes give two records of 764, and the last 300
  // bytes are not looked at.
  for (std::size_t at = 0; at + kConfigRecordSize <= bytes.size(); at += kConfigRecordSize) {
    TRecordBytes r;
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), kConfigRecordSize, r.begin());
    records.push_back(DecodeConfig(r));
  }
  return records;
}

void WriteRecords(const std::filesystem::path& path, const std::vector<TConfigRec>& records) {
  std::vector<uint8_t> bytes;
  for (const auto& r : records) {
    const auto b = EncodeConfig(r);
    bytes.insert(bytes.end(), b.begin(), b.end());
  }
  WriteBytes(path, bytes);
}

namespace {
constexpr uid_t kPlayerUid = 65534;  // nobody
constexpr gid_t kPlayerGid = 65534;
}  // namespace

// Does nothing without root, in which case AsPlayer does not change users either. lchown acts on a
// symbolic link itself, not on its target.
void GiveToPlayer(const std::filesystem::path& path) {
  if (::geteuid() == 0 && ::lchown(path.c_str(), kPlayerUid, kPlayerGid) != 0) std::abort();
}

// Runs body in a forked child and passes its string back through a pipe. Changes to memory and
// test failures recorded there stay in the child, so body must report through its string.
std::string InChild(const std::function<std::string()>& body, unsigned alarmSeconds,
                    const std::function<bool()>& prepare) {
  int fds[2];
  if (::pipe(fds) != 0) std::abort();
  const pid_t child = ::fork();
  if (child < 0) std::abort();
  if (child == 0) {
    ::close(fds[0]);
    // Unless body handles the signal, SIGALRM ends the child, and the parent reports a time-out.
    if (alarmSeconds > 0) ::alarm(alarmSeconds);
    // _exit leaves out the exit handlers and buffered output inherited from the parent, which
    // would otherwise run or appear twice.
    if (prepare && !prepare()) ::_exit(3);
    const std::string result = body();
    std::size_t done = 0;
    while (done < result.size()) {
      // write may accept only part of a long string, so the loop continues from the bytes already
      // sent.
      const ssize_t n = ::write(fds[1], result.data() + done, result.size() - done);
      if (n <= 0) ::_exit(4);
      done += static_cast<std::size_t>(n);
    }
    ::_exit(0);
  }
  ::close(fds[1]);
  std::string result;
  char buffer[4096];
  // Reading comes before waiting: a child with more output than the pipe holds would block in
  // write while the parent waited for it. End of file arrives only because the parent has closed
  // its own write end first.
  for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
    result.append(buffer, static_cast<std::size_t>(n));
  ::close(fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) return "timed out";
  // Output that arrived before a failure is dropped, so a partial result is not mistaken for a
  // whole one.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? result : "child failed";
}

std::string AsPlayer(const std::function<std::string()>& body) {
  // Without root, body runs in this process, where its changes to memory persist.
  if (::geteuid() != 0) return body();
  return InChild(body, 0, [] {
    // The order matters: groups and group id can be changed only while still root, so the user id
    // goes last.
    return ::setgroups(0, nullptr) == 0 && ::setgid(kPlayerGid) == 0 && ::setuid(kPlayerUid) == 0;
  });
}

TConfigRec Profile(const std::string& name) {
  TConfigRec r;
  r.PlayerName = name;
  return r;
}

// Names come in file order and as the file's own code page bytes, not as UTF-8.
std::vector<std::string> LiveNames(const std::filesystem::path& path) {
  std::vector<std::string> names;
  for (const auto& r : ReadRecords(path))
    if (!r.Deleted) names.push_back(r.PlayerName.Str());
  return names;
}

TMsgResult TScriptedView::ShowMessage(const std::string& text, TMsgKind kind, TMsgButtons buttons) {
  Messages.push_back({text, kind, buttons});
  // A message with only an OK button has one possible reply, so it needs no scripted answer.
  if (buttons == TMsgButtons::Ok) return TMsgResult::Ok;
  if (Answers.empty()) {
    ADD_FAILURE() << "unscripted question: " << text;
    return TMsgResult::No;
  }
  const TMsgResult answer = Answers.front();
  Answers.pop_front();
  return answer;
}

void TScriptedView::ShowPlayerDialog(TPlayerDialog& dialog) {
  // Plays the dialog from opening to closing: activate it, let the script click, then require that
  // FormClose agrees, which it does not while no player is chosen.
  dialog.FormActivate();
  if (PlayerDialogScript) PlayerDialogScript(dialog);
  EXPECT_TRUE(dialog.FormClose()) << "the player dialog was left without a player";
}

std::optional<std::string> TScriptedView::ShowNewUserDialog(const std::string& message) {
  NewUserMessages.push_back(message);
  if (NewUserAnswers.empty()) {
    ADD_FAILURE() << "unscripted name dialog: " << message;
    return std::nullopt;
  }
  // Copied out before pop_front destroys the element.
  auto answer = NewUserAnswers.front();
  NewUserAnswers.pop_front();
  return answer;
}

bool TScriptedView::ShowDeletePlayerDialog(const std::string& name) {
  DeleteNames.push_back(name);
  if (DeleteAnswers.empty()) {
    ADD_FAILURE() << "unscripted delete dialog: " << name;
    return false;
  }
  const bool answer = DeleteAnswers.front();
  DeleteAnswers.pop_front();
  return answer;
}

bool TScriptedView::ShowOptionsDialog(TOptionsControls& controls) {
  if (!OptionsScript) {
    ADD_FAILURE() << "unscripted options dialog";
    return false;
  }
  return OptionsScript(controls);
}

bool TScriptedView::ShowMeldDialog(TMeldControls& controls) {
  if (!MeldScript) {
    ADD_FAILURE() << "unscripted meld dialog";
    return false;
  }
  return MeldScript(controls);
}

bool TScriptedView::ShowPersonalityDialog(TPersonalityControls& controls) {
  if (!PersonalityScript) {
    ADD_FAILURE() << "unscripted personality dialog";
    return false;
  }
  return PersonalityScript(controls);
}

TRecordDialogResult TScriptedView::ShowRecordDialog(const TRecordFigures& figures) {
  // Logged before the queue is checked, so the figures are kept even when no answer is scripted.
  RecordsShown.push_back(figures);
  if (RecordAnswers.empty()) {
    ADD_FAILURE() << "unscripted record dialog";
    return TRecordDialogResult::Ok;
  }
  const auto answer = RecordAnswers.front();
  RecordAnswers.pop_front();
  return answer;
}

TSaveOrForfeit TScriptedView::ShowSaveOrForfeitDialog() {
  if (SaveOrForfeitAnswers.empty()) {
    ADD_FAILURE() << "unscripted save-or-forfeit dialog";
    return TSaveOrForfeit::Cancel;
  }
  const auto answer = SaveOrForfeitAnswers.front();
  SaveOrForfeitAnswers.pop_front();
  return answer;
}

TLoadGameChoice TScriptedView::ShowLoadGameDialog() {
  ++LoadGameOffers;
  if (LoadGameAnswers.empty()) {
    ADD_FAILURE() << "unscripted load-game dialog";
    return TLoadGameChoice::Forfeit;
  }
  const auto answer = LoadGameAnswers.front();
  LoadGameAnswers.pop_front();
  return answer;
}

// The window methods below append to the same log, so a test can check their order as well as
// their values.
void TScriptedView::SetBounds(const TWindowBounds& b) {
  CurrentBounds = b;
  WindowCalls.push_back("bounds " + std::to_string(b.Left) + "," + std::to_string(b.Top) + "," +
                        std::to_string(b.Width) + "," + std::to_string(b.Height));
}

void TScriptedView::ApplyColours(const TConfigRec&) { WindowCalls.push_back("colours"); }

void TScriptedView::ShowSeatLabels(const std::string& south, const std::string& north,
                                   const std::string& east, const std::string& west, bool shown) {
  WindowCalls.push_back("seats " + south + "," + north + "," + east + "," + west + (shown ? " shown" : ""));
}

void TScriptedView::ShowCardBacks(int back, bool showHandCards) {
  WindowCalls.push_back("backs " + std::to_string(back) + (showHandCards ? " shown" : ""));
}

bool TScriptedView::ShowTip() {
  WindowCalls.push_back("tip");
  return TipChoice;
}

std::vector<std::string> TScriptedView::Texts() const {
  std::vector<std::string> texts;
  for (const auto& m : Messages) texts.push_back(m.Text);
  return texts;
}
