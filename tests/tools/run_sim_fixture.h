#pragma once
// Runs the built velmoran-sim for the tool's tests and collects what it
// printed and how it ended.

#include <cstddef>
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
// The same with the program's address space limited to that many bytes, so
// that its memory runs out as it can on a small machine.
SimResult RunSimWithMemoryLimit(const std::vector<std::string>& args, std::size_t bytes);

std::vector<std::string> Lines(const std::string& text);
