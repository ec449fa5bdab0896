/*
 * Turns a game number and a count of hands dealt into four sorted hands, the same each time for
 * the same settings. Deal seeds, shuffles, distributes and sorts, then may swap the best hand to
 * South. Seed, SavedDeck and HandsDealt carry over from hand to hand, so RedealSavedGame reaches a
 * later hand by dealing the earlier ones again in order.
 */
#include "engine/dealing.h"

#include <algorithm>

#include "engine/game_number.h"
#include "engine/shuffle.h"
#include "players/hand_evaluation.h"
#include "players/meld_count.h"
#include "rules/random.h"

namespace {

const TDeck& ReferenceOrder() {
  static const TDeck deck = [] {
    TDeck d;
    BuildReferenceDeck(d);
    return d;
  }();
  return deck;
}

bool OldMethod(const TConfigRec& config) { return config.OldDealMethod; }

void SeedHand(TGameState& g, const TConfigRec& config) {
  if (g.HandsDealt == 0) {
    g.Seed = static_cast<uint32_t>(g.GameNumber);
  } else if (!OldMethod(config) && g.GameNumber < kContinuousDealFrom) {
    const uint32_t game = static_cast<uint32_t>(g.GameNumber);
    // Game 1 after two hands gives 63 - 64, which wraps to 4294967295; unsigned arithmetic keeps
    // that well defined.
    g.Seed = game * 63u - (game + 31u) * static_cast<uint32_t>(g.HandsDealt);
  }
}

void ShuffleDeck(TGameState& g, const TConfigRec& config) {
  const bool continuous = g.GameNumber >= kContinuousDealFrom;
  g.Deck = continuous && g.HandsDealt > 0 ? g.SavedDeck : ReferenceOrder();
  ShuffleA(g.Deck, g.Seed);
  if (OldMethod(config)) return;
  if (!continuous) {
    ShuffleA(g.Deck, g.Seed);
    ShuffleA(g.Deck, g.Seed);
  } else {
    // The number of passes is drawn from the seed after the ShuffleA pass, so changing the order
    // of these calls would change the deck.
    const int passes = Random(g.Seed, 3) + 1 + 2;
    for (int p = 0; p < passes; ++p) ShuffleB(g.Deck, g.Seed);
  }
}

TSeat StepsClockwise(int seat, int steps) { return static_cast<TSeat>((seat - 1 + steps) % 4 + 1); }

void Distribute(TGameState& g, int first) {
  // From 1,000,000 on, the first packet moves round the table every four hands.
  const int shift = g.GameNumber >= kContinuousDealFrom ? std::min(g.HandsDealt / 4, 3) : 0;
  for (int i = 0; i < 80; ++i) {
    // With no shift and first = 2, i = 37 is packet 9, one step on: Deck[38] goes to seat 3, slot
    // 10.
    const TSeat seat = StepsClockwise(first, (i / 4) % 4 + shift);
    g.Hands[seat][(i / 16) * 4 + (i % 4) + 1] = g.Deck[i + 1];
  }
}

void SwapBestHandToSouth(TGameState& g, const TConfigRec& config, const TDealHooks& hooks) {
  int best = kSouth;
  int32_t bestValue = 0;
  for (int seat = 1; seat <= 4; ++seat) {
    const int32_t v =
        hooks.SeatStrength ? hooks.SeatStrength(g, seat) : PairStrength(g, RulesOf(config), seat);
    if (v > bestValue) {
      best = seat;
      bestValue = v;
    }
  }
  if (best != kSouth) SwapHands(g, best, kSouth);
}

}  // namespace

void Deal(TGameState& g, const TConfigRec& config, int first, const TDealHooks& hooks) {
  FillNamedCards(g);
  LoadMeldTable(g, config.MeldTable);
  SeedHand(g, config);
  ShuffleDeck(g, config);
  // Kept as shuffled, before any hand is sorted or swapped, for the next hand to go on from.
  g.SavedDeck = g.Deck;
  Distribute(g, first);
  for (int seat = 1; seat <= 4; ++seat) {
    SortHand(g.Hands[seat]);
    if (hooks.LetMessagesRun) hooks.LetMessagesRun();
  }
  // Counted only now, because the seed, the deck and the first packet's shift depend on the hands
  // dealt before this one.
  ++g.HandsDealt;
  if (config.BestToSouth) SwapBestHandToSouth(g, config, hooks);
  for (int seat = 1; seat <= 4; ++seat)
    for (TCard& c : g.Hands[seat]) c.InMeld = false;
}

void RedealSavedGame(TGameState& g, const TConfigRec& config, int32_t gameNumber, int32_t handsDealt,
                     const TDealHooks& hooks) {
  g.GameNumber = IsValidGameNumber(gameNumber) ? gameNumber : 1;
  const int32_t target = std::max(handsDealt, int32_t{1});
  g.RequestedGameNumber = 0;
  g.Seed = static_cast<uint32_t>(g.GameNumber);
  g.HandsDealt = 0;
  g.Eldest = FirstDealerOf(g.GameNumber, config.RotateDeal);
  // Deal raises HandsDealt by one, which ends the loop; a saved count of 3 deals three hands.
  while (g.HandsDealt < target) {
    g.Dealer = g.Eldest;
    g.Eldest = NextSeat(g.Eldest);
    Deal(g, config, g.Eldest, hooks);
  }
}
