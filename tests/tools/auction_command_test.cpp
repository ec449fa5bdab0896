// Runs the built velmoran-sim and checks what `auction` prints.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tools/run_sim_fixture.h"

namespace {

using nlohmann::json;

using Result = SimResult;

// Takes the arguments by value because the subcommand name is put in front of them before the
// program is run.
Result RunAuction(std::vector<std::string> args) {
  args.insert(args.begin(), "auction");
  return RunSim(args);
}

// Parses each line of standard output as one JSON object, one per hand. A failed run is recorded
// but does not stop the caller, which may then get an empty list; the loops over the result would
// pass over nothing, yet the test has already failed here.
std::vector<json> Hands(const std::vector<std::string>& args) {
  const Result r = RunAuction(args);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  std::vector<json> hands;
  std::stringstream ss(r.out);
  std::string line;
  while (std::getline(ss, line)) hands.push_back(json::parse(line));
  return hands;
}

// The order is the order of turns: an index plus 1, modulo 4, is the next seat to call or deal.
const std::vector<std::string> kSeats = {"West", "North", "East", "South"};
int SeatIndex(const json& name) {
  for (int i = 0; i < 4; ++i)
    if (kSeats[static_cast<size_t>(i)] == name.get<std::string>()) return i;
  // An unknown name fails the test but still yields a valid index, so the seat arithmetic of the
  // callers can go on.
  ADD_FAILURE() << "not a seat: " << name;
  return 0;
}

// What holds for every auction, whatever the options: turns in seat order
// from the dealer's left, bids rising, three passes at the end, the bidder
// the last to bid (the dealer when nobody did), the meld phase's numbers.
void ExpectSoundAuction(const json& h, int minimumBid, int countersToSave) {
  const json& bids = h["bids"];
  // Must stop here on a shorter list: the check of the last three calls computes bids.size() - 3,
  // which is unsigned and would wrap.
  ASSERT_GE(bids.size(), 3u) << h;
  int expectSeat = (SeatIndex(h["dealer"]) + 1) % 4;
  // Starts at the minimum, so when nobody bids the contract expected below is the minimum itself,
  // held by the dealer.
  int current = minimumBid;
  int lastBidder = SeatIndex(h["dealer"]);
  bool anyBid = false;
  for (const json& call : bids) {
    EXPECT_EQ(SeatIndex(call["seat"]), expectSeat) << h;
    expectSeat = (expectSeat + 1) % 4;
    const int bid = call["bid"];
    // A negative amount is a pass, and it leaves both the current bid and the last bidder as they
    // were. With a minimum of 50, a bid after 60 must be 65 and one after 65 must be 70; a bid
    // after 58 must be 60; below that a bid may go up to 60 or jump to 65.
    if (bid >= 0) {  // every seat bids as a computer here
      // The register's amounts: from the minimum + 10 on exactly 5 more,
      // from the minimum + 8 to the minimum + 10; below, never beyond the
      // minimum + 10 but for the jump to the minimum + 15.
      if (current >= minimumBid + 10) {
        EXPECT_EQ(bid, current + 5) << h;
      } else if (current == minimumBid + 8 && anyBid) {
        EXPECT_EQ(bid, minimumBid + 10) << h;
      } else {
        EXPECT_TRUE(bid <= minimumBid + 10 || bid == minimumBid + 15) << h;
      }
    }
    if (bid >= 0) {
      // The opening bid may equal the minimum; each later bid must be at least 1 above the one
      // before. The comparison has to come before current is updated.
      EXPECT_GE(bid, anyBid ? current + 1 : minimumBid) << h;
      current = bid;
      lastBidder = SeatIndex(call["seat"]);
      anyBid = true;
    }
  }
  for (size_t i = bids.size() - 3; i < bids.size(); ++i) EXPECT_EQ(bids[i]["bid"], -1) << h;
  EXPECT_EQ(SeatIndex(h["bidder"]), lastBidder) << h;
  EXPECT_EQ(h["contract"], current) << h;
  EXPECT_GE(h["countersNeeded"].get<int>(), countersToSave) << h;
  for (const char* seat : {"West", "North", "East", "South"})
    EXPECT_TRUE(h["meld"][seat].is_number_integer()) << h;
  static const std::set<std::string> reasons = {
      "Not enough meld (20 required)", "Bid too high (too many counters needed)",
      "No marriage.  Cannot choose trumps.", "No marriage in trumps."};
  // A lost bid carries one of the known reasons, and a bid that stands has no reason but names a
  // trump suit. The string check is an assertion because reading a null as a string would throw.
  if (h["bidLost"].get<bool>()) {
    ASSERT_TRUE(h["reason"].is_string()) << h;
    EXPECT_TRUE(reasons.contains(h["reason"].get<std::string>())) << h;
  } else {
    EXPECT_TRUE(h["reason"].is_null()) << h;
    EXPECT_TRUE(h["trump"].is_string()) << h;
  }
}

TEST(AuctionCommand, OneLinePerHandWithTheDealPassingOn) {
  const std::vector<json> hands = Hands({"--game", "1234", "--hands", "8"});
  ASSERT_EQ(hands.size(), 8u);
  // Game 1234 gives 1234 mod 4 = 2, so East deals the first hand, South the second and West the
  // third. Eight hands take the deal round the table twice.
  const int firstDealer = SeatIndex(hands[0]["dealer"]);
  EXPECT_EQ(firstDealer, 1234 % 4);  // seat ((game) mod 4) + 1, counted from West
  for (size_t i = 0; i < hands.size(); ++i) {
    const json& h = hands[i];
    EXPECT_EQ(h["game"], 1234);
    EXPECT_EQ(h["hand"], i + 1);
    EXPECT_EQ(SeatIndex(h["dealer"]), (firstDealer + static_cast<int>(i)) % 4);
    EXPECT_TRUE(h["passed"].is_null());
    ExpectSoundAuction(h, 50, 20);
  }
}

// The game number fixes everything random in the run, the four-card exchange included, so two runs
// must print the same text byte for byte.
TEST(AuctionCommand, SameGameSameOutput) {
  const Result a = RunAuction({"--game", "4321", "--hands", "5", "--set", "PassFour=1"});
  const Result b = RunAuction({"--game", "4321", "--hands", "5", "--set", "PassFour=1"});
  EXPECT_EQ(a.status, 0);
  EXPECT_EQ(a.out, b.out);
}

TEST(AuctionCommand, SouthPassingPassesEveryTurn) {
  // South's passes do not take it out of the turn order, so the general checks still expect a call
  // from it whenever its turn comes.
  for (const json& h : Hands({"--game", "99", "--hands", "12", "--south", "pass"})) {
    for (const json& call : h["bids"]) {
      if (call["seat"] == "South") {
        EXPECT_EQ(call["bid"], -1) << h;
      }
    }
    ExpectSoundAuction(h, 50, 20);
  }
}

TEST(AuctionCommand, PassingFourCardsEachWay) {
  for (const json& h : Hands({"--game", "2024", "--hands", "12", "--set", "PassFour=1"})) {
    ExpectSoundAuction(h, 50, 20);
    // With passing on every bidder may name trump.
    ASSERT_TRUE(h["trump"].is_string()) << h;
    ASSERT_TRUE(h["passed"].is_object()) << h;
    // The exchange keeps the hands equal in size: four cards go to the bidder and four come back,
    // each given as a two-character code.
    EXPECT_EQ(h["passed"]["toBidder"].size(), 4u);
    EXPECT_EQ(h["passed"]["toPartner"].size(), 4u);
    for (const json& code : h["passed"]["toBidder"]) EXPECT_EQ(code.get<std::string>().size(), 2u);
  }
}

TEST(AuctionCommand, OptionsBySet) {
  for (const json& h :
       Hands({"--game", "555", "--hands", "8", "--set", "MinimumBid=60", "--set", "BidByTens=1"})) {
    ExpectSoundAuction(h, 60, 20);
    // Had the amounts been printed times 10, even the minimum of 60 would show as 600, so a limit
    // of 200 tells the two apart.
    EXPECT_LT(h["contract"].get<int>(), 200) << "held units, not times 10";
  }
  // Options that hold a list are set whole, with commas between the values. CountersToSave=25 also
  // raises the floor that countersNeeded is checked against.
  for (const json& h : Hands({"--game", "555", "--hands", "4", "--set", "Runs=150,1500,3000,6000", "--set",
                              "FourOfKindOther=0,0,0,0,0", "--set", "MarrToWinBid=0", "--set",
                              "Randomness=0,1,2,3", "--set", "CountersToSave=25"}))
    ExpectSoundAuction(h, 50, 25);
}

TEST(AuctionCommand, WithoutTheMarriageRuleNoBidIsLostForWantOfOne) {
  for (const json& h : Hands({"--game", "31", "--hands", "16", "--set", "MarrToWinBid=0"})) {
    ExpectSoundAuction(h, 50, 20);
    if (h["bidLost"].get<bool>()) {
      // Two of the four possible reasons contain the word "marriage"; with the rule off, only the
      // other two may appear.
      EXPECT_EQ(h["reason"].get<std::string>().find("marriage"), std::string::npos) << h;
    }
  }
}

TEST(AuctionCommand, BadInputIsOneLineOnStandardErrorAndStatusTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"--game"},
      {"--game", "0"},
      {"--game", "100000000"},
      {"--game", "12x"},
      {"--game", "5", "--hands", "0"},
      {"--game", "5", "--game", "6"},
      {"--game", "5", "--south", "human"},
      {"--game", "5", "--set", "NoSuchField=1"},
      {"--game", "5", "--set", "PassFour=2"},
      {"--game", "5", "--set", "PassFour"},
      {"--game", "5", "--set", "MinimumBid=abc"},
      {"--game", "5", "--set", "Runs=150,1500"},
      {"--game", "5", "--set", "Randomness=1,2,3,99999"},
      {"--game", "5", "--set", "GamesWon=3"},
      {"--game", "5", "--bogus"},
  };
  for (const auto& args : cases) {
    const Result r = RunAuction(args);
    std::string shown;
    for (const auto& a : args) shown += a + " ";
    EXPECT_EQ(r.status, 2) << shown;
    EXPECT_EQ(r.out, "") << shown;
    // Needed before the newline check: for empty text, find gives npos and size() - 1 wraps to the
    // same value, so the comparison would pass with no message at all.
    ASSERT_FALSE(r.err.empty()) << shown;
    // The first newline is also the last character, so there is exactly one line and it is
    // complete.
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << shown << r.err;
  }
}

// Options at the ends of their range: every auction ends within its bound,
// no amount wraps.
TEST(AuctionCommand, ExtremeOptionsEndEveryAuctionWithinItsBound) {
  constexpr std::size_t kBound = 400 + 3;  // the calls of an auction at most
  const std::vector<std::vector<std::string>> cases = {
      {"--set", "MinimumBid=2147483647"},
      {"--set", "MinimumBid=2147483640"},
      {"--set", "MinimumBid=-2147483648"},
      {"--set", "KingsAround=100000000,80,160,320"},
      {"--set", "KingsAround=100000000,80,160,320", "--south", "pass"},
      {"--set", "MinimumBid=2147483647", "--set", "BidByTens=1", "--set", "PassFour=1"},
  };
  for (const auto& extra : cases) {
    std::vector<std::string> args = {"--game", "5", "--hands", "4"};
    args.insert(args.end(), extra.begin(), extra.end());
    // Each case starts with --set, so element 1 is the assignment that names it in a failure.
    SCOPED_TRACE(extra[1]);
    const std::vector<json> hands = Hands(args);
    ASSERT_EQ(hands.size(), 4u);
    for (const json& h : hands) {
      EXPECT_LE(h["bids"].size(), kBound);
      // Starts below any 32-bit amount, because one case puts the minimum at -2147483648 and its
      // first bid must still pass the comparison.
      int64_t last = std::numeric_limits<int64_t>::min();
      for (const json& call : h["bids"]) {
        const int64_t bid = call["bid"];
        if (bid == -1) continue;
        // An amount that wrapped past 2147483647 would turn negative and show up here as a fall.
        EXPECT_GE(bid, last) << "a bid below the one before";
        last = bid;
      }
    }
  }
}

// The first bid of an auction is the same step above the minimum wherever
// the minimum lies (the opening does not weigh the amount).
TEST(AuctionCommand, TheOpeningStepIsTheSameAtAnyMinimum) {
  int compared = 0;
  for (int game = 1; game <= 30; ++game) {
    // Gives the seat that opens and how far its bid lies above the minimum, or an empty name when
    // all pass. The difference is taken in 64 bits, as the minimum may lie close to the 32-bit
    // limit.
    const auto first = [&](int64_t minimum) -> std::pair<std::string, int64_t> {
      const std::vector<json> h =
          Hands({"--game", std::to_string(game), "--set", "MinimumBid=" + std::to_string(minimum)});
      for (const json& call : h.at(0)["bids"])
        if (call["bid"] != -1) return {call["seat"], int64_t{call["bid"]} - minimum};
      return {"", 0};
    };
    const auto ordinary = first(50);
    // The high minimum is 2147483640, and 7 more is 2147483647, the largest 32-bit amount. A
    // larger step has no room there, so such games are not compared.
    if (ordinary.first.empty() || ordinary.second > 7) continue;  // what fits above the top
    ++compared;
    EXPECT_EQ(first(2147483640), ordinary) << "game " << game;
  }
  // Keeps the test from passing on skipped games alone: more than 10 of the 30 must really have
  // been compared.
  EXPECT_GT(compared, 10);
}

// --set takes only what the dialogs can store, and says which values those are.
TEST(AuctionCommand, SetRefusesValuesNoDialogCanStore) {
  struct Case {
    const char* Assignment;
    const char* Range;  // as the message gives it; nullptr when the value is taken
  } cases[] = {
      {"Randomness=99,99,99,99", "0..10"},
      {"Randomness=0,10,5,-1", "0..10"},
      {"Randomness=0,10,5,1", nullptr},
      {"Aggressiveness=11,6,6,6", "0..10"},
      {"Sandbag=1,1,1,11", "0..10"},
      {"RotateDeal=7", "0..3"},
      {"RotateDeal=-1", "0..3"},
      {"RotateDeal=3", nullptr},
      {"PlaySkill=99", "1..5"},
      {"PlaySkill=0", "1..5"},
      {"BidSkill=6", "1..5"},
      {"BidSkill=5", nullptr},
      {"CardBack=13", "0..12"},
      {"CardBack=9", nullptr},
      {"LastGameNumber=-1", nullptr},
      {"TableColor=16777216", "0..16777215"},
      {"TableColor=2147483663", nullptr},
      {"GeneralColor=16777215", nullptr},
      {"MinimumBid=70", nullptr},
      {"ScoreToWin=-2147483648", nullptr},
  };
  for (const auto& c : cases) {
    const Result r = RunAuction({"--game", "5", "--set", c.Assignment});
    // An accepted value only has to run with status 0. The range in a message need not cover all
    // that is taken: TableColor refuses 16777216 with "0..16777215" yet accepts 2147483663.
    if (!c.Range) {
      EXPECT_EQ(r.status, 0) << c.Assignment << ": " << r.err;
      continue;
    }
    EXPECT_EQ(r.status, 2) << c.Assignment;
    EXPECT_EQ(r.out, "") << c.Assignment;
    EXPECT_NE(r.err.find(c.Range), std::string::npos) << c.Assignment << ": " << r.err;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << c.Assignment << ": " << r.err;
  }
}

}  // namespace
