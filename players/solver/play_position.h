#pragma once
// A moment of the play phase with every hand in view: the cards each seat
// still holds, the trump, who leads the trick in progress and the cards
// already in it. Cards are counted by kind (suit and rank): the copies of a
// card are interchangeable in play, so a hand is twenty counts 0..4.
//
// Kind k is suit k / 5 (0 Clubs .. 3 Spades) and rank k % 5 in trick order
// (0 Ace, 1 Ten, 2 King, 3 Queen, 4 Jack); kinds 0..2 of each suit are the
// counters.

#include <array>
#include <cstdint>

#include "rules/array1.h"
#include "rules/cards.h"
#include "rules/game_rules.h"
#include "rules/game_state.h"

inline constexpr int kKinds = 20;

inline int KindOf(int suit, int rank) { return suit * 5 + RankPower(rank) - 1; }
inline int KindOf(const TCard& c) { return KindOf(c.Suit, c.Rank); }
inline constexpr TRank RankOfPower(int power) {
  constexpr TRank kRanks[5] = {kAce, kTen, kKing, kQueen, kJack};
  return kRanks[power];
}
inline TCard KindCard(int kind) { return MakeCard(static_cast<TSuit>(kind / 5), RankOfPower(kind % 5)); }
inline constexpr bool KindIsCounter(int kind) { return kind % 5 <= 2; }

using THeld = std::array<uint8_t, kKinds>;

// The options that bear on play: "Allow Ruff Against Higher Trump", the
// points for the last trick and "Bid by 10's" (which holds those points
// divided by 10, counters being card counts).
struct TPlayRules {
  bool AllowRuff = false;
  int32_t LastTrickPoints = 2;
  bool BidByTens = false;
  // The last trick's points as the table adds them to a seat's counters.
  int LastTrickCounters() const { return BidByTens ? LastTrickPoints / 10 : LastTrickPoints; }
  friend bool operator==(const TPlayRules&, const TPlayRules&) = default;
};

inline TPlayRules PlayRulesOf(const TGameRules& rules) {
  return TPlayRules{rules.AllowRuff, rules.LastTrickPoints, rules.BidByTens};
}

struct TPlayPosition {
  TArray<THeld, 1, 4> Held{};
  int Trump = kSpades;
  TSeat Leader = kWest;
  // Cards already in the trick, in order from the leader's (0..3).
  int TrickCards = 0;
  std::array<TCard, 4> Trick{};
};

inline int CardsHeld(const THeld& held) {
  int n = 0;
  for (uint8_t c : held) n += c;
  return n;
}

// The seat due to play.
inline TSeat SeatToPlay(const TPlayPosition& p) {
  int seat = p.Leader;
  for (int i = 0; i < p.TrickCards; ++i) seat = NextSeat(seat);
  return static_cast<TSeat>(seat);
}

// The position the table is in: the unplayed cards of every hand and the
// trick in progress (call it while a card is due, not between tricks).
inline TPlayPosition PositionOfGame(const TGameState& g) {
  TPlayPosition p;
  for (int seat = 1; seat <= 4; ++seat)
    for (const TCard& c : g.Hands[seat])
      if (!c.Played && c.Suit >= kClubs && c.Suit <= kSpades) ++p.Held[seat][KindOf(c)];
  p.Trump = g.Trump;
  p.Leader = g.Leader;
  p.TrickCards = g.TrickCount - 1;
  for (int i = 0; i < p.TrickCards; ++i) p.Trick[static_cast<std::size_t>(i)] = g.Trick[i + 1];
  return p;
}
