/*
 * Estimates by sampling what each call open to a seat is worth to its side. The constructor of
 * TWork fixes the calls, the ways of going on after them, the trumps and the bid levels. For each
 * deal Run finishes the auction along every line, tries out the resulting hands and adds the
 * scores to shared sums; Snapshot turns the sums into averages and picks a call. Run gathers a
 * deal's results in locals and adds them under the mutex, so a snapshot taken meanwhile sees whole
 * deals only.
 */
#include "engine/call_estimate.h"

#include <algorithm>
#include <cstdio>

#include "engine/bidding.h"
#include "engine/expert_bidding.h"
#include "engine/hand_tryout.h"
#include "players/computer_bid.h"
#include "players/meld_count.h"
#include "players/trump_choice.h"
#include "rules/exact_sum.h"
#include "rules/player_text.h"
#include "rules/random.h"

namespace {

// The next bid a player could type above `bid`: by ones up to the minimum
// + 10, by fives from there.
int64_t NextLevel(int64_t bid, int64_t min) { return bid + (bid < min + 10 ? 1 : 5); }

// The suits the seat would choose among when it takes the bid; kNoSuit
// alone when it may name none.
std::vector<int> SeatTrumps(const TGameState& g, const TGameRules& rules, int seat) {
  if (!AnyMarriage(g, seat) && !rules.PassFour && rules.MarrToWinBid) return {kNoSuit};
  std::vector<int> suits;
  for (int s = kClubs; s <= kSpades; ++s)
    if (TrumpAllowed(g, rules, seat, s)) suits.push_back(s);
  // The list is never left empty, because Snapshot reads its first entry without a check.
  if (suits.empty()) suits.push_back(ComputerTrumpFor(g, rules, seat));
  return suits;
}

// The suit a rules' bidder names, as at the end of the auction.
int RulesTrump(const TGameState& g, const TGameRules& rules, int bidder) {
  // The same test as in EndOfBidding: a bidder who may not name a suit plays out the hand with
  // none.
  if (!AnyMarriage(g, bidder) && !rules.PassFour && rules.MarrToWinBid) return kNoSuit;
  return ComputerTrumpFor(g, rules, bidder);
}

std::string Shown(int64_t held, bool byTens) { return std::to_string(byTens ? held * 10 : held); }

std::string CallWords(const TCallValue& c, bool byTens) {
  return c.Bid < 0 ? PlayerText("Call estimate", "Pass")
                   : Filled(PlayerText("Call estimate", "Bid %1"), {Shown(c.Bid, byTens)});
}

std::string Points(double v) {
  char text[32];
  // The sign is always written and the fraction rounded away, so 12.4 becomes "+12".
  std::snprintf(text, sizeof text, "%+.0f", v);
  return text;
}

std::string Percent(double share) { return std::to_string(static_cast<int>(share * 100 + 0.5)) + "%"; }

// The seat's later call on a line that raises by the next step up to
// `ceiling` while an opponent holds the bid; over its partner it calls as
// the rules would.
void CallUpTo(TGame& game, int seat, int32_t ceiling, const TGameRules& rules) {
  TGameState& g = game.State;
  TBidderMemory& m = game.Bidding;
  // Asked of the rules all the same: it keeps the bidders' memory.
  const int32_t code = ComputerBid(g, rules, m, seat);
  // Before the first bid g.Bidder is merely the dealer, so a partner named there has not bid
  // anything; OpeningPending tells the two cases apart.
  if (g.Bidder == Partner(seat) && !m.OpeningPending) {
    MakeBid(game, seat, code, TCaller::Computer);
    return;
  }
  const int64_t next = NextLevel(g.CurrentBid, rules.MinimumBid);
  // PartnerPassed under the partner's index means that this seat itself has passed. With a minimum
  // of 50 and a ceiling of 61, the seat goes from 58 to 59, but passes at 60, where the next step
  // is 65.
  const bool raise = !m.PartnerPassed[Partner(seat)] && next <= ceiling;
  // Registered as a human call so that the step stays as worked out; the computer's adjustment
  // would turn 58 to 59 into 58 to 60.
  MakeBid(game, seat, raise ? next - g.CurrentBid : -1, TCaller::Human);
}

}  // namespace

std::vector<int32_t> CandidateCalls(const TGame& game, int seat) {
  const TGameState& g = game.State;
  const TBidderMemory& m = game.Bidding;
  const TGameRules rules = HandRules(game);
  std::vector<int32_t> codes{kPassCode};
  // A seat that has passed passes on; without a marriage under that rule, and
  // once the auction has run its course, a pass is all there is.
  if (m.PartnerPassed[Partner(seat)]) return codes;
  if (rules.MarrForAnyBid && !AnyMarriage(g, seat)) return codes;
  if (game.Auction.size() >= kMaxAuctionCalls) return codes;
  const bool opening = m.OpeningPending;
  // ComputerBid changes the memory it is given, so it gets a copy and the game's own stays
  // untouched.
  TBidderMemory copy = m;
  // The last entry turns the estimated meld into a raise of one per ten points, with a remainder
  // of 6 or more rounded up: 36 gives 4, 35 gives 3.
  std::vector<int32_t> tries{ComputerBid(g, rules, copy, seat), 1, 2, 3,
                             Saturate32((int64_t{g.Meld[seat]} + 4) / 10)};
  if (opening) {
    tries.push_back(0);
    tries.push_back(kJumpToMinPlus15Code);
  }
  std::vector<int32_t> bids;
  for (int32_t code : tries) {
    // A negative code is the pass already in the list, and a raise of zero makes sense only as an
    // opening at the minimum.
    if (code < 0 || (code == 0 && !opening)) continue;
    bids.push_back(
        Saturate32(int64_t{g.CurrentBid} + AdjustComputerRaise(code, g.CurrentBid, rules.MinimumBid)));
  }
  // The next step up, which the rules' register skips at the minimum + 8
  // but any seat may call.
  if (!opening) bids.push_back(Saturate32(NextLevel(g.CurrentBid, rules.MinimumBid)));
  // Duplicates are removed by the bid reached, because different codes can be adjusted to the same
  // one. With a minimum of 50 and a bid of 58 the rules' codes all lead to 60, the next step adds
  // 59, and the raises returned are 1 and 2 after the pass.
  std::sort(bids.begin(), bids.end());
  bids.erase(std::unique(bids.begin(), bids.end()), bids.end());
  for (int32_t bid : bids)
    if (bid >= rules.MinimumBid && (opening || bid > g.CurrentBid))
      codes.push_back(Saturate32(int64_t{bid} - g.CurrentBid));
  return codes;
}

// What the constructor sets up stays fixed while deals are run. The sums further down grow with
// each deal and are read by Snapshot, so they are changed only under the estimator's mutex.
struct TCallEstimator::TWork {
  TWork(const TGame& game, int seat, const TCallEstimateSettings& settings)
      : Settings(settings),
        Seat(seat),
        ComputerSouth(game.ComputerSouth),
        Deals(game, seat, settings.TrialsPerSample, settings.MaxMismatches),
        Replayed(game),
        Work(game) {
    const TGameState& g = game.State;
    Rules = HandRules(game);
    PartnerOnLine = ExpertDecidesBidding(game, Partner(seat));
    MeldMinimum = g.WorkingMeldTable.MeldMinimum;
    CurrentBid = g.CurrentBid;
    Codes = CandidateCalls(game, seat);
    for (int32_t raise : Codes) Bids.push_back(raise < 0 ? -1 : Saturate32(int64_t{g.CurrentBid} + raise));
    Trumps = SeatTrumps(g, Rules, seat);
    int64_t level =
        game.Bidding.OpeningPending ? Rules.MinimumBid : NextLevel(g.CurrentBid, Rules.MinimumBid);
    // Twelve levels from the lowest bid open to the seat: an opening with a minimum of 50 gives 50
    // to 60 by ones and then 65. The level is kept in 64 bits, so the comparison with the largest
    // bid stops the list before the cast could overflow.
    for (int i = 0; i < 12 && level <= INT32_MAX; ++i, level = NextLevel(level, Rules.MinimumBid))
      Levels.push_back(static_cast<int32_t>(level));
    uint64_t handKey = 0;
    for (const TCard& c : g.Hands[seat]) handKey = MixSeed(handKey ^ static_cast<uint64_t>(KindOf(c)));
    // The seed mixes the settings' seed with the game, the hand number, the seat, its own cards
    // and the number of calls. The same position with the same settings therefore samples the same
    // deals, and the other seats' cards have no part in it.
    TableSeed = MixSeed(settings.Seed ^
                        MixSeed(static_cast<uint64_t>(g.GameNumber) << 24 ^
                                static_cast<uint64_t>(g.HandsDealt) << 4 ^ static_cast<uint64_t>(seat)) ^
                        MixSeed(handKey ^ static_cast<uint64_t>(game.Auction.size()) << 32));
    for (std::size_t c = 0; c < Codes.size(); ++c) {
      // Each call gets a line on which the rules go on for the seat. A bid also gets one stopping
      // at the bid itself and one for each of the next levels, up to the number set: with two
      // ceilings, a bid of 52 has lines ending at 52, 53 and 54. A pass has the rules' line only.
      Lines.push_back({c, -1});
      if (Bids[c] < 0 || settings.Ceilings <= 0) continue;
      Lines.push_back({c, Bids[c]});
      int above = 0;
      for (int32_t level : Levels)
        if (level > Bids[c] && above++ < settings.Ceilings) Lines.push_back({c, level});
    }
    const std::size_t n = Lines.size();
    Other.assign(n, 0);
    SeatBids.assign(n, 0);
    PartnerBids.assign(n, 0);
    PartnerMade.assign(n, 0);
    Won.assign(n, std::array<double, 4>{});
    WonMade.assign(n, std::array<int, 4>{});
    for (int t = 0; t < 4; ++t) Chart[t].assign(Levels.size(), 0);
  }

  // Tries each pair of bidder and trump once per deal, however many lines end in it. Neither the
  // deal nor the seed is part of the key, so Run has to clear the cache for each deal. The
  // reference returned lasts only until the next new pair is added to the vector.
  const TTriedHand& Tried(int bidder, int trump, uint32_t seed) {
    for (const TTriedHand& t : Cache)
      if (t.Bidder == bidder && t.Trump == trump) return t;
    Cache.push_back(TryHand(Work, Replayed.Game(), bidder, trump, seed));
    return Cache.back();
  }

  // Index 0..3 of a seat trump in the sums (kNoSuit shares index 0: it is
  // then the only one).
  static std::size_t TrumpIndex(int trump) { return trump == kNoSuit ? 0 : static_cast<std::size_t>(trump); }

  TCallEstimateSettings Settings;
  int Seat;
  bool ComputerSouth;
  TAuctionDeals Deals;
  TScratchGame Replayed, Work;
  TGameRules Rules;
  int32_t MeldMinimum = 0;
  int32_t CurrentBid = 0;
  bool PartnerOnLine = false;  // an expert partner goes on as the seat does  // counters the seat's side
                               // takes beyond the play-outs
  std::vector<int32_t> Codes, Bids;
  // A call and how the seat goes on after it: as the rules would, or
  // raising by the next step while an opponent holds the bid, up to a
  // ceiling (no higher than the call itself: it passes next time).
  struct TLine {
    // An index into both Codes and Bids, which run in parallel.
    std::size_t Call = 0;
    int32_t Ceiling = -1;  // -1: the rules' calls
  };
  std::vector<TLine> Lines;
  std::vector<int> Trumps;
  std::vector<int32_t> Levels;
  uint64_t TableSeed = 0;
  std::vector<TTriedHand> Cache;

  // Sums over the deals played out.
  int Done = 0;
  std::vector<double> Other;  // the auction won by another seat
  std::vector<int> SeatBids, PartnerBids, PartnerMade;
  std::vector<std::array<double, 4>> Won;  // won by the seat, by trump
  std::vector<std::array<int, 4>> WonMade;
  std::array<std::vector<int>, 4> Chart;  // deals made at each level, by trump
  std::array<double, 4> ChartMeld{}, ChartCounters{};
};

TCallEstimator::TCallEstimator(const TGame& game, int seat, const TCallEstimateSettings& settings)
    : work_(std::make_unique<TWork>(game, seat, settings)) {}

TCallEstimator::~TCallEstimator() = default;

void TCallEstimator::Run(const std::atomic<bool>* stop) {
  TWork& w = *work_;
  const int seat = w.Seat;
  while (w.Done < std::max(1, w.Settings.Samples)) {
    // Checked between deals only, so a stop never leaves part of a deal in the sums.
    if (stop && stop->load(std::memory_order_relaxed)) return;
    // Each deal has a generator of its own, seeded from its number, so the draws for one deal do
    // not depend on how many numbers the deals before it used.
    std::mt19937_64 rng(MixSeed(w.TableSeed + static_cast<uint64_t>(w.Done)));
    {
      // The deal drawn changes the sampling figures a snapshot reads.
      const std::lock_guard lock(mutex_);
      w.Deals.Next(rng, w.Replayed);
    }
    // One seed serves all the play-outs of this deal, so lines and trumps are compared on equal
    // terms.
    const uint32_t playSeed = static_cast<uint32_t>(rng());
    w.Cache.clear();

    // The auction after each call.
    std::vector<std::pair<int, int32_t>> ends;  // bidder, contract
    for (const TWork::TLine& line : w.Lines) {
      const int32_t code = w.Codes[line.Call];
      // Every line starts from the same replayed auction, with the bidders' memory as it stood
      // before the seat's call.
      w.Work.Load(w.Replayed.Game());
      TGame& game = w.Work.Game();
      TGameState& g = game.State;
      g.ToBid = static_cast<TSeat>(seat);
      if (seat != kSouth || w.ComputerSouth) {
        TBidderMemory& memory = game.Bidding;
        (void)ComputerBid(g, w.Rules, memory, seat);
      }
      MakeBid(game, seat, code, TCaller::Human);
      g.ToBid = NextSeat(seat);
      // If the seat's own pass is the third in a row, no one else calls and the next seat has the
      // bid.
      while (g.PassCount < 3) {
        if (line.Ceiling >= 0 && (g.ToBid == seat || (w.PartnerOnLine && g.ToBid == Partner(seat))))
          CallUpTo(game, g.ToBid, line.Ceiling, w.Rules);
        else
          ComputerTurn(game, g.ToBid);
        g.ToBid = NextSeat(g.ToBid);
      }
      // The turn has moved past the third pass, so it points at the winner, just as EndOfBidding
      // reads it.
      ends.emplace_back(g.ToBid, g.CurrentBid);
    }

    const TGameState& position = w.Replayed.Game().State;
    const std::size_t lines = w.Lines.size();
    std::vector<double> other(lines, 0);
    std::vector<std::array<double, 4>> won(lines);
    std::vector<std::array<int, 4>> wonMade(lines);
    std::vector<int> seatBids(lines), partnerBids(lines), partnerMade(lines);
    for (std::size_t c = 0; c < lines; ++c) {
      const auto [bidder, contract] = ends[c];
      if (bidder == seat) {
        ++seatBids[c];
        // Each trump is scored in its own column and none is picked here. The seat would have to
        // choose without seeing the deal, so Snapshot picks the trump with the best total; taking
        // the best for each deal would overstate the call.
        for (int t : w.Trumps) {
          const THandScore score =
              ScoreTriedHand(w.Tried(seat, t, playSeed), contract, w.Rules, w.MeldMinimum);
          won[c][TWork::TrumpIndex(t)] += static_cast<double>(SideDifference(score, seat));
          wonMade[c][TWork::TrumpIndex(t)] += score.BidLost ? 0 : 1;
        }
      } else {
        // Another seat does hold its cards in this deal, so its trump is settled at once from
        // them.
        const THandScore score =
            ScoreTriedHand(w.Tried(bidder, RulesTrump(position, w.Rules, bidder), playSeed), contract,
                           w.Rules, w.MeldMinimum);
        other[c] += static_cast<double>(SideDifference(score, seat));
        if (bidder == Partner(seat)) {
          ++partnerBids[c];
          partnerMade[c] += score.BidLost ? 0 : 1;
        }
      }
    }
    std::array<std::vector<int>, 4> chart;
    std::array<double, 4> meld{}, counters{};
    // Only the counters are scaled; the meld is added as the tried hand gives it.
    const int64_t scale = w.Rules.BidByTens ? 10 : 1;
    for (int t : w.Trumps) {
      const std::size_t ti = TWork::TrumpIndex(t);
      const TTriedHand& tried = w.Tried(seat, t, playSeed);
      chart[ti].assign(w.Levels.size(), 0);
      for (std::size_t l = 0; l < w.Levels.size(); ++l)
        chart[ti][l] = ScoreTriedHand(tried, w.Levels[l], w.Rules, w.MeldMinimum).BidLost ? 0 : 1;
      meld[ti] = static_cast<double>(int64_t{tried.Meld[seat]} + tried.Meld[Partner(seat)]);
      counters[ti] =
          static_cast<double>((int64_t{tried.Counters[seat]} + tried.Counters[Partner(seat)]) * scale);
    }

    // The sums and the deal count change under one lock, so the averages are divided by the number
    // of deals actually added.
    const std::lock_guard lock(mutex_);
    for (std::size_t c = 0; c < lines; ++c) {
      w.Other[c] += other[c];
      w.SeatBids[c] += seatBids[c];
      w.PartnerBids[c] += partnerBids[c];
      w.PartnerMade[c] += partnerMade[c];
      for (std::size_t t = 0; t < 4; ++t) {
        w.Won[c][t] += won[c][t];
        w.WonMade[c][t] += wonMade[c][t];
      }
    }
    for (int t : w.Trumps) {
      const std::size_t ti = TWork::TrumpIndex(t);
      for (std::size_t l = 0; l < w.Levels.size(); ++l) w.Chart[ti][l] += chart[ti][l];
      w.ChartMeld[ti] += meld[ti];
      w.ChartCounters[ti] += counters[ti];
    }
    ++w.Done;
  }
}

TCallEstimate TCallEstimator::Snapshot() const {
  const std::lock_guard lock(mutex_);
  const TWork& w = *work_;
  TCallEstimate e;
  e.Seat = w.Seat;
  e.CurrentBid = w.CurrentBid;
  e.ByTens = w.Rules.BidByTens;
  e.Deals = w.Done;
  e.DealsWanted = std::max(1, w.Settings.Samples);
  e.Finished = w.Done >= e.DealsWanted;
  e.Sampling = w.Deals.Stats();
  // The four suits are listed whether or not the seat may name them; only those in Trumps get
  // their figures below.
  for (int s = 0; s < 4; ++s) e.Trumps[s].Suit = s;
  for (int t : w.Trumps) {
    if (t == kNoSuit) continue;
    TTrumpOutlook& o = e.Trumps[t];
    o.Allowed = true;
    o.Levels = w.Levels;
    const std::size_t ti = static_cast<std::size_t>(t);
    for (std::size_t l = 0; l < w.Levels.size(); ++l)
      o.MakeChance.push_back(w.Done > 0 ? static_cast<double>(w.Chart[ti][l]) / w.Done : 0.0);
    o.Meld = w.Done > 0 ? w.ChartMeld[ti] / w.Done : 0.0;
    o.Counters = w.Done > 0 ? w.ChartCounters[ti] / w.Done : 0.0;
  }
  // Before the first deal is finished there is nothing to average, so the calls and the reason
  // stay empty.
  if (w.Done == 0) return e;
  const double n = w.Done;
  // A call is worth what its best way of going on gives.
  for (std::size_t c = 0; c < w.Codes.size(); ++c) {
    TCallValue v;
    v.Code = w.Codes[c];
    v.Bid = w.Bids[c];
    bool any = false;
    for (std::size_t l = 0; l < w.Lines.size(); ++l) {
      if (w.Lines[l].Call != c) continue;
      std::size_t best = TWork::TrumpIndex(w.Trumps.front());
      for (int t : w.Trumps)
        if (w.Won[l][TWork::TrumpIndex(t)] > w.Won[l][best]) best = TWork::TrumpIndex(t);
      // With -200 from other bidders and +500 from the best trump over 10 deals, the line is worth
      // 30 points a hand.
      const double expected = (w.Other[l] + w.Won[l][best]) / n;
      // On a tie the earlier line stays, and the rules' line comes first for each call.
      if (any && expected <= v.Expected) continue;
      any = true;
      // Index 0 is shared with kNoSuit, so the case without a trump has to be turned back here.
      v.Trump = w.Trumps.front() == kNoSuit ? kNoSuit : static_cast<int>(best);
      v.Expected = expected;
      v.SideTakesBid = (w.SeatBids[l] + w.PartnerBids[l]) / n;
      v.SideMakes = (w.WonMade[l][best] + w.PartnerMade[l]) / n;
      v.SideIsSet = v.SideTakesBid - v.SideMakes;
    }
    e.Calls.push_back(v);
  }
  e.Chosen = 0;
  for (std::size_t c = 1; c < e.Calls.size(); ++c)
    if (e.Calls[c].Expected > e.Calls[static_cast<std::size_t>(e.Chosen)].Expected)
      e.Chosen = static_cast<int>(c);

  const TCallValue& chosen = e.Calls[static_cast<std::size_t>(e.Chosen)];
  std::string reason =
      Filled(PlayerText("Call estimate", "%1: %2 points a hand for your side on average over %3 deals"),
             {CallWords(chosen, e.ByTens), Points(chosen.Expected), std::to_string(e.Deals)});
  if (e.Calls.size() > 1) {
    // Finds the best of the remaining calls, to be named next to the chosen one.
    int next = -1;
    for (std::size_t c = 0; c < e.Calls.size(); ++c)
      if (static_cast<int>(c) != e.Chosen &&
          (next < 0 || e.Calls[c].Expected > e.Calls[static_cast<std::size_t>(next)].Expected))
        next = static_cast<int>(c);
    const TCallValue& second = e.Calls[static_cast<std::size_t>(next)];
    reason = Filled(PlayerText("Call estimate", "%1 (%2: %3)"),
                    {reason, CallWords(second, e.ByTens), Points(second.Expected)});
  }
  // The second share is out of the deals in which the side took the bid: taken in 0.8 and made in
  // 0.6 of all deals reads 80% and 75%. The test above zero also keeps the division valid.
  if (chosen.Bid >= 0 && chosen.SideTakesBid > 0)
    reason = Filled(
        PlayerText("Call estimate", "%1; your side takes the bid in %2 of them and makes it in %3 of those"),
        {reason, Percent(chosen.SideTakesBid), Percent(chosen.SideMakes / chosen.SideTakesBid)});
  e.Reason = reason;
  return e;
}

// Runs in the calling thread until the wanted number of deals is done, and returns the final
// figures.
TCallEstimate EstimateCall(const TGame& game, int seat, const TCallEstimateSettings& settings) {
  TCallEstimator estimator(game, seat, settings);
  estimator.Run();
  return estimator.Snapshot();
}
