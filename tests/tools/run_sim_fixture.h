#pragma once
// Runs the built velmoran-sim for the tool's tests and collects what it
// printed and how it ended.

#include <string>
#include <vector>

struct SimResult {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs "velmoran-sim ARGS..." without a shell, so every argument reaches the
// program exactly as given.
SimResult RunSim(const std::vector<std::string>& args);

std::vector<std::string> Lines(const std::string& text);
