// The solver's legal kinds against the legality routine itself.

#include "players/solver/kind_legality.h"

#include <gtest/gtest.h>

#include <string>

#include "rules/legality.h"

namespace {

// The legality routine's answer, card by card, for a hand holding one copy
// of each kind in `held` (copies do not change which kinds are legal).
// `g` gives the trump, the led suit and the winning card.
uint32_t ByLegalize(TGameState& g, const TGameRules& rules, uint32_t held) {
  const int seat = kSouth;
  int slot = 1;
  for (int k = 0; k < kKinds; ++k)
    if ((held >> k & 1u) != 0) {
      g.Hands[seat][slot] = KindCard(k);
      g.Hands[seat][slot].Played = false;
      ++slot;
    }
  for (; slot <= 20; ++slot) {
    g.Hands[seat][slot] = EmptyCard();
    g.Hands[seat][slot].Played = true;
  }
  for (int u = kClubs; u <= kSpades; ++u) g.Memory.Void[seat][u] = (held & SuitKinds(u)) == 0;
  g.Memory.Void[seat][kNoSuit] = false;
  uint32_t mask = 0;
  for (int k = 0; k < kKinds; ++k)
    if ((held >> k & 1u) != 0 && CardEquals(Legalize(g, rules, seat, KindCard(k)), KindCard(k)))
      mask |= uint32_t{1} << k;
  return mask;
}

// Every trump (or none), led suit, winning card of the led suit or of trump
// and option, with every pattern of ranks in the led suit and in trump, and
// in the other suits nothing, a low card or a high one (cards there are
// legal or not alike).
TEST(KindLegality, AgreesWithTheLegalityRoutine) {
  for (int trump = kClubs; trump <= kNoSuit; ++trump)
    for (int led = kClubs; led <= kSpades; ++led) {
      const int side = (led + 1) % 4 == trump ? (led + 2) % 4 : (led + 1) % 4;
      for (int winKind = 0; winKind < kKinds; ++winKind) {
        if (winKind / 5 != led && winKind / 5 != trump) continue;
        for (bool allowRuff : {false, true}) {
          TGameState g;
          g.Trump = trump;
          g.LedSuit = static_cast<uint8_t>(led);
          g.WinningCard = KindCard(winKind);
          TGameRules rules;
          rules.AllowRuff = allowRuff;
          for (uint32_t ledRanks = 0; ledRanks < 32; ++ledRanks)
            for (uint32_t trumpRanks = 0; trumpRanks < (trump == kNoSuit || trump == led ? 1u : 32u);
                 ++trumpRanks)
              for (uint32_t sideRanks : {0u, 1u, 16u, 17u}) {
                const uint32_t held = ledRanks << (5 * led) |
                                      (trump == kNoSuit ? 0 : trumpRanks << (5 * trump)) |
                                      sideRanks << (5 * side);
                if (held == 0) continue;
                ASSERT_EQ(LegalKindsOf(held, led, winKind, trump, allowRuff), ByLegalize(g, rules, held))
                    << "held " << held << " led " << led << " win " << winKind << " trump " << trump
                    << " ruff " << allowRuff;
              }
        }
      }
    }
}

}  // namespace
