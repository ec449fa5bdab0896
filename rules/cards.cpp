#include "rules/cards.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>

#include "rules/player_text.h"

std::string SuitName(int suit) {
  switch (suit) {
    case kClubs: return PLAYER_TEXT_NOOP("Cards", "Clubs");
    case kDiamonds: return PLAYER_TEXT_NOOP("Cards", "Diamonds");
    case kHearts: return PLAYER_TEXT_NOOP("Cards", "Hearts");
    case kSpades: return PLAYER_TEXT_NOOP("Cards", "Spades");
    default: return "";
  }
}

std::string RankName(int rank) {
  switch (rank) {
    case kAce: return PLAYER_TEXT_NOOP("Cards", "Ace");
    case kTen: return PLAYER_TEXT_NOOP("Cards", "Ten");
    case kKing: return PLAYER_TEXT_NOOP("Cards", "King");
    case kQueen: return PLAYER_TEXT_NOOP("Cards", "Queen");
    case kJack: return PLAYER_TEXT_NOOP("Cards", "Jack");
    default: return "";
  }
}

std::string ShownSuitName(int suit) {
  const std::string name = SuitName(suit);
  return name.empty() ? name : PlayerText("Cards", name.c_str());
}

std::string ShownRankName(int rank) {
  const std::string name = RankName(rank);
  return name.empty() ? name : PlayerText("Cards", name.c_str());
}

std::string ShownCardName(int suit, int rank) {
  // Whole names, so that a language can put suit and rank in its own order
  // and form ("Pik-Dame").
  static constexpr const char* kNames[4][5] = {
      {PLAYER_TEXT_NOOP("Cards", "Ace of Clubs"), PLAYER_TEXT_NOOP("Cards", "Ten of Clubs"),
       PLAYER_TEXT_NOOP("Cards", "King of Clubs"), PLAYER_TEXT_NOOP("Cards", "Queen of Clubs"),
       PLAYER_TEXT_NOOP("Cards", "Jack of Clubs")},
      {PLAYER_TEXT_NOOP("Cards", "Ace of Diamonds"), PLAYER_TEXT_NOOP("Cards", "Ten of Diamonds"),
       PLAYER_TEXT_NOOP("Cards", "King of Diamonds"), PLAYER_TEXT_NOOP("Cards", "Queen of Diamonds"),
       PLAYER_TEXT_NOOP("Cards", "Jack of Diamonds")},
      {PLAYER_TEXT_NOOP("Cards", "Ace of Hearts"), PLAYER_TEXT_NOOP("Cards", "Ten of Hearts"),
       PLAYER_TEXT_NOOP("Cards", "King of Hearts"), PLAYER_TEXT_NOOP("Cards", "Queen of Hearts"),
       PLAYER_TEXT_NOOP("Cards", "Jack of Hearts")},
      {PLAYER_TEXT_NOOP("Cards", "Ace of Spades"), PLAYER_TEXT_NOOP("Cards", "Ten of Spades"),
       PLAYER_TEXT_NOOP("Cards", "King of Spades"), PLAYER_TEXT_NOOP("Cards", "Queen of Spades"),
       PLAYER_TEXT_NOOP("Cards", "Jack of Spades")},
  };
  int column = 0;
  switch (rank) {
    case kAce: column = 0; break;
    case kTen: column = 1; break;
    case kKing: column = 2; break;
    case kQueen: column = 3; break;
    case kJack: column = 4; break;
    default: return {};
  }
  if (suit < kClubs || suit > kSpades) return {};
  return PlayerText("Cards", kNames[suit - kClubs][column]);
}

TCard CardFromNumber(int n) {
  static constexpr TSuit kSuitOrder[4] = {kSpades, kHearts, kClubs, kDiamonds};
  static constexpr TRank kRankOrder[5] = {kAce, kTen, kKing, kQueen, kJack};
  const int i = n - 1;
  return MakeCard(kSuitOrder[i / 20], kRankOrder[(i % 20) / 4]);
}

void BuildReferenceDeck(TDeck& out) {
  for (int n = 1; n <= 80; ++n) out[n] = CardFromNumber(n);
}

namespace {

// Position 0..19 of the card's kind in the reference order, -1 for none.
// Tables, not branches: the cards of a deal come in no order.
int ReferenceKind(const TCard& c) {
  static constexpr int8_t kSuitPlace[4] = {2, 3, 1, 0};  // Clubs, Diamonds, Hearts, Spades
  const int rank = RankPower(c.Rank) - 1;                // A 0, 10 1, K 2, Q 3, J 4
  if (c.Suit < kClubs || c.Suit > kSpades || rank > 4) return -1;
  return kSuitPlace[c.Suit] * 5 + rank;
}

}  // namespace

// Walking the reference deck and striking each card found in a working copy
// emits, kind by kind, as many reference cards as the hand holds unplayed,
// at most the reference deck's four. Counting the kinds gives the same hand
// without the 80 x 20 scan, which dominated the cost of a deal.
void SortHand(THand& hand) {
  std::array<int, 20> held{};
  for (const TCard& c : hand) {
    const int kind = c.Played ? -1 : ReferenceKind(c);
    if (kind >= 0) ++held[static_cast<std::size_t>(kind)];
  }
  // Every kind writes four copies and moves on by the number held (at most
  // four): a loop over the copies held would stop at an unpredictable count.
  static const std::array<TCard, 20> kKinds = [] {
    std::array<TCard, 20> kinds;
    for (int kind = 0; kind < 20; ++kind)
      kinds[static_cast<std::size_t>(kind)] = CardFromNumber(kind * 4 + 1);
    return kinds;
  }();
  std::array<TCard, 24> sorted;  // room for four copies past the twentieth card
  std::size_t next = 0;
  for (std::size_t kind = 0; kind < 20; ++kind) {
    for (std::size_t copy = 0; copy < 4; ++copy) sorted[next + copy] = kKinds[kind];
    next += static_cast<std::size_t>(std::min(held[kind], 4));
  }
  // Slots past the last unplayed card keep what the hand held there.
  for (std::size_t i = 0; i < next; ++i) hand[static_cast<int>(i) + 1] = sorted[i];
}

std::string CardCode(const TCard& card) {
  std::string code;
  switch (card.Rank) {
    case kAce: code += 'A'; break;
    case kTen: code += 'T'; break;
    case kKing: code += 'K'; break;
    case kQueen: code += 'Q'; break;
    case kJack: code += 'J'; break;
    default: code += '?'; break;
  }
  switch (card.Suit) {
    case kSpades: code += 'S'; break;
    case kHearts: code += 'H'; break;
    case kClubs: code += 'C'; break;
    case kDiamonds: code += 'D'; break;
    default: code += '?'; break;
  }
  return code;
}

bool ParseCardCode(const std::string& code, TCard& out) {
  if (code.size() != 2) return false;
  TCard c;
  switch (std::toupper(static_cast<unsigned char>(code[0]))) {
    case 'A': c.Rank = kAce; break;
    case 'T': c.Rank = kTen; break;
    case 'K': c.Rank = kKing; break;
    case 'Q': c.Rank = kQueen; break;
    case 'J': c.Rank = kJack; break;
    default: return false;
  }
  switch (std::toupper(static_cast<unsigned char>(code[1]))) {
    case 'S': c.Suit = kSpades; break;
    case 'H': c.Suit = kHearts; break;
    case 'C': c.Suit = kClubs; break;
    case 'D': c.Suit = kDiamonds; break;
    default: return false;
  }
  out = c;
  return true;
}
