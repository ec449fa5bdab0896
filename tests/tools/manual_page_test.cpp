// The manual page of velmoran-sim keeps up with the program: every command
// that `velmoran-sim --help` lists has its synopsis line with exactly the
// options the help gives it, and its entry under COMMANDS that names them;
// the page lists no command the program no longer has.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tools/run_sim_fixture.h"

namespace {

using TOptions = std::set<std::string>;

TOptions OptionsIn(const std::string& text) {
  static const std::regex option("--[a-z][a-z0-9-]*");
  TOptions out;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), option); it != std::sregex_iterator(); ++it)
    out.insert(it->str());
  return out;
}

std::string FirstWord(const std::string& text) {
  std::istringstream in(text);
  std::string word;
  in >> word;
  return word;
}

// Each command of the help and the options its line names.
std::map<std::string, TOptions> HelpCommands() {
  const SimResult r = RunSim({"--help"});
  EXPECT_EQ(r.status, 0) << r.err;
  std::map<std::string, TOptions> out;
  bool inCommands = false;
  for (const std::string& line : Lines(r.out)) {
    if (line == "commands:") {
      inCommands = true;
    } else if (inCommands && line.starts_with("  ")) {
      out[FirstWord(line)] = OptionsIn(line);
    }
  }
  return out;
}

// The page's source as plain words: escaped hyphens and font changes undone.
std::string PlainText(std::string text) {
  text = std::regex_replace(text, std::regex(R"(\\f[BIRP])"), "");
  text = std::regex_replace(text, std::regex(R"(\\-)"), "-");
  text = std::regex_replace(text, std::regex(R"(\\&)"), "");
  return text;
}

// The page's sections by name, each as its lines.
std::map<std::string, std::vector<std::string>> Sections() {
  std::ifstream in(VELMORAN_MAN_DIR "/velmoran-sim.6");
  EXPECT_TRUE(in) << "cannot read " << VELMORAN_MAN_DIR "/velmoran-sim.6";
  std::stringstream ss;
  ss << in.rdbuf();
  std::map<std::string, std::vector<std::string>> out;
  std::string section;
  std::istringstream lines(PlainText(ss.str()));
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(".SH "))
      section = line.substr(4);
    else
      out[section].push_back(line);
  }
  return out;
}

// A line's words without its macro (.B, .RB, .IR ...) and quotes.
std::string Words(const std::string& line) {
  std::string text = line.starts_with(".") ? line.substr(std::min(line.find(' '), line.size())) : line;
  std::erase(text, '"');
  return text;
}

// The synopsis, one entry per command (entries end at .br).
std::map<std::string, std::string> SynopsisEntries(const std::vector<std::string>& synopsis) {
  std::map<std::string, std::string> out;
  std::string entry;
  auto finish = [&] {
    std::istringstream in(entry);
    std::string program, command;
    in >> program >> command;
    if (program == "velmoran-sim") out[command] = entry;
    entry.clear();
  };
  for (const std::string& line : synopsis) {
    if (line == ".br")
      finish();
    else
      entry += Words(line) + " ";
  }
  finish();
  return out;
}

// The commands that have an entry of their own under COMMANDS: a .TP line
// followed by the command's name in bold.
std::set<std::string> CommandItems(const std::vector<std::string>& commands) {
  std::set<std::string> out;
  for (std::size_t i = 0; i + 1 < commands.size(); ++i)
    if (commands[i] == ".TP" && (commands[i + 1].starts_with(".B ") || commands[i + 1].starts_with(".BR ")))
      out.insert(FirstWord(Words(commands[i + 1])));
  return out;
}

TEST(SimManualPage, EveryCommandAndOptionOfTheHelpIsOnThePage) {
  const std::map<std::string, TOptions> help = HelpCommands();
  ASSERT_TRUE(help.contains("deal")) << "the help's commands were not found";
  const auto sections = Sections();
  ASSERT_TRUE(sections.contains("SYNOPSIS"));
  ASSERT_TRUE(sections.contains("COMMANDS"));
  const std::map<std::string, std::string> synopsis = SynopsisEntries(sections.at("SYNOPSIS"));
  const std::set<std::string> items = CommandItems(sections.at("COMMANDS"));
  std::string commandsText;
  for (const std::string& line : sections.at("COMMANDS")) commandsText += Words(line) + " ";
  const TOptions described = OptionsIn(commandsText);

  for (const auto& [command, options] : help) {
    SCOPED_TRACE(command);
    ASSERT_TRUE(synopsis.contains(command)) << "no synopsis line";
    EXPECT_EQ(OptionsIn(synopsis.at(command)), options) << "synopsis: " << synopsis.at(command);
    EXPECT_TRUE(items.contains(command)) << "no entry under COMMANDS";
    for (const std::string& option : options)
      EXPECT_TRUE(described.contains(option)) << option << " not described";
  }
}

TEST(SimManualPage, ThePageListsNoCommandTheProgramLacks) {
  const std::map<std::string, TOptions> help = HelpCommands();
  const auto sections = Sections();
  ASSERT_TRUE(sections.contains("SYNOPSIS"));
  for (const auto& [command, entry] : SynopsisEntries(sections.at("SYNOPSIS"))) {
    if (command == "help") continue;  // main's own, not a registered command
    EXPECT_TRUE(help.contains(command)) << "the page has " << entry;
  }
}

}  // namespace
