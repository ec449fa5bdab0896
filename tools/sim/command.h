#pragma once
// The commands of velmoran-sim. Each command lives in its own file and
// registers itself by name; main() picks one by its first argument.
//
// Exit status: 0 on success, 1 for an action the rules refuse, 2 for bad
// input (a one-line message on standard error, nothing on standard output),
// 3 for a failure of the program itself ("internal failure: ...").

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace sim {

inline constexpr int kInternalFailureStatus = 3;

// Thrown for bad input; main() prints the message and exits with status 2.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

using Args = std::vector<std::string>;
using CommandFn = std::function<int(const Args& args)>;

struct Command {
  std::string usage;  // one line, shown by "velmoran-sim help"
  CommandFn run;
};

std::map<std::string, Command>& Commands();

struct Registration {
  Registration(const std::string& name, const std::string& usage, CommandFn run) {
    Commands()[name] = Command{usage, std::move(run)};
  }
};

// Reads an integer in [lo, hi] or throws UsageError naming the option.
long long ParseInteger(const std::string& text, long long lo, long long hi, const std::string& what);

// Walks "--name value" and "--flag" arguments.
class ArgReader {
 public:
  explicit ArgReader(const Args& args) : args_(args) {}
  bool Done() const { return pos_ >= args_.size(); }
  const std::string& Peek() const { return args_[pos_]; }
  std::string Next() { return args_[pos_++]; }
  // The value after an option; throws when it is missing.
  std::string Value(const std::string& option);

 private:
  const Args& args_;
  std::size_t pos_ = 0;
};

}  // namespace sim
