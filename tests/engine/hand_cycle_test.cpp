/*
 * Tests the control table as first built, then the commands that start a game, carry a hand
 * through auction, trump, exchange and meld, and route clicks on the table. The fixture tests
 * share one Game with its state G, its Config, a View that takes scripted answers and records
 * dialogs, and a Store that counts profile writes. Answers must be in place before the command
 * that asks for them. A test usually deals a numbered game, steps it on while the bid box shows,
 * then reads the phase, the controls and the recorded calls.
 */
#include <gtest/gtest.h>

#include "engine/fake_view_fixture.h"
#include "engine/game.h"
#include "engine/table_model.h"

namespace {

TEST(TableModelTest, StartsAsTheWindowIsCreated) {
  const TTableModel t;
  using enum TControl;
  // Every control is visited, so one that is visible without being listed fails just as a listed
  // one that is hidden does.
  for (int i = 0; i < kControlCount; ++i) {
    const TControl c = static_cast<TControl>(i);
    const bool shownAtStart = c == GBBid || c == GBScore || c == Caption || c == LShowBidder ||
                              c == LShowTrump || c == LShowBidAmount || c == LShowCountersNeeded ||
                              c == LShowScoreNS || c == LShowScoreEW || c == LShowCountersNS ||
                              c == LShowCountersEW || c == LBid || c == LMeldNS || c == LMeldEW ||
                              c == LKbdRank || c == LKbdSuit;
    EXPECT_EQ(t.Visible(c), shownAtStart) << ControlName(c);
  }
  EXPECT_EQ(t.Text(LWestBid), "Pass");
  EXPECT_EQ(t.Text(LEastLead), "*Leads*");
  EXPECT_EQ(t.Text(LSouthWin), "*Wins*");
  EXPECT_EQ(t.Text(BBeginBid), "Begin Bidding ...");
  EXPECT_EQ(t.Text(BPickTrump), "Continue ...");
  EXPECT_EQ(t.Text(BPlay), "&Play ...");
  EXPECT_EQ(t.Text(PNextTrick), "Click anywhere for next trick");
  EXPECT_EQ(t.Text(LShowBidder), "(none)");
  EXPECT_EQ(t.Text(LShowCountersNeeded), "(0)");
  EXPECT_EQ(t.Text(Caption), "Velmoran 4.0");
  // Rank 0 means the last card of the row holds no card before a deal.
  EXPECT_EQ(t[MhCardDeck20].Rank, 0);
}

TEST(TableModelTest, SeatControlsFollowSeatNumbers) {
  EXPECT_EQ(BidLabel(kWest), TControl::LWestBid);
  EXPECT_EQ(BidLabel(kSouth), TControl::LSouthBid);
  EXPECT_EQ(WinLabel(kEast), TControl::LEastWin);
  EXPECT_EQ(TrickCard(kNorth), TControl::MHNorth);
  EXPECT_EQ(MeldButton(kWest), TControl::BMeldWest);
  EXPECT_EQ(HandCard(20), TControl::MhCardDeck20);
  // The name is the enumerator's exact spelling, lower-case prefix included.
  EXPECT_STREQ(ControlName(TControl::gbKbdPlay), "gbKbdPlay");
}

}  // namespace

#include <map>

#include "engine/auto_play.h"
#include "engine/bidding.h"
#include "engine/hand_cycle.h"
#include "engine/meld_phase.h"
#include "engine/trick_play.h"

namespace {

class HandCycleTest : public GameTest {
 protected:
  // Calls NewGame directly, without the forfeit question of NewGameCommand, so a test may start
  // one game over another and leave the games record untouched.
  void StartGame(int32_t number) {
    G.RequestedGameNumber = number;
    NewGame(Game);
  }
  bool Shows(TControl c) const { return Game.Table.Visible(c); }
  // Standing answers: South names the first suit offered and gives the
  // first four cards.
  void AnswerEverything() {
    View.PickTrumpAnswerer = PickFirstOffered;
    View.ExchangeAnswerer = GiveFirstFour;
  }
};

TEST_F(HandCycleTest, NewGameDealsAndWaitsOnBeginBidding) {
  // Holds the auction at its button, so the state straight after the deal can be examined before
  // any seat calls.
  Config.ShowBeginBid = true;
  Config.PlayerName = "Alice";
  StartGame(1234);
  EXPECT_TRUE(G.GameInProgress());
  EXPECT_EQ(G.GameNumber, 1234);
  EXPECT_EQ(G.HandsDealt, 1);
  // 1234 % 4 is 2, so the dealer is seat 3; adding 1 keeps the result within seats 1 to 4.
  EXPECT_EQ(G.Dealer, (1234 % 4) + 1);
  EXPECT_EQ(Game.Table.Text(TControl::Caption), "Velmoran 1234:1 (Alice)");
  EXPECT_EQ(Game.Table.Text(TControl::LDealer), "Dealer: " + SeatNameOf(Game, G.Dealer));
  EXPECT_TRUE(Shows(TControl::LDealer));
  EXPECT_EQ(Game.Table.Text(TControl::LShowScoreNS), "0");
  EXPECT_EQ(Game.Table.Text(TControl::LShowBidder), "(none)");
  EXPECT_EQ(Game.Table.Text(TControl::LShowBidAmount), "(0)");
  EXPECT_TRUE(Shows(TControl::BBeginBid));
  EXPECT_FALSE(Shows(TControl::GBDoBid));
  EXPECT_TRUE(Shows(TControl::GBBid));
  EXPECT_TRUE(Shows(TControl::LYourHand));
  for (int seat = 1; seat <= 4; ++seat) {
    EXPECT_FALSE(Shows(TrickCard(seat)));
    // Twenty two-character codes with a separator between them: 20 * 3 - 1 = 59 characters.
    EXPECT_EQ(HandCodes(G.Hands[seat]).size(), 20u * 3 - 1);
  }
  for (int i = 1; i <= 20; ++i) {
    EXPECT_TRUE(Shows(HandCard(i)));
    EXPECT_TRUE(
        CardEquals(MakeCard(Game.Table[HandCard(i)].Suit, Game.Table[HandCard(i)].Rank), G.Hands[kSouth][i]));
  }
  // "Current Game" is written to the profile.
  ASSERT_EQ(Store.Writes, 1);
  EXPECT_EQ(Store.Written[0].LastGameNumber, 1234);
  EXPECT_TRUE(View.DialogCalls().empty());

  ClickAnywhere(Game);
  EXPECT_FALSE(Shows(TControl::BBeginBid));
  // South's call, South's trump, or the meld counted.
  EXPECT_TRUE(Shows(TControl::GBDoBid) || Shows(TControl::BPickTrump) || G.Phase == TPhase::MeldView ||
              G.Phase == TPhase::HandOver);
}

TEST_F(HandCycleTest, WithoutBeginBidTheComputersBeforeSouthBidAtOnce) {
  StartGame(1234);
  EXPECT_FALSE(Shows(TControl::BBeginBid));
  // Walks from the eldest seat up to South, so only calls made before South's turn are read; with
  // South eldest there would be none.
  for (int seat = G.Eldest; seat != kSouth; seat = NextSeat(seat)) {
    const std::string call = Game.Table.Text(BidLabel(seat));
    // rfind with position 0 tests for a prefix, while the winning text may stand anywhere in the
    // label.
    EXPECT_TRUE(call == "Pass" || call.rfind("Bid ", 0) == 0 || call.find("Wins Bid") != std::string::npos)
        << seat << ": " << call;
  }
}

// Two options each way and five game numbers make twenty games, each driven until its meld shows
// or its bid is lost.
TEST_F(HandCycleTest, HandsAreDrivenThroughAuctionTrumpExchangeAndMeld) {
  AnswerEverything();
  Game.StopBeforeScoring = true;
  for (bool passFour : {false, true}) {
    for (bool byTens : {false, true}) {
      for (int32_t number : {1, 77, 4242, 99999, 1000003}) {
        Config.PassFour = passFour;
        Config.BidByTens = byTens;
        Config.ConfirmPass = false;
        // The dialog counts below are per game, so the record of the previous one must go first.
        View.ClearRecord();
        StartGame(number);
        int turns = 0;
        // The cap turns an auction that never ends into a failed phase check below instead of a
        // hang.
        while (Shows(TControl::GBDoBid) && ++turns < 100) {
          // South raises once on its first turn, then passes.
          if (turns == 1) BidUp(Game);
          BidOK(Game);
        }
        // The button shows only if South won the auction; the click then leads to the trump
        // question, which the standing answer settles.
        if (Shows(TControl::BPickTrump)) ClickAnywhere(Game);
        ASSERT_TRUE(G.Phase == TPhase::MeldView || G.Phase == TPhase::HandOver) << number;
        EXPECT_EQ(G.PassCount, 3);
        std::map<std::string, int> pack;
        for (int seat = 1; seat <= 4; ++seat) {
          EXPECT_EQ(HandCodes(G.Hands[seat]).size(), 59u) << number << " seat " << seat;
          for (const TCard& c : G.Hands[seat]) ++pack[CardCode(c)];
        }
        // Four hands of twenty are 80 cards, so four of each code means exactly twenty kinds.
        // Counted after the exchange, this shows that passing neither lost nor doubled a card.
        for (const auto& [code, n] : pack) EXPECT_EQ(n, 4) << code;
        // An exchange needs the option on and a trump named; a bid lost before trump is named has
        // none.
        EXPECT_EQ(Game.LastExchange.Done, passFour && G.Trump != kNoSuit);
        if (G.BidLost) {
          EXPECT_EQ(View.Count("BidLost"), 1);
          EXPECT_FALSE(Shows(TControl::BPlay));
        } else {
          EXPECT_NE(G.Trump, kNoSuit);
          EXPECT_TRUE(Shows(TControl::BPlay));
          // However much was melded, the bidder still has to take at least the configured
          // counters.
          EXPECT_GE(G.CountersNeeded, Config.CountersToSave);
        }
        // ShownBid turns the held amount into the displayed one: by tens, a held 5 reads as 50.
        EXPECT_EQ(Game.Table.Text(TControl::LShowBidAmount), std::to_string(ShownBid(Game, G.CurrentBid)));
      }
    }
  }
}

TEST_F(HandCycleTest, NewGameAnsweredNoLeavesTheGameAlone) {
  StartGame(555);
  // A copy by value, so it keeps the old hand whatever the command does to G.
  const TGameState before = G;
  const int writes = Store.Writes;
  View.ForfeitAnswers.push_back({false});
  NewGameCommand(Game);
  EXPECT_EQ(View.Count("Forfeit"), 1);
  EXPECT_EQ(G.GameNumber, before.GameNumber);
  EXPECT_EQ(G.Hands[kSouth], before.Hands[kSouth]);
  EXPECT_EQ(Store.Writes, writes);
  EXPECT_EQ(Config.GamesPlayed, 0);
}

TEST_F(HandCycleTest, NewGameAnsweredYesRecordsTheForfeit) {
  StartGame(555);
  // Uneven scores set by hand, so the cumulative totals show that each side's points went to its
  // own sum.
  G.ScoreNS = 120;
  G.ScoreEW = 80;
  Config.DealSequential = true;
  View.ForfeitAnswers.push_back({true});
  NewGameCommand(Game);
  EXPECT_EQ(Config.GamesPlayed, 1);
  EXPECT_EQ(Config.GamesLost, 1);
  EXPECT_EQ(Config.CumulNS, 120);
  EXPECT_EQ(Config.CumulEW, 80);
  // With sequential dealing the game after 555 is 556, and its score starts at 0 only after the
  // old one was recorded.
  EXPECT_EQ(G.GameNumber, 556);
  EXPECT_EQ(G.ScoreNS, 0);
  ASSERT_EQ(Store.Writes, 3);  // the first game, the forfeit, the second game
  EXPECT_EQ(Store.Written[1].GamesLost, 1);
}

TEST_F(HandCycleTest, NewGameWithoutAGameInProgressAsksNothing) {
  NewGameCommand(Game);
  EXPECT_TRUE(G.GameInProgress());
  EXPECT_EQ(View.Count("Forfeit"), 0);
}

TEST_F(HandCycleTest, NewGameClearsTheWaitsOfTheOldHand) {
  StartGame(555);
  // Sets up by hand what a hand abandoned between tricks leaves behind: two prompts and the phase.
  // The phase has to be cleared too, since clicks follow it and not the buttons.
  Game.Table.Show(TControl::PNextTrick);
  Game.Table.Show(TControl::BScore);
  G.Phase = TPhase::TrickDone;
  View.ForfeitAnswers.push_back({true});
  NewGameCommand(Game);
  EXPECT_FALSE(Shows(TControl::PNextTrick));
  EXPECT_FALSE(Shows(TControl::BScore));
  EXPECT_FALSE(G.WaitNextTrick());
}

TEST(GameNumberTextTest, OnlyWholeNumbersInRange) {
  // A result of 0 stands for refusal, which is why "0" itself is no game. The largest number is
  // 99999999; surrounding spaces and leading zeros are accepted, and twenty digits must give 0
  // rather than a wrapped value.
  const std::pair<const char*, int32_t> cases[] = {
      {"1", 1},         {"99999999", 99999999},
      {"100000000", 0}, {"0", 0},
      {"-5", 0},        {"abc", 0},
      {"", 0},          {"12a", 0},
      {" 42 ", 42},     {"00000007", 7},
      {"+", 0},         {"99999999999999999999", 0},
  };
  for (const auto& [text, number] : cases) EXPECT_EQ(ParseGameNumber(text), number) << "'" << text << "'";
}

// The forfeit is agreed to each time, yet nothing is recorded: the loss counts only once a valid
// number has been given.
TEST_F(HandCycleTest, SelectGameWithABadNumberStartsAndForfeitsNothing) {
  for (const char* text : {"abc", "100000000", "0", "-5", ""}) {
    StartGame(555);
    const int writes = Store.Writes;
    View.ForfeitAnswers.push_back({true});
    View.SelectGameAnswers.push_back({true, text});
    SelectGameCommand(Game);
    EXPECT_EQ(G.GameNumber, 555) << text;
    EXPECT_EQ(Config.GamesPlayed, 0) << text;
    EXPECT_EQ(Store.Writes, writes) << text;
    // A request left standing would decide the number of a later new game.
    EXPECT_EQ(G.RequestedGameNumber, 0);
  }
  ASSERT_FALSE(View.SelectGameInputs.empty());
  EXPECT_EQ(View.SelectGameInputs[0].Number, "");
  EXPECT_EQ(View.SelectGameInputs[0].MaxLength, 8);
}

TEST_F(HandCycleTest, SelectGameCancelledAfterTheForfeitKeepsTheGame) {
  StartGame(555);
  View.ForfeitAnswers.push_back({true});
  // The number is valid, so only the cancelled flag can keep game 555 going.
  View.SelectGameAnswers.push_back({false, "777"});
  SelectGameCommand(Game);
  EXPECT_EQ(G.GameNumber, 555);
  EXPECT_EQ(Config.GamesPlayed, 0);
}

// The forfeit question comes first, and a No ends the command before the number dialog.
TEST_F(HandCycleTest, SelectGameAnsweredNoAsksForNoNumber) {
  StartGame(555);
  View.ForfeitAnswers.push_back({false});
  SelectGameCommand(Game);
  EXPECT_EQ(View.Count("SelectGame"), 0);
}

TEST_F(HandCycleTest, SelectGameWithAValidNumberForfeitsAndPlaysIt) {
  StartGame(555);
  View.ForfeitAnswers.push_back({true});
  // The upper limit itself, eight digits long, has to be playable.
  View.SelectGameAnswers.push_back({true, "99999999"});
  SelectGameCommand(Game);
  EXPECT_EQ(G.GameNumber, 99999999);
  EXPECT_EQ(Config.GamesLost, 1);
}

TEST_F(HandCycleTest, SelectGameWithoutAGameInProgress) {
  View.SelectGameAnswers.push_back({true, "42"});
  SelectGameCommand(Game);
  EXPECT_EQ(View.Count("Forfeit"), 0);
  EXPECT_EQ(G.GameNumber, 42);
  EXPECT_EQ(Config.GamesPlayed, 0);
}

TEST_F(HandCycleTest, ClickAnywhereFollowsThePhaseNotTheButtons) {
  // A hand played to its first complete trick.
  Game.ComputerSouth = true;
  Game.StopBeforeScoring = true;
  Config.MarrToWinBid = false;
  Config.MeldTable.MeldMinimum = 0;
  int32_t number = 100;
  // Tries games 101 to 200 until one has a bid that is not lost in the meld, since only such a
  // hand offers tricks to play.
  do {
    StartGame(++number);
    while (Shows(TControl::GBDoBid)) {
      // ComputerTurn makes South's call, then ContinueBidding runs the other seats until South is
      // due again or the auction ends.
      ComputerTurn(Game, kSouth);
      ContinueBidding(Game);
    }
  } while (G.BidLost && number < 200);
  ASSERT_TRUE(Shows(TControl::BPlay));
  StartPlay(Game);
  ASSERT_TRUE(G.SouthToPlay());
  // Plays South's card and those of the seats after it. The full trick then waits for a click, and
  // TrickNo stays at 1 until it is gathered.
  PlayNext(Game);
  ASSERT_TRUE(Shows(TControl::PNextTrick));
  ASSERT_EQ(G.TrickNo, 1);

  // Buttons that happen to show do not matter: the phase decides.
  Game.Table.Show(TControl::BScore);
  Game.Table.Show(TControl::BPickTrump);
  Config.ScoreClick = true;
  // In the TrickDone wait the click gathers the trick and moves on to trick 2, opening neither the
  // score box nor the trump question.
  ClickAnywhere(Game);
  EXPECT_FALSE(Shows(TControl::PNextTrick));
  EXPECT_EQ(G.TrickNo, 2);
  EXPECT_EQ(View.Count("ScoreBox"), 0);
  EXPECT_EQ(View.Count("PickTrump"), 0);
}

TEST_F(HandCycleTest, CardClicksPlayOnlyInTheirSelectionMode) {
  Config.ShowBeginBid = true;
  Config.DoubleClickPlay = true;
  StartGame(1234);
  CardClick(Game, 3);  // a single click: the table's click, here Begin Bidding
  EXPECT_FALSE(Shows(TControl::BBeginBid));

  Config.DoubleClickPlay = false;
  // Taken after the first click, because that click started the bidding and may have changed the
  // state.
  const TGameState before = G;
  CardDoubleClick(Game, 3);
  EXPECT_EQ(G.CardsPlayed, before.CardsPlayed);
  EXPECT_EQ(G.Hands[kSouth], before.Hands[kSouth]);
}

TEST_F(HandCycleTest, HideTableHidesTheTrickCrossAndClearsTheCalls) {
  for (int seat = 1; seat <= 4; ++seat) {
    Game.Table.Show(TrickCard(seat));
    Game.Table.Show(SeatLabel(seat));
    Game.Table.Show(BidLabel(seat));
  }
  // Called with no game begun; the controls were shown by hand above, so each one found hidden was
  // hidden by this call.
  HideTable(Game);
  for (int seat = 1; seat <= 4; ++seat) {
    EXPECT_FALSE(Shows(TrickCard(seat)));
    EXPECT_FALSE(Shows(SeatLabel(seat)));
    EXPECT_FALSE(Shows(BidLabel(seat)));
    // The call is blanked, not put back to its starting text, which for West is "Pass".
    EXPECT_EQ(Game.Table.Text(BidLabel(seat)), "");
    // The seat label is hidden but keeps its text, compared here with that of a freshly built
    // table.
    EXPECT_EQ(Game.Table.Text(SeatLabel(seat)), TTableModel().Text(SeatLabel(seat)));
  }
}

}  // namespace
