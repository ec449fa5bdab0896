#pragma once
// Runs the built velmoran program for the tests of the program itself: a
// scratch folder, and the program started in a child process with its own
// arguments, environment and current folder, its output going to files.

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "config/temp_dir_fixture.h"

struct Run {
  std::vector<std::string> Args;
  std::map<std::string, std::string> Env;  // set in the child; "" unsets
  std::filesystem::path Folder;            // the child's current folder
};

std::string ReadAll(const std::filesystem::path& path);

// Starts the program; its standard output and error go to the two files.
pid_t Start(const Run& run, const std::filesystem::path& out, const std::filesystem::path& err);
