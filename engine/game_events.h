#pragma once
// What happened at the table, told to the window and to whoever listens (a
// record of the hand, a score sheet) as it happens, besides the repaint of the
// table model. Each event names the seat that acted and, where there is one,
// an amount or a card; an event with more to tell points at its Payload:
//
//   HandDealt        Seat the dealer; Deal: the game, the hand, the scores and the hands as dealt.
//   CallMade         Seat the caller, Amount the bid after the call or -1 for a pass.
//   TrumpNamed       Seat the bidder, Amount the trump suit; Contract: the bid it was named for.
//   CardsExchanged   Seat the bidder; Exchange: the four cards each way.
//   MeldCounted      Seat the bidder, Amount 1 when the bid is lost in the meld; Meld: each
//                    seat's meld, the sides' sums, the contract and what the hand needs.
//   PlayStarted      Seat the bidder, who leads; Hands: the four hands at the first lead.
//   CardPlayed       Seat the player, Card the card as it left the hand.
//   TrickGathered    Seat the winner, Amount the counter cards in the trick; Counters:
//                    each seat's counters after it.
//   TricksTakenBack  An undo: Seat the leader of the trick played again, Amount the tricks
//                    that stand (the last one gathered and the one in progress are gone).
//   HandScored       Amount the THandResult; Score: the figures of the score box.
//
// A payload belongs to the code that sends the event and lives only while
// the listeners are told: a listener copies what it keeps. Payloads point at
// the game's own hands rather than copy them, so an event costs no more than
// a few words, whoever listens.

#include <cstdint>

#include "engine/hand_scoring.h"
#include "rules/array1.h"
#include "rules/cards.h"
#include "rules/game_rules.h"

enum class TGameEventKind {
  HandDealt,
  CallMade,
  TrumpNamed,
  CardsExchanged,
  MeldCounted,
  PlayStarted,
  CardPlayed,
  TrickGathered,
  TricksTakenBack,
  HandScored,
};

using TFourHands = TArray<THand, 1, 4>;

struct TDealt {
  int32_t GameNumber = 0;
  int32_t Hand = 0;                  // 1 for the game's first hand
  int32_t ScoreNS = 0, ScoreEW = 0;  // before the hand
  bool ByTens = false;               // bids held ten times smaller than shown
  const TFourHands* Hands = nullptr;
};

// A bid as held, ten times smaller than shown with "Bid by 10's".
struct TContract {
  int32_t Bid = 0;
  bool ByTens = false;
  int64_t Shown() const { return ByTens ? int64_t{Bid} * 10 : Bid; }
};

// The cards that went each way in the last exchange.
struct TExchangeRecord {
  bool Done = false;
  TArray<TCard, 1, 4> ToBidder{};
  TArray<TCard, 1, 4> ToPartner{};
};

// A side's meld against the minimum: its sum once the base is added, or,
// short of the minimum, whether it holds aces around (all it keeps marked).
struct TSideMeld {
  int64_t Points = 0;
  bool Reached = false;
  bool AcesAround = false;
  friend bool operator==(const TSideMeld&, const TSideMeld&) = default;
};

struct TMeldCounted {
  // Each seat's meld as counted for trump (the base included), its scoring
  // cards marked InMeld in Hands.
  TArray<int32_t, 1, 4> Points{};
  const TFourHands* Hands = nullptr;
  TSideMeld NS, EW;
  TContract Contract;
  int Trump = kNoSuit;
  int32_t CountersNeeded = 0;  // as shown
  bool BidLost = false;
  int32_t MeldMinimum = 0;
  // The rules the hand is played and scored under, its amounts fixed.
  const TGameRules* Rules = nullptr;
  bool ComputerSouth = false;  // the computer chose South's trump and exchange
};

// Each seat's counters after a trick, in card units (the last trick's points
// included after the twentieth).
using TSeatCounters = TArray<int32_t, 1, 4>;

// The score box's figures: the scores before, each side's meld and counters
// as scored (the set rule applied), the scores after (a won game's save
// points included) and whether the bidders were set.
struct TScoreFigures {
  int32_t PrevNS = 0, PrevEW = 0;
  int64_t MeldNS = 0, MeldEW = 0;
  int64_t CountersNS = 0, CountersEW = 0;
  int32_t TotalNS = 0, TotalEW = 0;
  bool Set = false;
  THandResult Result = THandResult::Continue;
  friend bool operator==(const TScoreFigures&, const TScoreFigures&) = default;
};

struct TGameEvent {
  TGameEventKind Kind = TGameEventKind::HandDealt;
  int Seat = 0;
  int32_t Amount = 0;
  TCard Card{};
  // The payload of the kinds that carry one, the member the kind names
  // (read no other): one word, so that the event of every card stays cheap.
  union TPayload {
    const void* None = nullptr;
    const TDealt* Deal;
    const TContract* Contract;
    const TExchangeRecord* Exchange;
    const TMeldCounted* Meld;
    const TFourHands* Hands;
    const TSeatCounters* Counters;
    const TScoreFigures* Score;
  } Payload{};
};

class TGameListener {
 public:
  virtual ~TGameListener() = default;
  virtual void OnGameEvent(const TGameEvent& event) = 0;
};
