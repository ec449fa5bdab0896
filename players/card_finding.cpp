#include "players/card_finding.h"

namespace {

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

void TurnRotationRight(TSuitRotation& rotation) {
  const TSuit last = rotation[3];
  for (int i = 3; i > 0; --i) rotation[i] = rotation[i - 1];
  rotation[0] = last;
}

bool RankInClass(int rank, int cardClass) {
  if (cardClass == kClassAny) return true;
  return rank >= 0 && rank <= 13 && (ClassRanks(cardClass) & Bit(rank)) != 0;
}

TCard FindIn(const THandIndex& hand, int suit, int cardClass) {
  const uint16_t ranks = ClassRanks(cardClass);
  // Every rank is looked at, masked rather than branched on: the class
  // asked for changes call by call.
  const auto slotsIf = [&](TRank rank) { return hand.RankSlots(rank) & (0u - (ranks >> rank & 1u)); };
  const uint32_t slots = slotsIf(kAce) | slotsIf(kTen) | slotsIf(kKing) | slotsIf(kQueen) | slotsIf(kJack);
  return hand.Highest(hand.SuitSlots(suit) & slots);
}

TSuit RotateSuit(TSuitRotation& rotation, const THandIndex& hand) {
  for (int turn = 1; turn <= 5; ++turn) {
    TurnRotationRight(rotation);
    if (hand.WasDealt(rotation[0])) break;
  }
  return rotation[0];
}

TSuit RotateSuit(const TGameState& g, TSuitRotation& rotation, int seat) {
  return RotateSuit(rotation, THandIndex(g.Hands[seat]));
}

TCard FindCard(const TGameState& g, TSuitRotation& rotation, const THandIndex& hand, int suit,
               int cardClass) {
  if (suit == kNoSuit) {
    suit = RotateSuit(rotation, hand);
    for (int calls = 1; calls < 5 && suit == g.Trump; ++calls) suit = RotateSuit(rotation, hand);
  }
  return FindIn(hand, suit, cardClass);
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

bool HasLeadableAce(const TGameState& g, const THandIndex& hand) {
  for (TSuit s = kClubs; s <= kSpades; ++s)
    if (s != g.Trump && !g.Memory.SuitTrumped[s] && hand.Holds(s, kAce)) return true;
  return false;
}

bool HasLeadableAce(const TGameState& g, int seat) { return HasLeadableAce(g, THandIndex(g.Hands[seat])); }
