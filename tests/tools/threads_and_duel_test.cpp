// Runs the built velmoran-sim: `selfplay` gives one summary whatever the
// number of threads, and `duel` reports its margin and interval.

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tools/run_sim_fixture.h"

namespace {

// Parses the "name: value" lines a run prints into a map. A failed exit status is recorded but
// does not stop the function, so the caller still gets whatever was printed. Lines without ": "
// are dropped, and a repeated name keeps its last value.
std::map<std::string, std::string> Summary(const std::vector<std::string>& args) {
  const SimResult r = RunSim(args);
  EXPECT_EQ(r.status, 0) << r.err;
  std::map<std::string, std::string> out;
  for (const std::string& line : Lines(r.out)) {
    const std::size_t colon = line.find(": ");
    // The separator is two characters, hence + 2: "games: 3" is stored as "games" with "3".
    if (colon != std::string::npos) out[line.substr(0, colon)] = line.substr(colon + 2);
  }
  return out;
}

TEST(SelfplayThreads, SummaryIsTheSameForAnyNumberOfThreads) {
  const std::vector<std::vector<std::string>> cases = {
      {"--games", "40"},
      {"--games", "23", "--first-game", "900"},
      {"--games", "30", "--set", "AllowRuff=1", "--set", "PassFour=1"},
  };
  for (const std::vector<std::string>& c : cases) {
    std::vector<std::string> one = {"selfplay"}, many = {"selfplay"};
    one.insert(one.end(), c.begin(), c.end());
    many.insert(many.end(), c.begin(), c.end());
    one.insert(one.end(), {"--threads", "1"});
    many.insert(many.end(), {"--threads", "6"});
    std::map<std::string, std::string> a = Summary(one), b = Summary(many);
    // Speed varies from run to run, so it is removed before the comparison. The size check then
    // keeps two empty maps from passing as equal.
    a.erase("hands_per_second");
    b.erase("hands_per_second");
    EXPECT_EQ(a.size(), 9u);
    EXPECT_EQ(a, b) << c[1];
  }
  EXPECT_EQ(RunSim({"selfplay", "--games", "2", "--threads", "0"}).status, 2);
}

TEST(Duel, ReportsTheMarginWithItsInterval) {
  std::map<std::string, std::string> s =
      Summary({"duel", "--games", "3", "--samples", "2", "--call-samples", "8"});
  ASSERT_EQ(s.size(), 23u);
  EXPECT_EQ(s["expert"], "all");
  // Every hand has a bidder, on one side or the other.
  long long contracts = 0;
  for (const char* key :
       {"expert_contracts_made", "expert_contracts_set", "rule_contracts_made", "rule_contracts_set"})
    contracts += std::stoll(s[key]);
  EXPECT_EQ(contracts, std::stoll(s["hands"]));
  EXPECT_GT(std::stoi(s["call_decisions"]), 0);
  EXPECT_LE(std::stod(s["call_ms_median"]), std::stod(s["call_ms_max"]));
  EXPECT_LE(std::stod(s["exchange_ms_median"]), std::stod(s["exchange_ms_max"]));
  // Each deal taken was drawn, and agreed with the auction or was let in.
  EXPECT_GE(std::stoll(s["call_deals_drawn"]), std::stoll(s["call_deals_taken"]));
  EXPECT_EQ(std::stoll(s["call_deals_taken"]),
            std::stoll(s["call_deals_agreeing"]) + std::stoll(s["call_deals_relaxed"]));
  EXPECT_EQ(s["games"], "3");
  // Every hand of a game is played both ways.
  EXPECT_GE(std::stoi(s["hands_paired"]), 3);
  EXPECT_EQ(std::stoi(s["hands"]), 2 * std::stoi(s["hands_paired"]));
  EXPECT_LE(std::stod(s["decision_ms_median"]), std::stod(s["decision_ms_max"]));
  const double mean = std::stod(s["expert_margin_per_hand"]);
  EXPECT_LE(std::stod(s["ci95_low"]), mean);
  EXPECT_GE(std::stod(s["ci95_high"]), mean);
  // The same games give the same result.
  std::map<std::string, std::string> again =
      Summary({"duel", "--games", "3", "--samples", "2", "--call-samples", "8"});
  EXPECT_EQ(again["expert_margin_per_hand"], s["expert_margin_per_hand"]);
  // On one thread too.
  std::map<std::string, std::string> one =
      Summary({"duel", "--games", "3", "--samples", "2", "--call-samples", "8", "--threads", "1"});
  for (const char* key : {"hands", "expert_margin_per_hand", "ci95_low", "ci95_high"})
    EXPECT_EQ(one[key], s[key]);
  EXPECT_EQ(RunSim({"duel", "--games", "2", "--threads", "0"}).status, 2);
  EXPECT_EQ(RunSim({"duel"}).status, 2);
  EXPECT_EQ(RunSim({"duel", "--games", "2", "--expert", "bids"}).status, 2);
}

// Kept to card play, the experts bid as the rules do and make no call of their own.
TEST(Duel, ExpertsKeptToCardPlayMakeNoCalls) {
  std::map<std::string, std::string> s =
      Summary({"duel", "--games", "2", "--samples", "2", "--call-samples", "8", "--expert", "play"});
  EXPECT_EQ(s["expert"], "play");
  EXPECT_EQ(s["call_decisions"], "0");
  EXPECT_EQ(std::stoll(s["hands"]),
            std::stoll(s["expert_contracts_made"]) + std::stoll(s["expert_contracts_set"]) +
                std::stoll(s["rule_contracts_made"]) + std::stoll(s["rule_contracts_set"]));
}

TEST(Duel, OneGameGivesTheMarginAndSaysItHasNoInterval) {
  std::map<std::string, std::string> s =
      Summary({"duel", "--games", "1", "--samples", "1", "--call-samples", "8"});
  for (const auto& [key, value] : s) EXPECT_EQ(value.find("nan"), std::string::npos) << key;
  EXPECT_EQ(s["games"], "1");
  EXPECT_NO_THROW((void)std::stod(s["expert_margin_per_hand"]));
  EXPECT_EQ(s["ci95"], "none (one game gives no interval; play two or more)");
  EXPECT_FALSE(s.contains("ci95_low"));
  EXPECT_FALSE(s.contains("ci95_high"));
  EXPECT_EQ(RunSim({"duel", "--games", "2", "--samples", "0", "--call-samples", "8"}).status, 2);
}

// The options of the duel's games are a new profile's with --set applied.
TEST(Duel, PlaysWithTheOptionsSet) {
  std::map<std::string, std::string> plain =
      Summary({"duel", "--games", "2", "--samples", "2", "--call-samples", "8"});
  std::map<std::string, std::string> passing =
      Summary({"duel", "--games", "2", "--samples", "2", "--call-samples", "8", "--set", "PassFour=1",
               "--set", "AllowRuff=1"});
  ASSERT_EQ(passing.size(), 23u);
  // The experts choose their own four in the exchange, and there is none without it.
  EXPECT_GT(std::stoi(passing["exchange_decisions"]), 0);
  EXPECT_EQ(plain["exchange_decisions"], "0");
  EXPECT_NE(passing["expert_margin_per_hand"] + passing["hands"],
            plain["expert_margin_per_hand"] + plain["hands"]);
  EXPECT_EQ(RunSim({"duel", "--games", "2", "--set", "NoSuchOption=1"}).status, 2);
  EXPECT_EQ(RunSim({"duel", "--games", "2", "--set", "PassFour=7"}).status, 2);
}

}  // namespace
