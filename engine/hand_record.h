#pragma once
// The record of each hand as it was played, kept from the game's events, for
// the review of a finished hand and the graph of the game's scores. It
// holds the four hands as dealt and as play began, the auction, trump, the
// exchange, every seat's meld as counted, the tricks card by card with their
// leader, winner and both sides' counters so far, and the score's figures.
//
// The record is a fold over the events alone: it reads no state, no table
// and no rule. An undo's event drops the tricks it takes back; the cards then
// played again take their places in the record.

#include <cstdint>
#include <vector>

#include "engine/game.h"
#include "engine/game_events.h"

struct TRecordedCard {
  int Seat = 0;
  TCard Card{};
};

struct TRecordedTrick {
  int Leader = 0;
  std::vector<TRecordedCard> Cards;  // in the order played
  int Winner = 0;                    // 0 until the trick is gathered
  int32_t Counters = 0;              // counter cards in it
  // Both sides' counters after it, in card units (the last trick's points
  // included after the twentieth).
  int32_t CountersNS = 0;
  int32_t CountersEW = 0;
};

struct TSeatMeld {
  int32_t Points = 0;        // as counted for trump (the base included)
  std::vector<TCard> Cards;  // the cards that score, as marked
};

// Bids, the contract and counters are held as the engine holds them, ten
// times smaller than shown with "Bid by 10's" (ByTens); meld, the counters
// needed and the score lines are as shown.
struct THandRecord {
  int32_t GameNumber = 0;
  bool ByTens = false;
  int32_t Hand = 0;  // 1 for the game's first hand
  int Dealer = 0;
  TArray<THand, 1, 4> Dealt{};
  std::vector<TBidCall> Calls;
  int Bidder = 0;
  int32_t Contract = 0;
  int Trump = kNoSuit;
  bool Exchanged = false;
  TArray<TCard, 1, 4> ToBidder{};
  TArray<TCard, 1, 4> ToPartner{};
  bool MeldCounted = false;
  TArray<TSeatMeld, 1, 4> Meld{};
  TSideMeld MeldNS, MeldEW;  // as the meld summary shows them (MeldSummary)
  int32_t CountersNeeded = 0;
  bool BidLost = false;  // lost in the meld phase, before play
  // The options the hand was played and scored under, and its minimum meld.
  TGameRules Rules;
  int32_t MeldMinimum = 0;
  bool ComputerSouth = false;  // the computer played South's cards
  TFourHands AtPlay{};         // the hands at the first lead; empty before it
  std::vector<TRecordedTrick> Tricks;
  bool Scored = false;
  TScoreFigures Score;  // the score box's lines: ScoreBoxOf
};

class THandRecorder : public TGameListener {
 public:
  void OnGameEvent(const TGameEvent& event) override;

  // The hand being played (or the last, once scored).
  const THandRecord& Current() const { return current_; }
  // The last hand scored; none before the first.
  const THandRecord* LastFinished() const { return finished_.Scored ? &finished_ : nullptr; }

 private:
  void HandDealt(int dealer, const TDealt& deal);
  void MeldCounted(int bidder, const TMeldCounted& meld);
  void CardPlayed(const TGameEvent& event);
  void TrickGathered(const TGameEvent& event);
  void TricksTakenBack(const TGameEvent& event);
  void HandScored(const TScoreFigures& score);

  THandRecord current_;
  THandRecord finished_;
};
