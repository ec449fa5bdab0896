#pragma once
// The hint: what the computer would do in South's place at this moment, and
// why. When South is to bid it is the computer's call with its estimate and
// rule; when South names trump, the suit the computer would name; when South
// passes four cards, the four it would pass with a reason for each; when South
// is to play, the card it would play and the rule of play that chose it (and,
// where the rules of play then require another card, which and why).
//
// The choice is made by the very routines that play for the computer seats,
// with South's personality, and nothing of it is kept: the game's generator,
// the bidders' memory and the table's memory of the play (the suit rotation,
// the signals) stay exactly as they were, so asking for a hint never changes
// what happens next. Asked again, it says the same; asked and then answered
// by "Play Next", the card played is the hint.

#include <cstdint>
#include <string>

#include "engine/card_passing.h"
#include "engine/game.h"
#include "players/bid_rule.h"
#include "players/play_rule.h"
#include "players/trump_choice.h"

enum class THintKind { None, Bid, Trump, Pass, Card };

struct THint {
  THintKind Kind = THintKind::None;
  // Card: the card to play; Slot is the first hand slot that holds it.
  TCard Card{};
  TPlayTrace Play;
  // The rules of play require another card than the rule chose.
  bool Required = false;
  // Bid: the bid after the call in held units, -1 for a pass.
  int32_t Bid = -1;
  TBidTrace BidTrace;
  // Trump: the suit to name.
  int Trump = kNoSuit;
  TTrumpRule TrumpRule = TTrumpRule::PreferredSuit;
  // Pass: the four cards to pass and why each.
  TArray<TCard, 1, 4> Pass{};
  TPassReasons PassReasons{};
  // In words: what to do ("Play the Ace of Spades", "Bid 52", "Pass") and why.
  std::string Choice;
  std::string Reason;
};

// The hint for what the table waits on South for; Kind None otherwise.
THint SouthHint(const TGame& game);
// Each decision's hint, for the moment South is to make it.
THint CardHint(const TGame& game);
THint BidHint(const TGame& game);
THint TrumpHint(const TGame& game);
// With South the partner, the four South would give first; with South the
// bidder, the four it would return of its 24 (game.PassedCards holds the
// partner's four).
THint PassHint(const TGame& game);

// "the Ace of Spades".
std::string CardWords(const TCard& card);
