// velmoran-sim review: the record of a hand as played agrees with `deal` on
// the hands as dealt and with `play` on the calls, trump, exchange, meld and
// every trick, holds every card once, runs the counters to the hand's total
// and shows the score box's lines with the scores `play` reports.

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tools/run_sim_fixture.h"

namespace {

using nlohmann::json;

// Gives an array with one element per output line, or null when a failure was expected or nothing
// was printed. Null has size 0, so loops over the result simply do not run.
json JsonLines(const std::vector<std::string>& args, int status = 0) {
  const SimResult r = RunSim(args);
  EXPECT_EQ(r.status, status) << r.err;
  const std::vector<std::string> lines = Lines(r.out);
  if (status != 0 || lines.empty()) return json();
  json out = json::array();
  for (const std::string& line : lines) out.push_back(json::parse(line));
  return out;
}

// "West: AS TS ..." lines of `deal` for hand `hand`.
std::map<std::string, json> Dealt(int game, int hand) {
  // `deal` prints hands 1 up to the number given, so the wanted hand is the last and the earlier
  // ones are skipped below.
  const SimResult r = RunSim({"deal", "--game", std::to_string(game), "--hands", std::to_string(hand)});
  std::map<std::string, json> out;
  int at = 0;
  for (const std::string& line : Lines(r.out)) {
    std::stringstream ss(line);
    std::string word;
    ss >> word;
    if (word == "hand") {
      ss >> at;
      continue;
    }
    if (at != hand) continue;
    word.pop_back();  // the colon
    json cards = json::array();
    std::string card;
    while (ss >> card) cards.push_back(card);
    out[word] = cards;
  }
  return out;
}

// Compares three commands on the same hands, and so depends on all of them giving the same cards
// for the same game number. Where `review` and `play` name a thing differently, as calls and bids
// or exchange and passed, the values must still be equal.
TEST(ReviewCommand, TheRecordIsTheHandAsDealtAndPlayed) {
  // The options go to both `play` and `review`, since different options could lead to a different
  // hand.
  struct TCase {
    int game;
    std::vector<std::string> options;
  };
  const TCase cases[] = {{58, {}}, {901, {}}, {4711, {"--set", "PassFour=1"}}, {7, {}}};
  // These counts make sure that the conditional checks below were really reached and did not pass
  // by being skipped.
  int tricksChecked = 0, exchanges = 0, lost = 0;
  for (const TCase& c : cases) {
    std::vector<std::string> playArgs = {"play", "--game", std::to_string(c.game), "--hands", "3"};
    playArgs.insert(playArgs.end(), c.options.begin(), c.options.end());
    const json played = JsonLines(playArgs);
    // Runs to the number of hands actually played, which is below 3 if the game ends sooner.
    for (int hand = 1; hand <= static_cast<int>(played.size()); ++hand) {
      SCOPED_TRACE("game " + std::to_string(c.game) + " hand " + std::to_string(hand));
      const json& p = played[static_cast<std::size_t>(hand - 1)];
      std::vector<std::string> args = {"review", "--game", std::to_string(c.game), "--hand",
                                       std::to_string(hand)};
      args.insert(args.end(), c.options.begin(), c.options.end());
      const json reviews = JsonLines(args);
      ASSERT_EQ(reviews.size(), 1u);
      const json& r = reviews[0];
      EXPECT_EQ(r["game"], c.game);
      EXPECT_EQ(r["hand"], hand);
      EXPECT_EQ(r["dealer"], p["dealer"]);
      // The hands as dealt, before any exchange: the deal's (which the
      // options of play do not change).
      const auto dealt = Dealt(c.game, hand);
      for (const char* seat : {"West", "North", "East", "South"})
        EXPECT_EQ(r["dealt"][seat], dealt.at(seat)) << seat;
      EXPECT_EQ(r["calls"], p["bids"]);
      EXPECT_EQ(r["bidder"], p["bidder"]);
      EXPECT_EQ(r["contract"], p["contract"]);
      EXPECT_EQ(r["trump"], p["trump"]);
      EXPECT_EQ(r["bidLost"], p["bidLost"]);
      EXPECT_EQ(r["countersNeeded"], p["countersNeeded"]);
      if (p["passed"].is_null()) {
        EXPECT_TRUE(r["exchange"].is_null());
      } else {
        EXPECT_EQ(r["exchange"], p["passed"]);
        ++exchanges;
      }
      for (const char* seat : {"West", "North", "East", "South"}) {
        // The meld as counted; the play record shows it after a side below
        // the minimum is cleared.
        const int counted = r["meld"][seat]["points"].get<int>();
        const int kept = p["meld"][seat].get<int>();
        EXPECT_TRUE(kept == counted || kept == 0) << seat;
      }
      const json& tricks = r["tricks"];
      // Fatal, because the loop uses the same index for both lists.
      ASSERT_EQ(tricks.size(), p["tricks"].size());
      std::map<std::string, int> cards;
      for (std::size_t t = 0; t < tricks.size(); ++t) {
        const json& rt = tricks[t];
        const json& pt = p["tricks"][t];
        EXPECT_EQ(rt["trick"], t + 1);
        EXPECT_EQ(rt["leader"], pt["leader"]);
        EXPECT_EQ(rt["winner"], pt["winner"]);
        ASSERT_EQ(rt["cards"].size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
          // `review` gives each card together with its seat, `play` just the card, so the position
          // within the trick links the two.
          EXPECT_EQ(rt["cards"][i]["card"], pt["cards"][i]);
          cards[rt["cards"][i]["card"].get<std::string>()] += 1;
        }
        EXPECT_EQ(rt["cards"][0]["seat"], rt["leader"]);
        ++tricksChecked;
      }
      // A hand lost before play has no last trick, so there are no running counters to compare.
      if (tricks.empty()) {
        ++lost;
      } else {
        // 20 different cards with four copies each make 80, which is exactly 20 tricks of 4 cards.
        // One card shown twice in place of another would break one of these counts.
        for (const auto& [code, n] : cards) EXPECT_EQ(n, 4) << code;
        EXPECT_EQ(cards.size(), 20u);
        // The counters run on from trick to trick, so the last trick holds the hand's total, with
        // the 2 points for the last trick included: 48 + 2 = 50.
        const json& last = tricks.back();
        const json& ctr = p["counters"];
        EXPECT_EQ(last["countersNS"], ctr["North"].get<int>() + ctr["South"].get<int>());
        EXPECT_EQ(last["countersEW"], ctr["West"].get<int>() + ctr["East"].get<int>());
        EXPECT_EQ(last["countersNS"].get<int>() + last["countersEW"].get<int>(), 50);
      }
      // The score box holds text while `play` prints numbers, hence the conversion.
      EXPECT_EQ(r["score"]["totalNS"], std::to_string(p["scoreNS"].get<int>()));
      EXPECT_EQ(r["score"]["totalEW"], std::to_string(p["scoreEW"].get<int>()));
      if (p["result"] == "continue") {
        EXPECT_EQ(r["score"]["message"], "Press OK for next hand");
      }
      // A set side shows minus its contract in counters.
      const bool set = r["score"]["setMessage"] == "Bidder was set on this hand.";
      const std::string setCounters = "-" + std::to_string(p["contract"].get<int>());
      const bool nsBid = p["bidder"] == "North" || p["bidder"] == "South";
      // Works both ways: the message must be there when the bidders' counters read minus the
      // contract, such as "-52" for a contract of 52, and be absent when they do not.
      EXPECT_EQ(set, r["score"][nsBid ? "countersNS" : "countersEW"] == setCounters);
    }
  }
  // A played hand gives 20 tricks, so passing 150 takes at least eight of the twelve hands at
  // most.
  EXPECT_GT(tricksChecked, 150);
  EXPECT_GT(exchanges, 0);
  EXPECT_GT(lost, 0) << "game 7's second hand is lost in the meld";
}

// A hand past the game's end is a proper question with no answer and gives status 1. A missing
// --hand or an option this command does not take gives status 2.
TEST(ReviewCommand, HandsTheGameNeverPlaysAreRefused) {
  const SimResult ended = RunSim({"review", "--game", "58", "--hand", "5000"});
  EXPECT_EQ(ended.status, 1);
  EXPECT_NE(ended.err.find("ends after hand"), std::string::npos) << ended.err;
  const SimResult noHand = RunSim({"review", "--game", "58"});
  EXPECT_EQ(noHand.status, 2);
  EXPECT_NE(noHand.err.find("--hand is required"), std::string::npos) << noHand.err;
  const SimResult trick = RunSim({"review", "--game", "58", "--hand", "1", "--trick", "3"});
  EXPECT_EQ(trick.status, 2) << "a review is of the whole hand";
}

}  // namespace
