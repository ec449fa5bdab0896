#pragma once
// The rules a game is played under: the options of the auction, the scoring
// and the play, the meld values and the computer players' personality. This
// is what the computer players, the legality of a card and the scoring read.
// The profile record holds these beside the names, the window's place and
// colours and the win/loss record; the defaults are a new profile's.
//
// Values are as the profile holds them. With "Bid by 10's" the minimum bid
// is held in tens (5 opens the auction at 50), while the counters required
// and the last trick's points are as shown.

#include <cstdint>

#include "rules/meld_table.h"
#include "rules/personality.h"

struct TGameRules {
  // The auction.
  int32_t MinimumBid = 50;
  bool BidByTens = false;
  bool MarrForAnyBid = false;
  bool MarrToWinBid = true;
  bool ScaleBid = false;
  bool PassFour = false;
  // The score.
  int32_t ScoreToWin = 350;
  int32_t CountersToSave = 20;
  int32_t CountersForMeld = 20;
  int32_t LastTrickPoints = 2;
  int32_t PointsForSave = 0;
  bool BidderWinsIfBoth = false;
  bool OnlyBidderWins = false;
  // The play.
  bool AllowRuff = false;

  TMeldTable MeldTable = DefaultMeldTable();
  TPersonality Personality;

  friend bool operator==(const TGameRules&, const TGameRules&) = default;
};
