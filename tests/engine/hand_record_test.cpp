// The record kept of each hand from the game's events: over whole seeded
// games it holds the pack exactly once as dealt and again as played, every
// trick in order with its leader, its cards by seat and its winner, the
// counters running to the hand's total, the calls of the auction and the
// score box's lines as shown; and an undo leaves no trace in it.

#include "engine/hand_record.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/auto_play.h"
#include "engine/bidding.h"
#include "engine/fake_view_fixture.h"
#include "engine/hand_cycle.h"
#include "engine/play_fixture.h"
#include "engine/recorded_play.h"
#include "engine/scoring.h"
#include "engine/trick_play.h"
#include "engine/undo.h"

namespace {

using TPackCount = std::map<std::string, int>;

template <class TCards>
void Count(TPackCount& pack, const TCards& cards) {
  for (const TCard& c : cards) pack[CardCode(c)] += 1;
}

// Every one of the twenty cards four times.
void ExpectWholePack(const TPackCount& pack) {
  int total = 0;
  for (const auto& [code, n] : pack) {
    EXPECT_EQ(n, 4) << code;
    total += n;
  }
  EXPECT_EQ(pack.size(), 20u);
  EXPECT_EQ(total, 80);
}

class HandRecordTest : public GameTest {
 protected:
  HandRecordTest() {
    Game.ComputerSouth = true;
    Game.StopBeforeScoring = true;
    Game.Listeners.push_back(&Recorder);
    Config.ConfirmPass = false;
  }

  THandRecorder Recorder;
  int handsChecked = 0, exchangesChecked = 0;

  // Checks the last hand scored against the engine's own account of it: its
  // auction and its state as the last trick left it.
  void CheckFinishedHand(const std::vector<TBidCall>& auction, const TGameState& played) {
    const THandRecord* r = Recorder.LastFinished();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Hand, played.HandsDealt);
    EXPECT_TRUE(r->Scored);
    EXPECT_EQ(r->GameNumber, played.GameNumber);
    EXPECT_EQ(r->Calls, auction);
    ASSERT_FALSE(View.ScoreBoxes.empty());
    EXPECT_EQ(ScoreBoxOf(r->Score), View.ScoreBoxes.back()) << "the score lines are the score box's";

    TPackCount dealt;
    for (int seat = 1; seat <= 4; ++seat) Count(dealt, r->Dealt[seat]);
    ExpectWholePack(dealt);
    EXPECT_TRUE(r->ComputerSouth);
    if (r->BidLost) {
      EXPECT_TRUE(r->Tricks.empty());
      EXPECT_FALSE(RecordedPlay(*r).has_value());
      return;
    }
    ASSERT_EQ(r->Tricks.size(), 20u);
    TPackCount inTricks;
    // What each seat played is what it was dealt, less what it passed and
    // with what it received.
    std::array<TPackCount, 5> bySeat{};
    int leader = r->Bidder;
    int32_t ns = 0, ew = 0;
    for (std::size_t i = 0; i < r->Tricks.size(); ++i) {
      SCOPED_TRACE("trick " + std::to_string(i + 1));
      const TRecordedTrick& t = r->Tricks[i];
      EXPECT_EQ(t.Leader, leader);
      ASSERT_EQ(t.Cards.size(), 4u);
      TTrick cards;
      int seat = leader;
      for (int pos = 1; pos <= 4; ++pos) {
        const TRecordedCard& rc = t.Cards[static_cast<std::size_t>(pos - 1)];
        EXPECT_EQ(rc.Seat, seat);
        // The record and the engine's own history agree card by card.
        const TCard& history = played.History[static_cast<int>(i) * 4 + pos];
        EXPECT_EQ(CardCode(rc.Card), CardCode(history));
        EXPECT_EQ(history.PlayedBy, seat);
        cards[pos] = rc.Card;
        cards[pos].PlayedBy = static_cast<uint8_t>(seat);
        inTricks[CardCode(rc.Card)] += 1;
        bySeat[static_cast<std::size_t>(seat)][CardCode(rc.Card)] += 1;
        seat = NextSeat(seat);
      }
      const int winner = cards[TrickWinnerIndex(cards, 4, r->Trump)].PlayedBy;
      EXPECT_EQ(t.Winner, winner);
      int counters = 0;
      for (const TCard& c : cards) counters += IsCounter(c.Rank) ? 1 : 0;
      EXPECT_EQ(t.Counters, counters);
      EXPECT_GE(t.CountersNS, ns);
      EXPECT_GE(t.CountersEW, ew);
      ns = t.CountersNS;
      ew = t.CountersEW;
      leader = winner;
    }
    ExpectWholePack(inTricks);
    const int32_t lastTrick = Config.BidByTens ? Config.LastTrickPoints / 10 : Config.LastTrickPoints;
    EXPECT_EQ(ns + ew, 48 + lastTrick) << "the counters run to the hand's total";
    EXPECT_EQ(ns, played.Counters[kNorth] + played.Counters[kSouth]);
    EXPECT_EQ(r->Contract, played.Contract);
    EXPECT_EQ(r->ByTens, Config.BidByTens);

    // The play replayed from the hands at the first lead (a card passed on
    // after it was received included) takes what the table counted, and
    // those counters make the bid as the scoring decided.
    const std::optional<TRecordedHand> play = RecordedPlay(*r);
    ASSERT_TRUE(play.has_value());
    TTaken taken;
    ASSERT_NO_THROW(taken = TakenIn(*play, 20));
    EXPECT_EQ(taken.NS, ns);
    EXPECT_EQ(taken.EW, ew);
    const bool nsBid = r->Bidder == kNorth || r->Bidder == kSouth;
    EXPECT_EQ(BidMadeWith(*r, nsBid ? ns : ew), !r->Score.Set);

    for (int seat = 1; seat <= 4; ++seat) {
      TPackCount held;
      Count(held, r->Dealt[seat]);
      if (r->Exchanged && (seat == r->Bidder || seat == Partner(r->Bidder))) {
        const bool bidder = seat == r->Bidder;
        for (const TCard& c : bidder ? r->ToPartner : r->ToBidder) held[CardCode(c)] -= 1;
        for (const TCard& c : bidder ? r->ToBidder : r->ToPartner) held[CardCode(c)] += 1;
        ++exchangesChecked;
      }
      std::erase_if(held, [](const auto& entry) { return entry.second == 0; });
      EXPECT_EQ(held, bySeat[static_cast<std::size_t>(seat)]) << "seat " << seat;
      TPackCount atPlay;
      Count(atPlay, r->AtPlay[seat]);
      EXPECT_EQ(atPlay, bySeat[static_cast<std::size_t>(seat)])
          << "the hand at the first lead of seat " << seat;
    }
    // The meld as counted: each seat's melded cards are cards it held.
    for (int seat = 1; seat <= 4; ++seat) {
      TPackCount meld;
      Count(meld, r->Meld[seat].Cards);
      for (const auto& [code, n] : meld) EXPECT_LE(n, bySeat[static_cast<std::size_t>(seat)][code]) << code;
    }
    ++handsChecked;
  }

  // The game to its end, the computer in every seat; returns the hands scored.
  int PlayGame(int32_t number) {
    Config.LastGameNumber = number - 1;
    Config.DealSequential = true;
    NewGame(Game);
    int hands = 0;
    while (G.GameInProgress() && hands < 200) {
      if (G.Phase == TPhase::Dealt) BeginBidding(Game);
      while (G.Phase == TPhase::Bidding) {
        ComputerTurn(Game, kSouth);
        ContinueBidding(Game);
      }
      const std::vector<TBidCall> auction = Game.Auction;
      if (G.Phase == TPhase::MeldView) {
        StartPlay(Game);
        while (G.Phase != TPhase::HandOver) {
          if (G.Phase == TPhase::TrickDone)
            NextTrick(Game);
          else
            PlayNext(Game);
        }
      }
      EXPECT_EQ(G.Phase, TPhase::HandOver);
      const TGameState played = G;
      ScoreHand(Game);
      ++hands;
      CheckFinishedHand(auction, played);
      if (HasFatalFailure()) break;
    }
    return hands;
  }
};

TEST_F(HandRecordTest, EveryHandOfWholeGamesIsRecordedAsPlayed) {
  for (bool passFour : {false, true}) {
    for (bool byTens : {false, true}) {
      ResetConfig(Config);
      Config.ConfirmPass = false;
      Config.PassFour = passFour;
      if (byTens) {
        Config.BidByTens = true;
        Config.MinimumBid = 5;  // held in tens: an opening bid of 50
        Config.CountersToSave = Config.CountersForMeld = 200;
        Config.LastTrickPoints = 20;
        Config.ScoreToWin = 3500;
      }
      for (int32_t number : {7, 58, 901, 31337}) {
        SCOPED_TRACE("game " + std::to_string(number) + (passFour ? " passing" : "") +
                     (byTens ? " tens" : ""));
        PlayGame(number);
      }
    }
  }
  EXPECT_GT(handsChecked, 50);
  EXPECT_GT(exchangesChecked, 20);
}

TEST_F(HandRecordTest, AnUndoneTrickLeavesNoTrace) {
  SteadyPersonalities(Config);
  Config.LastGameNumber = 4;
  Config.DealSequential = true;
  NewGame(Game);
  if (G.Phase == TPhase::Dealt) BeginBidding(Game);
  while (G.Phase == TPhase::Bidding) {
    ComputerTurn(Game, kSouth);
    ContinueBidding(Game);
  }
  ASSERT_EQ(G.Phase, TPhase::MeldView) << "game 5's first hand is played";
  StartPlay(Game);
  // Three tricks with South's cards by the computer, then two undos, each
  // taking back the last trick gathered and the one in progress.
  for (int trick = 0; trick < 3; ++trick) {
    PlayNext(Game);
    NextTrick(Game);
  }
  ASSERT_EQ(G.Phase, TPhase::SouthToPlay);
  Undo(Game);
  Undo(Game);
  EXPECT_EQ(Recorder.Current().Tricks.size(), (static_cast<std::size_t>(G.CardsPlayed) + 3) / 4);
  while (G.Phase != TPhase::HandOver) {
    if (G.Phase == TPhase::TrickDone)
      NextTrick(Game);
    else
      PlayNext(Game);
  }
  const TGameState played = G;
  const std::vector<TBidCall> auction = Game.Auction;
  ScoreHand(Game);
  CheckFinishedHand(auction, played);
}

}  // namespace
