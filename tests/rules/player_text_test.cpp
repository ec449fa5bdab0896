#include "rules/player_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Shouted(const char* context, const char* source) {
  return std::string(context) + ":" + source + "!";
}

TEST(PlayerText, IsTheEnglishSourceUntilAHookIsInstalledAndAgainAfterItIsRemoved) {
  EXPECT_EQ(PlayerText("Prompt", "Press Begin Bidding"), "Press Begin Bidding");
  InstallPlayerTextHook(Shouted);
  EXPECT_EQ(PlayerText("Prompt", "Press Begin Bidding"), "Prompt:Press Begin Bidding!");
  InstallPlayerTextHook(nullptr);
  EXPECT_EQ(PlayerText("Prompt", "Press Begin Bidding"), "Press Begin Bidding");
}

TEST(PlayerText, NoopMarkerLeavesTheTextAsItIs) {
  const char* const names[] = {PLAYER_TEXT_NOOP("Seat", "West"), PLAYER_TEXT_NOOP("Seat", "North")};
  EXPECT_STREQ(names[0], "West");
  EXPECT_STREQ(names[1], "North");
}

TEST(Filled, PutsEachArgumentWhereThePatternPlacesIt) {
  const struct {
    const char* pattern;
    std::initializer_list<std::string_view> arguments;
    const char* expected;
  } cases[] = {
      {"%1 took the bid at %2", {"East", "57"}, "East took the bid at 57"},
      // A translation may put the places in another order, or use one twice.
      {"Bei %2 ging das Reizen an %1", {"Ost", "57"}, "Bei 57 ging das Reizen an Ost"},
      {"%1 and %1", {"x"}, "x and x"},
      // An argument is put in as it is, even when it holds a place of its own.
      {"%1 / %2", {"%2", "b"}, "%2 / b"},
      // A place with no argument, a lone or trailing %, and %0 stay as written.
      {"%1 of %3", {"a", "b"}, "a of %3"},
      {"100% sure: %1", {"yes"}, "100% sure: yes"},
      {"%0 %", {"a"}, "%0 %"},
      {"", {"a"}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Filled(c.pattern, c.arguments), c.expected) << c.pattern;
}

}  // namespace
