#include "engine/keyboard_play.h"

#include <gtest/gtest.h>

#include "engine/bidding.h"
#include "engine/fake_view_fixture.h"
#include "engine/hand_cycle.h"
#include "engine/meld_phase.h"
#include "engine/play_fixture.h"
#include "engine/trick_play.h"
#include "players/meld_count.h"

namespace {

using enum TControl;

// East leads an Ace of Hearts; South holds the fourth Ace of Hearts and
// nineteen Spades (trump), so it must follow with the Ace.
const std::array<std::string, 4> kHeartLed = {
    "AD AD AD AD TD TD TD TD KD KD KD KD QD QD QD QD JD JD JD JD",  // West
    "AC AC AC AC TC TC TC TC KC KC KC KC QC QC QC QC JC JC JC JC",  // North
    "AH AH AH TH TH TH TH KH KH KH KH QH QH QH QH JH JH JH JH JS",  // East
    "AH AS AS AS AS TS TS TS TS KS KS KS KS QS QS QS QS JS JS JS",  // South
};

// South leads with Hearts trump: Tens only in Diamonds and Clubs, Aces in
// Hearts and Spades, Kings in Spades and Clubs.
const std::array<std::string, 4> kSouthLeads = {
    "AD AD AD AD TD TD KD KD KD KD QD QD QD QD JD JD JD JD JH JH",  // West
    "AC AC AC AC TC TC KC KC KC QC QC QC QC JC JC JC JC JH JH QH",  // North
    "AH AH AH TH TH TH TH KH KH KH KH QH JS JS JS JS TS TS TS TS",  // East
    "AH AS AS AS AS KS KS KS KS QS QS QS QS TD TD TC TC KC QH QH",  // South
};

// One table of its own per case.
struct TTable {
  TTable() : Store(&Config), Game(Config, View, Store) {
    ResetConfig(Config);
    SteadyPersonalities(Config);
  }
  void Type(const std::string& keys) {
    for (char k : keys) FormKeyPress(Game, k);
  }
  const std::string& Text(TControl c) const { return Game.Table.Text(c); }
  // South's card in the current trick, "" while South has not played.
  std::string SouthPlayed() const {
    const TControlState& c = Game.Table[MHSouth];
    return c.Visible ? CardCode(MakeCard(c.Suit, c.Rank)) : "";
  }

  TConfigRec Config;
  TFakeView View;
  TCountingStore Store;
  TGame Game;
  TGameState& G = Game.State;
};

struct TKeyCase {
  const char* keys;  // "\r" is Enter
  bool box;          // gbKbdPlay shows
  const char* rank;  // LKbdRank afterwards
  const char* suit;  // LKbdSuit afterwards
  TKbdSuitColour colour;
  bool enabled;        // btnKbdCard
  const char* played;  // South's card, "" for none
  bool notLegal = false;
};

constexpr auto kClass = TKbdSuitColour::ColourClass;
constexpr auto kBlack = TKbdSuitColour::Black;
constexpr auto kRed = TKbdSuitColour::Red;

void RunCases(const std::array<std::string, 4>& hands, int trump, int bidder,
              const std::vector<TKeyCase>& cases) {
  for (bool reverse : {false, true}) {
    for (const TKeyCase& c : cases) {
      SCOPED_TRACE(testing::Message() << "keys \"" << c.keys << "\"" << (reverse ? " right to left" : ""));
      TTable t;
      t.Config.ReverseOrder = reverse;
      StartPlayWith(t.Game, hands, trump, bidder);
      ASSERT_TRUE(t.G.SouthToPlay());
      if (c.notLegal) t.View.NotLegalAnswers.push_back(TNotLegalOut{false});
      t.Type(c.keys);
      EXPECT_EQ(t.Game.Table.Visible(gbKbdPlay), c.box);
      EXPECT_EQ(t.Text(LKbdRank), c.rank);
      EXPECT_EQ(t.Text(LKbdSuit), c.suit);
      EXPECT_EQ(t.Game.Keyboard.SuitColour, c.colour);
      EXPECT_EQ(KbdCardEnabled(t.Game), c.enabled);
      EXPECT_EQ(t.SouthPlayed(), c.played);
      EXPECT_EQ(t.View.Count("NotLegal"), c.notLegal ? 1 : 0);
      EXPECT_EQ(t.G.SouthToPlay(), std::string(c.played).empty());
    }
  }
}

TEST(KeyboardCardChoice, AfterTheAceOfHeartsIsLed) {
  {
    TTable t;
    StartPlayWith(t.Game, kHeartLed, kSpades, kEast);
    ASSERT_EQ(CardCode(t.G.Trick[1]), "AH") << "the table is built for East to cash a Heart";
  }
  RunCases(kHeartLed, kSpades, kEast,
           {
               // The led suit is guessed first, before trump.
               {"A", true, "Ace", "Hearts", kRed, true, ""},
               {"a", true, "Ace", "Hearts", kRed, true, ""},
               {"A\r", true, "(none)", "(none)", kBlack, false, "AH"},
               // Without that rank in the led suit: trump.
               {"K", true, "King", "Spades", kBlack, true, ""},
               {"t", true, "Ten", "Spades", kBlack, true, ""},
               {"1", true, "Ten", "Spades", kBlack, true, ""},
               {"Q", true, "Queen", "Spades", kBlack, true, ""},
               {"j", true, "Jack", "Spades", kBlack, true, ""},
               // A suit typed again replaces the guess, a rank the earlier rank.
               {"AD", true, "Ace", "Diamonds", kRed, true, ""},
               {"AK", true, "King", "Hearts", kRed, true, ""},
               // A suit already chosen is kept: no guess.
               {"SA", true, "Ace", "Spades", kBlack, true, ""},
               {"d", true, "(none)", "Diamonds", kRed, false, ""},
               {"c", true, "(none)", "Clubs", kBlack, false, ""},
               // A card South does not hold: Enter does nothing, the choice stays.
               {"DA\r", true, "Ace", "Diamonds", kRed, true, ""},
               // Only a suit, or nothing at all: Enter does nothing.
               {"H\r", true, "(none)", "Hearts", kRed, false, ""},
               {"\r", false, "(none)", "(none)", kClass, false, ""},
               {"X+-P", false, "(none)", "(none)", kClass, false, ""},
               // An illegal card: the not-legal dialog, and the choice is used
               // up all the same.
               {"AS\r", true, "(none)", "(none)", kBlack, false, "", true},
           });
}

TEST(KeyboardCardChoice, SouthToLead) {
  RunCases(kSouthLeads, kHearts, kSouth,
           {
               // Neither led nor trump holds a Ten: the highest suit that does.
               {"T", true, "Ten", "Diamonds", kRed, true, ""},
               // Trump comes before the higher Spades.
               {"A", true, "Ace", "Hearts", kRed, true, ""},
               {"K", true, "King", "Spades", kBlack, true, ""},
               // No Jack at all: nothing is guessed.
               {"J", true, "Jack", "(none)", kClass, false, ""},
               {"J\r", true, "Jack", "(none)", kClass, false, ""},
               {"JC\r", true, "Jack", "Clubs", kBlack, true, ""},
               // Any lead is legal.
               {"TC\r", true, "(none)", "(none)", kBlack, false, "TC"},
               {"A\r", true, "(none)", "(none)", kBlack, false, "AH"},
           });
}

// Three weak hands (no marriage, meld or aces around) against South's
// marriages in Spades and Hearts: everyone passes to South.
constexpr const char* kWeakWest = "JS JS JS JS JH JH JH JH JC JC JC JC TS TS TH TH TC TC TD TD";
constexpr const char* kWeakNorth = "JD JD JD JD TS TS TH TH TC TC TD TD AS AS AH AH AC AC KS QH";
constexpr const char* kWeakEast = "AD AD AD AD AH AH AC AC KS KS KH KH KC KC KC KC QD QD QD QD";

class KeyboardPhases : public GameTest {
 protected:
  KeyboardPhases() { SteadyPersonalities(Config); }
  void Type(const std::string& keys) {
    for (char k : keys) FormKeyPress(Game, k);
  }
  void BidBoxUp() {
    SetTable(Game, kWeakWest, kWeakNorth, kWeakEast);
    G.Dealer = kWest;
    G.Eldest = kNorth;
    Game.StopBeforeScoring = true;
    BeginBidding(Game);
    ASSERT_TRUE(Game.Table.Visible(GBDoBid));
  }
  // South bid 50 in Spades holding a run and a pinochle; the others hold
  // nothing.
  void MeldButtonsUp() {
    constexpr const char* kNothing = "JS JS JS JS JH JH JH JH JC JC JC JC TS TS TH TH TC TC TD TD";
    Config.MeldTable.MeldMinimum = 0;
    FillNamedCards(G);
    LoadMeldTable(G, Config.MeldTable);
    for (int seat : {kWest, kNorth, kEast}) SetHand(G, seat, kNothing);
    SetHand(G, kSouth, "AS TS KS QS JS JD TH TH TH TC TC TC TD TD TD JC JC AH AH AC");
    G.Bidder = kSouth;
    G.CurrentBid = 50;
    G.Trump = kSpades;
    Game.StopBeforeScoring = true;
    ShowMeld(Game);
    ASSERT_TRUE(Game.Table.Visible(BMeldSouth));
  }
};

TEST_F(KeyboardPhases, BidBoxTakesPlusMinusAndEnterOnly) {
  ASSERT_NO_FATAL_FAILURE(BidBoxUp());
  const std::string before = Game.Table.Text(LBid);
  Type("asnwp1\x1b");
  EXPECT_EQ(Game.Table.Text(LBid), before);
  EXPECT_FALSE(Game.Table.Visible(gbKbdPlay));
  EXPECT_TRUE(Game.Table.Visible(GBDoBid));
  Type("++");
  EXPECT_EQ(Game.Table.Text(LBid), "51");
  Type("-");
  EXPECT_EQ(Game.Table.Text(LBid), "50");
  Type("\r");
  EXPECT_FALSE(Game.Table.Visible(GBDoBid));
  EXPECT_EQ(G.Bidder, kSouth);
  EXPECT_EQ(G.CurrentBid, 50);
}

TEST_F(KeyboardPhases, MeldButtonsTakeSeatLettersAndPlay) {
  ASSERT_NO_FATAL_FAILURE(MeldButtonsUp());
  for (const auto& [key, seat] :
       std::vector<std::pair<char, int>>{{'n', kNorth}, {'E', kEast}, {'w', kWest}}) {
    Type(std::string(1, key));
    EXPECT_EQ(G.MeldViewSeat, seat) << key;
    EXPECT_TRUE(Game.Table.Text(LWhoseMeld).starts_with("Meld for " + SeatNameOf(Game, seat))) << key;
  }
  Type("s");
  EXPECT_EQ(G.MeldViewSeat, kSouth);
  // Card and bid keys mean nothing here.
  Type("A+\r");
  EXPECT_TRUE(Game.Table.Visible(BPlay));
  EXPECT_FALSE(Game.Table.Visible(gbKbdPlay));
  Type("p");
  EXPECT_FALSE(Game.Table.Visible(BPlay));
  EXPECT_FALSE(Game.Table.Visible(BMeldSouth));
  EXPECT_TRUE(G.SouthToPlay());  // South bid and leads
}

TEST_F(KeyboardPhases, EnterTakesTheNextTrickAndTheBoxStaysUp) {
  StartPlayWith(Game, kSouthLeads, kHearts, kSouth);
  Type("tc\r");
  ASSERT_TRUE(Game.Table.Visible(PNextTrick));
  // Card keys mean nothing between tricks.
  Type("AS");
  EXPECT_EQ(Game.Table.Text(LKbdRank), "(none)");
  Type("\r");
  EXPECT_FALSE(Game.Table.Visible(PNextTrick));
  EXPECT_EQ(G.TrickNo, 2);
  EXPECT_TRUE(Game.Table.Visible(gbKbdPlay));
}

TEST_F(KeyboardPhases, WithKeyboardPlayOffLettersDoNothingAndEnterClicksTheTable) {
  Config.KeyboardPlay = false;
  StartPlayWith(Game, kSouthLeads, kHearts, kSouth);
  Type("TC\r");
  EXPECT_FALSE(Game.Table.Visible(gbKbdPlay));
  EXPECT_EQ(Game.Table.Text(LKbdRank), "(none)");
  EXPECT_TRUE(G.SouthToPlay());
  EXPECT_EQ(G.CardsPlayed, 0);
  HumanPlay(Game, SouthSlotOf(G, "TC"));
  ASSERT_TRUE(Game.Table.Visible(PNextTrick));
  Type("\r");
  EXPECT_FALSE(Game.Table.Visible(PNextTrick));
  EXPECT_EQ(G.TrickNo, 2);
}

TEST_F(KeyboardPhases, ACardTakenByMouseClearsTheChoice) {
  StartPlayWith(Game, kHeartLed, kSpades, kEast);
  View.NotLegalAnswers.push_back(TNotLegalOut{false});
  Type("KS");
  CardClick(Game, SouthSlotOf(G, "QS"));  // not legal while South holds a Heart
  EXPECT_EQ(View.Count("NotLegal"), 1);
  EXPECT_EQ(Game.Table.Text(LKbdRank), "(none)");
  EXPECT_EQ(Game.Table.Text(LKbdSuit), "(none)");
  EXPECT_EQ(Game.Keyboard.SuitColour, TKbdSuitColour::Black);
  EXPECT_FALSE(KbdCardEnabled(Game));
  EXPECT_TRUE(Game.Table.Visible(gbKbdPlay));
  EXPECT_TRUE(G.SouthToPlay());
}

TEST_F(KeyboardPhases, OkPlaysTheLastPositionShowingTheCard) {
  for (bool reverse : {false, true}) {
    SCOPED_TRACE(reverse ? "right to left" : "left to right");
    TTable t;
    t.Config.ReverseOrder = reverse;
    StartPlayWith(t.Game, kSouthLeads, kHearts, kSouth);
    int last = 0;
    for (int tag = 1; tag <= 20; ++tag) {
      const TControlState& c = t.Game.Table[HandCard(tag)];
      if (c.Suit == kSpades && c.Rank == kAce) last = tag;
    }
    t.Type("AS");
    btnKbdCardClick(t.Game);
    EXPECT_EQ(t.SouthPlayed(), "AS");
    for (int tag = 1; tag <= 20; ++tag) EXPECT_EQ(t.Game.Table.Visible(HandCard(tag)), tag != last) << tag;
  }
}

}  // namespace
