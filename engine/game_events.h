#pragma once
// What happened at the table, told to the window and to whoever listens (a
// record of the hand, a score sheet) as it happens, besides the repaint of the
// table model. Each event names the seat that acted and, where there is one,
// an amount or a card:
//
//   HandDealt       Seat the dealer; the hands are in the state.
//   CallMade        Seat the caller, Amount the bid after the call or -1 for a pass.
//   TrumpNamed      Seat the bidder, Amount the trump suit.
//   CardsExchanged  Seat the bidder; the exchange record holds the cards.
//   MeldCounted     Seat the bidder, Amount 1 when the bid is lost in the meld.
//   CardPlayed      Seat the player, Card the card as it left the hand.
//   TrickGathered   Seat the winner, Amount the counter cards in the trick.
//   HandScored      Amount the THandResult, Score the score box's lines.

#include <cstdint>

#include "rules/cards.h"

struct TScoreBoxIn;

enum class TGameEventKind {
  HandDealt,
  CallMade,
  TrumpNamed,
  CardsExchanged,
  MeldCounted,
  CardPlayed,
  TrickGathered,
  HandScored,
};

struct TGameEvent {
  TGameEventKind Kind = TGameEventKind::HandDealt;
  int Seat = 0;
  int32_t Amount = 0;
  TCard Card{};
  const TScoreBoxIn* Score = nullptr;
};

class TGameListener {
 public:
  virtual ~TGameListener() = default;
  virtual void OnGameEvent(const TGameEvent& event) = 0;
};
