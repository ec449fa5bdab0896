#pragma once
// Cards, suits, ranks and seats of double-deck pinochle.
//
// Suits are 0 Clubs, 1 Diamonds, 2 Hearts, 3 Spades and 4 "no suit". Ranks are
// 1 Ace, 10 Ten, 11 Jack, 12 Queen, 13 King; within a suit A > 10 > K > Q > J.
// Seats are 1 West, 2 North, 3 East, 4 South; play passes West, North, East,
// South, and North-South are partners against East-West.
//
// A hand is twenty slots. A played card stays in its slot with Played set, so
// slot numbers never move during a hand; every count and search skips played
// cards. The reference order (Spades, Hearts, Clubs, Diamonds; A 10 K Q J
// within each) is the order a sorted hand shows.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "rules/array1.h"

using TSuit = int16_t;
using TRank = int16_t;
using TSeat = uint8_t;

inline constexpr TSuit kClubs = 0;
inline constexpr TSuit kDiamonds = 1;
inline constexpr TSuit kHearts = 2;
inline constexpr TSuit kSpades = 3;
inline constexpr TSuit kNoSuit = 4;

inline constexpr TRank kAce = 1;
inline constexpr TRank kTen = 10;
inline constexpr TRank kJack = 11;
inline constexpr TRank kQueen = 12;
inline constexpr TRank kKing = 13;
inline constexpr TRank kStruckRank = 0;  // struck out of a working copy
inline constexpr TRank kEmptyRank = -1;  // an unfilled trick or history entry

inline constexpr TSeat kWest = 1;
inline constexpr TSeat kNorth = 2;
inline constexpr TSeat kEast = 3;
inline constexpr TSeat kSouth = 4;

// The first eight bytes are fields with no gap among them, and a card is
// aligned to eight: it is then copied in whole words. With a gap, or
// unaligned, a copy is made field by field and read back as one word, and
// that read waits.
struct alignas(8) TCard {
  int16_t Suit = kNoSuit;
  int16_t Rank = kEmptyRank;
  bool Played = false;
  uint8_t PlayedBy = 0;
  bool InMeld = false;
  uint8_t Spare = 0;  // fills the byte before Slot
  int16_t Slot = 0;

  friend bool operator==(const TCard&, const TCard&) = default;
};

using THand = TArray<TCard, 1, 20>;
using TDeck = TArray<TCard, 1, 80>;

inline constexpr TCard MakeCard(TSuit suit, TRank rank) {
  TCard c;
  c.Suit = suit;
  c.Rank = rank;
  return c;
}
inline constexpr TCard EmptyCard() { return TCard{}; }

// Inline: every decision of play asks who plays next and who the partner is.
inline constexpr TSeat NextSeat(int p) { return static_cast<TSeat>(p == 4 ? 1 : p + 1); }
inline constexpr TSeat Partner(int p) { return NextSeat(NextSeat(p)); }
inline constexpr bool IsNorthSouth(int seat) { return seat == kNorth || seat == kSouth; }
// "Clubs", "Diamonds", "Hearts", "Spades"; empty for anything else.
std::string SuitName(int suit);
// "Ace", "Ten", "King", "Queen", "Jack"; empty for anything else.
std::string RankName(int rank);
// The names as the player reads them (translated by the window; the names
// above stay English for files and the headless tool).
std::string ShownSuitName(int suit);
std::string ShownRankName(int rank);
// "Queen of Diamonds"; empty for anything but a card.
std::string ShownCardName(int suit, int rank);
// The small card tests are inline: every search of a hand runs them.
inline bool CardEquals(const TCard& a, const TCard& b) { return a.Suit == b.Suit && a.Rank == b.Rank; }
// Unplayed cards of the hand equal to the card.
inline int CountCard(const THand& hand, const TCard& card) {
  int n = 0;
  // Without branches: the searches of the computer players run this most.
  for (const TCard& c : hand)
    n += static_cast<int>(!c.Played & (c.Suit == card.Suit) & (c.Rank == card.Rank));
  return n;
}
// Whether two hands agree in every slot's first eight bytes: the suit, the
// rank and the played, played-by and meld flags, with no padding among
// them. Whatever is worked out from a hand's cards and which are played
// (its index, its counts) holds for the other. One word a slot is compared.
inline bool SameSlotWords(const THand& a, const THand& b) {
  static_assert(offsetof(TCard, Slot) == 8 && alignof(TCard) == 8);
  uint64_t differ = 0;
#pragma GCC unroll 20
  for (int slot = 1; slot <= 20; ++slot) {
    uint64_t x = 0, y = 0;
    std::memcpy(&x, &a[slot], sizeof x);
    std::memcpy(&y, &b[slot], sizeof y);
    differ |= x ^ y;
  }
  return differ == 0;
}
// Unplayed cards of the suit in the hand.
inline int CountSuitIn(const THand& hand, int suit) {
  int n = 0;
  for (const TCard& c : hand) n += static_cast<int>(!c.Played & (c.Suit == suit));
  return n;
}
inline bool HasAceIn(const THand& hand, int suit) {
  for (const TCard& c : hand)
    if (!c.Played && c.Suit == suit && c.Rank == kAce) return true;
  return false;
}
// A 1, 10 2, K 3, Q 4, J 5, anything else 6: smaller is stronger. A table:
// every trick, legality test and search of play asks it.
inline constexpr int8_t kRankPowers[14] = {6, 1, 6, 6, 6, 6, 6, 6, 6, 6, 2, 5, 4, 3};
inline int RankPower(int rank) {
  return static_cast<unsigned>(rank) <= 13u ? kRankPowers[static_cast<unsigned>(rank)] : 6;
}
inline bool IsCounter(int rank) { return rank == kAce || rank == kTen || rank == kKing; }
// Would a take b, with trump the current trump suit (4 = none)?
inline bool Beats(const TCard& a, const TCard& b, int trump) {
  if (trump != kNoSuit && a.Suit == trump && b.Suit != trump) return true;
  return a.Suit == b.Suit && RankPower(a.Rank) < RankPower(b.Rank);
}
TCard CardFromNumber(int n);
void BuildReferenceDeck(TDeck& out);
// Rewrites the unplayed cards of the hand in reference order from slot 1 on;
// played cards are dropped, so only complete hands are sorted.
void SortHand(THand& hand);

// Index of the trick's winning card among positions 1..count of the trick.
template <class TTrick>
int TrickWinnerIndex(const TTrick& trick, int count, int trump) {
  int best = 1;
  bool trumping = trick[1].Suit == trump;
  for (int i = 2; i <= count; ++i) {
    const TCard& c = trick[i];
    if (!trumping) {
      if (c.Suit == trick[best].Suit && RankPower(c.Rank) < RankPower(trick[best].Rank)) {
        best = i;
      } else if (c.Suit == trump && trump != kNoSuit) {
        best = i;
        trumping = true;
      }
    } else if (c.Suit == trump && RankPower(c.Rank) < RankPower(trick[best].Rank)) {
      best = i;
    }
  }
  return best;
}

// Card codes of the headless tool and the tests: rank A T K Q J, then suit S H C D.
std::string CardCode(const TCard& card);
// Parses "AS", "td", ...; returns false for anything else.
bool ParseCardCode(const std::string& code, TCard& out);
