#pragma once
// Hands for the card-play tests: cards in slots 1.. in the order written, the
// remaining slots played (nothing there to choose), a trick in progress, and
// steady personalities.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "rules/cards.h"
#include "rules/game_state.h"
#include "rules/personality.h"

namespace trickhand {

inline TCard C(const std::string& code) {
  TCard c;
  EXPECT_TRUE(ParseCardCode(code, c)) << code;
  return c;
}

inline THand HandOf(const std::string& codes) {
  THand hand;
  for (TCard& c : hand) c.Played = true;
  std::istringstream in(codes);
  std::string code;
  int slot = 1;
  while (in >> code) hand[slot++] = C(code);
  return hand;
}

// The cards already in the trick, the first led by `leader`, with the led
// suit, the winning card so far and whether trump is in it.
inline void PutTrick(TGameState& g, int leader, const std::string& codes) {
  std::istringstream in(codes);
  std::string code;
  int seat = leader;
  g.TrickCount = 1;
  g.Leader = static_cast<TSeat>(leader);
  while (in >> code) {
    TCard c = C(code);
    c.PlayedBy = static_cast<uint8_t>(seat);
    g.Trick[g.TrickCount] = c;
    if (g.TrickCount == 1) g.LedSuit = static_cast<uint8_t>(c.Suit);
    if (c.Suit == g.Trump) g.TrumpInTrick = true;
    const int best = TrickWinnerIndex(g.Trick, g.TrickCount, g.Trump);
    g.WinningCard = g.Trick[best];
    g.TrickWinner = g.Trick[best].PlayedBy;
    ++g.TrickCount;
    seat = NextSeat(seat);
  }
}

inline std::string Code(const TCard& c) { return IsNoCard(c) ? "none" : CardCode(c); }

// No random play and no sandbagging.
inline TPersonality Steady() {
  TPersonality p;
  for (int i = 1; i <= 4; ++i) p.Randomness[i] = p.Sandbag[i] = 0;
  return p;
}

}  // namespace trickhand
