// The trump a computer bidder names before any exchange of cards.

#include "players/trump_choice.h"

#include <gtest/gtest.h>

#include "players/hand_codes_fixture.h"
#include "rules/game_rules.h"

namespace {

using testhands::FreshGame;
using testhands::HandOf;

struct Options {
  // With this on, a suit needs no marriage to be named, and the long suit counts one card longer
  // when a run is measured against it: two cases below share a hand of 7 hearts and a spade run of
  // 5, and expect hearts with passing, spades without.
  bool passFour = false;
  bool marrToWin = true;  // a new profile's
  bool marrForAny = false;
};

struct Case {
  const char* what;
  const char* cards;
  Options options;
  int trump;
};

const Options kNewProfile{};
const Options kPassing{true, true, false};
const Options kNoMarriageRules{false, false, false};
const Options kMarriageForAnyBidOnly{false, false, true};

// The first three cases turn on lengths. 8 hearts yield to a spade run of 6, two shorter, but not
// to one of 5, three shorter. Then 7 clubs yield to a diamond run of 6, and the spade run of 5 is
// measured against that 6 and fails, although it is only two short of the clubs.
const Case kCases[] = {
    {"a run at most two cards shorter replaces the long suit",
     "TH TH TH KH QH QH JH JH AS TS KS QS JS JS TC TC JC TD TD JD", kNewProfile, kSpades},
    {"a run three cards shorter does not", "TH TH TH KH QH QH JH JH AS TS KS QS JS TC TC JC JC TD TD JD",
     kNewProfile, kHearts},
    {"after a replacement a later run must be as long as the new choice",
     "KC QC TC TC JC JC JC AD TD KD QD JD JD AS TS KS QS JS TH JH", kNewProfile, kDiamonds},
    {"with passing the long suit counts one more card",
     "TH TH TH KH QH QH JH AS TS KS QS JS TC TC JC JC TD TD JD JD", kPassing, kHearts},
    {"without passing the same run is near enough",
     "TH TH TH KH QH QH JH AS TS KS QS JS TC TC JC JC TD TD JD JD", kNewProfile, kSpades},
    {"the only marriage names trumps, however long the other suit",
     "AC AC TC TC KC JC JC JC KD QD TS TS JS JS TH TH JH JH TD JD", kNewProfile, kDiamonds},
    {"the only marriage in a suit of two", "AC AC TC TC KC JC JC JC KD QD TS TS JS JS TH TH JH JH TH TS",
     kNewProfile, kDiamonds},
    {"passing and no marriage: the winner of the comparisons",
     "TC TC JC JC JC AD TD JD JD JD TH TH JH JH JH JH TS TS QS QS", kPassing, kDiamonds},
    {"no marriage rule: every suit is allowed", "TC TC JC JC JC AD TD JD JD JD TH TH JH JH JH JH TS TS QS QS",
     kNoMarriageRules, kDiamonds},
    {"no suit allowed: spades", "TC TC JC JC JC AD TD JD JD JD TH TH JH JH JH JH TS TS QS QS", kNewProfile,
     kSpades},
    {"no suit allowed under the any-bid rule: spades",
     "TC TC JC JC JC AD TD JD JD JD TH TH JH JH JH JH TS TS QS QS", kMarriageForAnyBidOnly, kSpades},
    {"a long marriage suit and no run", "KC QC TC TC JC JC JC TC TH TH JH JH TS TS JS JS TD TD JD JD",
     kNewProfile, kClubs},
};

TEST(ComputerPickTrumpTest, NamesTheSuitTheRulesGive) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    // A fresh game for each case, because the pick stores its answer in g.Trump and a value left
    // from the case before could satisfy the second check.
    TGameState g = FreshGame();
    TGameRules rules;
    rules.PassFour = c.options.passFour;
    rules.MarrToWinBid = c.options.marrToWin;
    rules.MarrForAnyBid = c.options.marrForAny;
    g.Bidder = kEast;
    g.Hands[kEast] = HandOf(c.cards);
    // Seven hearts with king and queen: a pick that read this hand too could be drawn to hearts.
    g.Hands[kWest] = HandOf("KH QH TH TH JH JH JH KS QS TS TS JS");  // never looked at
    EXPECT_EQ(ComputerPickTrump(g, rules), c.trump);
    EXPECT_EQ(g.Trump, c.trump);
  }
}

TEST(ComputerPickTrumpTest, WorksForTheBidderOnly) {
  TGameState g = FreshGame();
  TGameRules rules;
  g.Hands[kWest] = HandOf("KC QC TC TC JC JC JC AC TH TH JH JH TS TS JS JS TD TD JD JD");
  g.Hands[kNorth] = HandOf("KH QH TH TH JH JH JH AH TC TC JC JC TS TS JS JS TD TD JD JD");
  g.Bidder = kNorth;
  // Asking for a seat returns its suit and leaves g.Trump unset, whoever the bidder is; the pick
  // below works for g.Bidder and stores the suit.
  EXPECT_EQ(ComputerTrumpFor(g, rules, kWest), kClubs);
  EXPECT_EQ(g.Trump, kNoSuit);
  EXPECT_EQ(ComputerPickTrump(g, rules), kHearts);
  EXPECT_EQ(g.Trump, kHearts);
}

TEST(TrumpAllowedTest, MarriageOrPassingOrNoRule) {
  TGameState g = FreshGame();
  g.Hands[kSouth] = HandOf("KH QH TS JS");
  TGameRules rules;
  // South has king and queen of hearts but only ten and jack of spades, so the rules as
  // constructed, which ask for a marriage, admit hearts alone.
  EXPECT_TRUE(TrumpAllowed(g, rules, kSouth, kHearts));
  EXPECT_FALSE(TrumpAllowed(g, rules, kSouth, kSpades));
  EXPECT_FALSE(TrumpAllowed(g, rules, kSouth, kNoSuit));
  rules.MarrToWinBid = false;
  EXPECT_TRUE(TrumpAllowed(g, rules, kSouth, kSpades));
  EXPECT_TRUE(TrumpAllowed(g, rules, kSouth, kClubs));
  // This rule asks for a marriage by itself, even with MarrToWinBid off. PassFour then lifts the
  // demand, but kNoSuit stays refused.
  rules.MarrForAnyBid = true;
  EXPECT_FALSE(TrumpAllowed(g, rules, kSouth, kSpades));
  rules.PassFour = true;
  EXPECT_TRUE(TrumpAllowed(g, rules, kSouth, kSpades));
  EXPECT_FALSE(TrumpAllowed(g, rules, kSouth, kNoSuit));
}

}  // namespace
