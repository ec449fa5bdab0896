#include "players/card_finding.h"

namespace {

bool WasDealtSuit(const THand& hand, int suit) {
  for (const TCard& c : hand)
    if (c.Suit == suit) return true;
  return false;
}

void TurnRotationRight(TGameState& g) {
  const TSuit last = g.SuitRotation[3];
  for (int i = 3; i > 0; --i) g.SuitRotation[i] = g.SuitRotation[i - 1];
  g.SuitRotation[0] = last;
}

// Bit r set: rank r is in the class.
constexpr uint16_t Bit(int rank) { return static_cast<uint16_t>(1u << rank); }
constexpr uint16_t kClassRanks[6] = {
    Bit(kAce),                                                      // kClassAce
    Bit(kTen) | Bit(kKing),                                         // kClassTenKing
    Bit(kQueen),                                                    // kClassQueen
    Bit(kQueen) | Bit(kJack),                                       // kClassLow
    Bit(kAce) | Bit(kTen) | Bit(kKing) | Bit(kQueen) | Bit(kJack),  // kClassAny
    Bit(kAce) | Bit(kTen),                                          // kClassAceTen
};

uint16_t ClassRanks(int cardClass) { return cardClass >= 0 && cardClass <= 5 ? kClassRanks[cardClass] : 0; }

}  // namespace

bool RankInClass(int rank, int cardClass) {
  if (cardClass == kClassAny) return true;
  return rank >= 0 && rank <= 13 && (ClassRanks(cardClass) & Bit(rank)) != 0;
}

TSuitHolding::TSuitHolding(const THand& hand, int suit) : hand_(hand) {
  for (int slot = 1; slot <= 20; ++slot) {
    const TCard& c = hand[slot];
    if (c.Suit == suit && !c.Played && c.Rank >= 0 && c.Rank <= 13) top_[c.Rank] = static_cast<int8_t>(slot);
  }
}

TCard TSuitHolding::Find(int cardClass) const {
  const uint16_t ranks = ClassRanks(cardClass);
  int best = 0;
  for (int rank : {kAce, kTen, kKing, kQueen, kJack})
    if ((ranks & Bit(rank)) != 0 && top_[rank] > best) best = top_[rank];
  return best == 0 ? EmptyCard() : hand_[best];
}

TSuit RotateSuit(TGameState& g, int seat) {
  const THand& hand = g.Hands[seat];
  for (int turn = 1; turn <= 5; ++turn) {
    TurnRotationRight(g);
    if (WasDealtSuit(hand, g.SuitRotation[0])) break;
  }
  return g.SuitRotation[0];
}

TCard FindCard(TGameState& g, int seat, int suit, int cardClass) {
  if (suit == kNoSuit) {
    suit = RotateSuit(g, seat);
    for (int calls = 1; calls < 5 && suit == g.Trump; ++calls) suit = RotateSuit(g, seat);
  }
  const THand& hand = g.Hands[seat];
  const uint16_t ranks = ClassRanks(cardClass);
  for (int slot = 20; slot >= 1; --slot) {
    const TCard& c = hand[slot];
    if (c.Suit == suit && !c.Played && c.Rank >= 0 && c.Rank <= 13 && (ranks & Bit(c.Rank)) != 0) return c;
  }
  return EmptyCard();
}

TCard AnyCard(TGameState& g, int seat) {
  const TCard found = FindCard(g, seat, kNoSuit, kClassAny);
  if (!IsNoCard(found)) return found;
  const THand& hand = g.Hands[seat];
  for (int slot = 20; slot >= 1; --slot)
    if (!hand[slot].Played) return hand[slot];
  return EmptyCard();
}

TSuit LongestSuit(const TGameState& g, int seat) {
  TArray<int, 0, 4> count{};
  for (const TCard& c : g.Hands[seat])
    if (!c.Played && c.Suit >= kClubs && c.Suit <= kSpades) ++count[c.Suit];
  TSuit longest = kNoSuit;
  int most = 0;
  for (TSuit s = kClubs; s <= kSpades; ++s) {
    if (s != g.Trump && count[s] > most) {
      most = count[s];
      longest = s;
    }
  }
  return longest;
}

bool HasLeadableAce(const TGameState& g, int seat) {
  for (const TCard& c : g.Hands[seat])
    if (c.Rank == kAce && !c.Played && c.Suit != g.Trump && c.Suit >= kClubs && c.Suit <= kSpades &&
        !g.SuitTrumped[c.Suit])
      return true;
  return false;
}
