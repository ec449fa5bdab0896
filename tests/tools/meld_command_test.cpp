// Runs the built velmoran-sim and checks what `meld` prints.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/run_sim_fixture.h"

namespace {

using Result = SimResult;

// Puts the subcommand in front of the arguments; the options and the card codes follow in the
// order given.
Result RunMeld(std::vector<std::string> args) {
  args.insert(args.begin(), "meld");
  return ::RunSim(args);
}

// Splits on blanks and drops empty pieces, so an empty argument cannot be written this way and has
// to be passed as a list.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

TEST(MeldCommand, PrintsTheTotalAndTheMarkedCards) {
  // The marked cards come back in the order they were typed, with the others left out, and
  // lower-case input is printed in capitals. One run in trumps gives 15 and two give 150, while
  // with no trump suit the same ten cards count only their two marriages, 2 * 2 = 4. For the
  // thirteen cards with --bid-by-tens, the full 108 becomes 10 in the estimate, the remainder
  // dropped.
  struct Case {
    const char* args;
    const char* out;
  } cases[] = {
      {"--trump S AS TS KS QS JS AS TS KS QS JS", "meld 150\nmarked AS TS KS QS JS AS TS KS QS JS\n"},
      {"--trump none AS TS KS QS JS AS TS KS QS JS", "meld 4\nmarked KS QS KS QS\n"},
      {"--estimate --trump none AS AS AH AH AC AC AD", "meld 10\nmarked AS AH AC AD\n"},
      {"--trump H KS KH KC KD QS QH QC QD", "meld 24\nmarked KS KH KC KD QS QH QC QD\n"},
      {"--trump none --estimate KS KH KC KD KS KH KC KD QS QH QC QD",
       "meld 96\nmarked KS KH KC KD KS KH KC KD QS QH QC QD\n"},
      {"--trump D QS QS QS JD", "meld 4\nmarked QS JD\n"},
      {"--trump C TS TH TC TD", "meld 0\nmarked\n"},
      {"--trump C JC", "meld 0\nmarked\n"},
      // "Bid by 10's" divides the estimate only.
      {"--trump none --estimate --bid-by-tens AS AH AC AD AS AH AC AD JS JH JC JD QS",
       "meld 10\nmarked AS AH AC AD AS AH AC AD JS JH JC JD QS\n"},
      {"--bid-by-tens --trump none AS AH AC AD AS AH AC AD JS JH JC JD QS",
       "meld 108\nmarked AS AH AC AD AS AH AC AD JS JH JC JD QS\n"},
      {"--trump s as ts ks qs js", "meld 15\nmarked AS TS KS QS JS\n"},
      // Twenty-four cards are the bidder's holding during the exchange.
      {"--trump S --estimate QS QS AS AH AC TS TS TH TH TC TC TD TD JS JS JH JH JC JC KH JD JD AD KD",
       "meld 80\nmarked QS QS AS AH AC JS JS JH JH JC JC JD JD AD\n"},
      {"--trump S AS TS KS QS JS AS TS KS QS JS AS TS KS QS JS AS TS KS QS JS KH QH KH QH",
       "meld 604\nmarked AS TS KS QS JS AS TS KS QS JS AS TS KS QS JS AS TS KS QS JS KH QH KH QH\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const Result r = RunMeld(Words(c.args));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, c.out);
  }
}

TEST(MeldCommand, BadInputIsOneLineOnStandardError) {
  // The last two cases lie just past a limit: five copies of one card where four are accepted, and
  // 25 cards where 24 are.
  const char* cases[] = {
      "AS AH",
      "--trump",
      "--trump X AS",
      "--trump S",
      "--trump S AS 10S",
      "--trump S AS XX",
      "--trump S AS --wild",
      "--trump S --trump H AS",
      "--trump S AS AS AS AS AS",
      "--trump S AS TS KS QS JS AS TS KS QS JS AS TS KS QS JS AS TS KS QS JS KH QH KH QH KH",
  };
  for (const char* args : cases) {
    SCOPED_TRACE(args);
    const Result r = RunMeld(Words(args));
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    // Without this, an empty message would satisfy the next check, as both sides would be npos.
    ASSERT_FALSE(r.err.empty());
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
  }
  // An empty word in place of a card is refused like any other bad code, not skipped.
  const Result empty = RunMeld({"--trump", "S", ""});
  EXPECT_EQ(empty.status, 2);
  EXPECT_EQ(empty.out, "");
}

}  // namespace
