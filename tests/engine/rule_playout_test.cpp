// A play-out on the game state alone gives the hand the table plays: the
// same cards in the same order, the same tricks and counters and the same
// memory of the play, from the first lead and from any point of the play,
// over whole games under several option sets and personalities.

#include "players/rule_playout.h"

#include <gtest/gtest.h>

#include <string>

#include "config/config_rec.h"
#include "engine/auto_play.h"
#include "engine/bidding.h"
#include "engine/game.h"
#include "engine/hand_cycle.h"
#include "engine/quiet_table.h"
#include "engine/scoring.h"
#include "engine/trick_play.h"

namespace {

// What the table has at the end of a hand's play, side by side.
void ExpectSamePlay(const TGameState& table, const TGameState& out, const TPlayOutResult& result,
                    int tricksBefore) {
  ASSERT_EQ(out.CardsPlayed, table.CardsPlayed);
  for (int i = 1; i <= table.CardsPlayed; ++i)
    ASSERT_EQ(out.History[i], table.History[i]) << "card " << i << ": " << CardCode(out.History[i])
                                                << " against the table's " << CardCode(table.History[i]);
  EXPECT_EQ(out.Hands, table.Hands);
  EXPECT_EQ(out.Counters, table.Counters);
  EXPECT_EQ(result.Counters, table.Counters);
  EXPECT_EQ(out.TrickNo, table.TrickNo);
  EXPECT_EQ(out.TrickWinner, table.TrickWinner);
  EXPECT_EQ(result.LastTrickWinner, table.TrickWinner);
  EXPECT_EQ(out.Leader, table.Leader);
  EXPECT_EQ(out.LastTrick, table.LastTrick);
  EXPECT_EQ(out.CountersInTrick, table.CountersInTrick);
  const TTableMemory& a = out.Memory;
  const TTableMemory& b = table.Memory;
  EXPECT_EQ(a.Void, b.Void);
  EXPECT_EQ(a.TrumpedIn, b.TrumpedIn);
  EXPECT_EQ(a.SuitTrumped, b.SuitTrumped);
  EXPECT_EQ(a.SuitRotation, b.SuitRotation);
  EXPECT_EQ(a.BidderLedTrump, b.BidderLedTrump);
  for (int seat = 1; seat <= 4; ++seat) {
    EXPECT_EQ(a.Signals[seat].First, b.Signals[seat].First) << "seat " << seat;
    EXPECT_EQ(a.Signals[seat].Second, b.Signals[seat].Second) << "seat " << seat;
  }
  // The tricks the play-out counts are those the history gives it.
  int tricks = 0;
  for (int seat = 1; seat <= 4; ++seat) tricks += result.Tricks[seat];
  EXPECT_EQ(tricks, 20 - tricksBefore);
  TArray<int32_t, 1, 4> won{};
  for (int first = tricksBefore * 4 + 1; first + 3 <= table.CardsPlayed; first += 4) {
    TTrick trick;
    for (int pos = 1; pos <= 4; ++pos) trick[pos] = table.History[first + pos - 1];
    ++won[trick[TrickWinnerIndex(trick, 4, table.Trump)].PlayedBy];
  }
  EXPECT_EQ(result.Tricks, won);
}

struct TOptionSet {
  const char* Name;
  void (*Apply)(TConfigRec&);
};

const TOptionSet kOptionSets[] = {
    {"defaults", [](TConfigRec&) {}},
    {"ruff allowed", [](TConfigRec& c) { c.AllowRuff = true; }},
    {"by tens",
     [](TConfigRec& c) {
       c.BidByTens = true;
       c.MinimumBid = 5;
       c.CountersToSave = c.CountersForMeld = 200;
       c.LastTrickPoints = 20;
       c.ScoreToWin = 3500;
     }},
    {"passing four, three points for the last trick",
     [](TConfigRec& c) {
       c.PassFour = true;
       c.LastTrickPoints = 3;
     }},
    // Chance play and sandbagging at every seat, each at its own rate.
    {"personalities",
     [](TConfigRec& c) {
       c.Personality.Randomness = {{9, 3, 16, 1}};
       c.Personality.Sandbag = {{4, 12, 0, 20}};
     }},
    {"personalities, ruff allowed",
     [](TConfigRec& c) {
       c.AllowRuff = true;
       c.Personality.Randomness = {{30, 0, 5, 12}};
       c.Personality.Sandbag = {{0, 25, 8, 3}};
     }},
};

TEST(RulePlayOut, GivesTheTablesPlayFromTheFirstLeadAndFromAnyPointOfThePlay) {
  for (const TOptionSet& set : kOptionSets) {
    SCOPED_TRACE(set.Name);
    TConfigRec config;
    ResetConfig(config);
    config.ConfirmPass = false;
    config.DealSequential = true;
    set.Apply(config);
    TQuietView view;
    TQuietStore store;
    TGame game(config, view, store);
    game.ComputerSouth = true;
    TGameState& g = game.State;

    int hands = 0, midHand = 0;
    TGameState fromLead, fromMid;
    TPlayOutResult leadResult, midResult;
    int midTricksBefore = 0;
    bool haveMid = false;
    bool playing = false;
    for (int step = 0; step < 200000 && hands < 120; ++step) {
      switch (g.Phase) {
        case TPhase::NoGame: NewGame(game); break;
        case TPhase::Dealt: BeginBidding(game); break;
        case TPhase::Bidding:
          ComputerTurn(game, kSouth);
          ContinueBidding(game);
          break;
        case TPhase::MeldView:
          fromLead = g;
          leadResult = PlayOutFromFirstLead(fromLead, HandRules(game));
          haveMid = false;
          playing = true;
          StartPlay(game);
          break;
        case TPhase::TrickDone:
        case TPhase::SouthToPlay:
          // Once a hand, at a trick that changes from hand to hand, half
          // the time in the middle of a trick and half between tricks.
          if (!haveMid && g.TrickNo == 1 + (hands * 7) % 20) {
            fromMid = g;
            midTricksBefore = g.TrickNo - (g.Phase == TPhase::TrickDone ? 0 : 1);
            midResult = PlayOut(fromMid, HandRules(game));
            haveMid = true;
            ++midHand;
          }
          if (g.Phase == TPhase::TrickDone)
            NextTrick(game);
          else
            PlayNext(game);
          break;
        case TPhase::HandOver:
          // A bid lost in the meld is scored without play.
          if (playing) {
            SCOPED_TRACE("game " + std::to_string(g.GameNumber) + " hand " + std::to_string(g.HandsDealt));
            {
              SCOPED_TRACE("from the first lead");
              ExpectSamePlay(g, fromLead, leadResult, 0);
            }
            if (haveMid) {
              SCOPED_TRACE("from trick " + std::to_string(fromMid.TrickNo));
              ExpectSamePlay(g, fromMid, midResult, midTricksBefore);
            }
            ++hands;
            if (HasFatalFailure()) return;
          }
          playing = false;
          ScoreHand(game);
          break;
        default: FAIL() << "the table waits for nothing";
      }
    }
    EXPECT_EQ(hands, 120);
    EXPECT_GT(midHand, 60);
  }
}

}  // namespace
