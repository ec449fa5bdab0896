// Runs the built velmoran-sim and checks what `solve` prints against the
// hand as `play` plays it.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tools/run_sim_fixture.h"

namespace {

using nlohmann::json;

// The `play` command prints one JSON object per hand, one to a line, and `hand` counts from 1: for
// hand 2 two hands are played and line index 1 is parsed. `at` throws when the run printed fewer
// lines, so a short output fails the test instead of reading past the end.
json PlayedHand(int game, int hand, const std::vector<std::string>& extra = {}) {
  std::vector<std::string> args = {"play", "--game", std::to_string(game), "--hands", std::to_string(hand)};
  args.insert(args.end(), extra.begin(), extra.end());
  const SimResult r = RunSim(args);
  EXPECT_EQ(r.status, 0) << r.err;
  return json::parse(Lines(r.out).at(static_cast<std::size_t>(hand - 1)));
}

struct TSolved {
  std::string Leader;
  int NS = -1, EW = -1;
  std::string Best;
};

// Runs `solve` and reads its three lines word by word: the trick number and leader, then the NS
// and EW counters, then the best card. Labels are checked as they are read, but the spacing
// between words is not. The checks are EXPECTs because gtest's ASSERT macros cannot be used in a
// function that returns a value.
TSolved Solve(int game, int hand, int trick, const std::vector<std::string>& extra = {}) {
  std::vector<std::string> args = {"solve",
                                   "--game",
                                   std::to_string(game),
                                   "--hand",
                                   std::to_string(hand),
                                   "--trick",
                                   std::to_string(trick)};
  args.insert(args.end(), extra.begin(), extra.end());
  const SimResult r = RunSim(args);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const std::vector<std::string> lines = Lines(r.out);
  EXPECT_EQ(lines.size(), 3u) << r.out;
  TSolved out;
  std::string word;
  // With fewer than three lines `at` throws here, after the size check above has already reported
  // the output.
  std::istringstream first(lines.at(0)), second(lines.at(1)), third(lines.at(2));
  int t = 0;
  first >> word >> t;
  // Label and number are joined so that one comparison checks both, for example "trick15" for
  // trick 15.
  EXPECT_EQ(word + std::to_string(t), "trick" + std::to_string(trick));
  first >> word >> out.Leader;
  EXPECT_EQ(word, "leader");
  second >> word >> out.NS;
  EXPECT_EQ(word, "NS");
  second >> word >> out.EW;
  EXPECT_EQ(word, "EW");
  third >> word >> out.Best;
  EXPECT_EQ(word, "best");
  return out;
}

// Only the first character of a card's code decides whether it is a counter; an empty code gives
// false.
bool IsCounterCode(const std::string& code) { return code[0] == 'A' || code[0] == 'T' || code[0] == 'K'; }

struct TCase {
  int Game, Hand, Trick;
  std::vector<std::string> Options;
  int LastTrick;  // the last trick's points in cards
};

// From trick T on: the leader is the one `play` shows, every counter still
// to come is split between the sides, the best card is one the leader
// still holds, and the forced last trick comes out as it was played.
TEST(SolveCommand, SplitsTheCountersStillToComeFromTheTrick) {
  // The last column has to agree with the options of its row: LastTrickPoints=20 goes with 2, and
  // LastTrickPoints=0 with 0. The same options go to `play` and to `solve`, so both work on the
  // same hand under the same rules.
  const std::vector<TCase> cases = {
      {1, 1, 20, {}, 2},
      {1, 1, 15, {}, 2},
      {1, 2, 12, {}, 2},
      {3, 1, 16, {"--set", "AllowRuff=1"}, 2},
      {4, 1, 18, {"--set", "BidByTens=1", "--set", "LastTrickPoints=20"}, 2},
      {5, 1, 17, {"--set", "LastTrickPoints=0", "--south", "pass"}, 0},
  };
  for (const TCase& c : cases) {
    std::vector<std::string> playOptions = c.Options;
    const json hand = PlayedHand(c.Game, c.Hand, playOptions);
    ASSERT_FALSE(hand["bidLost"].get<bool>());
    const TSolved s = Solve(c.Game, c.Hand, c.Trick, c.Options);
    const json& tricks = hand["tricks"];
    EXPECT_EQ(s.Leader, tricks[c.Trick - 1]["leader"]) << c.Game;
    // Every row counts through to trick 20, so the last trick's points are always still to come.
    // From trick 20 alone the total is 2 plus at most four counters.
    int toCome = c.LastTrick;
    bool held = false;
    for (int t = c.Trick; t <= 20; ++t) {
      const json& trick = tricks[t - 1];
      for (std::size_t pos = 0; pos < 4; ++pos) {
        const std::string code = trick["cards"][pos];
        toCome += IsCounterCode(code) ? 1 : 0;
        // The seat playing `pos` of trick t: count from that trick's leader.
        static const std::vector<std::string> seats = {"West", "North", "East", "South"};
        std::size_t leader = 0;
        while (seats[leader] != trick["leader"]) ++leader;
        // Cards are listed in the order played, so position 0 is that trick's leader. If East (2)
        // led, position 3 is (2 + 3) % 4 = 1, North. The cards a seat plays from trick T on are
        // exactly those it held at T, which is how the best card is looked up without the hand
        // itself.
        if (seats[(leader + pos) % 4] == s.Leader && code == s.Best) held = true;
      }
    }
    EXPECT_EQ(s.NS + s.EW, toCome) << c.Game;
    EXPECT_TRUE(held) << c.Game << " best " << s.Best;
    // Each seat has one card left at trick 20, so there is nothing to choose and the side that won
    // the trick in `play` must get the whole total.
    if (c.Trick == 20) {
      const bool nsWon = tricks[19]["winner"] == "North" || tricks[19]["winner"] == "South";
      EXPECT_EQ(s.NS, nsWon ? toCome : 0);
    }
  }
}

// Shared out among threads the search prints what one thread prints.
TEST(SolveCommand, PrintsTheSameOnSeveralThreads) {
  // LastTrick is not read in this test; the run without --threads is the reference for each row.
  const std::vector<TCase> cases = {
      {1, 2, 12, {}, 2},
      {3, 1, 13, {"--set", "AllowRuff=1"}, 2},
      {4, 1, 14, {"--set", "BidByTens=1", "--set", "LastTrickPoints=20"}, 2},
  };
  for (const TCase& c : cases) {
    const TSolved one = Solve(c.Game, c.Hand, c.Trick, c.Options);
    std::vector<std::string> threaded = c.Options;
    threaded.insert(threaded.end(), {"--threads", "3"});
    const TSolved three = Solve(c.Game, c.Hand, c.Trick, threaded);
    EXPECT_EQ(three.Leader, one.Leader) << c.Game;
    EXPECT_EQ(three.NS, one.NS) << c.Game;
    EXPECT_EQ(three.EW, one.EW) << c.Game;
    EXPECT_EQ(three.Best, one.Best) << c.Game;
  }
}

// Well-formed requests about a hand that cannot be solved end with status 1, unlike bad input,
// which ends with 2. The reason is a single line on stderr, and stdout stays empty.
TEST(SolveCommand, RefusesWhatTheRulesDoNotAllow) {
  const std::vector<std::vector<std::string>> refused = {
      {"--game", "7", "--hand", "2", "--trick", "1"},      // lost in the meld phase
      {"--game", "58", "--hand", "5000", "--trick", "1"},  // the game has ended
  };
  for (const std::vector<std::string>& args : refused) {
    std::vector<std::string> full = {"solve"};
    full.insert(full.end(), args.begin(), args.end());
    const SimResult r = RunSim(full);
    EXPECT_EQ(r.status, 1) << args[5];
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(Lines(r.err).size(), 1u) << r.err;
  }
}

// Covers missing options, a hand number of 0, a trick that is not a number, repeated options, an
// option `solve` does not take, an unknown field and a thread count of 0. Each gives status 2 and
// one line on stderr.
TEST(SolveCommand, RejectsBadInput) {
  const std::vector<std::vector<std::string>> bad = {
      {"--game", "1", "--trick", "3"},
      {"--game", "1", "--hand", "1"},
      {"--hand", "1", "--trick", "3"},
      {"--game", "1", "--hand", "0", "--trick", "3"},
      {"--game", "1", "--hand", "1", "--trick", "x"},
      {"--game", "1", "--hand", "1", "--trick", "3", "--trick", "4"},
      {"--game", "1", "--hand", "1", "--trick", "3", "--hands", "2"},
      {"--game", "1", "--hand", "1", "--trick", "3", "--set", "NoSuchField=1"},
      {"--game", "1", "--hand", "1", "--trick", "3", "--threads", "0"},
      {"--game", "1", "--hand", "1", "--trick", "3", "--threads", "2", "--threads", "2"},
  };
  for (const std::vector<std::string>& args : bad) {
    std::vector<std::string> full = {"solve"};
    full.insert(full.end(), args.begin(), args.end());
    const SimResult r = RunSim(full);
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(Lines(r.err).size(), 1u) << r.err;
  }
}

// One rule for both commands that study a trick: a trick number outside
// 1..20 is bad input.
TEST(SolveCommand, ATrickOutOfRangeIsBadInputAsForHint) {
  // 0 and 21 lie just outside the range, and the last value is too large for a 32-bit integer.
  for (const char* trick : {"0", "21", "-1", "99999999999"}) {
    for (const char* command : {"solve", "hint"}) {
      SCOPED_TRACE(std::string(command) + " --trick " + trick);
      const SimResult r = RunSim({command, "--game", "1", "--hand", "1", "--trick", trick});
      EXPECT_EQ(r.status, 2) << r.err;
      EXPECT_EQ(r.out, "");
      // The message must name the option, so that a refusal for some other reason does not pass.
      EXPECT_NE(r.err.find("--trick"), std::string::npos) << r.err;
    }
  }
}

}  // namespace

// Past the node limit the counters are given up and the question of the bid
// is asked instead, under the same limit; within it the output is the same
// as without a limit.
TEST(SolveCommand, AnswersTheBidsQuestionPastTheNodeLimit) {
  const std::vector<std::string> early = {"solve", "--game", "14", "--hand", "1", "--trick", "1"};
  std::vector<std::string> limited = early;
  limited.insert(limited.end(), {"--nodes", "20000"});
  const SimResult past = RunSim(limited);
  // Running past the limit is an answer and not an error, so the status stays 0.
  EXPECT_EQ(past.status, 0) << past.err;
  const std::vector<std::string> lines = Lines(past.out);
  ASSERT_EQ(lines.size(), 3u) << past.out;
  EXPECT_EQ(lines[1], "counters past 20000 nodes");
  // The question of the bid may itself run past the limit, so all three endings are accepted.
  EXPECT_TRUE(lines[2] == "bid made" || lines[2] == "bid lost" || lines[2] == "bid past 20000 nodes")
      << lines[2];

  const std::vector<std::string> late = {"solve", "--game", "1", "--hand", "1", "--trick", "15"};
  std::vector<std::string> roomy = late;
  roomy.insert(roomy.end(), {"--nodes", "100000000"});
  const SimResult plain = RunSim(late);
  EXPECT_EQ(RunSim(roomy).out, plain.out);
  // Two empty outputs would also compare equal above, so the plain run must have printed its three
  // lines.
  EXPECT_EQ(Lines(plain.out).size(), 3u);

  for (const char* bad : {"-1", "x"}) {
    std::vector<std::string> args = late;
    args.insert(args.end(), {"--nodes", bad});
    EXPECT_EQ(RunSim(args).status, 2) << bad;
  }
}
