/*
 * Picks the number of a new game, derives the first dealer from it and formats the window caption.
 * ChooseGameNumber has to run before ChooseFirstDealer, which reads the number just set;
 * NextDealer then moves Dealer and Eldest on together.
 */
#include "engine/game_number.h"

#include "config/cp1252.h"
#include "rules/random.h"

int32_t NextSequentialGameNumber(int64_t current) {
  const int64_t next = current + 1;
  // A damaged stored value also ends here: -5 gives -4, which is not valid, so the game is 1.
  return IsValidGameNumber(next) ? static_cast<int32_t>(next) : 1;
}

int32_t DrawGameNumber(uint32_t& seed, bool limited) {
  const int32_t factorRange = limited ? 1001 : 32767;
  const int64_t upper = limited ? int64_t{kMaxLimitedGameNumber} : int64_t{kMaxGameNumber};
  for (;;) {
    // Drawn one after the other: the order fixes the number.
    const int64_t a = Random(seed, factorRange);
    const int64_t b = Random(seed, factorRange);
    const int64_t n = a * b + Random(seed, 10);
    // Rejected draws are repeated whole. A limited draw of 1000 * 1000 is over 999,999, and a zero
    // factor followed by a final 0 gives 0.
    if (n > 0 && n <= upper) return static_cast<int32_t>(n);
  }
}

int32_t NewGameNumber(TGameState& g, const TConfigRec& config) {
  // The clock decides only the number: SeedHand seeds the first hand from GameNumber again.
  ReseedFromClock(g.Seed);
  return DrawGameNumber(g.Seed, config.LimitGameNumbers);
}

void ChooseGameNumber(TGameState& g, TConfigRec& config) {
  // A number typed into the select-game dialog always wins over sequential
  // numbering; only an unrequested game takes the next number.
  if (!IsValidGameNumber(g.RequestedGameNumber)) g.RequestedGameNumber = 0;
  if (config.DealSequential && g.RequestedGameNumber == 0)
    g.RequestedGameNumber = NextSequentialGameNumber(config.LastGameNumber);
  g.GameNumber = g.RequestedGameNumber == 0 ? NewGameNumber(g, config) : g.RequestedGameNumber;
  g.RequestedGameNumber = 0;
  g.HandsDealt = 0;
  config.LastGameNumber = g.GameNumber;
}

TSeat FirstDealerOf(int64_t gameNumber, int64_t rotate) {
  int64_t r = (rotate + gameNumber) % 4;
  // The remainder takes the sign of the dividend, so a negative rotate needs lifting: -3 becomes
  // 1, which is seat 2.
  if (r < 0) r += 4;
  return static_cast<TSeat>(r + 1);
}

void ChooseFirstDealer(TGameState& g, const TConfigRec& config) {
  g.Dealer = FirstDealerOf(g.GameNumber, config.RotateDeal);
  g.Eldest = NextSeat(g.Dealer);
}

void NextDealer(TGameState& g) {
  g.Dealer = NextSeat(g.Dealer);
  g.Eldest = NextSeat(g.Dealer);
}

std::string GameCaption(bool gameInProgress, int32_t gameNumber, int32_t handsDealt,
                        const std::string& playerName) {
  if (gameInProgress)
    return "Velmoran " + std::to_string(gameNumber) + ":" + std::to_string(handsDealt) + " (" + playerName +
           ")";
  return "Velmoran (" + playerName.substr(0, 20) + ")";
}

std::string GameCaption(const TGameState& g, const TConfigRec& config) {
  return GameCaption(g.GameInProgress(), g.GameNumber, g.HandsDealt, Cp1252ToUtf8(config.PlayerName.Str()));
}
