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
  int64_t Sig = 0;      // what the partner's first call told
  bool marriage = false;
  bool acesAround = false;
  // The seat could take the bid and name trumps. With passing the exchange
  // may bring a marriage, so that variant never asks.
  bool mayWin = false;
  int32_t meldSignal = 0;  // the jump that reports this seat's meld
};

int32_t RaiseIf(bool condition) { return condition ? kRaiseOne : kPassCode; }

// Decision lists D1 (Mld + E + 30 above the bid) and D2 (a weaker hand).
int32_t DecisionList(const TBidView& v, const TGameState& g, TBidderMemory& memory, bool firstList) {
  if (v.Mld > 15) return v.meldSignal;
  if (v.trump != kNoSuit) return kRaiseOne;
  const bool marriageOk = v.marriage || v.passing;
  if (v.north && g.Dealer == kSouth && marriageOk) return kRaiseOne;
  if (v.north && memory.SouthInvites && marriageOk) {
    memory.SouthInvites = false;
    return kRaiseOne;
  }
  if (v.marriage && v.Sig >= 20) return kRaiseOne;
  if (firstList && !v.passing && !v.north && v.Mld > 6) return kRaiseOne;
  if (!firstList && v.passing && !v.north && v.Mld + v.Sig >= 20) return kRaiseOne;
  return kPassCode;
}

int32_t OpeningBid(const TBidView& v) {
  if (v.acesAround) return kRaiseOne;
  if (v.Mld > 15) return v.meldSignal;
  if (v.passing) return v.Mld > 4 ? kHold : kPassCode;
  return v.marriage ? kHold : kPassCode;
}

// Round 2 after the partner's one first-round bid reported 20 or more.
int32_t AnswerPartnersJump(const TBidView& v) {
  const bool worthIt = v.E + v.Mld + v.Sig + 10 > v.cur;
  if (v.passing) {
    if (worthIt || v.north) return kRaiseOne;
    return RaiseIf(v.cur < v.min + 10);
  }
  if (v.marriage && worthIt) return kRaiseOne;
  return RaiseIf(v.north && v.marriage);
}

}  // namespace

int32_t ComputerBid(const TGameState& g, const TConfigRec& config, TBidderMemory& memory, int seat) {
  const THandCounts hand = CountHand(g.Hands[seat]);
  TBidView v;
  v.seat = seat;
  v.north = seat == kNorth;
  v.eastWest = seat == kWest || seat == kEast;
  v.passing = config.PassFour;
  v.cur = g.CurrentBid;
  v.min = config.MinimumBid;
  int length = 0;
  v.trump = ChooseTrump(hand, config, length);
  v.E = PlayEstimate(g, config, hand, seat, v.trump);
  v.Mld = g.Meld[seat];
  v.Sig = memory.PartnerMeldSignal[seat];
  v.marriage = AnyMarriage(hand);
  v.acesAround = HasAcesAround(hand);
  v.mayWin = v.passing || v.marriage || !config.MarrToWinBid;
  v.meldSignal = Saturate32((v.Mld + 4) / 10);

  const int partner = Partner(seat);
  const bool passedBefore = memory.PartnerPassed[partner];
  const bool partnerPassed = memory.PartnerPassed[seat];
  const int64_t total = v.E + v.Mld + v.Sig;

  if (passedBefore) return kPassCode;
  if (v.north && memory.SouthJumped) {
    memory.SouthJumped = false;
    return kRaiseOne;
  }
  if (v.north && memory.SouthClaims) return kPassCode;
  if (config.MarrForAnyBid && !v.marriage) return kPassCode;
  if (HasDoubleRun(hand)) {
    if (memory.OpeningPending) return kJumpToMinPlus15Code;
    return RaiseIf(memory.BidRound < 8);
  }
  if (memory.OpeningPending) return OpeningBid(v);
  if (memory.BidRound == 1 && !partnerPassed) {
    if (v.Mld + v.E + 30 > v.cur && v.mayWin) return DecisionList(v, g, memory, /*firstList=*/true);
    if ((total + 5 > v.cur && v.mayWin) || v.cur < v.min + 10)
      return DecisionList(v, g, memory, /*firstList=*/false);
    return kPassCode;
  }
  if (memory.BidRound == 2 && memory.BidsMade[partner] == 1 && v.Sig >= 20) return AnswerPartnersJump(v);
  if (memory.BidRound == 1) return RaiseIf(total + 10 > v.cur && v.mayWin);
  if (partnerPassed) return RaiseIf(v.passing ? total + 5 > v.cur : total > v.cur && v.mayWin);
  if (v.north && v.cur > v.min + 10 && memory.SouthRaisesAlone > 0) return kPassCode;
  if (v.eastWest && memory.EWRaisesAlone > 2) return kPassCode;
  if (v.north && (memory.SouthRaisesAlone > 1 || (memory.SouthRaisesAlone == 1 && memory.BidRound > 2)))
    return kPassCode;
  return RaiseIf(total + 5 > v.cur && v.mayWin);
}
