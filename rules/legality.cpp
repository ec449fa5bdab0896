#include "rules/legality.h"

#include <bit>
#include <cstdint>

TCard Legalize(const TGameState& g, const TConfigRec& config, int seat, const TCard& card) {
  const int led = g.LedSuit;
  const int trump = g.Trump;
  const TCard& winning = g.WinningCard;
  const bool voidLed = g.Void[seat][led];
  const bool voidTrump = g.Void[seat][trump];
  const THand& hand = g.Hands[seat];
  const auto isTrump = [&](const TCard& c) { return c.Suit == trump; };

  TCard c = card;
  bool legal = (isTrump(c) && voidLed) || c.Suit == led || (voidTrump && voidLed);
  bool settled = legal && (BeatsInGame(g, c, winning) || (voidTrump && voidLed));

  if (!settled) {
    // A card that takes the trick; a trump only when the seat cannot follow.
    // The test is worked out for the winning card once, and every slot is
    // tested into a set of slots: which slot takes the trick is unpredictable,
    // and a scan that stops at it pays for a mispredicted branch every card.
    const bool trumpMayTake = voidLed || led == trump;
    const bool trumpTakes = trump != kNoSuit && winning.Suit != trump;  // Beats: any trump takes
    const int winningPower = RankPower(winning.Rank);
    uint32_t takers = 0;  // bit s: slot s may and does take the trick
    for (int slot = 1; slot <= 20; ++slot) {
      const TCard& h = hand[slot];
      const bool trumpCard = h.Suit == trump;
      const bool takes =
          (trumpCard & trumpTakes) | ((h.Suit == winning.Suit) & (RankPower(h.Rank) < winningPower));
      const bool allowed = !trumpCard | trumpMayTake;
      const bool unplayed = !h.Played;
      takers |= static_cast<uint32_t>(unplayed & allowed & takes) << slot;
    }
    if (takers != 0) {
      c = hand[std::bit_width(takers) - 1];  // the highest such slot
      settled = legal = true;
    }
  }
  if (!legal) {
    for (int slot = 20; slot >= 1; --slot) {
      const TCard& h = hand[slot];
      if (h.Played) continue;
      if (isTrump(h) && config.AllowRuff) continue;
      if (h.Suit == led || (isTrump(h) && voidLed)) {
        c = h;
        break;
      }
    }
  }
  return c;
}
