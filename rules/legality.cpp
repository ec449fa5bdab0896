#include "rules/legality.h"

#include <bit>
#include <cstdint>

namespace {

// The sets of unplayed slots the rules look at (bit s: slot s).
struct TSlotSets {
  uint32_t Trump = 0;
  uint32_t Led = 0;
  uint32_t Beating = 0;  // of the winning card's suit, of a higher rank
};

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

TSlotSets IndexedSlots(const THandIndex& hand, int trump, int led, const TCard& winning) {
  if (!hand.Regular()) return ScanSlots(hand.Hand(), trump, led, winning);
  return {hand.SuitSlots(trump), hand.SuitSlots(led), hand.SlotsBeating(winning.Suit, winning.Rank)};
}

// `slotSets` gives the sets of the seat's hand; it is asked only when the
// card offered is not plainly legal.
template <class TSlotSource>
TCard LegalizeWith(int trump, int led, const TCard& winning, bool voidLed, bool voidTrump,
                   const TGameRules& rules, const THand& hand, const TCard& card,
                   const TSlotSource& slotSets) {
  if (StandsUnlooked(trump, led, winning, voidLed, voidTrump, card)) return card;
  const bool legal = (card.Suit == trump && voidLed) || card.Suit == led || (voidTrump && voidLed);

  const TSlotSets sets = slotSets();
  const auto highest = [&](uint32_t set) { return hand[std::bit_width(set) - 1]; };
  // A card that takes the trick (any trump takes a trick nobody trumped);
  // a trump only when the seat cannot follow.
  const bool trumpMayTake = voidLed || led == trump;
  const bool trumpTakes = trump != kNoSuit && winning.Suit != trump;
  uint32_t takers = sets.Beating | (trumpTakes ? sets.Trump : 0);
  if (!trumpMayTake) takers &= ~sets.Trump;
  if (takers != 0) return highest(takers);  // in a sorted hand the cheapest
  if (legal) return card;
  // Otherwise a card of the led suit or, void in it, a trump; with "Allow
  // Ruff Against Higher Trump" never a trump.
  uint32_t required = sets.Led | (voidLed ? sets.Trump : 0);
  if (rules.AllowRuff) required &= ~sets.Trump;
  return required != 0 ? highest(required) : card;
}

// The seat's turn in the game's trick.
template <class TSlotSource>
TCard LegalizeInGame(const TGameState& g, const TGameRules& rules, int seat, const TCard& card,
                     const TSlotSource& slotSets) {
  const TTableMemory& memory = g.Memory;
  return LegalizeWith(g.Trump, g.LedSuit, g.WinningCard, memory.Void[seat][g.LedSuit],
                      memory.Void[seat][g.Trump], rules, g.Hands[seat], card, slotSets);
}

}  // namespace

TCard Legalize(const TGameState& g, const TGameRules& rules, int seat, const TCard& card) {
  return LegalizeInGame(g, rules, seat, card,
                        [&] { return ScanSlots(g.Hands[seat], g.Trump, g.LedSuit, g.WinningCard); });
}

TCard LegalizeLookingAtHand(const TGameState& g, const TGameRules& rules, const THandIndex& hand, int seat,
                            const TCard& card) {
  return LegalizeInGame(g, rules, seat, card,
                        [&] { return IndexedSlots(hand, g.Trump, g.LedSuit, g.WinningCard); });
}

TCard Legalize(const TTrickToFollow& trick, const TGameRules& rules, const THand& hand, const TCard& card) {
  return LegalizeWith(trick.Trump, trick.Led, trick.Winning, trick.VoidLed, trick.VoidTrump, rules, hand,
                      card, [&] { return ScanSlots(hand, trick.Trump, trick.Led, trick.Winning); });
}
