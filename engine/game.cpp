/*
 * Sets up a game around a profile, a view and a store that it holds by reference, so all three
 * must outlive it, and answers which rule amounts are in force. Until FixHandAmounts copies the
 * amounts into the game, queries read the live profile; afterwards they read the copy.
 */
#include "engine/game.h"

#include "config/profiles.h"

TGame::TGame(TConfigRec& config, TView& view, TProfileStore& store)
    : Config(config), View(view), Store(store) {
  BuildReferenceDeck(State.ReferenceDeck);
  for (int i = 1; i <= 20; ++i) Table[HandCard(i)].Back = Config.CardBack;
  for (int seat = 1; seat <= 4; ++seat) Table[TrickCard(seat)].Back = Config.CardBack;
}

namespace {

THandAmounts AmountsOf(const TGameRules& c) {
  return {c.BidByTens, c.MinimumBid, c.CountersToSave, c.CountersForMeld, c.LastTrickPoints};
}

}  // namespace

THandAmounts Amounts(const TGame& game) {
  // Not value_or: the profile's amounts are read only before the first auction.
  return game.HandAmounts ? *game.HandAmounts : AmountsOf(game.Config);
}

// Starts from the profile and overwrites just these five fields, so a change to another rule shows
// through even during a hand.
TGameRules HandRules(const TGame& game) {
  TGameRules rules = RulesOf(game.Config);
  const THandAmounts a = Amounts(game);
  rules.BidByTens = a.BidByTens;
  rules.MinimumBid = a.MinimumBid;
  rules.CountersToSave = a.CountersToSave;
  rules.CountersForMeld = a.CountersForMeld;
  rules.LastTrickPoints = a.LastTrickPoints;
  return rules;
}

void FixHandAmounts(TGame& game) { game.HandAmounts = AmountsOf(game.Config); }

// With tens in force, a held 25 is shown as 250.
int64_t ShownBid(const TGame& game, int64_t held) { return Amounts(game).BidByTens ? held * 10 : held; }

std::string SeatNameOf(const TGame& game, int seat) { return ShownSeatName(game.Config, seat); }
