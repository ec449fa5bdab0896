/*
 * Explains a scored hand in text by checking the record against the scoring conditions again.
 * ScoreExplanation gathers each side's meld and counters in shown units, decides whether the bid
 * was made, and passes that to the defenders' line, because a failed bid can let them keep their
 * meld. Lines for a side that took every counter and for the last trick follow when they apply.
 */
#include "engine/score_explanation.h"

#include "engine/hand_scoring.h"
#include "rules/player_text.h"

namespace {

struct TSideFacts {
  std::string Name;
  int64_t Meld = 0;
  int64_t Counters = 0;  // as shown
};

std::string N(int64_t v) { return std::to_string(v); }

std::string Line(const char* pattern, std::initializer_list<std::string_view> parts) {
  return Filled(PlayerText("Score", pattern), parts);
}

// The order of the tests picks the reason given: a side short of both counters and minimum meld is
// told only about the counters. The sum is compared with the bid last, once both thresholds are
// met.
std::string BiddersLine(const TSideFacts& s, const THandRecord& hand, int64_t bid) {
  const TGameRules& r = hand.Rules;
  if (hand.BidLost)
    return Line(PLAYER_TEXT_NOOP("Score", "%1 lost the bid of %2 in the meld"), {s.Name, N(bid)});
  if (s.Counters < r.CountersToSave)
    return Line(
        PLAYER_TEXT_NOOP("Score", "%1 took %2 counters, %3 needed: the meld of %4 does not count; set by %5"),
        {s.Name, N(s.Counters), N(r.CountersToSave), N(s.Meld), N(bid)});
  if (s.Meld < hand.MeldMinimum)
    return Line(PLAYER_TEXT_NOOP("Score", "%1: the meld of %2 is short of the minimum of %3; set by %4"),
                {s.Name, N(s.Meld), N(hand.MeldMinimum), N(bid)});
  const int64_t total = s.Meld + s.Counters;
  if (total < bid)
    return Line(PLAYER_TEXT_NOOP("Score", "%1 set: meld %2 and %3 counters make %4, short of %5"),
                {s.Name, N(s.Meld), N(s.Counters), N(total), N(bid)});
  return Line(PLAYER_TEXT_NOOP("Score", "%1 made %2: meld %3 and %4 counters make %5"),
              {s.Name, N(bid), N(s.Meld), N(s.Counters), N(total)});
}

// `bidLost` here means any failure of the bid, in the meld or in play, so it is wider than the
// record's own BidLost.
std::string DefendersLine(const TSideFacts& s, const THandRecord& hand, bool bidLost) {
  const TGameRules& r = hand.Rules;
  if (s.Counters >= r.CountersForMeld) {
    if (s.Meld >= hand.MeldMinimum)
      return Line(PLAYER_TEXT_NOOP("Score", "%1 took %2 counters: with the meld of %3 they score %4"),
                  {s.Name, N(s.Counters), N(s.Meld), N(s.Meld + s.Counters)});
    return Line(
        PLAYER_TEXT_NOOP("Score", "%1 took %2 counters; the meld of %3 is short of the minimum of %4"),
        {s.Name, N(s.Counters), N(s.Meld), N(hand.MeldMinimum)});
  }
  if (bidLost && s.Meld >= hand.MeldMinimum)
    return Line(
        PLAYER_TEXT_NOOP("Score", "%1 took %2 counters, %3 needed: the bid lost, they keep the meld of %4"),
        {s.Name, N(s.Counters), N(r.CountersForMeld), N(s.Meld)});
  return Line(
      PLAYER_TEXT_NOOP("Score", "%1 took %2 counters, %3 needed: neither they nor the meld of %4 count"),
      {s.Name, N(s.Counters), N(r.CountersForMeld), N(s.Meld)});
}

}  // namespace

std::vector<std::string> ScoreExplanation(const THandRecord& hand) {
  // Counters and contract are recorded in card units but meld is already in shown units. By tens,
  // 23 counters and a contract of 52 become 230 and 520; with a meld of 310 the sum is 540 and the
  // bid is made.
  const int64_t scale = hand.ByTens ? 10 : 1;
  const bool nsBid = IsNorthSouth(hand.Bidder);
  TSideFacts ns{PlayerText("Table", "North - South"), int64_t{hand.Meld[2].Points} + hand.Meld[4].Points, 0};
  TSideFacts ew{PlayerText("Table", "East - West"), int64_t{hand.Meld[1].Points} + hand.Meld[3].Points, 0};
  // The last trick's entry holds the counters for the whole hand; without tricks both sides stay
  // at 0.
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
      lines.push_back(
          Line(PLAYER_TEXT_NOOP("Score", "%1 took every counter: lifted to the winning score"), {s->Name}));
  // With fewer than 20 tricks the last entry is not the hand's final trick, so no winner is named.
  if (!hand.Tricks.empty() && hand.Rules.LastTrickPoints > 0 && hand.Tricks.size() == 20) {
    const int winner = hand.Tricks.back().Winner;
    lines.push_back(Line(PLAYER_TEXT_NOOP("Score", "Last trick: %1 points to %2"),
                         {N(hand.Rules.LastTrickPoints), IsNorthSouth(winner) ? ns.Name : ew.Name}));
  }
  return lines;
}
