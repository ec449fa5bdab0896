#include "engine/game.h"

#include "config/profiles.h"

TGame::TGame(TConfigRec& config, TView& view, TProfileStore& store)
    : Config(config), View(view), Store(store) {
  BuildReferenceDeck(State.ReferenceDeck);
  for (int i = 1; i <= 20; ++i) Table[HandCard(i)].Back = Config.CardBack;
  for (int seat = 1; seat <= 4; ++seat) Table[TrickCard(seat)].Back = Config.CardBack;
}

int64_t ShownBid(const TGame& game, int64_t held) { return game.Config.BidByTens ? held * 10 : held; }

std::string SeatNameOf(const TGame& game, int seat) { return SeatName(game.Config, seat); }
