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

}  // namespace

bool RankInClass(int rank, int cardClass) {
  switch (cardClass) {
    case kClassAce: return rank == kAce;
    case kClassTenKing: return rank == kTen || rank == kKing;
    case kClassQueen: return rank == kQueen;
    case kClassLow: return rank == kQueen || rank == kJack;
    case kClassAny: return true;
    case kClassAceTen: return rank == kAce || rank == kTen;
    default: return false;
  }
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
  for (int slot = 20; slot >= 1; --slot) {
    const TCard& c = hand[slot];
    if (!c.Played && c.Suit == suit && RankInClass(c.Rank, cardClass)) return c;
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
  TSuit longest = kNoSuit;
  int most = 0;
  for (TSuit s = kClubs; s <= kSpades; ++s) {
    if (s == g.Trump) continue;
    const int n = CountSuit(g, seat, s);
    if (n > most) {
      most = n;
      longest = s;
    }
  }
  return longest;
}

bool HasLeadableAce(const TGameState& g, int seat) {
  for (TSuit s = kClubs; s <= kSpades; ++s)
    if (s != g.Trump && HasAce(g, seat, s) && !g.SuitTrumped[s]) return true;
  return false;
}
