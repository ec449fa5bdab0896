#include "rules/legality.h"

#include <bit>
#include <cstdint>

namespace legality {

// Every slot is tested into the sets: which slot matches is unpredictable,
// and a scan that stops at it pays for a mispredicted branch every card.
TSlotSets ScanSlots(const THand& hand, int trump, int led, const TCard& winning) {
  const int winningPower = RankPower(winning.Rank);
  TSlotSets sets;
  for (int slot = 1; slot <= 20; ++slot) {
    const TCard& h = hand[slot];
    const uint32_t unplayed = static_cast<uint32_t>(!h.Played) << slot;
    sets.Trump |= static_cast<uint32_t>(h.Suit == trump) * unplayed;
    sets.Led |= static_cast<uint32_t>(h.Suit == led) * unplayed;
    sets.Beating |=
        static_cast<uint32_t>((h.Suit == winning.Suit) & (RankPower(h.Rank) < winningPower)) * unplayed;
  }
  return sets;
}

}  // namespace legality

namespace {

using legality::ScanSlots;

// The whole routine for the seat's hand as it stands.
TCard LegalizeHand(int trump, int led, const TCard& winning, bool voidLed, bool voidTrump,
                   const TGameRules& rules, const THand& hand, const TCard& card) {
  if (legality::StandsUnlooked(trump, led, winning, voidLed, voidTrump, card)) return card;
  return legality::RequiredCard(trump, led, winning, voidLed, voidTrump, rules, hand, card,
                                ScanSlots(hand, trump, led, winning));
}

}  // namespace

TCard Legalize(const TGameState& g, const TGameRules& rules, int seat, const TCard& card) {
  return LegalizeHand(g.Trump, g.LedSuit, g.WinningCard, g.Memory.Void[seat][g.LedSuit],
                      g.Memory.Void[seat][g.Trump], rules, g.Hands[seat], card);
}

TCard Legalize(const TTrickToFollow& trick, const TGameRules& rules, const THand& hand, const TCard& card) {
  return LegalizeHand(trick.Trump, trick.Led, trick.Winning, trick.VoidLed, trick.VoidTrump, rules, hand,
                      card);
}
