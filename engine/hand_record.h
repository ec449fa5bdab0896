#pragma once
// The record of each hand as it was played, kept from the game's events, for
// the review of a finished hand and the graph of the game's scores. It
// holds the four hands as dealt, the auction, trump, the exchange, every
// seat's meld as counted, the tricks card by card with their leader, winner
// and both sides' counters so far, and the score box's lines.
//
// The record reads what the events tell and the state shows at each event;
// it never replays a rule. An undo takes back the last trick and the trick in
// progress without an event of its own: the cards then played again take
// their places in the record, and whatever came after them is dropped.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/game_events.h"
#include "engine/view.h"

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
  std::string MeldNS, MeldEW;  // the meld summary's texts
  int32_t CountersNeeded = 0;
  bool BidLost = false;  // lost in the meld phase, before play
  // The options the hand was played and scored under, and its minimum meld.
  TGameRules Rules;
  int32_t MeldMinimum = 0;
  bool ComputerSouth = false;  // the computer played South's cards
  std::vector<TRecordedTrick> Tricks;
  bool Scored = false;
  TScoreBoxIn Score;
};

class THandRecorder : public TGameListener {
 public:
  // Reads the game's state at each event; the game must outlive it.
  explicit THandRecorder(const TGame& game) : game_(game) {}

  void OnGameEvent(const TGameEvent& event) override;

  // The hand being played (or the last, once scored).
  const THandRecord& Current() const { return current_; }
  // The last hand scored; none before the first.
  const THandRecord* LastFinished() const { return finished_.Scored ? &finished_ : nullptr; }

 private:
  void HandDealt();
  void CardPlayed(const TGameEvent& event);
  void TrickGathered(const TGameEvent& event);
  void MeldCounted();
  void HandScored(const TGameEvent& event);

  const TGame& game_;
  THandRecord current_;
  THandRecord finished_;
};
