#include "tools/run_sim_fixture.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// Stops a command that runs away, far above what any command of the tests
// needs. The limit counts every thread's time, and the sanitizers make the
// tool about three times slower (the experts' duels come nearest).
#if defined(__SANITIZE_ADDRESS__)
constexpr rlim_t kCpuSeconds = 900;
#else
constexpr rlim_t kCpuSeconds = 300;
#endif

std::string ReadAll(const char* path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace

SimResult RunSim(const std::vector<std::string>& args) { return RunSimWithMemoryLimit(args, 0); }

SimResult RunSimWithMemoryLimit(const std::vector<std::string>& args, std::size_t bytes) {
  char outPath[] = "/tmp/velmoran_sim_out_XXXXXX";
  char errPath[] = "/tmp/velmoran_sim_err_XXXXXX";
  const int outFd = mkstemp(outPath);
  const int errFd = mkstemp(errPath);
  SimResult r;
  if (outFd < 0 || errFd < 0) return r;
  std::vector<std::string> argv = {VELMORAN_SIM};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> cargs;
  for (std::string& a : argv) cargs.push_back(a.data());
  cargs.push_back(nullptr);
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(outFd, STDOUT_FILENO);
    dup2(errFd, STDERR_FILENO);
    const rlimit limit{bytes, bytes};
    if (bytes > 0 && setrlimit(RLIMIT_AS, &limit) != 0) _exit(126);
    // A run that never ends fails its test instead of holding up the suite.
    const rlimit cpu{kCpuSeconds, kCpuSeconds};
    if (setrlimit(RLIMIT_CPU, &cpu) != 0) _exit(126);
    // So does one that waits for ever without using the processor (the
    // alarm survives the exec).
    alarm(static_cast<unsigned>(kCpuSeconds));
    execv(cargs[0], cargs.data());
    _exit(127);
  }
  int raw = 0;
  if (pid > 0) waitpid(pid, &raw, 0);
  close(outFd);
  close(errFd);
  r.status = pid > 0 && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.out = ReadAll(outPath);
  r.err = ReadAll(errPath);
  std::remove(outPath);
  std::remove(errPath);
  return r;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream ss(text);
  std::string line;
  while (std::getline(ss, line)) lines.push_back(line);
  return lines;
}
