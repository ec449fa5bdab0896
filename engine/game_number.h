#pragma once
// Game numbers, the first dealer and the window caption.
//
// Game numbers run 1..99,999,999. A new game plays the requested number when
// one was chosen; otherwise, with "Deal Game Numbers Sequentially", the number
// after "Current Game" (1 after 99,999,999); otherwise a freshly drawn one.
// "Current Game" then records the number being played. A number outside the
// valid range, whether requested, computed or stored, never reaches the deal:
// a requested one counts as no request, a computed or stored one becomes 1.
//
// A fresh number reseeds the generator from the clock and draws
// Random(32767) * Random(32767) + Random(10) until it is in 1..99,999,999,
// or, with "Limit Game Numbers to 999,999", Random(1001) * Random(1001) +
// Random(10) until it is in 1..999,999.
//
// The first dealer of a game is seat ((rotate + game number) mod 4) + 1, with
// rotate the "Rotate Deal" index; the deal then passes to the next seat after
// every hand, and Eldest, the seat after the dealer, receives cards first.

#include <cstdint>
#include <string>

#include "config/config_rec.h"
#include "rules/game_state.h"

inline constexpr int32_t kMaxGameNumber = 99'999'999;
inline constexpr int32_t kMaxLimitedGameNumber = 999'999;

inline constexpr bool IsValidGameNumber(int64_t n) { return n >= 1 && n <= kMaxGameNumber; }

// The number sequential numbering takes after `current`.
int32_t NextSequentialGameNumber(int64_t current);

// Draws a fresh number from the generator as it stands (no reseed).
int32_t DrawGameNumber(uint32_t& seed, bool limited);
// Reseeds the generator from the clock and draws a fresh number.
int32_t NewGameNumber(TGameState& g, const TConfigRec& config);

// Sets GameNumber for a new game, clears RequestedGameNumber and HandsDealt,
// and stores the number as "Current Game".
void ChooseGameNumber(TGameState& g, TConfigRec& config);

// ((rotate + gameNumber) mod 4) + 1, never outside 1..4.
TSeat FirstDealerOf(int64_t gameNumber, int64_t rotate);
// Dealer and Eldest of the first hand of g.GameNumber.
void ChooseFirstDealer(TGameState& g, const TConfigRec& config);
// Passes the deal to the next seat after a hand.
void NextDealer(TGameState& g);

// "Velmoran <game>:<hands> (<player>)" while a game is in progress,
// "Velmoran (<player>)" otherwise.
std::string GameCaption(bool gameInProgress, int32_t gameNumber, int32_t handsDealt,
                        const std::string& playerName);
std::string GameCaption(const TGameState& g, const TConfigRec& config);
