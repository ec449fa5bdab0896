#pragma once
// Deals of the cards a seat cannot see that agree with the auction so far.
//
// During the auction a seat has seen its own twenty cards and the calls.
// A deal gives it its own cards and the sixty others at random, and then
// the auction is called again with those hands: every call of another seat
// that the computer made is asked of the rules' bidder holding that
// seat's hand in the deal. A deal in which each such call comes out as it
// was made agrees with the auction. The experts' own calls are explained
// the same way, so a deal that explains some call otherwise is not wrong,
// only less likely: when no agreeing deal turns up within a number of
// draws, the draw that disagrees with the fewest calls is taken instead.
//
// A seat may also know some cards another seat held when the auction
// began (the bidder, the four its partner gave it): every deal gives them
// to that seat.
//
// Everything is drawn from the caller's generator; the game and its
// generator are left alone.

#include <cstdint>
#include <random>

#include "engine/call_estimate_settings.h"
#include "engine/scratch_game.h"
#include "players/solver/play_position.h"

class TAuctionDeals {
 public:
  // The seat at `game`'s table and the calls made so far. The game is read
  // now, never later.
  TAuctionDeals(const TGame& game, int seat, int drawsPerDeal, int maxMismatches);

  // Draws the next deal and leaves `replayed` holding the hand with it:
  // the deal's hands, the auction called again up to where it stands.
  // Returns the number of calls the deal explains otherwise.
  int Next(std::mt19937_64& rng, TScratchGame& replayed);

  // Every deal from now on gives `seat` (another seat) these cards among
  // its twenty.
  void Require(int seat, const TArray<TCard, 1, 4>& cards);

  const TSamplingStats& Stats() const { return stats_; }
  const TGame& Table() const { return table_.Game(); }

  // Calls the auction of the table again in `replayed` with the hands
  // given; the calls of seats other than `seat` that the rules' bidder
  // would not have made with them are counted, up to `limit` + 1.
  static int Replay(const TGame& table, bool computerSouth, int seat, const TArray<THand, 1, 4>& hands,
                    int limit, TScratchGame& replayed);

 private:
  TScratchGame table_;
  bool computerSouth_;
  int seat_;
  int draws_;
  int maxMismatches_;
  TArray<THeld, 1, 4> required_{};
  TSamplingStats stats_;
};
