#pragma once
// Dealing one hand from the game number.
//
// Seed: the first hand of a game is seeded with the game number. Later hands
// of a game below 1,000,000 with the Ver 4.0 method are seeded with
// game * 63 - (game + 31) * handsDealt (32-bit wrap-around); otherwise the
// generator simply goes on from where the previous hand left it.
//
// Deck and shuffle: below 1,000,000 every hand starts from the reference
// order; from 1,000,000 on, every hand after the first shuffles the previous
// hand's deck further. One ShuffleA pass, then with Ver 4.0 two more ShuffleA
// passes below 1,000,000, or k + 2 ShuffleB passes (k := Random(3) + 1) from
// 1,000,000 on. Ver 2.1 stops after the single ShuffleA pass.
//
// Distribution: deck position i + 1 (i = 0..79) goes to the seat
// (i div 4) mod 4 steps clockwise from `first`, from 1,000,000 on a further
// min(handsDealt div 4, 3) steps, into slot (i div 16) * 4 + (i mod 4) + 1:
// five packets of four per seat. Each hand is then sorted.
//
// "Swap Best Hand to South": seats 1..4 in turn, a seat replaces the best so
// far (South, value 0) only with a strictly greater pair strength, and the
// best seat's hand is exchanged with South's. Ties go to the lower seat.

#include <cstdint>
#include <functional>
#include <string>

#include "config/config_rec.h"
#include "rules/game_state.h"
#include "rules/player_text.h"

inline constexpr int32_t kContinuousDealFrom = 1'000'000;

// The dealer label's text while a saved game is dealt again.
inline constexpr const char* kLoadingSavedGameText = PLAYER_TEXT_NOOP("Table", "Loading Saved Game ...");

struct TDealHooks {
  // Lets pending window messages run; called after each hand is sorted.
  std::function<void()> LetMessagesRun;
  // What "Swap Best Hand to South" compares; PairStrength when empty.
  std::function<int32_t(TGameState&, int seat)> SeatStrength;
};

// Deals one hand to all four seats, starting with `first` (the Eldest), and
// counts it in HandsDealt.
void Deal(TGameState& g, const TConfigRec& config, int first, const TDealHooks& hooks = {});

// Deals a saved game again from its first hand up to the hand in progress,
// `handsDealt` being the saved count. A damaged game number plays game 1 and
// a count below 1 deals the first hand, so the table always holds a hand.
void RedealSavedGame(TGameState& g, const TConfigRec& config, int32_t gameNumber, int32_t handsDealt,
                     const TDealHooks& hooks = {});
