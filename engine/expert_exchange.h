#pragma once
// The expert's exchange, with "Bidders Pass 4 Cards Before Meld": the
// bidder's partner chooses the four cards it gives, and the bidder the four
// it passes back, as the ones worth most over deals of the cards they cannot
// see that agree with the auction. Each deal is tried out to the end of the
// hand (the meld, the fast rule play-out, the score at the contract taken),
// the rest of the exchange by the rules: a partner's four are answered by
// the rules' bidder.
//
// The partner knows its own twenty; the bidder knows its own twenty and the
// four it received, which its partner held when the auction began, so every
// deal of the bidder's gives them to the partner.
//
// The four weighed: the rules' four; the same with one card changed for
// another the seat holds; and a few other ideas (the partner: its trumps
// first, or its Aces first, with or without its meld; the bidder: a short
// side suit given away whole, so that it can trump it). All are weighed over
// the first quarter of the deals; the best few and the rules' four go on over
// them all, and the best mean score difference for the side is chosen, the
// rules' four on a tie. Any four cards the passer holds may be passed.
//
// The choice is decided by the table alone: the estimate's generator is
// seeded from the game, the hand and what the seat knows of the exchange;
// the game's generator is never touched.

#include <memory>
#include <vector>

#include "engine/auction_deals.h"
#include "engine/call_estimate_settings.h"
#include "engine/game.h"

struct TExchangeCandidate {
  TArray<TCard, 1, 4> Cards{};
  double Expected = 0;  // mean score difference of the hand for the seat's side
  int Deals = 0;        // deals it was weighed over
};

struct TExchangeEstimate {
  int Seat = 0;
  std::vector<TExchangeCandidate> Candidates;  // the rules' four first
  int Chosen = 0;
  int Deals = 0;  // deals drawn
  TSamplingStats Sampling;

  const TArray<TCard, 1, 4>& ChosenCards() const {
    return Candidates[static_cast<std::size_t>(Chosen)].Cards;
  }
};

// The fours weighed, the rules' first, each different: for the partner p
// from its hand (trump named, nothing given yet), for the bidder from its
// 24 cards in game.PassHand (the partner's four in game.PassedCards).
std::vector<TArray<TCard, 1, 4>> PartnerPassCandidates(const TGame& game, int p);
std::vector<TArray<TCard, 1, 4>> BidderReturnCandidates(const TGame& game);

// The deals an estimate of `seat`'s exchange draws from: those of the
// auction, and for the bidder, the partner holding the four it gave.
std::unique_ptr<TAuctionDeals> ExchangeDeals(const TGame& game, int seat,
                                             const TCallEstimateSettings& settings);

TExchangeEstimate EstimatePartnerPass(const TGame& game, int p, const TCallEstimateSettings& settings);
TExchangeEstimate EstimateBidderReturn(const TGame& game, const TCallEstimateSettings& settings);

// The expert's four, timed with the experts' other decisions before play.
TArray<TCard, 1, 4> ExpertPartnerPass(TGame& game, int p);
TArray<TCard, 1, 4> ExpertBidderReturn(TGame& game);
