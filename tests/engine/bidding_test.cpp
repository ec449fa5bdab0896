#include "engine/bidding.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/fake_view_fixture.h"
#include "engine/hand_cycle.h"
#include "engine/meld_phase.h"

namespace {

// Three hands without a marriage, aces around or meld: each passes while
// nobody has opened. South gets A♠ A♠ K♠ Q♠ Q♠ Q♠ Q♠ K♥ K♥ Q♥ Q♥ Q♥, four
// Q♣ and four K♦: marriages in Spades and Hearts, none in Clubs or Diamonds.
constexpr const char* kWeakWest = "JS JS JS JS JH JH JH JH JC JC JC JC TS TS TH TH TC TC TD TD";
// North's only king is a Spade and its only queen a Heart, and East's queens are Diamonds while
// its kings are the other three suits, so no king meets its own queen.
constexpr const char* kWeakNorth = "JD JD JD JD TS TS TH TH TC TC TD TD AS AS AH AH AC AC KS QH";
constexpr const char* kWeakEast = "AD AD AD AD AH AH AC AC KS KS KH KH KC KC KC KC QD QD QD QD";

class BiddingTest : public GameTest {
 protected:
  // The weak table dealt by `dealer`; the lost hand is not scored here.
  void Deal(int dealer) {
    SetTable(Game, kWeakWest, kWeakNorth, kWeakEast);
    G.Dealer = static_cast<TSeat>(dealer);
    G.Eldest = NextSeat(dealer);
    Game.StopBeforeScoring = true;
  }
  // A bid typed into the field, in the units shown.
  void Type(int64_t shown) { TypeBid(Game, shown); }
  // What the field shows.
  std::string Field() const { return Game.Table.Text(TControl::LBid); }
  bool Shows(TControl c) const { return Game.Table.Visible(c); }
};

TEST_F(BiddingTest, DealerSouthTakesTheBidWhenTheOthersPassWithoutBeingAsked) {
  Deal(kSouth);
  BeginBidding(Game);
  EXPECT_FALSE(Shows(TControl::GBDoBid));
  EXPECT_EQ(G.Bidder, kSouth);
  // The dealer is left with the bid at the minimum of 50 once the three others have passed, so the
  // bid box never opens.
  EXPECT_EQ(G.CurrentBid, 50);
  EXPECT_EQ(Game.Table.Text(TControl::LWestBid), "Pass");
  EXPECT_EQ(Game.Table.Text(TControl::LSouthBid), "50 Wins Bid");
  EXPECT_EQ(Game.Table.Text(TControl::LShowBidAmount), "50");
  EXPECT_TRUE(Shows(TControl::BPickTrump));  // South holds marriages
  EXPECT_TRUE(View.DialogCalls().empty());
}

TEST_F(BiddingTest, TrumpDialogOffersTheMarriageSuitsByTheirHighestCard) {
  Deal(kSouth);
  BeginBidding(Game);
  // The answer has to be waiting before the click, because the click itself opens the dialog.
  View.PickTrumpAnswers.push_back({kHearts});
  ClickAnywhere(Game);  // "Continue ..." is showing
  ASSERT_EQ(View.PickTrumpInputs.size(), 1u);
  const TPickTrumpIn& in = View.PickTrumpInputs[0];
  EXPECT_EQ(CardCode(in.Offered[1]), "AS");
  EXPECT_EQ(CardCode(in.Offered[2]), "KH");
  // Offered is indexed by suit from 1, here Spades, Hearts, Clubs, Diamonds. Rank 0 marks a suit
  // that is not offered.
  EXPECT_EQ(in.Offered[3].Rank, 0);
  EXPECT_EQ(in.Offered[4].Rank, 0);
  EXPECT_EQ(G.Trump, kHearts);
  EXPECT_EQ(Game.Table.Text(TControl::LShowTrump), "Hearts");
  EXPECT_FALSE(Shows(TControl::BPickTrump));
  // Ten points of meld: below the minimum of 20.
  ASSERT_EQ(View.BidLosts.size(), 1u);
  EXPECT_EQ(View.BidLosts[0].Bidder, "North - South");
  EXPECT_EQ(View.BidLosts[0].Reason, "Not enough meld (20 required)");
}

TEST_F(BiddingTest, WithoutMarriageRulesEverySuitHeldIsOffered) {
  Config.MarrToWinBid = false;
  Deal(kSouth);
  BeginBidding(Game);
  // Clubs has only queens in South's hand, so this choice would not be on offer under the marriage
  // rule.
  View.PickTrumpAnswers.push_back({kClubs});
  PickTrump(Game);
  ASSERT_EQ(View.PickTrumpInputs.size(), 1u);
  const TPickTrumpIn& in = View.PickTrumpInputs[0];
  EXPECT_EQ(CardCode(in.Offered[1]), "AS");
  EXPECT_EQ(CardCode(in.Offered[2]), "KH");
  EXPECT_EQ(CardCode(in.Offered[3]), "QC");
  EXPECT_EQ(CardCode(in.Offered[4]), "KD");
  EXPECT_EQ(G.Trump, kClubs);
}

TEST_F(BiddingTest, TrumpDialogWithNothingToOfferIsSkippedAndTheBidIsLost) {
  // Only "a marriage to make any bid": South, dealing, takes the bid
  // without a marriage and may choose trumps, but only marriage suits
  // would be offered.
  Config.MarrForAnyBid = true;
  Config.MarrToWinBid = false;
  Deal(kSouth);
  // West's hand has neither kings nor queens. The copy leaves the same cards in two hands, which
  // is enough here because only South's choice is looked at.
  G.Hands[kSouth] = G.Hands[kWest];  // no marriage for South either
  BeginBidding(Game);
  ASSERT_EQ(G.Bidder, kSouth);
  ASSERT_TRUE(Shows(TControl::BPickTrump));
  PickTrump(Game);
  EXPECT_EQ(View.Count("PickTrump"), 0);
  EXPECT_EQ(G.Trump, kNoSuit);
  ASSERT_EQ(View.BidLosts.size(), 1u);
  EXPECT_EQ(View.BidLosts[0].Reason, "No marriage.  Cannot choose trumps.");
}

TEST_F(BiddingTest, ComputerBidderWithoutMarriageNamesNoTrump) {
  Deal(kWest);
  BeginBidding(Game);  // North and East pass
  ASSERT_TRUE(Shows(TControl::GBDoBid));
  // The field starts at "Pass", so pressing OK without touching it is a pass and brings up the
  // question.
  EXPECT_EQ(Field(), "Pass");
  View.MessageAnswers.push_back(TMsgResult::Yes);
  BidOK(Game);
  EXPECT_EQ(View.Messages.at(0).Text, "Are you sure you want to pass?");
  EXPECT_EQ(View.Messages.at(0).Kind, TMsgKind::Confirmation);
  EXPECT_EQ(G.Bidder, kWest);  // the dealer, at the minimum
  EXPECT_EQ(G.Trump, kNoSuit);
  EXPECT_EQ(View.Count("AnnounceTrump"), 0);
  ASSERT_EQ(View.BidLosts.size(), 1u);
  EXPECT_EQ(View.BidLosts[0].Bidder, "East - West");
  EXPECT_EQ(View.BidLosts[0].Reason, "No marriage.  Cannot choose trumps.");
}

TEST_F(BiddingTest, ComputerBidderWithMarriageNamesTrumpAndAnnouncesIt) {
  Deal(kWest);
  // West holds South's marriages now; South the weak cards.
  std::swap(G.Hands[kWest], G.Hands[kSouth]);
  BeginBidding(Game);
  View.MessageAnswers.push_back(TMsgResult::Yes);
  // The test accepts an auction that ends with or without a question to South; what counts is that
  // West wins it.
  if (Shows(TControl::GBDoBid)) BidOK(Game);
  ASSERT_EQ(G.Bidder, kWest);
  ASSERT_EQ(View.Announcements.size(), 1u);
  EXPECT_EQ(View.Announcements[0].Bidder, "West");
  EXPECT_EQ(View.Announcements[0].Suit, SuitName(G.Trump));
  EXPECT_EQ(Game.Table.Text(TControl::LShowTrump), SuitName(G.Trump));
  // Either suit is a valid choice, as the swapped hand has marriages in both; the test does not
  // pin the computer's preference.
  EXPECT_TRUE(G.Trump == kSpades || G.Trump == kHearts);
}

TEST_F(BiddingTest, DecliningThePassConfirmationChangesNothing) {
  Deal(kWest);
  BeginBidding(Game);
  // A full copy taken before the click, so the pass count can be compared with its value at that
  // moment.
  const TGameState before = G;
  View.MessageAnswers.push_back(TMsgResult::No);
  BidOK(Game);
  EXPECT_EQ(G.PassCount, before.PassCount);
  EXPECT_FALSE(G.SouthPassed);
  EXPECT_TRUE(Shows(TControl::GBDoBid));
  EXPECT_EQ(View.Count("Message:Are you sure you want to pass?"), 1);
}

TEST_F(BiddingTest, PassWithoutConfirmationWhenTheOptionIsOff) {
  Config.ConfirmPass = false;
  Deal(kWest);
  BeginBidding(Game);
  BidOK(Game);
  EXPECT_TRUE(G.SouthPassed);
  EXPECT_TRUE(View.Messages.empty());
}

TEST_F(BiddingTest, AfterPassingRaisingIsRefusedAndAFurtherPassIsNotConfirmed) {
  Deal(kEast);                                 // South is eldest
  std::swap(G.Hands[kWest], G.Hands[kSouth]);  // West holds the marriages and opens
  BeginBidding(Game);
  ASSERT_TRUE(Shows(TControl::GBDoBid));
  View.MessageAnswers.push_back(TMsgResult::Yes);
  BidOK(Game);
  ASSERT_TRUE(G.SouthPassed);
  // The auction comes round to South again even after a pass, which is why the box must refuse a
  // raise and accept only another pass.
  ASSERT_TRUE(Shows(TControl::GBDoBid));  // West bid, North and East passed
  EXPECT_FALSE(Shows(TControl::LSouthBid));
  View.MessageAnswers.push_back(TMsgResult::Ok);
  BidUp(Game);
  EXPECT_EQ(View.Messages.back().Text, "Can't bid after passing.");
  EXPECT_EQ(View.Messages.back().Kind, TMsgKind::Information);
  EXPECT_EQ(Field(), "Pass");
  // No answer is queued for this second pass. An unchanged message count shows that no question
  // was asked.
  const size_t messages = View.Messages.size();
  BidOK(Game);
  EXPECT_EQ(View.Messages.size(), messages);
  EXPECT_EQ(G.Bidder, kWest);
  EXPECT_FALSE(Shows(TControl::GBDoBid));
}

TEST_F(BiddingTest, SpinButtonStepsByOneThenByFive) {
  Deal(kWest);
  BeginBidding(Game);
  ASSERT_TRUE(Game.Bidding.OpeningPending);
  BidUp(Game);
  EXPECT_EQ(Field(), "50");  // the minimum, nobody having opened
  Type(59);
  BidUp(Game);
  EXPECT_EQ(Field(), "60");
  BidUp(Game);
  EXPECT_EQ(Field(), "65");
  BidDown(Game);
  EXPECT_EQ(Field(), "60");
  BidDown(Game);
  EXPECT_EQ(Field(), "59");
  Type(50);
  BidDown(Game);
  EXPECT_EQ(Field(), "Pass");
  BidDown(Game);  // "Pass" stays
  EXPECT_EQ(Field(), "Pass");
}

TEST_F(BiddingTest, SpinButtonAfterAnOpeningNeverOffersTheCurrentBid) {
  Deal(kWest);
  BeginBidding(Game);
  Game.Bidding.OpeningPending = false;
  G.CurrentBid = 55;
  BidUp(Game);
  EXPECT_EQ(Field(), "56");
  BidDown(Game);
  EXPECT_EQ(Field(), "Pass");
  G.CurrentBid = 50;
  Type(51);
  BidDown(Game);  // 50 is no raise
  EXPECT_EQ(Field(), "Pass");
}

TEST_F(BiddingTest, BidByTensShowsAndReadsTenTimesTheHeldBid) {
  Config.BidByTens = true;
  Deal(kWest);
  BeginBidding(Game);
  BidUp(Game);
  EXPECT_EQ(Field(), "500");
  BidUp(Game);
  EXPECT_EQ(Field(), "510");
  Type(600);
  BidOK(Game);
  EXPECT_EQ(G.Bidder, kSouth);
  EXPECT_EQ(G.CurrentBid, 60);
  EXPECT_EQ(Game.Table.Text(TControl::LSouthBid), "600 Wins Bid");
  EXPECT_EQ(Game.Table.Text(TControl::LShowBidAmount), "600");
}

TEST_F(BiddingTest, HumanBidIsRegisteredAsTypedAndTheOthersFollow) {
  Deal(kWest);
  BeginBidding(Game);
  Type(58);
  BidOK(Game);
  EXPECT_EQ(G.CurrentBid, 58);  // no computer adjustment for the human
  EXPECT_EQ(G.Bidder, kSouth);
  EXPECT_FALSE(Shows(TControl::GBDoBid));
  EXPECT_TRUE(Shows(TControl::BPickTrump));
  EXPECT_EQ(Game.Bidding.BidsMade[kSouth], 1);
}

// The field shows the bid the box offers and nothing reads it back: OK
// bids what the spin buttons offered whatever text the field holds.
TEST_F(BiddingTest, OKBidsTheOfferedBidNotTheFieldsText) {
  Deal(kWest);
  BeginBidding(Game);
  ASSERT_EQ(G.PendingBid, std::nullopt);
  BidUp(Game);
  BidUp(Game);
  EXPECT_EQ(G.PendingBid, 51);
  EXPECT_EQ(Field(), "51");
  Game.Table.SetText(TControl::LBid, "70");
  BidOK(Game);
  EXPECT_EQ(G.CurrentBid, 51);
  EXPECT_EQ(G.Bidder, kSouth);
  EXPECT_NE(std::ranges::find(Game.Auction, TBidCall{kSouth, 51}), Game.Auction.end());
}

TEST_F(BiddingTest, MarriageNeededToBid) {
  Config.MarrForAnyBid = true;
  Deal(kWest);
  // South now holds East's weak hand. Even the first step up is refused, and the field goes back
  // to "Pass".
  std::swap(G.Hands[kEast], G.Hands[kSouth]);  // South without a marriage
  BeginBidding(Game);
  ASSERT_TRUE(Shows(TControl::GBDoBid));
  View.MessageAnswers.push_back(TMsgResult::Ok);
  BidUp(Game);
  EXPECT_EQ(View.Messages.at(0).Text, "Cannot bid without a marriage.");
  EXPECT_EQ(Field(), "Pass");
}

// code is the raise asked for, cur the bid it is added to, and expected the raise that is really
// made.
struct TAdjustCase {
  int32_t code, cur, expected;
};

// From 50 a raise of 9 is cut to 8, giving 58, and 30 is cut to 15, giving 65. From 58 each raise
// listed becomes 2, landing on 60, and from 60 or 75 it becomes 5. A code of 0 is still a raise;
// only -1 is a pass and comes back unchanged.
TEST(ComputerRaiseTest, RegisterAdjustsBidsAndLeavesPasses) {
  const TAdjustCase cases[] = {
      {1, 50, 1},   {3, 50, 3},   {6, 50, 6},   {9, 50, 8}, {30, 50, 15}, {30, 55, 10}, {6, 57, 1},
      {4, 57, 1},   {3, 56, 3},   {1, 58, 2},   {0, 58, 2}, {1, 60, 5},   {0, 75, 5},   {-1, 50, -1},
      {-1, 58, -1}, {-1, 60, -1}, {-1, 90, -1}, {2, 58, 2}, {5, 58, 2},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AdjustComputerRaise(c.code, c.cur, 50), c.expected) << "code " << c.code << " at " << c.cur;
}

// Calls MakeBid directly, without BeginBidding, so SetUp itself puts the memory, current bid and
// pass count into their starting state. South deals, which makes South's call the last of each
// round.
class RegisterTest : public BiddingTest {
 protected:
  void SetUp() override {
    Deal(kSouth);
    ResetBidderMemory(Game.Bidding);
    G.CurrentBid = 50;
    G.PassCount = 0;
  }
};

TEST_F(RegisterTest, FirstRoundCallsSignalThePartner) {
  MakeBid(Game, kWest, 3, TCaller::Computer);
  EXPECT_EQ(G.CurrentBid, 53);
  // A signal is stored under the seat that receives it, the caller's partner. West's raise of 3
  // tells East 30, North's pass tells South 4, and East's raise of 1 tells West 6.
  EXPECT_EQ(Game.Bidding.PartnerMeldSignal[kEast], 30);
  MakeBid(Game, kNorth, -1, TCaller::Computer);
  EXPECT_EQ(Game.Bidding.PartnerMeldSignal[kSouth], 4);
  EXPECT_TRUE(Game.Bidding.PartnerPassed[kSouth]);
  MakeBid(Game, kEast, 1, TCaller::Computer);
  EXPECT_EQ(Game.Bidding.PartnerMeldSignal[kWest], 6);
  EXPECT_EQ(Game.Table.Text(TControl::LEastBid), "Bid 54");
  EXPECT_EQ(Game.Table.Text(TControl::LSouthBid), "");  // the next seat's label is cleared
  // The history is indexed by round, then seat. It holds the bid reached, 50 + 3 = 53, and not the
  // raise; a pass is kept as -1.
  EXPECT_EQ(Game.Bidding.BidHistory[1][kWest], 53);
  EXPECT_EQ(Game.Bidding.BidHistory[1][kNorth], -1);
}

TEST_F(RegisterTest, SouthsFirstRoundCalls) {
  MakeBid(Game, kSouth, 9, TCaller::Human);  // opens at min + 9
  EXPECT_TRUE(Game.Bidding.SouthInvites);
  EXPECT_TRUE(Game.Bidding.SouthJumped);
  EXPECT_EQ(Game.Bidding.PartnerMeldSignal[kNorth], 50);
  EXPECT_FALSE(Game.Bidding.OpeningPending);

  // Signals depend on the call being South's first, so the memory and the current bid are set back
  // before each new opening.
  ResetBidderMemory(Game.Bidding);
  G.CurrentBid = 50;
  MakeBid(Game, kSouth, 1, TCaller::Human);  // opens at min + 1
  EXPECT_TRUE(Game.Bidding.SouthInvites);
  EXPECT_FALSE(Game.Bidding.SouthJumped);
  EXPECT_EQ(Game.Bidding.PartnerMeldSignal[kNorth], 6);

  ResetBidderMemory(Game.Bidding);
  G.CurrentBid = 50;
  MakeBid(Game, kSouth, 12, TCaller::Human);  // claims the bid
  EXPECT_TRUE(Game.Bidding.SouthClaims);
  // A raise of 12 claims the bid for South and leaves the partner no signal, unlike the 50 given
  // for a raise of 9.
  EXPECT_EQ(Game.Bidding.PartnerMeldSignal[kNorth], 0);
}

TEST_F(RegisterTest, ComputerPassStaysAPassAtEveryBid) {
  for (int32_t cur : {50, 58, 60, 75}) {
    G.CurrentBid = cur;
    // The pass count adds up across calls, so it is cleared to make each bid level start alike. A
    // pass treated as a raise of 0 would lift 58 to 60 and 60 to 65.
    G.PassCount = 0;
    MakeBid(Game, kEast, -1, TCaller::Computer);
    EXPECT_EQ(G.CurrentBid, cur);
    EXPECT_EQ(G.PassCount, 1);
    EXPECT_EQ(Game.Table.Text(TControl::LEastBid), "Pass");
  }
}

TEST_F(RegisterTest, RaisesAloneAreCountedWhileTheOtherSideHasPassed) {
  MakeBid(Game, kNorth, -1, TCaller::Computer);
  MakeBid(Game, kSouth, -1, TCaller::Human);
  MakeBid(Game, kEast, 1, TCaller::Computer);
  MakeBid(Game, kWest, 1, TCaller::Computer);
  // Both raises came after North and South had passed, so each counts. East's next call, a 0 made
  // as a human, puts the count back to 0.
  EXPECT_EQ(Game.Bidding.EWRaisesAlone, 2);
  MakeBid(Game, kEast, 0, TCaller::Human);
  EXPECT_EQ(Game.Bidding.EWRaisesAlone, 0);
}

TEST_F(RegisterTest, LongAuctionsNeverWriteOutsideTheHistory) {
  // South deals: the round goes up after each of South's calls.
  for (int round = 1; round <= 30; ++round)
    for (int seat = kWest; seat <= kSouth; ++seat) MakeBid(Game, seat, 1, TCaller::Computer);
  // The round starts at 1 and goes up after each of South's 30 calls.
  EXPECT_EQ(Game.Bidding.BidRound, 31);
  // Eight single raises to 58, then 60, then 5 a call.
  EXPECT_EQ(G.CurrentBid, 60 + 5 * (120 - 9));
  // South's call in round 20 is still on record although the round counter has gone on to 31.
  EXPECT_GT(Game.Bidding.BidHistory[20][kSouth], 0);
}

}  // namespace
