// Runs the built velmoran-sim and checks what `deal` prints.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/run_sim_fixture.h"

namespace {

using Result = SimResult;

// Holds the whole text of one hand, so a change in the shuffle, the sorting or the layout shows up
// here. Game 1 gives 1 mod 4 = 1, counted from West, so North deals.
TEST(DealCommand, PrintsFiveLinesPerHand) {
  const Result r = RunSim({"deal", "--game", "1"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out,
            "hand 1 dealer North\n"
            "West: KS QS QS JS AH TH QH QH AC QC QC QC AD AD TD TD TD KD KD QD\n"
            "North: AS AS AS KS QS TH KH JH TC TC TC QC JC JC TD KD QD JD JD JD\n"
            "East: TS TS TS JS AH AH KH JH AC AC AC TC KC KC KC JC JC AD QD JD\n"
            "South: AS TS KS KS QS JS JS AH TH TH KH KH QH QH JH JH KC AD KD QD\n");
}

TEST(DealCommand, OptionsChangeTheDeal) {
  struct Case {
    std::vector<std::string> args;
    int line;  // 0-based line of the output
    std::string expected;
  };
  const std::vector<Case> cases = {
      {{"deal", "--game", "4"}, 0, "hand 1 dealer West"},
      {{"deal", "--game", "4", "--rotate", "1"}, 0, "hand 1 dealer North"},
      {{"deal", "--rotate", "3", "--game", "4"}, 0, "hand 1 dealer South"},
      {{"deal", "--game", "1", "--hands", "3"}, 5, "hand 2 dealer East"},
      {{"deal", "--game", "1", "--hands", "3"}, 10, "hand 3 dealer South"},
      {{"deal", "--game", "1", "--hands", "3", "--method", "4.0"},
       11,
       "West: AS KS QS JS AH TH KH QH QH QH AC TC QC QC JC KD QD JD JD JD"},
      {{"deal", "--game", "1234", "--method", "2.1", "--rotate", "1"},
       4,
       "South: JS JS AH AH QH JH JH AC TC TC TC KC JC TD KD KD QD JD JD JD"},
      {{"deal", "--game", "1234567", "--hands", "2"},
       9,
       "South: AS KS QS QS AH AH TH KH KH QH AC TC KC KC QC TD TD KD JD JD"},
  };
  for (const Case& c : cases) {
    const Result r = RunSim(c.args);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto lines = Lines(r.out);
    // Stops before the indexing below if the output is shorter than the case expects.
    ASSERT_LT(static_cast<std::size_t>(c.line), lines.size()) << c.expected;
    EXPECT_EQ(lines[static_cast<std::size_t>(c.line)], c.expected);
  }
}

TEST(DealCommand, ManyHandsKeepTheFormat) {
  const Result r = RunSim({"deal", "--game", "2000000", "--hands", "20", "--best-to-south"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto lines = Lines(r.out);
  // Twenty hands of five lines each; the indexing in the loop relies on this count.
  ASSERT_EQ(lines.size(), 100u);
  const char* seats[] = {"West: ", "North: ", "East: ", "South: "};
  const char* dealers[] = {"West", "North", "East", "South"};
  for (int h = 0; h < 20; ++h) {
    // 2,000,000 mod 4 is 0: West deals the first hand.
    EXPECT_EQ(lines[static_cast<std::size_t>(h * 5)],
              "hand " + std::to_string(h + 1) + " dealer " + dealers[h % 4]);
    for (int s = 0; s < 4; ++s) {
      const std::string& line = lines[static_cast<std::size_t>(h * 5 + 1 + s)];
      // Searching backwards from position 0 can match only at the start, so this asks whether the
      // line begins with the seat. It must hold before the prefix is cut off by its length.
      ASSERT_EQ(line.rfind(seats[s], 0), 0u) << line;
      const std::string cards = line.substr(std::string(seats[s]).size());
      // Twenty codes of two characters and nineteen blanks make 40 + 19 = 59.
      EXPECT_EQ(cards.size(), 20u * 3 - 1) << line;  // twenty codes, one blank between
    }
  }
}

TEST(DealCommand, BestToSouthOnlyExchangesSouthsHand) {
  const Result plain = RunSim({"deal", "--game", "31337", "--hands", "4"});
  const Result swapped = RunSim({"deal", "--game", "31337", "--hands", "4", "--best-to-south"});
  ASSERT_EQ(plain.status, 0);
  ASSERT_EQ(swapped.status, 0);
  const auto a = Lines(plain.out);
  const auto b = Lines(swapped.out);
  ASSERT_EQ(a.size(), b.size());
  // Drops the seat name and keeps the text from the colon on, so the same hand compares equal
  // whoever holds it.
  auto cardsOf = [](const std::string& line) { return line.substr(line.find(':')); };
  for (std::size_t h = 0; h < a.size(); h += 5) {
    EXPECT_EQ(a[h], b[h]);
    std::vector<std::string> before, after;
    for (std::size_t s = 1; s <= 4; ++s) {
      before.push_back(cardsOf(a[h + s]));
      after.push_back(cardsOf(b[h + s]));
    }
    // Counts the changes among West, North and East only. South trades with at most one of them,
    // and the count is 0 when South keeps its own hand.
    int moved = 0;
    for (std::size_t s = 0; s < 3; ++s) moved += before[s] == after[s] ? 0 : 1;
    EXPECT_LE(moved, 1);
    // Sorting removes the question of who holds what. Equal lists then mean that the four hands
    // are the same as before, so whole hands changed places and no single card was moved.
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(before, after);
  }
}

TEST(DealCommand, BadInputIsOneLineOnStandardError) {
  // Beside plain range errors the list has text that starts as a number ("12x"), an empty value, a
  // number too long for any integer type, a repeated option, and "--best", which must not pass as
  // a short form of --best-to-south.
  const std::vector<std::vector<std::string>> cases = {
      {"deal"},
      {"deal", "--game"},
      {"deal", "--game", "0"},
      {"deal", "--game", "100000000"},
      {"deal", "--game", "-5"},
      {"deal", "--game", "abc"},
      {"deal", "--game", "12x"},
      {"deal", "--game", ""},
      {"deal", "--game", "99999999999999999999"},
      {"deal", "--game", "5", "--game", "6"},
      {"deal", "--game", "5", "--hands", "0"},
      {"deal", "--game", "5", "--hands", "many"},
      {"deal", "--game", "5", "--method", "3.0"},
      {"deal", "--game", "5", "--method"},
      {"deal", "--game", "5", "--rotate", "4"},
      {"deal", "--game", "5", "--rotate", "-1"},
      {"deal", "--game", "5", "--best"},
      {"deal", "--game", "5", "7"},
  };
  for (const auto& args : cases) {
    std::string shown;
    for (const auto& a : args) shown += a + " ";
    const Result r = RunSim(args);
    EXPECT_EQ(r.status, 2) << shown;
    EXPECT_EQ(r.out, "") << shown;
    // back() below must not be called on an empty string, so the test stops here if there was no
    // message.
    ASSERT_FALSE(r.err.empty()) << shown;
    // One newline in all, and that at the very end, means exactly one complete line.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << shown << ": " << r.err;
    EXPECT_EQ(r.err.back(), '\n') << shown;
  }
}

}  // namespace
