/*
 * Builds a short list of different fours a seat could pass and picks the one with the best mean
 * result over sampled deals. PartnerPassCandidates and BidderReturnCandidates collect them through
 * TFours, with the rules' four at index 0, a place Weigh relies on for its screening and its ties.
 * The two Estimate functions join candidates, deals and seed and hand them to Weigh.
 * ExpertPartnerPass and ExpertBidderReturn time this and return the four, but move no cards: that
 * is left to the caller.
 */
#include "engine/expert_exchange.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <random>

#include "engine/card_passing.h"
#include "engine/hand_tryout.h"
#include "players/meld_count.h"
#include "players/solver/play_position.h"
#include "rules/random.h"

namespace {

using TFour = TArray<TCard, 1, 4>;

// The screening weighs every four over this share of the deals; this many
// of the best, besides the rules' four, go on over them all.
constexpr int kScreenShare = 4;
// With the rules' four, at most four candidates go on after the screening.
constexpr std::size_t kFinalists = 3;

std::size_t Kind(const TCard& c) { return static_cast<std::size_t>(KindOf(c)); }

template <class TCards>
THeld Counts(const TCards& cards) {
  // Played cards and places without a real suit are left out, so that they neither count as held
  // nor index the table.
  THeld held{};
  for (const TCard& c : cards)
    if (!c.Played && c.Suit >= kClubs && c.Suit <= kSpades) ++held[Kind(c)];
  return held;
}

// The fours weighed so far, each once whatever the order of its cards.
class TFours {
 public:
  explicit TFours(const THeld& held) : held_(held) {}

  // Takes a four only if the holding covers it and the same cards are not there yet; otherwise the
  // list stays as it was. The first four accepted keeps index 0.
  void Add(const TFour& four) {
    THeld counts{};
    for (const TCard& c : four) {
      // Counting copies matters: with one Ace of Hearts held, a four with two of them is dropped
      // here.
      if (++counts[Kind(c)] > held_[Kind(c)]) return;
    }
    for (const THeld& seen : seen_)
      if (seen == counts) return;
    seen_.push_back(counts);
    // The cards in one order, whatever order they came in.
    TFour sorted;
    // The counts add up to four, so places 1 to 4 are all filled.
    int n = 0;
    for (int k = 0; k < kKinds; ++k)
      for (int i = 0; i < counts[static_cast<std::size_t>(k)]; ++i) sorted[++n] = KindCard(k);
    fours_.push_back(sorted);
  }
  // The four with its card `i` changed for each other kind held and not all
  // in the four already.
  void AddSwaps(const TFour& four) {
    THeld used{};
    for (const TCard& c : four) ++used[Kind(c)];
    for (int i = 1; i <= 4; ++i)
      for (int k = 0; k < kKinds; ++k) {
        const std::size_t kk = static_cast<std::size_t>(k);
        // Putting in the same kind would change nothing, and a kind whose held copies are all in
        // the four has none left to add.
        if (static_cast<int>(kk) == KindOf(four[i]) || used[kk] >= held_[kk]) continue;
        TFour changed = four;
        changed[i] = KindCard(k);
        // If the four holds two equal cards, changing either gives the same result; Add drops the
        // second.
        Add(changed);
      }
  }
  // The cards of the list in order, as many copies as held (of a kind in
  // `kept`, only copies beyond those kept), then the fill's cards, then any,
  // until there are four.
  void AddFirst(const std::vector<TCard>& list, const THeld& kept, const TFour& fill) {
    // What is still to be given; each card taken lowers it, so the three steps below can't give
    // the same copy twice.
    THeld left = held_;
    TFour four;
    int n = 0;
    // A kind gives its spare copies at once: with three held and one kept, two go. A second entry
    // of that kind in the list then finds nothing more to take, so repeats do no harm.
    for (const TCard& c : list)
      while (n < 4 && left[Kind(c)] > kept[Kind(c)]) {
        four[++n] = c;
        --left[Kind(c)];
      }
    const auto take = [&](const TCard& c) {
      if (n < 4 && left[Kind(c)] > 0) {
        four[++n] = c;
        --left[Kind(c)];
      }
    };
    // The fill and the last step look only at what is left, not at `kept`, so melded cards can
    // still go when there are too few others.
    for (const TCard& c : fill) take(c);
    for (int k = 0; k < kKinds && n < 4; ++k)
      while (n < 4 && left[static_cast<std::size_t>(k)] > 0) take(KindCard(k));
    // A holding of fewer than four cards adds nothing.
    if (n == 4) Add(four);
  }

  const std::vector<TFour>& All() const { return fours_; }

 private:
  THeld held_;
  std::vector<THeld> seen_;
  std::vector<TFour> fours_;
};

std::vector<TCard> TrumpsHighFirst(int trump) {
  std::vector<TCard> out;
  if (trump < kClubs || trump > kSpades) return out;
  for (TRank r : {kAce, kTen, kKing, kQueen, kJack}) out.push_back(MakeCard(static_cast<TSuit>(trump), r));
  return out;
}

std::vector<TCard> SideAces(int trump) {
  std::vector<TCard> out;
  // The order counts when more than four Aces are held: the suits named first give theirs first.
  for (TSuit s : {kDiamonds, kSpades, kHearts, kClubs})
    if (s != trump) out.push_back(MakeCard(s, kAce));
  return out;
}

std::vector<TCard> Joined(std::vector<TCard> first, const std::vector<TCard>& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

// Copies of each kind the partner melds with the trump named.
THeld PartnerMeld(const TGame& game, int p) {
  // Works on a copy, with old marks cleared, so that the game's hand is untouched and only marks
  // set by this MeldValue call are counted.
  THand hand = game.State.Hands[p];
  for (TCard& c : hand) c.InMeld = false;
  (void)MeldValue(game.State, HandRules(game), hand, TMeldMode::Declared);
  THeld melded{};
  for (const TCard& c : hand)
    if (c.InMeld) ++melded[Kind(c)];
  return melded;
}

// The same table, hand and known cards give the same seed, and so the same choice again. The salt
// keeps the partner's and the bidder's estimates apart.
uint64_t SeedOf(const TGame& game, int seat, uint64_t known, uint64_t salt,
                const TCallEstimateSettings& settings) {
  const TGameState& g = game.State;
  return MixSeed(settings.Seed ^
                 MixSeed(static_cast<uint64_t>(g.GameNumber) << 24 ^
                         static_cast<uint64_t>(g.HandsDealt) << 4 ^ static_cast<uint64_t>(seat) ^ salt) ^
                 MixSeed(known));
}

template <class TCards>
uint64_t KeyOf(uint64_t key, const TCards& cards) {
  // Each card is mixed into the key so far, so the order of the cards matters as well as their
  // kinds.
  for (const TCard& c : cards) key = MixSeed(key ^ static_cast<uint64_t>(KindOf(c)));
  return key;
}

// Weighs the candidates over the deals (the rules' four is candidate 0),
// screening first, as expert_exchange.h says.
TExchangeEstimate Weigh(const TGame& game, int seat, std::vector<TFour> fours, TAuctionDeals& deals,
                        uint64_t seed, const TCallEstimateSettings& settings,
                        const std::function<TDecidedExchange(const TFour&)>& exchangeOf) {
  const TGameState& g = game.State;
  const TGameRules rules = HandRules(game);
  const int bidder = g.Bidder;
  TExchangeEstimate e;
  e.Seat = seat;
  for (const TFour& f : fours) e.Candidates.push_back({f, 0.0, 0});
  const int total = std::max(1, settings.Samples);
  // 40 samples screen over 10 deals; fewer than 4 samples still screen over one.
  const int screen = std::max(1, total / kScreenShare);
  std::vector<double> sums(fours.size(), 0.0);
  std::vector<std::size_t> active(fours.size());
  for (std::size_t i = 0; i < active.size(); ++i) active[i] = i;
  TScratchGame replayed(game), work(game);
  for (int d = 0; d < total; ++d) {
    // So far every candidate has been weighed over the same deals, so the plain sums can be
    // compared. With four candidates or fewer nothing is cut.
    if (d == screen && active.size() > kFinalists + 1) {
      // The rules' four, at index 0, is left out of the ranking and put back below whatever its
      // sum.
      std::vector<std::size_t> order(active.begin() + 1, active.end());
      std::stable_sort(order.begin(), order.end(),
                       [&](std::size_t a, std::size_t b) { return sums[a] > sums[b]; });
      order.resize(kFinalists);
      // Back to candidate order, so that a tie at the end goes to the earlier candidate.
      std::sort(order.begin(), order.end());
      active = {0};
      active.insert(active.end(), order.begin(), order.end());
    }
    std::mt19937_64 rng(MixSeed(seed + static_cast<uint64_t>(d)));
    deals.Next(rng, replayed);
    // One play seed serves all candidates of the deal, so that they meet the same conditions.
    const uint32_t playSeed = static_cast<uint32_t>(rng());
    for (std::size_t i : active) {
      const TDecidedExchange exchange = exchangeOf(fours[i]);
      const TTriedHand tried = TryHand(work, replayed.Game(), bidder, g.Trump, playSeed, &exchange);
      sums[i] += static_cast<double>(
          SideDifference(ScoreTriedHand(tried, g.CurrentBid, rules, g.WorkingMeldTable.MeldMinimum), seat));
      ++e.Candidates[i].Deals;
    }
    ++e.Deals;
  }
  e.Sampling = deals.Stats();
  // A candidate cut at the screening keeps its mean over the fewer deals it saw.
  for (std::size_t i = 0; i < fours.size(); ++i)
    e.Candidates[i].Expected = e.Candidates[i].Deals > 0 ? sums[i] / e.Candidates[i].Deals : 0.0;
  e.Chosen = 0;
  // Only those weighed to the end may win, as a mean over the screening deals alone is less
  // reliable. The strict comparison leaves the rules' four in place on a tie.
  for (std::size_t i : active)
    if (e.Candidates[i].Expected > e.Candidates[static_cast<std::size_t>(e.Chosen)].Expected)
      e.Chosen = static_cast<int>(i);
  return e;
}

template <class TDecide>
TFour Timed(TGame& game, TDecide decide) {
  const auto started = std::chrono::steady_clock::now();
  const TExchangeEstimate e = decide();
  game.ExpertExchangeMillis.push_back(
      std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - started).count());
  // The cards are copied out, since the estimate ends with this function.
  return e.ChosenCards();
}

}  // namespace

std::vector<TFour> PartnerPassCandidates(const TGame& game, int p) {
  const TGameState& g = game.State;
  // A copy, because PickPartnerPass takes the cards out of the hand it is given; the counts below
  // need the full hand.
  THand hand = g.Hands[p];
  TFour rules;
  PickPartnerPass(g, p, hand, rules);
  TFours fours(Counts(g.Hands[p]));
  fours.Add(rules);
  fours.AddSwaps(rules);
  const THeld none{};
  const THeld meld = PartnerMeld(game, p);
  // Each idea is tried twice, first free to break the meld, then holding it back. Where both give
  // the same four, only one is kept.
  for (const THeld& kept : {none, meld}) {
    fours.AddFirst(Joined(TrumpsHighFirst(g.Trump), SideAces(g.Trump)), kept, rules);
    fours.AddFirst(Joined(SideAces(g.Trump), TrumpsHighFirst(g.Trump)), kept, rules);
  }
  return fours.All();
}

std::vector<TFour> BidderReturnCandidates(const TGame& game) {
  const TGameState& g = game.State;
  // PickBidderReturn takes cards out of this copy. It needs the holding sorted and meld-marked, so
  // PassHand must be so before this call.
  TPassHand holding = game.PassHand;
  TFour rules;
  PickBidderReturn(g.Trump, holding, rules);
  TFours fours(Counts(game.PassHand));
  fours.Add(rules);
  fours.AddSwaps(rules);
  // A short side suit given away whole, so that the bidder can trump it.
  const THeld none{};
  for (int s = kClubs; s <= kSpades; ++s) {
    if (s == g.Trump) continue;
    std::vector<TCard> suit;
    for (const TCard& c : game.PassHand)
      if (c.Suit == s) suit.push_back(MakeCard(c.Suit, c.Rank));
    // A suit of two cards goes whole, and the other two places are filled from the rules' four. A
    // suit of five or more could not be emptied.
    if (!suit.empty() && suit.size() <= 4) fours.AddFirst(suit, none, rules);
  }
  return fours.All();
}

std::unique_ptr<TAuctionDeals> ExchangeDeals(const TGame& game, int seat,
                                             const TCallEstimateSettings& settings) {
  auto deals = std::make_unique<TAuctionDeals>(game, seat, settings.TrialsPerSample, settings.MaxMismatches);
  // For the bidder, PassedCards must already hold the partner's four when this is called.
  if (seat == game.State.Bidder) deals->Require(Partner(seat), game.PassedCards);
  return deals;
}

TExchangeEstimate EstimatePartnerPass(const TGame& game, int p, const TCallEstimateSettings& settings) {
  const std::unique_ptr<TAuctionDeals> deals = ExchangeDeals(game, p, settings);
  const uint64_t seed = SeedOf(game, p, KeyOf(0, game.State.Hands[p]), 0x5a00, settings);
  // The null pointer leaves the bidder's four back to the rules.
  return Weigh(game, p, PartnerPassCandidates(game, p), *deals, seed, settings, [](const TFour& four) {
    return TDecidedExchange{four, nullptr};
  });
}

TExchangeEstimate EstimateBidderReturn(const TGame& game, const TCallEstimateSettings& settings) {
  const int bidder = game.State.Bidder;
  const std::unique_ptr<TAuctionDeals> deals = ExchangeDeals(game, bidder, settings);
  // The seed takes in the four received as well as the bidder's own hand, so other cards from the
  // partner draw other deals.
  const uint64_t seed =
      SeedOf(game, bidder, KeyOf(KeyOf(0, game.State.Hands[bidder]), game.PassedCards), 0x5b00, settings);
  const TFour received = game.PassedCards;
  return Weigh(game, bidder, BidderReturnCandidates(game), *deals, seed, settings, [&](const TFour& four) {
    // The pointer refers to a candidate in Weigh's own list, which outlives the try-out that uses
    // it.
    return TDecidedExchange{received, &four};
  });
}

TFour ExpertPartnerPass(TGame& game, int p) {
  return Timed(game, [&] { return EstimatePartnerPass(game, p, game.ExpertCalls); });
}

TFour ExpertBidderReturn(TGame& game) {
  return Timed(game, [&] { return EstimateBidderReturn(game, game.ExpertCalls); });
}
