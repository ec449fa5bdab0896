/*
 * Runs the program under test as a forked child with its output in files, and reads such a file
 * back whole; the caller must wait for the returned pid.
 */
#include "app/app_process_fixture.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

pid_t Start(const Run& run, const fs::path& out, const fs::path& err) {
  std::vector<std::string> argv = {VELMORAN_APP};
  argv.insert(argv.end(), run.Args.begin(), run.Args.end());
  std::vector<char*> cargs;
  // These pointers reach into argv, so argv must not change before the exec.
  for (std::string& a : argv) cargs.push_back(a.data());
  cargs.push_back(nullptr);
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The files are opened before the chdir, so relative paths mean the parent's folder. Status
    // 126 marks failed preparation, 127 a failed exec.
    if (outFd < 0 || errFd < 0 || (!run.Folder.empty() && ::chdir(run.Folder.c_str()) != 0)) _exit(126);
    dup2(outFd, STDOUT_FILENO);
    dup2(errFd, STDERR_FILENO);
    for (const auto& [name, value] : run.Env) {
      if (value.empty()) {
        ::unsetenv(name.c_str());
      } else {
        ::setenv(name.c_str(), value.c_str(), 1);
      }
    }
    execv(cargs[0], cargs.data());
    _exit(127);
  }
  return pid;
}
