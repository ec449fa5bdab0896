// Runs the built velmoran-sim and checks what `play` and `selfplay` print
// against the deal and the rules of play and scoring, worked out here apart
// from the engine.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tools/run_sim_fixture.h"

namespace {

using nlohmann::json;

using Result = SimResult;

// The command name goes in front of a by-value copy of the arguments, so the caller's list stays
// as it was. The leading :: is needed because this two-argument overload hides the fixture's
// RunSim inside the namespace, and the call would not compile without it.
Result RunSim(const std::string& command, std::vector<std::string> args) {
  args.insert(args.begin(), command);
  return ::RunSim(args);
}

// Turns each output line into one hand, in the order printed. The expectations here do not stop
// the test, so a failed run can still return an empty or short list, and callers check its size
// before they index it. A line that is not JSON makes parse throw.
std::vector<json> Play(const std::vector<std::string>& args) {
  const Result r = RunSim("play", args);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  std::vector<json> hands;
  for (const std::string& line : Lines(r.out)) hands.push_back(json::parse(line));
  return hands;
}

// "West: AS TS ..." lines of `deal`, by hand and seat.
std::map<int, std::map<std::string, std::vector<std::string>>> Deals(int game, int hands) {
  const Result r = RunSim("deal", {"--game", std::to_string(game), "--hands", std::to_string(hands)});
  EXPECT_EQ(r.status, 0) << r.err;
  std::map<int, std::map<std::string, std::vector<std::string>>> out;
  // Seat lines carry no hand number of their own. The latest "hand N" line sets the key under
  // which the seat lines after it are filed.
  int hand = 0;
  for (const std::string& line : Lines(r.out)) {
    std::stringstream ss(line);
    std::string word;
    ss >> word;
    if (word == "hand") {
      ss >> hand;
      continue;
    }
    word.pop_back();  // the colon
    std::string card;
    while (ss >> card) out[hand][word].push_back(card);
  }
  // Hands are keyed from 1, as printed, and seats by name. The cards keep the order of `deal`, and
  // equal cards appear as often as they were dealt.
  return out;
}

// Lower is stronger: A gives 1, T 2, K 3, Q 4 and J 5, so the ten beats the king. The rank must be
// one of these five, since a letter not found would wrap round to 0 and rank above the ace.
int Power(char rank) { return std::string("ATKQJ").find(rank) + 1; }
// Three of the five ranks count. With four suits and four copies of each card that makes 3 * 4 * 4
// = 48 counters, and 2 for the last trick bring a hand to 50.
bool IsCounter(const std::string& card) { return card[0] == 'A' || card[0] == 'T' || card[0] == 'K'; }
char SuitLetter(const std::string& suitName) { return suitName[0]; }  // Spades -> S ...

// The index of the winning card: the highest trump, else the highest card of
// the led suit; of equal cards the first.
int Winner(const std::vector<std::string>& cards, char trump) {
  // Starting from the card led makes its suit the one to follow. With trump S and the cards AH TH
  // AH JS, the ten is weaker, the second ace is only equal and so does not replace the first, and
  // the jack wins as the first trump.
  int best = 0;
  for (int i = 1; i < 4; ++i) {
    const std::string& c = cards[i];
    const std::string& b = cards[best];
    const bool cTrump = c[1] == trump, bTrump = b[1] == trump;
    // The best card so far is of the led suit or a trump, so a discard from another plain suit
    // meets neither condition, however high it is. Two trumps have the same suit and are compared
    // by rank in the second half.
    if ((cTrump && !bTrump) || (c[1] == b[1] && Power(c[0]) < Power(b[0]))) best = i;
  }
  return best;
}

// The order of play round the table. Next depends on it and wraps from South back to West.
const std::vector<std::string> kSeats = {"West", "North", "East", "South"};
std::string Next(const std::string& seat) {
  for (std::size_t i = 0; i < 4; ++i)
    if (kSeats[i] == seat) return kSeats[(i + 1) % 4];
  // No seat bears this name, so an unknown seat shows up as a failed comparison in the caller.
  return "?";
}
bool NorthSouth(const std::string& seat) { return seat == "North" || seat == "South"; }

// One hand's score by the default options: meld minimum 20, 20 counters
// required of either side, 2 for the last trick, 350 to win.
std::pair<int, int> Gains(const json& h) {
  const bool nsBid = NorthSouth(h["bidder"]);
  const json& m = h["meld"];
  const json& c = h["counters"];
  // In both arrays, index 0 is North and South and index 1 is West and East. The partners' amounts
  // are added before any minimum is applied, so the minimums hold for the side and not for the
  // seat.
  int meld[2] = {m["North"].get<int>() + m["South"].get<int>(), m["West"].get<int>() + m["East"].get<int>()};
  int ctr[2] = {c["North"].get<int>() + c["South"].get<int>(), c["West"].get<int>() + c["East"].get<int>()};
  const int b = nsBid ? 0 : 1;
  bool lost = h["bidLost"].get<bool>();
  // The bidders are set by any one of four things: a bid lost before play, too little meld, too
  // few counters, or a total short of the contract. With contract 50, meld 22 and counters 27,
  // both minimums are met but 49 is one short, so the side is set.
  if (lost || meld[b] < 20 || ctr[b] < 20 || meld[b] + ctr[b] < h["contract"].get<int>()) {
    // The minus goes into the counters and the meld is dropped, so the first branch below books
    // exactly minus the contract for the bidders.
    ctr[b] = -h["contract"].get<int>();
    meld[b] = 0;
    // Set here too, not just for a bid lost before play, because the other side's meld may then
    // score without enough counters.
    lost = true;
  }
  int gain[2] = {0, 0};
  // The order of the branches matters. The set side is taken first. After that 20 counters earn
  // the counters, with the meld added if it reaches 20 as well. Meld of 24 with 15 counters earns
  // 24 for the defenders if the bidders were set, and nothing otherwise.
  for (int side = 0; side < 2; ++side) {
    if (ctr[side] < 0)
      gain[side] = ctr[side];
    else if (ctr[side] >= 20 && meld[side] >= 20)
      gain[side] = ctr[side] + meld[side];
    else if (ctr[side] >= 20)
      gain[side] = ctr[side];
    else if (side != b && lost && meld[side] >= 20)
      gain[side] = meld[side];
    // A side with all 50 counters is lifted to the winning score. With 30 meld it has 80 from the
    // branches above, and 350 - 80 = 270 more makes 350. The second condition keeps the added
    // amount positive, so a hand already worth 350 or more is not cut down.
    if (ctr[side] >= 50 && ctr[side] + meld[side] < 350) gain[side] += 350 - ctr[side] - meld[side];
  }
  return {gain[0], gain[1]};
}

// Replays four games card by card from the deal. The leader, the cards still held and the running
// scores are carried forward here and compared with the record at each step, so an early
// difference can cause later ones.
TEST(PlayCommand, WholeGamesFollowTheDealAndTheRules) {
  for (int game : {3, 58, 901, 44444}) {
    SCOPED_TRACE("game " + std::to_string(game));
    // Without --hands the game is played to its end, which the checks on the last hand's result
    // rely on.
    const std::vector<json> hands = Play({"--game", std::to_string(game)});
    ASSERT_FALSE(hands.empty());
    const auto deals = Deals(game, static_cast<int>(hands.size()));
    // The record holds running totals, so these are kept across the hands of a game and start
    // again at zero for the next game.
    int scoreNS = 0, scoreEW = 0;
    for (std::size_t i = 0; i < hands.size(); ++i) {
      const json& h = hands[i];
      SCOPED_TRACE("hand " + std::to_string(i + 1));
      EXPECT_EQ(h["game"], game);
      EXPECT_EQ(h["hand"], i + 1);
      const json& tricks = h["tricks"];
      // A bid lost before play leaves no tricks to follow, but the hand is still scored below,
      // where the bidders lose their contract.
      if (h["bidLost"].get<bool>()) {
        EXPECT_TRUE(tricks.empty());
        EXPECT_FALSE(h["reason"].is_null());
      } else {
        // Fatal, because the loop below indexes 20 tricks without a further check.
        ASSERT_EQ(tricks.size(), 20u);
        const char trump = SuitLetter(h["trump"].get<std::string>());
        // A copy of the deal that shrinks as cards are played. No exchange is applied to it, so
        // this only works with options under which no cards are passed.
        std::map<std::string, std::vector<std::string>> left = deals.at(static_cast<int>(i + 1));
        std::map<std::string, int> counters;
        // The bidder leads the first trick, and from then on the winner of a trick leads the next.
        std::string leader = h["bidder"];
        for (std::size_t t = 0; t < 20; ++t) {
          const json& trick = tricks[t];
          EXPECT_EQ(trick["leader"], leader);
          const std::vector<std::string> cards = trick["cards"];
          ASSERT_EQ(cards.size(), 4u);
          std::string seat = leader;
          std::vector<std::string> bySeat;
          for (const std::string& card : cards) {
            auto& held = left[seat];
            auto it = std::find(held.begin(), held.end(), card);
            EXPECT_NE(it, held.end()) << seat << " plays " << card << " it does not hold";
            // Erases a single copy. A seat dealt two AS may play AS twice, and a third time is
            // reported as a card it does not hold.
            if (it != held.end()) held.erase(it);
            bySeat.push_back(seat);
            seat = Next(seat);
          }
          // Winner gives a position within the trick, not a seat, and bySeat turns it back into
          // the seat that played there.
          const std::string winner = bySeat[static_cast<std::size_t>(Winner(cards, trump))];
          EXPECT_EQ(trick["winner"], winner);
          for (const std::string& card : cards) counters[winner] += IsCounter(card) ? 1 : 0;
          if (t == 19) counters[winner] += 2;
          leader = winner;
        }
        // Twenty tricks must use up every hand. The counters are compared for each seat, not for
        // each side, so a trick credited to the winner's partner would be noticed.
        for (const std::string& s : kSeats) {
          EXPECT_TRUE(left[s].empty()) << s << " kept cards";
          EXPECT_EQ(h["counters"][s], counters[s]) << s;
        }
      }
      // Gains reads the printed meld and counters. For a hand that was played the counters were
      // checked just above, while the meld is taken as the record gives it.
      const auto [gainNS, gainEW] = Gains(h);
      scoreNS += gainNS;
      scoreEW += gainEW;
      EXPECT_EQ(h["scoreNS"], scoreNS);
      EXPECT_EQ(h["scoreEW"], scoreEW);
      const bool last = i + 1 == hands.size();
      // Checked in both directions: "continue" on every hand before the last, and something else
      // on the last.
      EXPECT_EQ(h["result"] == "continue", !last) << h["result"];
      if (last) {
        const std::string expected = scoreNS == scoreEW ? "tie" : scoreNS > scoreEW ? "NS" : "EW";
        EXPECT_EQ(h["result"], expected);
      }
    }
  }
}

// Play must repeat what the auction says about the same hands. PassFour is switched on so that the
// exchange is part of the comparison.
TEST(PlayCommand, KeepsTheAuctionKeysAndStopsAfterKHands) {
  const std::vector<json> hands = Play({"--game", "77", "--hands", "2", "--set", "PassFour=1"});
  ASSERT_EQ(hands.size(), 2u);
  for (const char* key :
       {"game", "hand", "dealer", "bids", "bidder", "contract", "trump", "passed", "meld", "countersNeeded",
        "bidLost", "reason", "tricks", "counters", "scoreNS", "scoreEW", "result"})
    EXPECT_TRUE(hands[0].contains(key)) << key;
  // With the exchange on, the key holds an object. It is null when no cards are passed.
  EXPECT_TRUE(hands[0]["passed"].is_object());
  // The same hands as the auction alone.
  const Result auction = RunSim("auction", {"--game", "77", "--hands", "2", "--set", "PassFour=1"});
  const std::vector<std::string> lines = Lines(auction.out);
  ASSERT_EQ(lines.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    const json a = json::parse(lines[i]);
    // Goes one way only: every key of the auction must be in the play record with the same value,
    // while play may add keys such as the tricks and scores.
    for (const auto& [key, value] : a.items()) EXPECT_EQ(hands[i][key], value) << key;
  }
}

TEST(PlayCommand, BadInputIsOneLineOnStandardError) {
  // One case each for no arguments, game zero, an unknown player for South, a count that is no
  // number, an unknown field and an unknown option.
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{},
                                             {"--game", "0"},
                                             {"--game", "5", "--south", "nobody"},
                                             {"--game", "5", "--hands", "x"},
                                             {"--game", "5", "--set", "NoSuchField=1"},
                                             {"--game", "5", "--what"}}) {
    const Result r = RunSim("play", args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(Lines(r.err).size(), 1u) << r.err;
  }
  // The same contract holds for selfplay: status 2, nothing on standard output, and a single line
  // of explanation.
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{}, {"--games", "0"}, {"--games", "2", "--first-game", "x"}}) {
    const Result r = RunSim("selfplay", args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(Lines(r.err).size(), 1u) << r.err;
  }
}

TEST(SelfplayCommand, SummarisesWhatPlayPlays) {
  const Result r = RunSim("selfplay", {"--games", "1", "--first-game", "58"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> lines = Lines(r.out);
  // The order matters as well as the names, since line i is compared with name i.
  const std::vector<std::string> names = {"games",
                                          "hands",
                                          "ns_wins",
                                          "ew_wins",
                                          "ties",
                                          "bids_made",
                                          "bids_set",
                                          "mean_hand_points_ns",
                                          "mean_hand_points_ew",
                                          "hands_per_second"};
  ASSERT_EQ(lines.size(), names.size());
  std::map<std::string, double> v;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto colon = lines[i].find(": ");
    ASSERT_NE(colon, std::string::npos) << lines[i];
    EXPECT_EQ(lines[i].substr(0, colon), names[i]);
    v[names[i]] = std::stod(lines[i].substr(colon + 2));
  }
  // The first game of a run is the game `play` plays.
  const std::vector<json> hands = Play({"--game", "58"});
  EXPECT_EQ(v["games"], 1);
  EXPECT_EQ(v["hands"], static_cast<double>(hands.size()));
  const std::string result = hands.back()["result"];
  EXPECT_EQ(v["ns_wins"], result == "NS" ? 1 : 0);
  EXPECT_EQ(v["ew_wins"], result == "EW" ? 1 : 0);
  // Each hand counts either as made or as set, so the two add up to the hands played.
  EXPECT_EQ(v["bids_made"] + v["bids_set"], v["hands"]);
  // The last hand's running score is the sum of all hand gains, so dividing it by the number of
  // hands gives the mean: 360 points over 12 hands would be 30. The tolerance allows for rounding
  // in the printed figure.
  EXPECT_NEAR(v["mean_hand_points_ns"], hands.back()["scoreNS"].get<double>() / hands.size(), 0.001);
  EXPECT_NEAR(v["mean_hand_points_ew"], hands.back()["scoreEW"].get<double>() / hands.size(), 0.001);
  // The speed depends on the machine, so nothing more than its sign can be checked.
  EXPECT_GT(v["hands_per_second"], 0);
}

TEST(SelfplayCommand, ManyGamesAllEnd) {
  const Result r = RunSim("selfplay", {"--games", "50", "--set", "AllowRuff=1"});
  ASSERT_EQ(r.status, 0) << r.err;
  std::map<std::string, double> v;
  for (const std::string& line : Lines(r.out)) {
    const auto colon = line.find(": ");
    v[line.substr(0, colon)] = std::stod(line.substr(colon + 2));
  }
  EXPECT_EQ(v["games"], 50);
  // Each game must end in exactly one of three ways. A game that never ended would fail at the
  // status check instead, when the fixture's processor limit stops the program.
  EXPECT_EQ(v["ns_wins"] + v["ew_wins"] + v["ties"], 50);
  EXPECT_GE(v["hands"], 50);
}

// Amounts at the ends of their range never wrap: no side is lifted to the
// winning score without every counter, no meld or counter is negative.
TEST(PlayCommand, ExtremeAmountsNeverWrap) {
  // Each amount in turn is set to the largest 32-bit signed value, where adding even 1 would no
  // longer fit.
  for (const std::string setting : {"LastTrickPoints=2147483647", "MeldBase=2147483647",
                                    "ScoreToWin=2147483647", "PointsForSave=2147483647"}) {
    SCOPED_TRACE(setting);
    const std::vector<json> hands = Play({"--game", "1", "--hands", "3", "--set", setting});
    ASSERT_FALSE(hands.empty());
    // The test adds up in 64 bits so that its own sums cannot overflow: four amounts of 2147483647
    // come to 8589934588.
    int64_t ns = 0, ew = 0;
    for (const json& h : hands) {
      const json& c = h["counters"];
      const json& m = h["meld"];
      for (const char* seat : {"West", "North", "East", "South"}) {
        EXPECT_GE(c[seat].get<int64_t>(), 0) << seat;
        EXPECT_GE(m[seat].get<int64_t>(), 0) << seat;
      }
      // Without every counter a side gains at most its counters and meld.
      const int64_t gainNS = h["scoreNS"].get<int64_t>() - ns;
      const int64_t gainEW = h["scoreEW"].get<int64_t>() - ew;
      // The hand that ends a game is left out, because a side lifted to the winning score may gain
      // more than its counters and meld.
      if (h["result"] == "continue") {
        EXPECT_LE(gainNS, c["North"].get<int64_t>() + c["South"].get<int64_t>() + m["North"].get<int64_t>() +
                              m["South"].get<int64_t>());
        EXPECT_LE(gainEW, c["West"].get<int64_t>() + c["East"].get<int64_t>() + m["West"].get<int64_t>() +
                              m["East"].get<int64_t>());
      }
      ns = h["scoreNS"];
      ew = h["scoreEW"];
    }
  }
}

}  // namespace
