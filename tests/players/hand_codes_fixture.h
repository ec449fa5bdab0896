#pragma once
// Hands written as card codes ("AS TD KH ..."), for the computer players' tests.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "players/meld_count.h"
#include "rules/cards.h"
#include "rules/game_rules.h"
#include "rules/game_state.h"

namespace testhands {

// Cards in slot order from slot 1; slots not given stay empty.
template <class THolding>
THolding HoldingOf(const std::string& codes) {
  THolding holding;
  std::istringstream in(codes);
  std::string code;
  int slot = 0;
  while (in >> code) {
    TCard card;
    if (!ParseCardCode(code, card)) ADD_FAILURE() << "bad card code " << code;
    ++slot;
    if (slot > THolding::kHigh) {
      ADD_FAILURE() << "too many cards: " << codes;
      break;
    }
    card.Slot = static_cast<int16_t>(slot);
    holding[slot] = card;
  }
  return holding;
}

inline THand HandOf(const std::string& codes) { return HoldingOf<THand>(codes); }
inline TPassHand PassHandOf(const std::string& codes) { return HoldingOf<TPassHand>(codes); }

// Codes of the marked cards in slot order, separated by blanks.
template <class THolding>
std::string Marked(const THolding& holding) {
  std::string out;
  for (const TCard& c : holding) {
    if (!c.InMeld) continue;
    if (!out.empty()) out += ' ';
    out += CardCode(c);
  }
  return out;
}

// A game with a new profile's meld table loaded and no trump.
inline TGameState FreshGame() {
  TGameState g;
  LoadMeldTable(g, TGameRules().MeldTable);
  FillNamedCards(g);
  g.Trump = kNoSuit;
  return g;
}

}  // namespace testhands
