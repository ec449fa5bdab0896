// velmoran-sim hint: the card it names for South is the card South plays in
// that trick of `play`'s record of the same game, and the call it names is
// South's first call there; both with a reason, under the options given; and
// positions the game never reaches are refused.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tools/run_sim_fixture.h"

namespace {

using nlohmann::json;

// Returns one JSON record per hand. These records are what the hints are measured against, so both
// commands must be given the same game and options.
std::vector<json> Play(std::vector<std::string> args) {
  args.insert(args.begin(), "play");
  const SimResult r = RunSim(args);
  EXPECT_EQ(r.status, 0) << r.err;
  std::vector<json> hands;
  for (const std::string& line : Lines(r.out)) hands.push_back(json::parse(line));
  return hands;
}

const std::vector<std::string> kSeats = {"West", "North", "East", "South"};

// South's card in a trick of play's record: the cards are in the order
// played from the leader.
std::string SouthCard(const json& trick) {
  // Walks the seats from the leader along with the cards. If East led, the second card is South's;
  // if South led, it is the first. A trick without a card from South gives "?", which matches no
  // hint.
  std::size_t seat = 0;
  while (kSeats[seat] != trick["leader"]) ++seat;
  for (const json& card : trick["cards"]) {
    if (kSeats[seat] == "South") return card.get<std::string>();
    seat = (seat + 1) % 4;
  }
  return "?";
}

// The first line keeps its "Card: " or "Bid: " label, while the reason is stored without its own
// label.
struct THintOut {
  std::string first, reason;
};

THintOut Hint(std::vector<std::string> args) {
  args.insert(args.begin(), "hint");
  const SimResult r = RunSim(args);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const std::vector<std::string> lines = Lines(r.out);
  EXPECT_EQ(lines.size(), 2u) << r.out;
  THintOut out;
  // The line count above is only an EXPECT, since a function that returns a value cannot use
  // ASSERT; this return is what keeps lines[1] from being read when it is not there.
  if (lines.size() != 2) return out;
  out.first = lines[0];
  EXPECT_EQ(lines[1].rfind("Reason: ", 0), 0u) << lines[1];
  // Skips the 8 characters of "Reason: ".
  out.reason = lines[1].substr(8);
  EXPECT_GT(out.reason.size(), 10u);
  return out;
}

TEST(HintCommand, TheHintedCardIsTheCardSouthThenPlays) {
  struct TCase {
    int game;
    std::vector<std::string> options;
  };
  const TCase cases[] = {
      {58, {}},
      {901, {}},
      {4711, {"--set", "PassFour=1"}},
      {33, {"--set", "AllowRuff=1"}},
  };
  int checked = 0;
  for (const TCase& c : cases) {
    SCOPED_TRACE("game " + std::to_string(c.game));
    std::vector<std::string> playArgs = {"--game", std::to_string(c.game), "--hands", "3"};
    playArgs.insert(playArgs.end(), c.options.begin(), c.options.end());
    const std::vector<json> hands = Play(playArgs);
    for (std::size_t h = 0; h < hands.size(); ++h) {
      const json& tricks = hands[h]["tricks"];
      // Takes every sixth trick to limit the number of program runs: a full hand of 20 tricks is
      // sampled at tricks 1, 7, 13 and 19.
      for (std::size_t t = 0; t < tricks.size(); t += 6) {
        SCOPED_TRACE("hand " + std::to_string(h + 1) + " trick " + std::to_string(t + 1));
        std::vector<std::string> args = {"--game",  std::to_string(c.game), "--hand", std::to_string(h + 1),
                                         "--trick", std::to_string(t + 1)};
        // The options must match those given to play, or the two runs would be different games.
        args.insert(args.end(), c.options.begin(), c.options.end());
        const THintOut hint = Hint(args);
        EXPECT_EQ(hint.first, "Card: " + SouthCard(tricks[t])) << hint.reason;
        ++checked;
      }
    }
  }
  // Four games of three hands with four samples each make 48 at most. A hand lost before play adds
  // none, so the limit leaves room for a few of those but not for a test that compares next to
  // nothing.
  EXPECT_GT(checked, 30);
}

TEST(HintCommand, TheBidHintIsSouthsFirstCall) {
  for (int game : {58, 901, 4711}) {
    SCOPED_TRACE("game " + std::to_string(game));
    const std::vector<json> hands = Play({"--game", std::to_string(game), "--hands", "4"});
    for (std::size_t h = 0; h < hands.size(); ++h) {
      SCOPED_TRACE("hand " + std::to_string(h + 1));
      // Stays null when the auction ended without a call from South; then the hint must be refused
      // with status 1 rather than make one up.
      const json* first = nullptr;
      for (const json& call : hands[h]["bids"])
        if (call["seat"] == "South" && !first) first = &call;
      const std::vector<std::string> args = {
          "hint", "--game", std::to_string(game), "--hand", std::to_string(h + 1), "--bid"};
      if (!first) {
        const SimResult r = RunSim(args);
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find("South makes no call"), std::string::npos) << r.err;
        continue;
      }
      const int bid = (*first)["bid"].get<int>();
      // Hint puts the subcommand in front itself, so the first element is left out here, while
      // RunSim above needs the full list.
      const THintOut hint = Hint({args.begin() + 1, args.end()});
      EXPECT_EQ(hint.first, "Bid: " + (bid < 0 ? std::string("Pass") : std::to_string(bid))) << hint.reason;
      EXPECT_NE(hint.reason.find("Your estimate: meld "), std::string::npos) << hint.reason;
    }
  }
}

TEST(HintCommand, PositionsTheGameNeverReachesAndBadInputAreRefused) {
  struct TCase {
    std::vector<std::string> args;
    int status;
    const char* message;
  };
  // Status 2 is for arguments that are wrong in themselves; status 1 is for a well-formed request
  // that this game cannot answer, such as a hand after its end.
  const TCase cases[] = {
      {{"--game", "58", "--trick", "3"}, 2, "--hand is required"},
      {{"--game", "58", "--hand", "1"}, 2, "either --trick T or --bid"},
      {{"--game", "58", "--hand", "1", "--trick", "3", "--bid"}, 2, "either --trick T or --bid"},
      {{"--game", "58", "--hand", "1", "--trick", "21"}, 2, "outside 1..20"},
      {{"--game", "58", "--hand", "0", "--trick", "1"}, 2, "outside"},
      {{"--game", "58", "--hand", "1", "--trick", "1", "--south", "pass"}, 2, "does not apply"},
      {{"--hand", "1", "--trick", "1"}, 2, "--game is required"},
      {{"--game", "58", "--hand", "5000", "--trick", "1"}, 1, "ends after hand"},
      // Game 7's second hand is lost in the meld phase: no trick is played.
      {{"--game", "7", "--hand", "2", "--trick", "1"}, 1, "hand 2 has no tricks"},
  };
  for (const TCase& c : cases) {
    std::vector<std::string> args = c.args;
    args.insert(args.begin(), "hint");
    const SimResult r = RunSim(args);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

}  // namespace
