/*
 * Searches a hand for a card by suit and rank class, and turns the suit order when no suit is
 * named. FindCard gets its suit from RotatingSuit, which repeats RotateSuit to get past trump, and
 * AnyCard adds a last resort. The seat forms index the hand and pass it on, so each rule is
 * written once.
 */
#include "players/card_finding.h"

void TurnRotationRight(TSuitRotation& rotation) {
  const TSuit last = rotation[3];
  for (int i = 3; i > 0; --i) rotation[i] = rotation[i - 1];
  rotation[0] = last;
}

bool RankInClass(int rank, int cardClass) {
  if (cardClass == kClassAny) return true;
  return rank >= 0 && rank <= 13 && (ClassRanks(cardClass) & RankBit(rank)) != 0;
}

TSuit RotateSuit(TSuitRotation& rotation, const THandIndex& hand) {
  // Turning comes before testing, so the suit in front on entry is tried fourth. The fifth turn is
  // reached only when the seat was dealt none of the four.
  for (int turn = 1; turn <= 5; ++turn) {
    TurnRotationRight(rotation);
    if (hand.WasDealt(rotation[0])) break;
  }
  return rotation[0];
}

TSuit RotateSuit(const TGameState& g, TSuitRotation& rotation, int seat) {
  return RotateSuit(rotation, THandIndex(g.Hands[seat]));
}

TSuit RotatingSuit(const TGameState& g, TSuitRotation& rotation, const THandIndex& hand) {
  TSuit suit = RotateSuit(rotation, hand);
  for (int calls = 1; calls < 5 && suit == g.Trump; ++calls) suit = RotateSuit(rotation, hand);
  return suit;
}

TCard FindCard(const TGameState& g, TSuitRotation& rotation, int seat, int suit, int cardClass) {
  return FindCard(g, rotation, THandIndex(g.Hands[seat]), suit, cardClass);
}

TCard AnyCard(const TGameState& g, TSuitRotation& rotation, const THandIndex& hand) {
  const TCard found = FindCard(g, rotation, hand, kNoSuit, kClassAny);
  if (!IsNoCard(found)) return found;
  return hand.HighestUnplayed();
}

TCard AnyCard(const TGameState& g, TSuitRotation& rotation, int seat) {
  return AnyCard(g, rotation, THandIndex(g.Hands[seat]));
}

TSuit LongestSuit(const TGameState& g, const THandIndex& hand) {
  // With most starting at 0, a suit whose cards are all played cannot be chosen.
  TSuit longest = kNoSuit;
  int most = 0;
  for (TSuit s = kClubs; s <= kSpades; ++s) {
    if (s != g.Trump && hand.Length(s) > most) {
      most = hand.Length(s);
      longest = s;
    }
  }
  return longest;
}

TSuit LongestSuit(const TGameState& g, int seat) { return LongestSuit(g, THandIndex(g.Hands[seat])); }

// Opponents' signals are not looked at here, so PlayToWin may still refuse the Ace this reports.
bool HasLeadableAce(const TGameState& g, const THandIndex& hand) {
  for (TSuit s = kClubs; s <= kSpades; ++s)
    if (s != g.Trump && !g.Memory.SuitTrumped[s] && hand.Holds(s, kAce)) return true;
  return false;
}

bool HasLeadableAce(const TGameState& g, int seat) { return HasLeadableAce(g, THandIndex(g.Hands[seat])); }
