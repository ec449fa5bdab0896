/*
 * Holds a seat's chosen card to the rules of play: a card that already satisfies them comes back
 * unchanged, otherwise the hand is searched for a replacement.
 */
#include "engine/legality.h"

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
  // A seat without the led suit and without trump may throw any card, so it need not beat
  // anything.
  bool settled = legal && (BeatsInGame(g, c, winning) || (voidTrump && voidLed));

  if (!settled) {
    // A card that takes the trick; a trump only when the seat cannot follow.
    for (int slot = 20; slot >= 1; --slot) {
      const TCard& h = hand[slot];
      if (!h.Played && (!isTrump(h) || voidLed || led == trump) && BeatsInGame(g, h, winning)) {
        c = h;
        settled = legal = true;
        break;
      }
    }
  }
  // A legal card that cannot win, with no winner found above, stays as chosen.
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
