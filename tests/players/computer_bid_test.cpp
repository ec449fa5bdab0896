// The computer's raise codes in the auction, rule by rule, in both variants
// ("Bidders Pass 4 Cards Before Meld" off and on).

#include "players/computer_bid.h"

#include <gtest/gtest.h>

#include "players/bidder_memory.h"
#include "players/hand_codes_fixture.h"
#include "players/hand_evaluation.h"
#include "rules/game_rules.h"

namespace {

using testhands::FreshGame;
using testhands::HandOf;

// No Aces, no run, no suit longer than five; a heart marriage. Play estimate 7.
constexpr const char* kWeakMarriage = "TS TS JS JS JS KH QH TH TH JH TC TC JC JC KC TD TD JD JD JD";
// The same without a marriage.
constexpr const char* kWeakNoMarriage = "TS TS JS JS JS KH JH TH TH JH TC TC JC JC KC TD TD JD JD JD";
// Aces around and no marriage. Play estimate 10.
constexpr const char* kAcesAround = "AS AH AC AD TS TS JS JS TH TH JH JH TC TC JC JC TD TD TD TD";
// Seven hearts with a marriage, no Ace: hearts are its trump. Play estimate 12.
constexpr const char* kLongHearts = "TH TH TH KH QH QH JH TS TS JS JS TC TC JC JC KC TD TD JD JD";
// Two copies of each Spade from Ace to Jack, and no Ace or marriage in another suit. The tests
// below hold it with a meld of only 4, so its raises come from the cards and not from the meld
// number.
constexpr const char* kDoubleRun = "AS TS KS QS JS AS TS KS QS JS TH TH JH JH TC TC JC JC TD TD";

// Googletest builds a new fixture for each TEST_F, so nothing leaks between tests. Within one
// test, though, g, rules and memory carry over from one expectation to the next, and the order of
// the lines matters.
class ComputerBidTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g.CurrentBid = rules.MinimumBid;
    // With West as dealer, the rule for a dealing South (D1c) stays out of North's answers until a
    // test sets the dealer itself.
    g.Dealer = kWest;
  }
  // The meld is stored as given and not worked out from the cards, so a case can pair one hand
  // with whatever meld it needs to sit just on either side of a limit.
  void Hold(int seat, const char* cards, int32_t meld) {
    g.Hands[seat] = HandOf(cards);
    g.Meld[seat] = meld;
  }
  // A later moment of the auction: somebody has opened.
  void Opened(int32_t cur, int round = 1) {
    // While OpeningPending is set the opening rules answer, so the tests of later rules clear it
    // here. Partner signals, passes and bid counts are left as the test set them.
    memory.OpeningPending = false;
    memory.BidRound = round;
    g.CurrentBid = cur;
  }
  // The raise is only returned: tests move g.CurrentBid by hand. Asking may use up a flag in
  // memory, such as SouthJumped, so the same question put twice can get two answers.
  int32_t Bid(int seat) { return ComputerBid(g, rules, memory, seat); }

  TGameState g = FreshGame();
  TGameRules rules;
  TBidderMemory memory;
};

// The sums in the later tests are built on these estimates of 7, 10 and 12. If the hand evaluation
// changes, this test fails too and points to the cause.
TEST_F(ComputerBidTest, TheFixtureHandsAreWhatTheCasesAssume) {
  Hold(kWest, kWeakMarriage, 6);
  Hold(kNorth, kAcesAround, 10);
  Hold(kEast, kLongHearts, 6);
  EXPECT_EQ(PlayEstimate(g, rules, kWest, ChooseTrump(g, rules, kWest)), 7);
  EXPECT_EQ(PlayEstimate(g, rules, kNorth, ChooseTrump(g, rules, kNorth)), 10);
  EXPECT_EQ(ChooseTrump(g, rules, kEast), kHearts);
  EXPECT_EQ(PlayEstimate(g, rules, kEast, kHearts), 12);
}

TEST_F(ComputerBidTest, FreshMemoryIsTheStartOfAnAuction) {
  memory.BidRound = 5;
  memory.SouthClaims = true;
  memory.PartnerPassed[kEast] = true;
  ResetBidderMemory(memory);
  EXPECT_EQ(memory.BidRound, 1);
  EXPECT_TRUE(memory.OpeningPending);
  for (int s = 1; s <= 4; ++s) {
    // The same -1 marks "no signal" in the case table of FirstRoundDecisionLists, which keeps it
    // apart from a real signal of 0.
    EXPECT_EQ(memory.PartnerMeldSignal[s], -1);
    EXPECT_FALSE(memory.PartnerPassed[s]);
    EXPECT_EQ(memory.BidsMade[s], 0);
  }
  EXPECT_FALSE(memory.SouthClaims || memory.SouthJumped || memory.SouthInvites);
  EXPECT_EQ(memory.EWRaisesAlone, 0);
  EXPECT_EQ(memory.SouthRaisesAlone, 0);
}

TEST_F(ComputerBidTest, OpeningBid) {
  struct Case {
    const char* what;
    const char* cards;
    int32_t meld;
    bool passFour;
    int32_t code;
  } cases[] = {
      {"aces around", kAcesAround, 10, false, 1},
      {"meld 16 reports a jump of 2", kWeakMarriage, 16, false, 2},
      {"meld 27", kWeakMarriage, 27, false, 3},
      {"meld 60", kWeakMarriage, 60, false, 6},
      {"meld 95", kWeakNoMarriage, 95, false, 9},
      {"meld 15 with a marriage holds", kWeakMarriage, 15, false, 0},
      {"meld 15 without a marriage", kWeakNoMarriage, 15, false, kPassCode},
      {"passing: meld 5 holds without a marriage", kWeakNoMarriage, 5, true, 0},
      {"passing: meld 4 passes with a marriage", kWeakMarriage, 4, true, kPassCode},
      {"passing: meld 27", kWeakNoMarriage, 27, true, 3},
      {"passing: aces around", kAcesAround, 10, true, 1},
  };
  // The cases share one memory, and each of them needs the opening still pending, so asking for an
  // opening bid must not clear that flag.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rules.PassFour = c.passFour;
    Hold(kNorth, c.cards, c.meld);
    EXPECT_EQ(Bid(kNorth), c.code);
  }
}

TEST_F(ComputerBidTest, DoubleRunJumpsAtTheOpeningAndRaisesUntilRoundEight) {
  Hold(kEast, kDoubleRun, 4);
  EXPECT_EQ(Bid(kEast), kJumpToMinPlus15Code);
  Opened(70, 3);
  EXPECT_EQ(Bid(kEast), 1);
  memory.BidRound = 7;
  EXPECT_EQ(Bid(kEast), 1);
  // Round 7 is the last in which the double run raises by itself; the bid stays at 70, so only the
  // round number turns the raise into a pass.
  memory.BidRound = 8;
  EXPECT_EQ(Bid(kEast), kPassCode);
}

TEST_F(ComputerBidTest, ASeatThatHasPassedPassesAgain) {
  Hold(kEast, kDoubleRun, 4);
  // PartnerPassed is indexed by the seat that is told, not by the seat that passed: West's entry
  // records East's pass. The double run would otherwise jump, so the pass has to be checked first.
  memory.PartnerPassed[Partner(kEast)] = true;  // East itself passed
  EXPECT_EQ(Bid(kEast), kPassCode);
  memory.PartnerPassed[kNorth] = true;  // North's partner South passed
  Hold(kNorth, kAcesAround, 10);
  memory.SouthJumped = true;
  EXPECT_EQ(Bid(kNorth), 1);  // South's pass says nothing of North's own turn
}

// Without this rule aces around opens with 1, as OpeningBid shows. With it the missing marriage
// makes the same hand pass, while a weak hand with a marriage may still hold.
TEST_F(ComputerBidTest, MarriageForAnyBid) {
  rules.MarrForAnyBid = true;
  Hold(kWest, kAcesAround, 10);
  EXPECT_EQ(Bid(kWest), kPassCode);
  Hold(kWest, kWeakMarriage, 6);
  EXPECT_EQ(Bid(kWest), 0);
}

TEST_F(ComputerBidTest, NorthAnswersSouthsJumpOnceAndHonoursItsClaim) {
  Hold(kNorth, kWeakNoMarriage, 0);
  Opened(59);
  memory.SouthJumped = true;
  EXPECT_EQ(Bid(kNorth), 1);
  EXPECT_FALSE(memory.SouthJumped);
  // The first answer cleared SouthJumped, and a hand with no meld and no marriage has no other
  // ground to raise at 59.
  EXPECT_EQ(Bid(kNorth), kPassCode);

  Hold(kNorth, kDoubleRun, 4);
  memory.SouthClaims = true;
  EXPECT_EQ(Bid(kNorth), kPassCode);
  // South's jump is not North's to answer for East.
  memory.SouthJumped = true;
  Hold(kEast, kWeakNoMarriage, 0);
  EXPECT_EQ(Bid(kEast), kPassCode);
  EXPECT_TRUE(memory.SouthJumped);
}

TEST_F(ComputerBidTest, FirstRoundDecisionLists) {
  struct Case {
    const char* what;
    int seat;
    const char* cards;
    int32_t meld;
    int32_t signal;
    // Bids are set close to the D1 limit. Meld 14 with estimate 7 gives 14 + 7 + 30 = 51, so a bid
    // of 50 falls under D1 and 52 under D2. Long hearts with meld 10 give 52, just over 51.
    int32_t cur;
    int32_t code;
  } cases[] = {
      // D1: Mld + E + 30 > cur.
      {"D1a: meld reported by a jump", kWest, kWeakMarriage, 20, -1, 51, 2},
      {"D1b: a trump suit", kEast, kLongHearts, 10, -1, 51, 1},
      {"D1f: some meld, not North", kWest, kWeakMarriage, 14, -1, 50, 1},
      {"D1f does not serve North", kNorth, kWeakMarriage, 14, -1, 50, kPassCode},
      {"D1 needs a marriage to win", kWest, kWeakNoMarriage, 14, -1, 50, kPassCode},
      // D2: the partner's signal, or a bid still below the minimum + 10.
      {"D2 has no line f", kWest, kWeakMarriage, 14, -1, 52, kPassCode},
      {"D2e: marriage and a strong partner", kWest, kWeakMarriage, 10, 50, 65, 1},
      {"D2e: no marriage", kWest, kWeakNoMarriage, 10, 50, 55, kPassCode},
      {"too high for either list", kWest, kWeakMarriage, 6, 6, 60, kPassCode},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Hold(c.seat, c.cards, c.meld);
    memory.PartnerMeldSignal[c.seat] = c.signal;
    Opened(c.cur);
    EXPECT_EQ(Bid(c.seat), c.code);
  }
}

TEST_F(ComputerBidTest, FirstRoundMarriageAndPartnerSignal) {
  // Meld 5 gives 5 + 7 + 30 = 42 in the D1 test, so the current bid must be below 42 for D1 to
  // apply; the lower minimum makes room for the 35 used here.
  rules.MinimumBid = 30;
  Hold(kWest, kWeakMarriage, 5);
  Opened(35);
  memory.PartnerMeldSignal[kWest] = 20;
  EXPECT_EQ(Bid(kWest), 1);  // D1e
  memory.PartnerMeldSignal[kWest] = 10;
  EXPECT_EQ(Bid(kWest), kPassCode);  // meld 5 is not above 6
}

TEST_F(ComputerBidTest, NorthAnswersTheDealerSouthAndSouthsInvitation) {
  Hold(kNorth, kWeakMarriage, 14);
  Opened(50);
  g.Dealer = kSouth;
  EXPECT_EQ(Bid(kNorth), 1);  // D1c
  // The dealer goes back to West so that D1c cannot be what makes North raise next; only the
  // invitation is left.
  g.Dealer = kWest;
  memory.SouthInvites = true;
  EXPECT_EQ(Bid(kNorth), 1);  // D1d
  EXPECT_FALSE(memory.SouthInvites);
  EXPECT_EQ(Bid(kNorth), kPassCode);

  // Without a marriage North cannot take the invitation, and it stays.
  Hold(kNorth, kWeakNoMarriage, 14);
  memory.SouthInvites = true;
  EXPECT_EQ(Bid(kNorth), kPassCode);
  EXPECT_TRUE(memory.SouthInvites);
}

TEST_F(ComputerBidTest, SecondRoundAfterThePartnersJump) {
  Opened(60, 2);
  memory.BidsMade[kEast] = 1;  // West's partner
  memory.PartnerMeldSignal[kWest] = 40;
  Hold(kWest, kWeakMarriage, 6);
  EXPECT_EQ(Bid(kWest), 1);  // 7 + 6 + 40 + 10 > 60
  // The sum is 63 and the comparison is strict, so a bid equal to it is already a pass.
  g.CurrentBid = 63;
  EXPECT_EQ(Bid(kWest), kPassCode);

  memory.BidsMade[kSouth] = 1;
  memory.PartnerMeldSignal[kNorth] = 40;
  Hold(kNorth, kWeakMarriage, 6);
  // The bid is still 63, where West has just passed on the same cards, meld and signal. North
  // raises there after its partner's single bid, but only with a marriage.
  EXPECT_EQ(Bid(kNorth), 1);
  Hold(kNorth, kWeakNoMarriage, 6);
  EXPECT_EQ(Bid(kNorth), kPassCode);

  // Two bids by the partner: rule 14 decides (7 + 6 + 40 + 5 < 63).
  memory.BidsMade[kEast] = 2;
  // West still holds the marriage hand. The smaller allowance gives 58, which beats 57 but not 58.
  g.CurrentBid = 57;
  EXPECT_EQ(Bid(kWest), 1);
  g.CurrentBid = 58;
  EXPECT_EQ(Bid(kWest), kPassCode);
}

TEST_F(ComputerBidTest, SecondRoundAfterThePartnersJumpWithPassing) {
  rules.PassFour = true;  // play estimate 11
  memory.BidsMade[kEast] = 1;
  memory.PartnerMeldSignal[kWest] = 20;
  Hold(kWest, kWeakNoMarriage, 6);
  Opened(58, 2);
  // Estimate, meld and signal come to only 11 + 6 + 20 = 37, so the raise rests on the low bid
  // alone and is gone at 62.
  EXPECT_EQ(Bid(kWest), 1);  // still below the minimum + 10
  g.CurrentBid = 62;
  EXPECT_EQ(Bid(kWest), kPassCode);
  memory.BidsMade[kSouth] = 1;
  memory.PartnerMeldSignal[kNorth] = 20;
  Hold(kNorth, kWeakNoMarriage, 6);
  EXPECT_EQ(Bid(kNorth), 1);
}

TEST_F(ComputerBidTest, FirstRoundAfterThePartnerPassed) {
  memory.PartnerPassed[kWest] = true;
  memory.PartnerMeldSignal[kWest] = 4;
  Hold(kWest, kWeakMarriage, 30);
  Opened(50);
  EXPECT_EQ(Bid(kWest), 1);  // 7 + 30 + 4 + 10 > 50
  g.CurrentBid = 51;
  EXPECT_EQ(Bid(kWest), kPassCode);

  Hold(kWest, kWeakNoMarriage, 30);
  // Back to 50, where the sum of 51 is enough, so that the missing marriage is the only reason to
  // pass.
  g.CurrentBid = 50;
  EXPECT_EQ(Bid(kWest), kPassCode);
  rules.MarrToWinBid = false;
  EXPECT_EQ(Bid(kWest), 1);
  // Requiring a marriage again shows that passing cards lifts that need by itself, without
  // MarrToWinBid being off.
  rules.MarrToWinBid = true;
  rules.PassFour = true;
  g.CurrentBid = 54;
  EXPECT_EQ(Bid(kWest), 1);  // 11 + 30 + 4 + 10 > 54
  g.CurrentBid = 55;
  EXPECT_EQ(Bid(kWest), kPassCode);
}

TEST_F(ComputerBidTest, LaterRoundsAfterThePartnerPassed) {
  memory.PartnerPassed[kEast] = true;
  memory.PartnerMeldSignal[kEast] = 4;
  Hold(kEast, kWeakMarriage, 40);
  // From here the allowance of 10 used in the first round is gone: 7 + 40 + 4 = 51 must beat the
  // bid unaided. With passing, 5 is added, giving 60.
  Opened(50, 3);
  EXPECT_EQ(Bid(kEast), 1);  // 7 + 40 + 4 > 50
  g.CurrentBid = 51;
  EXPECT_EQ(Bid(kEast), kPassCode);

  rules.PassFour = true;
  Hold(kEast, kWeakNoMarriage, 40);
  g.CurrentBid = 59;
  EXPECT_EQ(Bid(kEast), 1);  // 11 + 40 + 4 + 5 > 59
  g.CurrentBid = 60;
  EXPECT_EQ(Bid(kEast), kPassCode);
}

TEST_F(ComputerBidTest, RaisesAloneAndTheLastRule) {
  Hold(kWest, kWeakMarriage, 40);
  Hold(kNorth, kWeakMarriage, 60);
  memory.PartnerMeldSignal[kWest] = 6;
  memory.PartnerMeldSignal[kNorth] = 6;
  Opened(57, 3);
  EXPECT_EQ(Bid(kWest), 1);  // 7 + 40 + 6 + 5 > 57
  memory.EWRaisesAlone = 2;
  EXPECT_EQ(Bid(kWest), 1);
  memory.EWRaisesAlone = 3;
  EXPECT_EQ(Bid(kWest), kPassCode);
  g.CurrentBid = 58;
  // The count is cleared so that the pass at 58 comes from the sum, 7 + 40 + 6 + 5 = 58, and not
  // from the limit of three raises alone.
  memory.EWRaisesAlone = 0;
  EXPECT_EQ(Bid(kWest), kPassCode);
  Hold(kWest, kWeakNoMarriage, 40);
  g.CurrentBid = 57;
  EXPECT_EQ(Bid(kWest), kPassCode);
  rules.PassFour = true;
  EXPECT_EQ(Bid(kWest), 1);
  rules.PassFour = false;

  // North leaves South alone once South raises on its own.
  EXPECT_EQ(Bid(kNorth), 1);
  // North's own sum is 7 + 60 + 6 + 5 = 78, well above the bids used here, so each pass below
  // comes from South's count: one raise stops North from round 3 on or above the minimum + 10, two
  // stop it in round 2 as well.
  memory.SouthRaisesAlone = 1;
  EXPECT_EQ(Bid(kNorth), kPassCode);  // from round 3 on
  memory.BidRound = 2;
  EXPECT_EQ(Bid(kNorth), 1);
  memory.SouthRaisesAlone = 2;
  EXPECT_EQ(Bid(kNorth), kPassCode);
  memory.SouthRaisesAlone = 1;
  g.CurrentBid = 61;  // above the minimum + 10, any round
  EXPECT_EQ(Bid(kNorth), kPassCode);
  memory.SouthRaisesAlone = 0;
  EXPECT_EQ(Bid(kNorth), 1);
}

TEST_F(ComputerBidTest, PassingVariantNeedsNoMarriageInTheFirstRound) {
  rules.PassFour = true;  // play estimate 11
  Hold(kNorth, kWeakNoMarriage, 14);
  Opened(50);
  g.Dealer = kSouth;
  EXPECT_EQ(Bid(kNorth), 1);  // D1c without a marriage
  g.Dealer = kWest;
  memory.SouthInvites = true;
  EXPECT_EQ(Bid(kNorth), 1);  // D1d without a marriage
  EXPECT_FALSE(memory.SouthInvites);
  EXPECT_EQ(Bid(kNorth), kPassCode);

  // D1 has no line f with passing; D2 has one on meld and signal together.
  Hold(kWest, kWeakNoMarriage, 10);
  memory.PartnerMeldSignal[kWest] = 10;
  Opened(50);
  EXPECT_EQ(Bid(kWest), kPassCode);  // D1: 10 + 11 + 30 > 50
  // A higher bid turns the pass into a raise. At 50 the D1 sum of 51 still applies and D1 has no
  // line for this hand; at 55 it no longer does, and D2 takes over. Its line needs meld and signal
  // to reach 20, so a signal of 9 falls one short.
  g.CurrentBid = 55;
  EXPECT_EQ(Bid(kWest), 1);  // D2f: 10 + 10 >= 20
  memory.PartnerMeldSignal[kWest] = 9;
  EXPECT_EQ(Bid(kWest), kPassCode);
}

}  // namespace
