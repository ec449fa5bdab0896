/*
 * Turns a seat's hand and the auction so far into a bid code: pass, hold, a raise of one, or a
 * jump. ViewOf gathers the estimates once, then Decide walks an ordered list of rules in which the
 * first match returns, so moving a rule changes the bidding. Openings, first-round bids and
 * replies to a partner's jump have helpers of their own. Memory is only read, except that South's
 * jump and invitation flags are cleared as North uses them.
 */
#include "players/computer_bid.h"

#include "players/hand_evaluation.h"
#include "players/meld_count.h"
#include "rules/exact_sum.h"

namespace {

constexpr int32_t kRaiseOne = 1;
constexpr int32_t kHold = 0;

// What one decision looks at, worked out once.
struct TBidView {
  int seat = 0;
  bool north = false;
  bool eastWest = false;
  bool passing = false;  // "Bidders Pass 4 Cards Before Meld": the exchange variant
  // Amounts in 64 bits: their sums are exact whatever the options hold.
  int64_t cur = 0;      // the current bid
  int64_t min = 0;      // the minimum opening bid
  int trump = kNoSuit;  // T
  int64_t E = 0;        // play estimate
  int64_t Mld = 0;      // meld estimate
  // Still -1 when nothing is known, which then lowers the totals by one.
  int64_t Sig = 0;      // what the partner's first call told
  bool marriage = false;
  bool acesAround = false;
  // The seat could take the bid and name trumps. With passing the exchange
  // may bring a marriage, so that variant never asks.
  bool mayWin = false;
  int32_t meldSignal = 0;  // the jump that reports this seat's meld
};

int32_t RaiseIf(bool condition) { return condition ? kRaiseOne : kPassCode; }

// Where a decision says which rule gave the code. The auction passes the
// silent kind, which compiles away; the hint passes one that keeps it.
struct TSilentTrace {
  // Hands the code back unchanged, so a rule can be reported and returned in one expression.
  int32_t operator()(TBidRule, int32_t code) { return code; }
};

struct TKeptTrace {
  TBidRule& rule;
  int32_t operator()(TBidRule r, int32_t code) {
    rule = r;
    return code;
  }
};

// Decision lists D1 (Mld + E + 30 above the bid) and D2 (a weaker hand).
template <class TTrace>
int32_t DecisionList(const TBidView& v, const TGameState& g, TBidderMemory& memory, bool firstList,
                     TTrace& t) {
  // Tested first so that strong meld is shown by a jump; above 15 the jump is at least two steps.
  if (v.Mld > 15) return t(TBidRule::SignalMeld, v.meldSignal);
  if (v.trump != kNoSuit) return t(TBidRule::TrumpSuitRaise, kRaiseOne);
  const bool marriageOk = v.marriage || v.passing;
  if (v.north && g.Dealer == kSouth && marriageOk) return t(TBidRule::SouthDealsRaise, kRaiseOne);
  if (v.north && memory.SouthInvites && marriageOk) {
    // Cleared only when this rule answers, so the invitation is used once. Returns further up
    // leave it set.
    memory.SouthInvites = false;
    return t(TBidRule::SouthInvitesRaise, kRaiseOne);
  }
  // A signal of 20 or more means the partner jumped at least two steps.
  if (v.marriage && v.Sig >= 20) return t(TBidRule::PartnerJumpedMarriage, kRaiseOne);
  if (firstList && !v.passing && !v.north && v.Mld > 6) return t(TBidRule::MeldWorthRaise, kRaiseOne);
  // With card passing, the partner's signal may make up for this seat's meld: 10 of its own and a
  // signal of 10 reach 20.
  if (!firstList && v.passing && !v.north && v.Mld + v.Sig >= 20)
    return t(TBidRule::MeldWorthRaise, kRaiseOne);
  return t(TBidRule::FirstRoundNothing, kPassCode);
}

template <class TTrace>
int32_t OpeningBid(const TBidView& v, TTrace& t) {
  // Comes before the meld signal, so aces around with meld of 20 opens with a raise of one, not a
  // jump of two.
  if (v.acesAround) return t(TBidRule::OpenAcesAround, kRaiseOne);
  if (v.Mld > 15) return t(TBidRule::OpenMeldSignal, v.meldSignal);
  if (v.passing) return v.Mld > 4 ? t(TBidRule::OpenWithMeld, kHold) : t(TBidRule::OpenNothing, kPassCode);
  return v.marriage ? t(TBidRule::OpenWithMarriage, kHold) : t(TBidRule::OpenNothing, kPassCode);
}

// Round 2 after the partner's one first-round bid reported 20 or more.
template <class TTrace>
int32_t AnswerPartnersJump(const TBidView& v, TTrace& t) {
  const bool worthIt = v.E + v.Mld + v.Sig + 10 > v.cur;
  int32_t code = kPassCode;
  if (v.passing) {
    code = worthIt || v.north ? kRaiseOne : RaiseIf(v.cur < v.min + 10);
  } else {
    // Without passing, both ways to a raise need a marriage; North then raises whatever the total.
    code = v.marriage && worthIt ? kRaiseOne : RaiseIf(v.north && v.marriage);
  }
  return t(code >= 0 ? TBidRule::SupportPartnersJump : TBidRule::DeclinePartnersJump, code);
}

template <class TTrace>
int32_t Decide(const TBidView& v, const THandCounts& hand, const TGameState& g, const TGameRules& rules,
               TBidderMemory& memory, TTrace& t) {
  const int seat = v.seat;
  const int partner = Partner(seat);
  const bool passedBefore = memory.PartnerPassed[partner];
  const bool partnerPassed = memory.PartnerPassed[seat];
  const int64_t total = v.E + v.Mld + v.Sig;

  if (passedBefore) return t(TBidRule::AlreadyPassed, kPassCode);
  // Comes before the SouthClaims test, so North answers a jump once even if South also claims the
  // bid.
  if (v.north && memory.SouthJumped) {
    memory.SouthJumped = false;
    return t(TBidRule::AnswerSouthsJump, kRaiseOne);
  }
  if (v.north && memory.SouthClaims) return t(TBidRule::SouthClaimsTheBid, kPassCode);
  if (rules.MarrForAnyBid && !v.marriage) return t(TBidRule::NoMarriageForAnyBid, kPassCode);
  // A double run bypasses the estimates: it raises whatever the current bid until round 8.
  if (HasDoubleRun(hand)) {
    if (memory.OpeningPending) return t(TBidRule::DoubleRunOpening, kJumpToMinPlus15Code);
    return memory.BidRound < 8 ? t(TBidRule::DoubleRunRaise, kRaiseOne)
                               : t(TBidRule::DoubleRunLatePass, kPassCode);
  }
  if (memory.OpeningPending) return OpeningBid(v, t);
  if (memory.BidRound == 1 && !partnerPassed) {
    // With a current bid of 60, meld 20 and play 15 give 65 and pass this test.
    if (v.Mld + v.E + 30 > v.cur && v.mayWin) return DecisionList(v, g, memory, /*firstList=*/true, t);
    // Below the minimum + 10 even a hand that may not win the bid is heard, since its call tells
    // the partner about meld.
    if ((total + 5 > v.cur && v.mayWin) || v.cur < v.min + 10)
      return DecisionList(v, g, memory, /*firstList=*/false, t);
    return t(TBidRule::FirstRoundTooWeak, kPassCode);
  }
  if (memory.BidRound == 2 && memory.BidsMade[partner] == 1 && v.Sig >= 20) return AnswerPartnersJump(v, t);
  // Round 1 gets this far only if the partner has passed, as the branch above returns otherwise.
  if (memory.BidRound == 1)
    return t(TBidRule::PartnerPassedFirstRound, RaiseIf(total + 10 > v.cur && v.mayWin));
  if (partnerPassed)
    return t(TBidRule::PartnerPassedLater,
             RaiseIf(v.passing ? total + 5 > v.cur : total > v.cur && v.mayWin));
  if (v.north && v.cur > v.min + 10 && memory.SouthRaisesAlone > 0)
    return t(TBidRule::NorthLeavesSouth, kPassCode);
  // Stops the pair from raising each other after three raises with both opponents out.
  if (v.eastWest && memory.EWRaisesAlone > 2) return t(TBidRule::OpponentsStopRaising, kPassCode);
  if (v.north && (memory.SouthRaisesAlone > 1 || (memory.SouthRaisesAlone == 1 && memory.BidRound > 2)))
    return t(TBidRule::NorthLetsSouthPlay, kPassCode);
  return t(TBidRule::RaiseOnEstimate, RaiseIf(total + 5 > v.cur && v.mayWin));
}

TBidView ViewOf(const TGameState& g, const TGameRules& rules, const TBidderMemory& memory,
                const THandCounts& hand, int seat) {
  TBidView v;
  v.seat = seat;
  v.north = seat == kNorth;
  v.eastWest = seat == kWest || seat == kEast;
  v.passing = rules.PassFour;
  v.cur = g.CurrentBid;
  v.min = rules.MinimumBid;
  int length = 0;
  v.trump = ChooseTrump(hand, rules, length);
  // Needs the trump chosen just above, so the two calls must stay in this order.
  v.E = PlayEstimate(g, rules, hand, seat, v.trump);
  v.Mld = g.Meld[seat];
  v.Sig = memory.PartnerMeldSignal[seat];
  v.marriage = AnyMarriage(hand);
  v.acesAround = HasAcesAround(hand);
  v.mayWin = v.passing || v.marriage || !rules.MarrToWinBid;
  // Rounds meld to steps of ten: 16 to 25 gives 2 and 26 to 35 gives 3.
  v.meldSignal = Saturate32((v.Mld + 4) / 10);
  return v;
}

}  // namespace

int32_t ComputerBid(const TGameState& g, const TGameRules& rules, TBidderMemory& memory, int seat) {
  return ComputerBid(g, rules, memory, seat, CountHand(g.Hands[seat]));
}

int32_t ComputerBid(const TGameState& g, const TGameRules& rules, TBidderMemory& memory, int seat,
                    const THandCounts& hand) {
  TSilentTrace silent;
  return Decide(ViewOf(g, rules, memory, hand, seat), hand, g, rules, memory, silent);
}

// Clears South's flags just as a real bid does, so a call on the auction's own memory uses them
// up.
int32_t ComputerBidTraced(const TGameState& g, const TGameRules& rules, TBidderMemory& memory, int seat,
                          TBidTrace& trace) {
  const THandCounts hand = CountHand(g.Hands[seat]);
  const TBidView v = ViewOf(g, rules, memory, hand, seat);
  trace = TBidTrace{};
  TKeptTrace kept{trace.Rule};
  trace.Code = Decide(v, hand, g, rules, memory, kept);
  trace.Play = Saturate32(v.E);
  trace.Meld = Saturate32(v.Mld);
  trace.Signal = Saturate32(v.Sig);
  trace.Current = Saturate32(v.cur);
  trace.MayWin = v.mayWin;
  return trace.Code;
}
