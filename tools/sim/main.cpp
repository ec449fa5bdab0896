// velmoran-sim: the game's core driven from the command line, without a window.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>

#include "tools/sim/command.h"

namespace sim {

// The map is built on the first call, so static objects in other source files can use it before
// main starts, whatever order the files are initialised in.
std::map<std::string, Command>& Commands() {
  static std::map<std::string, Command> commands;
  return commands;
}

// Both bounds are inclusive. Leading blanks and a sign are accepted, as strtoll takes them, but
// the whole text must be used up: "12x" fails on the character left at end.
long long ParseInteger(const std::string& text, long long lo, long long hi, const std::string& what) {
  if (text.empty()) throw UsageError(what + ": a number is needed");
  // strtoll sets errno on overflow but does not clear it on success, so a value left from an
  // earlier call would make a good number fail.
  errno = 0;
  char* end = nullptr;
  const long long v = std::strtoll(text.c_str(), &end, 10);
  if (errno != 0 || end == text.c_str() || *end != '\0')
    throw UsageError(what + ": '" + text + "' is not a number");
  if (v < lo || v > hi)
    throw UsageError(what + ": " + text + " is outside " + std::to_string(lo) + ".." + std::to_string(hi));
  return v;
}

// Whatever follows is taken as the value, even if it looks like an option itself.
std::string ArgReader::Value(const std::string& option) {
  if (Done()) throw UsageError(option + " needs a value");
  return Next();
}

}  // namespace sim

namespace {

void PrintUsage(std::FILE* to) {
  std::fprintf(to, "usage: velmoran-sim COMMAND [OPTIONS]\ncommands:\n");
  for (const auto& [name, command] : sim::Commands()) std::fprintf(to, "  %s\n", command.usage.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  sim::Args args(argv + 1, argv + argc);
  if (args.empty()) {
    PrintUsage(stderr);
    return 2;
  }
  const std::string name = args.front();
  if (name == "help" || name == "--help") {
    PrintUsage(stdout);
    return 0;
  }
  auto it = sim::Commands().find(name);
  if (it == sim::Commands().end()) {
    std::fprintf(stderr, "velmoran-sim: unknown command '%s' (try 'velmoran-sim help')\n", name.c_str());
    return 2;
  }
  // The command sees only its own arguments. The name was copied above, so it is still there for
  // the error messages.
  args.erase(args.begin());
  try {
    const int status = it->second.run(args);
    std::cout.flush();
    return status;
  } catch (const sim::UsageError& e) {
    std::fprintf(stderr, "velmoran-sim %s: %s\n", name.c_str(), e.what());
    return 2;
  } catch (const std::exception& e) {
    // Not the input's fault: the program's own (or the machine's, as memory
    // running out).
    std::fprintf(stderr, "velmoran-sim %s: internal failure: %s\n", name.c_str(), e.what());
    return sim::kInternalFailureStatus;
  }
}
