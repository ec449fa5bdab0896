/*
 * Tests each unplayed card in South's 20 slots with the shared legality routine; outside South's
 * turn every slot stays false.
 */
#include "engine/playable_cards.h"

#include "rules/legality.h"

TArray<bool, 1, 20> PlayableSlots(const TGame& game) {
  const TGameState& g = game.State;
  TArray<bool, 1, 20> playable{};
  if (g.Phase != TPhase::SouthToPlay) return playable;
  const TGameRules& rules = RulesOf(game.Config);
  for (int slot = 1; slot <= 20; ++slot) {
    const TCard& held = g.Hands[kSouth][slot];
    if (held.Played) continue;
    // As the human's card is tested when it is played.
    TCard card = MakeCard(held.Suit, held.Rank);
    card.Slot = static_cast<int16_t>(slot);
    // A lead skips the routine, so every held card is playable then.
    playable[slot] = g.TrickCount == 1 || IsLegalPlay(g, rules, kSouth, card);
  }
  return playable;
}
