// A real telnet client, driven through a terminal, against velmoran-serve:
// it is greeted, its option negotiation comes back as sent (and telnet
// answers it), a command line it sends is announced, and Ctrl-] then "quit"
// ends it normally.

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "net_app_fixture.h"
#include "serve_process_fixture.h"

extern char** environ;

namespace {

constexpr int kWaitMs = 10000;

// A program run on the far side of a pseudo-terminal, as if typed at.
class TTerminalProgram {
 public:
  TTerminalProgram() = default;
  TTerminalProgram(const TTerminalProgram&) = delete;
  TTerminalProgram& operator=(const TTerminalProgram&) = delete;
  ~TTerminalProgram() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) ::close(master_);
  }

  // Runs `program` with HOME set to `home`, so no start-up file of the user's is read.
  bool Start(const std::string& program, const std::string& home) {
    // Everything the child needs is made before the fork.
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
      if (std::string(*entry).rfind("HOME=", 0) != 0) environment.emplace_back(*entry);
    }
    environment.push_back("HOME=" + home);
    environment.push_back("TERM=dumb");
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string name = program;
    char* argv[] = {name.data(), nullptr};
    pid_ = ::forkpty(&master_, nullptr, nullptr, nullptr);
    if (pid_ == 0) {
      ::execvpe(argv[0], argv, envp.data());
      ::_exit(127);
    }
    return pid_ > 0;
  }

  void Type(const std::string& keys) {
    ASSERT_EQ(::write(master_, keys.data(), keys.size()), ssize_t(keys.size()));
  }

  // Waits until the screen shows `text` after what the last Expect found.
  bool Expect(const std::string& text, int waitMs = kWaitMs) {
    const auto at = WaitFor(text, seen_, waitMs);
    if (at == std::string::npos) return false;
    seen_ = at + text.size();
    return true;
  }
  // Waits until the screen has shown `text` anywhere.
  bool Shown(const std::string& text, int waitMs = kWaitMs) {
    return WaitFor(text, 0, waitMs) != std::string::npos;
  }

  // The exit status once it has ended, or -1 when it has not in time.
  int WaitForExit(int waitMs = kWaitMs) {
    const QDeadlineTimer deadline(waitMs);
    while (!deadline.hasExpired()) {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      Shown("\x01never\x01", 20);
    }
    return -1;
  }

  const std::string& Screen() const { return screen_; }

 private:
  std::size_t WaitFor(const std::string& text, std::size_t from, int waitMs) {
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
      const auto at = screen_.find(text, from);
      if (at != std::string::npos) return at;
      pollfd poller{master_, POLLIN, 0};
      if (::poll(&poller, 1, static_cast<int>(deadline.remainingTime())) <= 0) return std::string::npos;
      char buffer[4096];
      const ssize_t got = ::read(master_, buffer, sizeof buffer);
      // The program has ended and closed the terminal.
      if (got <= 0) return screen_.find(text, from);
      screen_.append(buffer, static_cast<size_t>(got));
    }
  }

  pid_t pid_ = -1;
  int master_ = -1;
  std::string screen_;
  std::size_t seen_ = 0;
};

TEST(Telnet, ARealClientIsGreetedNegotiatesSendsACommandAndQuits) {
  NetTestApp();
  TServeProcess serve;
  ASSERT_TRUE(serve.Start());
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());

  struct Case {
    // A minus before the port makes telnet negotiate options from the start.
    std::string port;
    bool negotiates;
    int command;
  } cases[] = {{"-" + std::to_string(serve.Port()), true, 42}, {std::to_string(serve.Port()), false, 43}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.port);
    TTerminalProgram telnet;
    ASSERT_TRUE(telnet.Start("telnet", home.path().toStdString()));
    ASSERT_TRUE(telnet.Expect("telnet> ")) << telnet.Screen();
    telnet.Type("toggle options\r");
    ASSERT_TRUE(telnet.Expect("Will show option processing.")) << telnet.Screen();
    telnet.Type("open 127.0.0.1 " + c.port + "\r");
    ASSERT_TRUE(telnet.Expect("Velmoran server ready!\r\n\r> ")) << telnet.Screen();
    if (c.negotiates) {
      // The server echoes the negotiation unchanged, so telnet receives its
      // own offers back, and answers them.
      EXPECT_TRUE(telnet.Shown("SENT WILL TERMINAL TYPE")) << telnet.Screen();
      EXPECT_TRUE(telnet.Shown("RCVD WILL TERMINAL TYPE")) << telnet.Screen();
      EXPECT_TRUE(telnet.Shown("SENT DONT TERMINAL TYPE")) << telnet.Screen();
    }
    const std::string line = "go $$_0" + std::to_string(c.command) + "!";
    telnet.Type(line + "\r");
    const QString announcement = QStringLiteral("Command %1 received.").arg(c.command);
    EXPECT_TRUE(serve.WaitForLine(announcement)) << serve.Lines().join('|').toStdString();
    EXPECT_TRUE(telnet.Expect(line + "\r")) << telnet.Screen();

    telnet.Type("\x1d");
    ASSERT_TRUE(telnet.Expect("telnet> ")) << telnet.Screen();
    telnet.Type("quit\r");
    EXPECT_TRUE(telnet.Expect("Connection closed.")) << telnet.Screen();
    EXPECT_EQ(telnet.WaitForExit(), 0) << telnet.Screen();
  }
  EXPECT_TRUE(serve.IsRunning());
}

}  // namespace
