/*
 * Plays tricks against computer seats, first with four fixed hands in which each suit lies with
 * two seats or just one, then with whole deals taken from a number. A test starts the play, makes
 * South's moves through HumanPlay, PlayNext or FinishAllTricks, and reads the result from the game
 * state, the table's controls and the scripted view. One call for South also plays the computer
 * seats that follow, so control returns when South is to play again or the trick is complete. A
 * complete trick stays on the table until NextTrick gathers it and starts the following one.
 */
#include "engine/trick_play.h"

#include <gtest/gtest.h>

#include "engine/auto_play.h"
#include "engine/fake_view_fixture.h"
#include "engine/play_fixture.h"
#include "rules/legality.h"

namespace {

// East holds half the Clubs and half the Hearts, South the other Clubs and
// half the Diamonds, West the other Hearts and Diamonds, North every Spade.
const std::array<std::string, 4> kSplitSuits = {
    "AH AH TH TH KH KH QH QH JH JH AD AD TD TD KD KD QD QD JD JD",  // West
    "AS AS AS AS TS TS TS TS KS KS KS KS QS QS QS QS JS JS JS JS",  // North
    "AC AC TC TC KC KC QC QC JC JC AH AH TH TH KH KH QH QH JH JH",  // East
    "AC AC TC TC KC KC QC QC JC JC AD AD TD TD KD KD QD QD JD JD",  // South
};

class TrickPlayTest : public GameTest {
 protected:
  // Done in the constructor, so it is in force before any test body deals. The tests below name
  // the exact cards the computer seats play.
  TrickPlayTest() { SteadyPersonalities(Config); }
  std::string Played(int seat) const { return CardCode(G.TrickBySeat[seat]); }
};

TEST_F(TrickPlayTest, StartPlayHasTheComputerSeatsBeforeSouthPlay) {
  StartPlayWith(Game, kSplitSuits, kSpades, kEast);
  // East cashes a Club Ace; South is to play second.
  EXPECT_EQ(G.CardsPlayed, 1);
  EXPECT_EQ(CardCode(G.Trick[1]), "AC");
  EXPECT_EQ(G.Leader, kEast);
  // TrickCount is the place of the card to be played next, not the number of cards down: one card
  // lies on the table and it reads 2.
  EXPECT_EQ(G.TrickCount, 2);
  EXPECT_EQ(G.NextToPlay, kSouth);
  EXPECT_TRUE(G.SouthToPlay());
  EXPECT_FALSE(G.LastTrickValid);
  EXPECT_TRUE(Game.Table.Visible(TControl::MHEast));
  EXPECT_TRUE(Game.Table.Visible(TControl::LEastLead));
  EXPECT_FALSE(Game.Table.Visible(TControl::BPlay));
  for (int i = 1; i <= 20; ++i) EXPECT_TRUE(Game.Table.Visible(HandCard(i)));
  // West and North are known to be out of these suits although neither has played yet; the marks
  // agree with the hands dealt above.
  EXPECT_TRUE(G.Memory.Void[kWest][kClubs]);
  EXPECT_TRUE(G.Memory.Void[kNorth][kHearts]);
  EXPECT_FALSE(G.Memory.Void[kSouth][kClubs]);
}

TEST_F(TrickPlayTest, SouthLeadingMayLeadAnything) {
  StartPlayWith(Game, kSplitSuits, kSpades, kSouth);
  EXPECT_EQ(G.CardsPlayed, 0);
  HumanPlay(Game, SouthSlotOf(G, "JD"));
  EXPECT_EQ(View.Count("NotLegal"), 0);
  EXPECT_EQ(Played(kSouth), "JD");
  // South's lead brings the three computer seats in at once, so the single call ends with a
  // complete trick.
  EXPECT_EQ(G.CardsPlayed, 4);
  EXPECT_TRUE(G.WaitNextTrick());
}

TEST_F(TrickPlayTest, IllegalCardIsRefusedUntilTheMessageIsSilenced) {
  StartPlayWith(Game, kSplitSuits, kSpades, kEast);
  // South holds Clubs and a Club was led, so a Diamond is not legal here.
  const int diamond = SouthSlotOf(G, "AD");
  // One answer for each message: the first leaves the message on, the second turns it off. The
  // third click therefore finds no answer queued and must not ask for one.
  View.NotLegalAnswers = {TNotLegalOut{false}, TNotLegalOut{true}};
  HumanPlay(Game, diamond);
  EXPECT_EQ(View.Count("NotLegal"), 1);
  EXPECT_FALSE(G.HideNotLegal);
  HumanPlay(Game, diamond);
  EXPECT_TRUE(G.HideNotLegal);
  HumanPlay(Game, diamond);  // silently ignored now
  EXPECT_EQ(View.Count("NotLegal"), 2);
  EXPECT_EQ(G.CardsPlayed, 1);
  EXPECT_TRUE(G.SouthToPlay());
  EXPECT_TRUE(Game.Table.Visible(HandCard(diamond)));
  EXPECT_FALSE(G.Hands[kSouth][diamond].Played);
}

TEST_F(TrickPlayTest, ATrickIsPlayedAndRecorded) {
  StartPlayWith(Game, kSplitSuits, kSpades, kEast);
  const int slot = SouthSlotOf(G, "QC");
  HumanPlay(Game, slot);
  // West cannot follow and holds no trump: any card. North trumps low.
  EXPECT_EQ(Played(kEast), "AC");
  EXPECT_EQ(Played(kSouth), "QC");
  EXPECT_EQ(Played(kWest), "JH");
  EXPECT_EQ(Played(kNorth), "JS");
  EXPECT_TRUE(G.Hands[kSouth][slot].Played);
  EXPECT_FALSE(Game.Table.Visible(HandCard(slot)));
  EXPECT_EQ(G.TrickWinner, kNorth);
  // The one counter is East's Ace; the Queen and the two Jacks count nothing.
  EXPECT_EQ(G.Counters[kNorth], 1);
  EXPECT_TRUE(G.Memory.SuitTrumped[kClubs]);
  EXPECT_TRUE(G.Memory.TrumpedIn[kNorth][kClubs]);
  EXPECT_FALSE(G.Memory.TrumpedIn[kWest][kClubs]);
  EXPECT_EQ(G.CardsPlayed, 4);
  // The history keeps the order of play, East, South, West, North, and the place after the fourth
  // card is still empty.
  EXPECT_EQ(CardsCodes({G.History[1], G.History[2], G.History[3], G.History[4]}), "AC QC JH JS");
  EXPECT_EQ(G.History[5].Rank, kEmptyRank);
  EXPECT_TRUE(Game.Table.Visible(TControl::LNorthWin));
  EXPECT_TRUE(Game.Table.Visible(TControl::PNextTrick));
  EXPECT_TRUE(G.WaitNextTrick());
  EXPECT_FALSE(G.SouthToPlay());
  EXPECT_EQ(Game.Table.Text(TControl::LShowCountersNS), "1");
  EXPECT_EQ(Game.Table.Text(TControl::LShowCountersEW), "0");
  // The bidders (East-West) still need all their 20.
  EXPECT_EQ(Game.Table.Text(TControl::LShowCountersNeeded), "20");

  // A click on a card while the panel shows asks for the next trick.
  HumanPlay(Game, SouthSlotOf(G, "KD"));
  EXPECT_EQ(G.TrickNo, 2);
  EXPECT_EQ(G.Leader, kNorth);
  EXPECT_FALSE(Game.Table.Visible(TControl::PNextTrick));
  EXPECT_FALSE(Game.Table.Visible(TControl::LNorthWin));
  EXPECT_TRUE(G.LastTrickValid);
  EXPECT_EQ(CardCode(G.LastTrick[kEast]), "AC");
  EXPECT_EQ(CardCode(G.LastTrick[kSouth]), "QC");
  EXPECT_TRUE(G.SouthToPlay());
  // Four cards of the first trick, then North's lead and East's card make 6. The King of Diamonds
  // that was clicked is not among them: the click went to the panel, and South is still to play.
  EXPECT_EQ(G.CardsPlayed, 6);
}

TEST_F(TrickPlayTest, ShowLastTrickNeedsAGatheredTrick) {
  StartPlayWith(Game, kSplitSuits, kSpades, kEast);
  // The box opens even with nothing to show; the Valid flag tells it so.
  ShowLastTrick(Game);
  ASSERT_EQ(View.LastTricks.size(), 1u);
  EXPECT_FALSE(View.LastTricks[0].Valid);
  HumanPlay(Game, SouthSlotOf(G, "QC"));
  NextTrick(Game);
  ShowLastTrick(Game);
  ASSERT_EQ(View.LastTricks.size(), 2u);
  EXPECT_TRUE(View.LastTricks[1].Valid);
  EXPECT_EQ(CardCode(View.LastTricks[1].BySeat[kWest]), "JH");
  EXPECT_EQ(CardCode(View.LastTricks[1].BySeat[kNorth]), "JS");
}

TEST_F(TrickPlayTest, ReversedRowMapsControlsToSlots) {
  Config.ReverseOrder = true;
  StartPlayWith(Game, kSplitSuits, kSpades, kEast);
  // Slot 1 (an Ace of Clubs) is shown by the last control.
  EXPECT_EQ(Game.Table[TControl::MhCardDeck20].Rank, kAce);
  EXPECT_EQ(Game.Table[TControl::MhCardDeck20].Suit, kClubs);
  // HumanPlay takes a slot and not a control. In the reversed row slot s is shown by control 21 -
  // s, so slot 3 is the eighteenth card, and that is the one that must disappear.
  HumanPlay(Game, 3);  // a Ten of Clubs
  EXPECT_EQ(Played(kSouth), "TC");
  EXPECT_FALSE(Game.Table.Visible(TControl::MhCardDeck18));
  EXPECT_TRUE(G.Hands[kSouth][3].Played);
}

TEST_F(TrickPlayTest, IdenticalAcesFirstWinsAndTheSecondSignals) {
  StartPlayWith(Game, kSplitSuits, kSpades, kEast);
  HumanPlay(Game, SouthSlotOf(G, "AC"));
  // The first Ace of Clubs leads; South's equal Ace does not take the lead.
  EXPECT_EQ(G.Trick[2].PlayedBy, kSouth);
  EXPECT_EQ(G.Memory.Signals[kSouth].First, kClubs) << "the signal stays unless clubs are trumped";
  EXPECT_EQ(G.TrickWinner, kNorth);  // trumped in the end
}

TEST_F(TrickPlayTest, LastTrickPointsGoToTheWinnerOfTrickTwenty) {
  // The cards alone give 48, and the last-trick points come on top in card units. When bidding
  // goes by tens they are divided by ten and the rest is dropped: 20 and 25 both add 2 and give
  // 50. Otherwise they count as they are, so 10 gives 58.
  struct Case {
    bool byTens;
    int32_t points;
    int32_t expectedTotal;  // card units
  } cases[] = {{false, 2, 50}, {false, 0, 48}, {true, 20, 50}, {true, 25, 50}, {false, 10, 58}};
  for (const Case& c : cases) {
    Config.BidByTens = c.byTens;
    Config.LastTrickPoints = c.points;
    Game.Table.Hide(TControl::BScore);  // as scoring leaves it
    StartPlayDealt(Game, 4711, kHearts, kWest);
    PlayToScore(Game);
    int32_t total = 0;
    // Summed over all four seats, because who wins the twentieth trick depends on the deal and is
    // of no interest here.
    for (int seat = 1; seat <= 4; ++seat) total += G.Counters[seat];
    EXPECT_EQ(total, c.expectedTotal) << c.byTens << " " << c.points;
    EXPECT_EQ(G.CardsPlayed, 80);
    EXPECT_EQ(G.TrickNo, 20);
    EXPECT_FALSE(G.WaitNextTrick());
    EXPECT_FALSE(Game.Table.Visible(TControl::PNextTrick));
  }
}

TEST_F(TrickPlayTest, FinishAllPlaysSouthButWaitsForEachClick) {
  StartPlayDealt(Game, 99, kClubs, kNorth);
  ASSERT_TRUE(G.SouthToPlay());
  FinishAllTricks(Game);
  EXPECT_TRUE(G.FinishAll);
  EXPECT_TRUE(G.WaitNextTrick());
  EXPECT_EQ(G.CardsPlayed, 4);
  // Each NextTrick plays one whole trick, South's card included, so the count goes 8, 12 and on to
  // 80, with South not asked for a card in between.
  for (int trick = 2; trick <= 20; ++trick) {
    ASSERT_TRUE(G.WaitNextTrick());
    NextTrick(Game);
    EXPECT_EQ(G.CardsPlayed, 4 * trick);
    EXPECT_FALSE(G.SouthToPlay());
  }
  EXPECT_TRUE(Game.Table.Visible(TControl::BScore));
  // Every played South card left the row.
  for (int slot = 1; slot <= 20; ++slot) EXPECT_FALSE(Game.Table.Visible(SouthControlForSlot(Game, slot)));
  NextTrick(Game);  // nothing to go on to after the twentieth trick
  EXPECT_EQ(G.TrickNo, 20);
}

TEST_F(TrickPlayTest, PlayNextOnlyWhenSouthIsToPlay) {
  StartPlayDealt(Game, 12, kDiamonds, kSouth);
  PlayNext(Game);
  EXPECT_EQ(G.CardsPlayed, 4);
  PlayNext(Game);  // the next-trick panel waits
  EXPECT_EQ(G.CardsPlayed, 4);
  // Asked for while the next-trick panel waits, so it is ignored and FinishAll stays off.
  FinishAllTricks(Game);
  EXPECT_FALSE(G.FinishAll);
}

}  // namespace
