/*
 * Runs a table of single lines through CommandAnnouncements and compares the whole returned list,
 * so a refused line must give an empty list and an accepted one exactly its one text.
 */
#include "net/command_check.h"

#include <gtest/gtest.h>

namespace {

// Lines as the splitter collects them (from their first "$", without it).
TEST(CommandCheck, OnlyThreeDigitsRightAfterTheMarkMakeACommand) {
  struct Case {
    const char* Line;
    const char* Announced;  // nullptr: no command
  } cases[] = {
      {"$_042!", "Command 42 received."},
      {"$_000x", "Command 0 received."},
      {"junk $_999 ", "Command 999 received."},
      {"$_-12x", nullptr},
      {"$_ 12x", nullptr},
      {"$_+12x", nullptr},
      {"$_12 x", nullptr},
      {"$_1x2y", nullptr},
      {"$_\xd9\xa1\xd9\xa2\xd9\xa3x", nullptr},  // Arabic-Indic digits
      {"$_12", nullptr},
      {"_042!!", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Line);
    // Decoding as UTF-8 turns the \xd9 pairs into real non-ASCII digits; read as Latin-1 they
    // would not be digits.
    const QStringList announced = CommandAnnouncements({QString::fromUtf8(c.Line)});
    EXPECT_EQ(announced, c.Announced ? QStringList{QString::fromLatin1(c.Announced)} : QStringList{});
  }
}

}  // namespace
