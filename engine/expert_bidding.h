#pragma once
// The expert seats' decisions before the play: each call of the auction
// and the trump it names are the ones worth most over deals of the unseen
// cards that agree with the auction (see call_estimate.h). A seat kept to
// card play, and every rule seat, decides by the rules.

#include <cstdint>

#include "engine/call_estimate_settings.h"
#include "engine/game.h"

// The seat's calls and trump are the expert's.
bool ExpertDecidesBidding(const TGame& game, int seat);
// The raise the expert makes for the seat at its call (-1: pass), as given
// to the auction, not a code for the rules' register.
int32_t ExpertCall(TGame& game, int seat);

// What each suit the bidder may name is worth, as a mean score difference
// for its side over deals that agree with the whole auction, at the
// contract it has taken.
struct TTrumpEstimate {
  TArray<double, 0, 3> Expected{};
  TArray<bool, 0, 3> Allowed{};
  int Chosen = kNoSuit;
  int Deals = 0;
  TSamplingStats Sampling;
};
TTrumpEstimate EstimateTrump(const TGame& game, int bidder, const TCallEstimateSettings& settings);
// The expert bidder's trump.
int ExpertTrump(TGame& game, int bidder);
