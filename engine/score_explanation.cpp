#include "engine/score_explanation.h"

#include "engine/hand_scoring.h"

namespace {

struct TSideFacts {
  std::string Name;
  int64_t Meld = 0;
  int64_t Counters = 0;  // as shown
};

std::string N(int64_t v) { return std::to_string(v); }

std::string BiddersLine(const TSideFacts& s, const THandRecord& hand, int64_t bid) {
  const TGameRules& r = hand.Rules;
  if (hand.BidLost) return s.Name + " lost the bid of " + N(bid) + " in the meld";
  if (s.Counters < r.CountersToSave)
    return s.Name + " took " + N(s.Counters) + " counters, " + N(r.CountersToSave) + " needed: the meld of " +
           N(s.Meld) + " does not count; set by " + N(bid);
  if (s.Meld < hand.MeldMinimum)
    return s.Name + ": the meld of " + N(s.Meld) + " is short of the minimum of " + N(hand.MeldMinimum) +
           "; set by " + N(bid);
  const int64_t total = s.Meld + s.Counters;
  if (total < bid)
    return s.Name + " set: meld " + N(s.Meld) + " and " + N(s.Counters) + " counters make " + N(total) +
           ", short of " + N(bid);
  return s.Name + " made " + N(bid) + ": meld " + N(s.Meld) + " and " + N(s.Counters) + " counters make " +
         N(total);
}

std::string DefendersLine(const TSideFacts& s, const THandRecord& hand, bool bidLost) {
  const TGameRules& r = hand.Rules;
  const std::string took = s.Name + " took " + N(s.Counters) + " counters";
  if (s.Counters >= r.CountersForMeld) {
    if (s.Meld >= hand.MeldMinimum)
      return took + ": with the meld of " + N(s.Meld) + " they score " + N(s.Meld + s.Counters);
    return took + "; the meld of " + N(s.Meld) + " is short of the minimum of " + N(hand.MeldMinimum);
  }
  const std::string needed = took + ", " + N(r.CountersForMeld) + " needed";
  if (bidLost && s.Meld >= hand.MeldMinimum)
    return needed + ": the bid lost, they keep the meld of " + N(s.Meld);
  return needed + ": neither they nor the meld of " + N(s.Meld) + " count";
}

}  // namespace

std::vector<std::string> ScoreExplanation(const THandRecord& hand) {
  const int64_t scale = hand.ByTens ? 10 : 1;
  const bool nsBid = IsNorthSouth(hand.Bidder);
  TSideFacts ns{"North - South", int64_t{hand.Meld[2].Points} + hand.Meld[4].Points, 0};
  TSideFacts ew{"East - West", int64_t{hand.Meld[1].Points} + hand.Meld[3].Points, 0};
  if (!hand.Tricks.empty()) {
    ns.Counters = int64_t{hand.Tricks.back().CountersNS} * scale;
    ew.Counters = int64_t{hand.Tricks.back().CountersEW} * scale;
  }
  const TSideFacts& bidders = nsBid ? ns : ew;
  const TSideFacts& defenders = nsBid ? ew : ns;
  const int64_t bid = int64_t{hand.Contract} * scale;
  const bool made = !hand.BidLost && bidders.Counters >= hand.Rules.CountersToSave &&
                    bidders.Meld >= hand.MeldMinimum && bidders.Meld + bidders.Counters >= bid;
  std::vector<std::string> lines{BiddersLine(bidders, hand, bid), DefendersLine(defenders, hand, !made)};
  const int64_t all = AllCounters(hand.Rules);
  for (const TSideFacts* s : {&ns, &ew})
    if (s->Counters >= all && s->Meld + s->Counters < hand.Rules.ScoreToWin)
      lines.push_back(s->Name + " took every counter: lifted to the winning score");
  if (!hand.Tricks.empty() && hand.Rules.LastTrickPoints > 0 && hand.Tricks.size() == 20) {
    const int winner = hand.Tricks.back().Winner;
    lines.push_back("Last trick: " + N(hand.Rules.LastTrickPoints) + " points to " +
                    (IsNorthSouth(winner) ? ns.Name : ew.Name));
  }
  return lines;
}
