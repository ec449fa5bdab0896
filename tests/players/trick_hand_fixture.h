#pragma once
// Hands for the card-play tests: cards in slots 1.. in the order written, the
// remaining slots played (nothing there to choose), and steady personalities.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "rules/cards.h"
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

inline std::string Code(const TCard& c) { return IsNoCard(c) ? "none" : CardCode(c); }

// No random play and no sandbagging.
inline TPersonality Steady() {
  TPersonality p;
  for (int i = 1; i <= 4; ++i) p.Randomness[i] = p.Sandbag[i] = 0;
  return p;
}

}  // namespace trickhand
