#pragma once
// The legality routine's answer for a whole hand at once, read from bit
// masks of kinds (bit k: the seat holds kind k). Legality depends only on
// the kinds a seat holds, the led suit, the winning card and trump, so a
// search can ask this instead of laying the hand out card by card; the
// tests hold it to Legalize on every pattern of the suits that matter.

#include <cstdint>

#include "players/solver/play_position.h"

// The kinds of a suit (none for kNoSuit).
inline constexpr uint32_t SuitKinds(int suit) {
  return suit >= kClubs && suit <= kSpades ? 31u << (5 * suit) : 0;
}

// The kinds the seat may play to a trick led in `led` whose winning card so
// far is `winKind`, with trump `trump` (kNoSuit: none).
inline uint32_t LegalKindsOf(uint32_t held, int led, int winKind, int trump, bool allowRuff) {
  const uint32_t ledSet = held & SuitKinds(led);
  const uint32_t trumpSet = held & SuitKinds(trump);
  const bool voidLed = ledSet == 0;
  const int winSuit = winKind / 5;
  // Cards that take the trick: higher ones of the winning suit and, over a
  // card that is not a trump, any trump; trumps only when the seat cannot
  // follow (or trump was led). It must play one of them if it has one.
  uint32_t takers = held & ((1u << (winKind % 5)) - 1) << (5 * winSuit);
  if (winSuit != trump) takers |= trumpSet;
  if (!voidLed && led != trump) takers &= ~trumpSet;
  if (takers != 0) return takers;
  // Otherwise a card of the led suit or, void in it, a trump; with "Allow
  // Ruff Against Higher Trump" a seat that cannot follow may keep its
  // trumps. With none of what is required, any card.
  const uint32_t required = ledSet | (voidLed ? trumpSet : 0);
  if (required == 0 || (allowRuff && (required & ~trumpSet) == 0)) return held;
  return required;
}
