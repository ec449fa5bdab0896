/*
 * Checks the deal from several sides: against a second derivation that shares no engine code,
 * against fixed hands of one game, and by disturbing the state between hands to see what the next
 * one depends on. The wrapper around the engine picks the game number, then the first dealer, and
 * from the second hand on moves the dealer before each deal. Hands are mostly compared as lists of
 * card kinds, because the four copies of a card can't be told apart. The later tests cover the
 * swap of the best hand to South, the hooks called during a deal and the replay of a saved game.
 */
#include "engine/dealing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/game_number.h"
#include "engine/shuffle.h"
#include "rules/random.h"

namespace {

// ---------------------------------------------------------------------------
// A second, deliberately plain derivation of the deal, written straight from
// the rules with card numbers 1..80 and nothing from the engine, so that the
// engine's deal is checked against something other than itself.

struct PlainGenerator {
  // Stays below 2^32 after every draw, so the products in the next two steps fit in 64 bits.
  uint64_t state = 0;
  int Draw(int n) {
    state = (state * 134775813u + 1u) % 4294967296u;
    // Scales the state to 0..n-1. From state 1 the next state is 134775814, and Draw(80) gives
    // 134775814 * 80 / 2^32 = 2.
    return static_cast<int>((state * static_cast<uint64_t>(n)) / 4294967296u);
  }
};

using PlainDeck = std::vector<int>;  // card numbers, position 1 at index 0

// Draws positions of the old deck until each of the 80 has been taken once. The order in which
// they come up is the new deck.
PlainDeck PlainShuffle(const PlainDeck& deck, PlainGenerator& gen, bool methodB) {
  std::vector<bool> taken(81, false);
  PlainDeck out;
  while (out.size() < 80) {
    int x;
    if (!methodB) {
      x = gen.Draw(80) + 1;
    } else {
      int tries = 0;
      do {
        x = gen.Draw(160) + 1;
        // The loop ends after eleven draws at the latest, even if none of them fell within 1..80.
        ++tries;
      } while (!(x >= 1 && x <= 80) && tries <= 10);
      // Folds a draw that is still too high back into the deck: 81 becomes 2, 159 becomes 80 and
      // 160 becomes 1.
      if (x > 80) x = x % 80 + 1;
    }
    // A repeated position is skipped but has used up its draws, which shifts everything drawn
    // later. The engine must spend its draws in the same way to agree.
    if (taken[x]) continue;
    taken[x] = true;
    out.push_back(deck[x - 1]);
  }
  return out;
}

// Per hand: the dealer and, per seat, the sorted card numbers.
struct PlainHand {
  int dealer;
  // Indexed by seat number 1 to 4; entry 0 stays empty.
  std::array<std::vector<int>, 5> seats;
};

std::vector<PlainHand> PlainGame(long game, int hands, bool oldMethod, int rotate) {
  std::vector<PlainHand> result;
  PlainGenerator gen;
  PlainDeck saved;
  // Game 1 with rotation 0 gives 1 % 4 + 1 = 2, so North deals first.
  int dealer = static_cast<int>((rotate + game) % 4) + 1;
  for (int dealt = 0; dealt < hands; ++dealt) {
    const int first = dealer % 4 + 1;
    if (dealt == 0) {
      gen.state = static_cast<uint64_t>(game);
    } else if (!oldMethod && game < 1000000) {
      // In game 2 the second hand gets 126 - 33 = 93 and the fifth 126 - 132 = -6, which the mask
      // turns into 4294967290. With the old method, or from a million on, no new seed is set and
      // the generator runs on from the hand before.
      const long long seed = game * 63LL - (game + 31LL) * dealt;
      gen.state = static_cast<uint64_t>(seed) & 0xFFFFFFFFu;
    }
    PlainDeck deck;
    // Below a million each hand starts from the ordered deck. From a million on, only the first
    // does, and later hands shuffle the deck of the hand before.
    if (game < 1000000 || dealt == 0) {
      for (int n = 1; n <= 80; ++n) deck.push_back(n);
    } else {
      deck = saved;
    }
    deck = PlainShuffle(deck, gen, false);
    // The old method stops after the one pass above. The new one makes three passes in all below a
    // million.
    if (!oldMethod) {
      if (game < 1000000) {
        deck = PlainShuffle(deck, gen, false);
        deck = PlainShuffle(deck, gen, false);
      } else {
        // k is 1 to 3, so three to five more passes follow. This draw also moves the generator on,
        // so it has to come after the first pass and before the others.
        const int k = gen.Draw(3) + 1;
        for (int p = 0; p < k + 2; ++p) deck = PlainShuffle(deck, gen, true);
      }
    }
    saved = deck;
    PlainHand hand;
    hand.dealer = dealer;
    for (int i = 0; i < 80; ++i) {
      // Packets of four: cards 0 to 3 go to the first seat, 4 to 7 to the next, and 16 to 19 to
      // the first seat again.
      int steps = (i / 4) % 4;
      // Hands 1 to 4 shift by 0, hands 5 to 8 by 1, hands 9 to 12 by 2 and all later ones by 3,
      // under either method.
      if (game >= 1000000) steps += std::min(dealt / 4, 3);
      hand.seats[(first - 1 + steps) % 4 + 1].push_back(deck[i]);
    }
    // Numbers run in the order of the kinds, four to a kind, so a list sorted by number is also
    // sorted by kind, as the engine's hands must be.
    for (auto& s : hand.seats) std::sort(s.begin(), s.end());
    result.push_back(hand);
    dealer = dealer % 4 + 1;
  }
  return result;
}

// ---------------------------------------------------------------------------

// 0..19 in reference order (Spades, Hearts, Clubs, Diamonds; A T K Q J).
int KindOf(const TCard& c) {
  // King of clubs gives 2 * 5 + 2 = 12, the same kind as card numbers 49 to 52. A blank or unknown
  // card gives -1.
  int suit = 0;
  switch (c.Suit) {
    case kSpades: suit = 0; break;
    case kHearts: suit = 1; break;
    case kClubs: suit = 2; break;
    case kDiamonds: suit = 3; break;
    default: return -1;
  }
  int rank = 0;
  switch (c.Rank) {
    case kAce: rank = 0; break;
    case kTen: rank = 1; break;
    case kKing: rank = 2; break;
    case kQueen: rank = 3; break;
    case kJack: rank = 4; break;
    default: return -1;
  }
  return suit * 5 + rank;
}

// Keeps the order of the hand, so comparing two such lists also checks the sorting.
std::vector<int> Kinds(const THand& hand) {
  std::vector<int> kinds;
  for (const TCard& c : hand) kinds.push_back(KindOf(c));
  return kinds;
}

std::vector<int> KindsOfNumbers(const std::vector<int>& numbers) {
  std::vector<int> kinds;
  // Numbers 1 to 4 become kind 0 and 77 to 80 become kind 19.
  for (int n : numbers) kinds.push_back((n - 1) / 4);
  return kinds;
}

std::string Codes(const THand& hand) {
  std::string s;
  for (const TCard& c : hand) s += (s.empty() ? "" : " ") + CardCode(c);
  return s;
}

// The 80 cards in the four hands are the double deck, every card clean.
void ExpectWholeDeck(const TGameState& g, const std::string& where) {
  std::array<int, 20> count{};
  for (int seat = 1; seat <= 4; ++seat) {
    for (const TCard& c : g.Hands[seat]) {
      const int kind = KindOf(c);
      // Has to stop here for -1, which would turn into a huge index in the next line.
      ASSERT_GE(kind, 0) << where;
      ++count[static_cast<std::size_t>(kind)];
      EXPECT_FALSE(c.Played || c.InMeld) << where;
    }
  }
  for (int kind = 0; kind < 20; ++kind)
    EXPECT_EQ(count[static_cast<std::size_t>(kind)], 4) << where << " kind " << kind;
}

struct Game {
  TGameState g;
  TConfigRec config;

  // The requested number must be in place before the game number is chosen, and the first dealer
  // is picked after that.
  Game(int32_t number, bool oldMethod = false, int rotate = 0) {
    config.OldDealMethod = oldMethod;
    config.RotateDeal = static_cast<int16_t>(rotate);
    g.RequestedGameNumber = number;
    ChooseGameNumber(g, config);
    ChooseFirstDealer(g, config);
  }
  // Deals the next hand the way the hand cycle does.
  void DealNext(const TDealHooks& hooks = {}) {
    // The constructor has already chosen the dealer of the first hand, so the deal only moves on
    // from the second.
    if (g.HandsDealt > 0) NextDealer(g);
    Deal(g, config, g.Eldest, hooks);
  }
};

TEST(Deal, AgreesWithAPlainDerivation) {
  // The numbers lie on both sides of a million, where the rules for seeding, shuffling and packets
  // change.
  const std::vector<int32_t> games = {1,         2,         3,         4,          31,
                                      1234,      65535,     999'998,   999'999,    1'000'000,
                                      1'000'001, 1'234'567, 2'000'003, 54'321'987, 99'999'999};
  const int kHands = 18;  // past hand 17, where an unbounded packet shift would come round again
  for (int32_t number : games) {
    for (bool oldMethod : {false, true}) {
      for (int rotate : {0, 1, 2, 3}) {
        // Rotations 1 and 3 run only for multiples of three, such as 3 and 65535, which keeps the
        // number of deals down.
        if (rotate % 2 == 1 && number % 3 != 0) continue;  // every rotation, on some games
        const auto plain = PlainGame(number, kHands, oldMethod, rotate);
        Game game(number, oldMethod, rotate);
        for (int h = 1; h <= kHands; ++h) {
          game.DealNext();
          const std::string where = "game " + std::to_string(number) + (oldMethod ? " 2.1" : " 4.0") +
                                    " rotate " + std::to_string(rotate) + " hand " + std::to_string(h);
          const PlainHand& expected = plain[static_cast<std::size_t>(h - 1)];
          ASSERT_EQ(game.g.Dealer, expected.dealer) << where;
          ASSERT_EQ(game.g.HandsDealt, h) << where;
          for (int seat = 1; seat <= 4; ++seat)
            ASSERT_EQ(Kinds(game.g.Hands[seat]),
                      KindsOfNumbers(expected.seats[static_cast<std::size_t>(seat)]))
                << where << " seat " << seat;
          ExpectWholeDeck(game.g, where);
        }
      }
    }
  }
}

TEST(Deal, FirstHandsOfGameOne) {
  // Game 1, Ver 4.0, rotation 0: North deals, East receives first.
  const std::vector<std::array<const char*, 4>> expected = {
      {"KS QS QS JS AH TH QH QH AC QC QC QC AD AD TD TD TD KD KD QD",
       "AS AS AS KS QS TH KH JH TC TC TC QC JC JC TD KD QD JD JD JD",
       "TS TS TS JS AH AH KH JH AC AC AC TC KC KC KC JC JC AD QD JD",
       "AS TS KS KS QS JS JS AH TH TH KH KH QH QH JH JH KC AD KD QD"},
      {"TS KS QS JS JS KH QH QH JH AC AC TC TC TC QC AD AD AD JD JD",
       "AS AS KS KS KS QS JS AH KH KH JH AC KC KC QC JC AD TD TD KD",
       "AS TS QS QS AH AH TH KH QH JH AC KC QC JC JC TD QD QD JD JD",
       "AS TS TS JS AH TH TH TH QH JH TC KC QC JC TD KD KD KD QD QD"},
  };
  Game game(1);
  for (std::size_t h = 0; h < expected.size(); ++h) {
    game.DealNext();
    for (int seat = 1; seat <= 4; ++seat)
      EXPECT_EQ(Codes(game.g.Hands[seat]), expected[h][static_cast<std::size_t>(seat - 1)])
          << h + 1 << " " << seat;
  }
}

TEST(Deal, SeedsOfTheHandsOfGameOne) {
  // Hand 1 is seeded with 1, hand 2 with 63 - 32 = 31, hand 3 with 63 - 64 = -1.
  TDeck reference;
  BuildReferenceDeck(reference);
  Game game(1);
  for (uint32_t seed : {1u, 31u, 0xFFFFFFFFu}) {
    game.DealNext();
    TDeck deck = reference;
    uint32_t s = seed;
    for (int pass = 0; pass < 3; ++pass) ShuffleA(deck, s);
    EXPECT_EQ(game.g.SavedDeck, deck) << seed;
    // The generator must end where three passes leave it, so the deal may not draw any further
    // numbers.
    EXPECT_EQ(game.g.Seed, s) << seed;
  }
}

TEST(Deal, HandsBelowAMillionDoNotDependOnEarlierPlay) {
  const int32_t number = 4321;
  Game clean(number);
  std::vector<TArray<THand, 1, 4>> hands;
  for (int h = 0; h < 6; ++h) {
    clean.DealNext();
    hands.push_back(clean.g.Hands);
  }

  // Between deals: cards played, the generator used and reseeded, the decks
  // and options of play touched.
  Game played(number);
  for (int h = 0; h < 6; ++h) {
    played.DealNext();
    EXPECT_EQ(played.g.Hands, hands[static_cast<std::size_t>(h)]) << h + 1;
    for (TCard& c : played.g.Hands[kSouth]) c.Played = true;
    played.g.Trump = kHearts;
    for (int i = 0; i < 97; ++i) RandomReal(played.g.Seed);
    // After this the seed can't be foreseen, so the next hand matches only if the deal sets its
    // own seed.
    ReseedFromClock(played.g.Seed);
    played.g.SavedDeck[1] = played.g.SavedDeck[80];
  }

  // Hand 5 dealt straight away, without hands 1 to 4 (North deals hand 1
  // and hand 5, so East receives first).
  TGameState g;
  TConfigRec config;
  g.GameNumber = number;
  // Makes the deal below count as the fifth hand, which enters the seed formula as four hands
  // already dealt.
  g.HandsDealt = 4;
  Deal(g, config, kEast);
  EXPECT_EQ(g.Hands, hands[4]);
}

TEST(Deal, WhatLaterHandsDependOn) {
  struct Case {
    const char* what;
    int32_t number;
    bool oldMethod;
    bool disturbSeed;
    bool disturbSavedDeck;
    bool same;
  };
  const std::vector<Case> cases = {
      {"Ver 4.0 reseeds every hand", 1234, false, true, true, true},
      {"Ver 2.1 goes on with the generator", 1234, true, true, false, false},
      {"Ver 2.1 starts from the reference order", 1234, true, false, true, true},
      {"from a million on, the generator goes on", 1'000'001, false, true, false, false},
      {"from a million on, the previous deck goes on", 1'000'001, false, false, true, false},
      {"from a million on, Ver 2.1 alike", 5'000'000, true, false, true, false},
  };
  // Both games deal the same first hand, one is disturbed, and only the second hands are compared.
  // The table also expects differences, so a deal that ignored the seed or the deck where it
  // should use them fails too.
  for (const Case& c : cases) {
    Game clean(c.number, c.oldMethod);
    Game disturbed(c.number, c.oldMethod);
    clean.DealNext();
    disturbed.DealNext();
    if (c.disturbSeed) RandomStep(disturbed.g.Seed);
    // Swapping two cards keeps the deck complete and changes only its order.
    if (c.disturbSavedDeck) std::swap(disturbed.g.SavedDeck[1], disturbed.g.SavedDeck[80]);
    clean.DealNext();
    disturbed.DealNext();
    EXPECT_EQ(clean.g.Hands == disturbed.g.Hands, c.same) << c.what;
  }
}

TEST(Deal, PacketsOfFourGoRoundTheTable) {
  // Game 4: West deals, North receives the first packet of every round.
  Game game(4);
  game.DealNext();
  ASSERT_EQ(game.g.Dealer, kWest);
  ASSERT_EQ(game.g.Eldest, kNorth);
  // Sorted kinds of the cards the deck holds in every fourth packet from `firstPacket`.
  auto packetsOf = [](const TDeck& deck, int firstPacket) {
    // Positions count from 1: packet 0 is positions 1 to 4 and packet 4 is 17 to 20. Five packets
    // make a hand of twenty.
    std::vector<int> kinds;
    for (int packet = firstPacket; packet < 20; packet += 4)
      for (int pos = packet * 4 + 1; pos <= packet * 4 + 4; ++pos) kinds.push_back(KindOf(deck[pos]));
    std::sort(kinds.begin(), kinds.end());
    return kinds;
  };
  EXPECT_EQ(Kinds(game.g.Hands[kNorth]), packetsOf(game.g.SavedDeck, 0));
  EXPECT_EQ(Kinds(game.g.Hands[kEast]), packetsOf(game.g.SavedDeck, 1));
  EXPECT_EQ(Kinds(game.g.Hands[kSouth]), packetsOf(game.g.SavedDeck, 2));
  EXPECT_EQ(Kinds(game.g.Hands[kWest]), packetsOf(game.g.SavedDeck, 3));

  // From a million on the first packet moves one seat on every four hands,
  // at most three seats. Game 1,000,003: South deals first, West is Eldest.
  Game big(1'000'003);
  for (int h = 1; h <= 17; ++h) {
    big.DealNext();
    const int shift = std::min((h - 1) / 4, 3);
    // In hand 5 South deals again and West is eldest, but the shift is 1, so North gets the first
    // packet.
    const int firstPacketSeat = (big.g.Eldest - 1 + shift) % 4 + 1;
    EXPECT_EQ(Kinds(big.g.Hands[firstPacketSeat]), packetsOf(big.g.SavedDeck, 0)) << "hand " << h;
    EXPECT_EQ(Kinds(big.g.Hands[NextSeat(firstPacketSeat)]), packetsOf(big.g.SavedDeck, 1)) << "hand " << h;
  }
}

TEST(Deal, BestHandGoesToSouth) {
  struct Case {
    const char* what;
    std::array<int32_t, 4> strength;  // West, North, East, South
    int bestSeat;
  };
  // The best strength must be above zero for a swap, and the lowest seat wins a tie. South
  // therefore keeps its hand only when it is strictly the strongest or when no strength is
  // positive.
  const std::vector<Case> cases = {
      {"North strongest", {10, 30, 20, 5}, kNorth},
      {"tie goes to the lower seat", {10, 30, 30, 5}, kNorth},
      {"tie with South goes to the other seat", {40, 10, 10, 40}, kWest},
      {"South strictly strongest keeps its hand", {1, 2, 3, 9}, kSouth},
      {"all zero: no swap", {0, 0, 0, 0}, kSouth},
      {"all negative: no swap", {-1, -2, -3, -4}, kSouth},
      {"all equal and positive: West", {5, 5, 5, 5}, kWest},
      {"East only positive", {0, -3, 7, 0}, kEast},
  };
  for (const Case& c : cases) {
    Game plain(777);
    plain.DealNext();
    Game swapped(777);
    swapped.config.BestToSouth = true;
    std::vector<int> asked;
    TDealHooks hooks;
    hooks.SeatStrength = [&](TGameState& g, int seat) {
      asked.push_back(seat);
      // The mark would make the check of the whole deck below fail if it were still there after
      // the deal.
      g.Hands[seat][1].InMeld = true;  // the deal clears marks afterwards
      return c.strength[static_cast<std::size_t>(seat - 1)];
    };
    swapped.DealNext(hooks);
    // Each seat is asked exactly once, in seat order.
    EXPECT_EQ(asked, (std::vector<int>{1, 2, 3, 4})) << c.what;
    // Where South is the best seat, this and the next check both say that its hand is unchanged.
    EXPECT_EQ(swapped.g.Hands[kSouth], plain.g.Hands[c.bestSeat]) << c.what;
    EXPECT_EQ(swapped.g.Hands[c.bestSeat], plain.g.Hands[kSouth]) << c.what;
    for (int seat = 1; seat <= 4; ++seat)
      if (seat != c.bestSeat && seat != kSouth) {
        EXPECT_EQ(swapped.g.Hands[seat], plain.g.Hands[seat]) << c.what;
      }
    ExpectWholeDeck(swapped.g, c.what);
  }
}

// No strength hook is passed here, so the engine rates the hands itself. The outcome isn't fixed,
// only what any swap must leave intact.
TEST(Deal, RealPairStrengthSwapLeavesCleanHands) {
  for (int32_t number : {12, 3456, 2'345'678}) {
    Game plain(number);
    Game swapped(number);
    swapped.config.BestToSouth = true;
    for (int h = 0; h < 3; ++h) {
      plain.DealNext();
      swapped.DealNext();
      ExpectWholeDeck(swapped.g, "game " + std::to_string(number));
      // Only South and the best seat may differ; the deal itself is unchanged.
      EXPECT_EQ(swapped.g.SavedDeck, plain.g.SavedDeck);
      int differing = 0;
      // South is left out of the count. A swap touches one other seat, so at most one of these
      // three may differ.
      for (int seat = 1; seat <= 3; ++seat) differing += swapped.g.Hands[seat] == plain.g.Hands[seat] ? 0 : 1;
      EXPECT_LE(differing, 1);
      // Keep both games on the same hands so later deals stay comparable.
      plain.g.Hands = swapped.g.Hands;
    }
  }
}

TEST(Deal, SortsEachHandAndLetsTheWindowRepaintAfterEach) {
  Game game(2024);
  std::vector<int> sortedSeen;
  TDealHooks hooks;
  // Reads the hands in the middle of the deal and counts those already in order.
  hooks.LetMessagesRun = [&] {
    int sorted = 0;
    for (int seat = 1; seat <= 4; ++seat) {
      std::vector<int> k = Kinds(game.g.Hands[seat]);
      if (std::is_sorted(k.begin(), k.end())) ++sorted;
    }
    sortedSeen.push_back(sorted);
  };
  game.DealNext(hooks);
  ASSERT_EQ(sortedSeen.size(), 4u);
  EXPECT_EQ(sortedSeen.back(), 4);
  // A hand may be in order by chance before its turn, so the count only has to grow and reach
  // four, not run 1, 2, 3, 4.
  EXPECT_TRUE(std::is_sorted(sortedSeen.begin(), sortedSeen.end()));
}

TEST(Deal, LoadsTheMeldTableAndNamedCards) {
  Game game(99);
  // Changed after the game was set up, so the values can reach the working table only through the
  // deal itself.
  game.config.MeldTable.Runs[1] = 17;
  game.config.MeldTable.MeldMinimum = 3;
  game.DealNext();
  EXPECT_EQ(game.g.WorkingMeldTable, game.config.MeldTable);
  EXPECT_TRUE(CardEquals(game.g.NamedCards[kSpades][kQueen], MakeCard(kSpades, kQueen)));
  EXPECT_TRUE(CardEquals(game.g.NamedCards[kDiamonds][kJack], MakeCard(kDiamonds, kJack)));
}

TEST(Deal, RedealingASavedGameGivesTheSameHand) {
  struct Case {
    int32_t number;
    bool oldMethod;
    int rotate;
    int hands;
  };
  const std::vector<Case> cases = {
      {1234, false, 0, 3},      {1234, true, 2, 5},       {999'999, false, 3, 1},
      {1'000'000, false, 1, 9}, {7'654'321, true, 0, 14},
  };
  for (const Case& c : cases) {
    Game played(c.number, c.oldMethod, c.rotate);
    for (int h = 0; h < c.hands; ++h) played.DealNext();

    TGameState g;
    // Leftovers of another game, all of which the replay must replace.
    g.RequestedGameNumber = 55;
    g.HandsDealt = 17;
    g.Seed = 0xABCDEF;
    // From a million on, each deck builds on the one before, so hand 9 or 14 comes out right only
    // if the hands before it are replayed too.
    RedealSavedGame(g, played.config, c.number, c.hands);
    EXPECT_EQ(g.Hands, played.g.Hands) << c.number;
    EXPECT_EQ(g.SavedDeck, played.g.SavedDeck) << c.number;
    EXPECT_EQ(g.Seed, played.g.Seed) << c.number;
    EXPECT_EQ(g.HandsDealt, c.hands) << c.number;
    EXPECT_EQ(g.Dealer, played.g.Dealer) << c.number;
    EXPECT_EQ(g.Eldest, played.g.Eldest) << c.number;
    EXPECT_EQ(g.GameNumber, c.number);
    // The request for game 55 must not outlive the loading.
    EXPECT_EQ(g.RequestedGameNumber, 0);
  }
  EXPECT_STREQ(kLoadingSavedGameText, "Loading Saved Game ...");
}

TEST(Deal, RedealingADamagedSavedGame) {
  Game gameOne(1);
  gameOne.DealNext();
  // Zero, negative numbers and numbers from 100,000,000 up are replaced by game 1.
  for (int32_t damaged : {0, -7, 100'000'000, 2'147'483'647}) {
    TGameState g;
    RedealSavedGame(g, gameOne.config, damaged, 1);
    EXPECT_EQ(g.GameNumber, 1) << damaged;
    EXPECT_EQ(g.Hands, gameOne.g.Hands) << damaged;
  }
  TGameState g;
  // A count of no hands still deals the first one.
  RedealSavedGame(g, gameOne.config, 1, 0);
  EXPECT_EQ(g.HandsDealt, 1);
  EXPECT_EQ(g.Hands, gameOne.g.Hands);
}

}  // namespace
