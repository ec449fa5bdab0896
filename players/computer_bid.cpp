#include "players/computer_bid.h"

#include "players/hand_evaluation.h"
#include "players/meld_count.h"

namespace {

constexpr int32_t kRaiseOne = 1;
constexpr int32_t kHold = 0;

// Everything one decision looks at, worked out once.
struct TBidView {
  bool north = false;
  bool eastWest = false;
  bool passFour = false;  // the exchange variant of the decision
  int32_t cur = 0;
  int32_t min = 0;
  int trump = kNoSuit;
  int32_t estimate = 0;  // E
  int32_t meld = 0;      // Mld
  int32_t signalIn = 0;  // Sig: what the partner's first call told
  bool marriage = false;
  bool mayWin = false;
  int32_t meldSignal = 0;  // the jump that reports this seat's meld
};

// Decision lists D1 (first-round bid with a strong hand) and D2 (a weaker one).
int32_t DecisionList(const TBidView& v, const TGameState& g, TBidderMemory& memory, bool firstList) {
  if (v.meld > 15) return v.meldSignal;
  if (v.trump != kNoSuit) return kRaiseOne;
  const bool marriageOk = v.marriage || v.passFour;
  if (v.north && g.Dealer == kSouth && marriageOk) return kRaiseOne;
  if (v.north && memory.SouthInvites && marriageOk) {
    memory.SouthInvites = false;
    return kRaiseOne;
  }
  if (v.marriage && v.signalIn >= 20) return kRaiseOne;
  if (firstList && !v.passFour && !v.north && v.meld > 6) return kRaiseOne;
  if (!firstList && v.passFour && !v.north && v.meld + v.signalIn >= 20) return kRaiseOne;
  return kPassCode;
}

int32_t RaiseIf(bool condition) { return condition ? kRaiseOne : kPassCode; }

}  // namespace

int32_t ComputerBid(const TGameState& g, const TConfigRec& config, TBidderMemory& memory, int seat) {
  TBidView v;
  v.north = seat == kNorth;
  v.eastWest = seat == kWest || seat == kEast;
  v.passFour = config.PassFour;
  v.cur = g.CurrentBid;
  v.min = config.MinimumBid;
  v.trump = ChooseTrump(g, config, seat);
  v.estimate = PlayEstimate(g, config, seat, v.trump);
  v.meld = g.Meld[seat];
  v.signalIn = memory.PartnerMeldSignal[seat];
  v.marriage = AnyMarriage(g, seat);
  v.mayWin = v.marriage || !config.MarrToWinBid;
  v.meldSignal = (v.meld + 4) / 10;

  const int partner = Partner(seat);
  const bool passedBefore = memory.PartnerPassed[partner];
  const bool partnerPassed = memory.PartnerPassed[seat];
  const int32_t E = v.estimate;
  const int32_t Mld = v.meld;
  const int32_t Sig = v.signalIn;
  const int32_t cur = v.cur;
  // Variant A needs a marriage to go for the bid; with passing the exchange may bring one.
  const bool mayWin = v.passFour || v.mayWin;

  if (passedBefore) return kPassCode;
  if (v.north && memory.SouthJumped) {
    memory.SouthJumped = false;
    return kRaiseOne;
  }
  if (v.north && memory.SouthClaims) return kPassCode;
  if (config.MarrForAnyBid && !v.marriage) return kPassCode;
  if (HasDoubleRun(g, seat)) {
    if (memory.OpeningPending) return kJumpToMinPlus15Code;
    return RaiseIf(memory.BidRound < 8);
  }
  if (memory.OpeningPending) {
    if (HasAcesAround(g, seat)) return kRaiseOne;
    if (Mld > 15) return v.meldSignal;
    if (v.passFour) return Mld > 4 ? kHold : kPassCode;
    return v.marriage ? kHold : kPassCode;
  }
  if (memory.BidRound == 1 && !partnerPassed) {
    if (Mld + E + 30 > cur && mayWin) return DecisionList(v, g, memory, /*firstList=*/true);
    if ((E + Mld + Sig + 5 > cur && mayWin) || cur < v.min + 10) return DecisionList(v, g, memory, false);
    return kPassCode;
  }
  if (memory.BidRound == 2 && memory.BidsMade[partner] == 1 && Sig >= 20) {
    if (v.passFour) {
      if (E + Mld + Sig + 10 > cur) return kRaiseOne;
      if (v.north) return kRaiseOne;
      return RaiseIf(cur < v.min + 10);
    }
    if (v.marriage && E + Mld + Sig + 10 > cur) return kRaiseOne;
    return RaiseIf(v.north && v.marriage);
  }
  if (memory.BidRound == 1) return RaiseIf(E + Mld + Sig + 10 > cur && mayWin);
  if (partnerPassed) {
    if (v.passFour) return RaiseIf(E + Mld + Sig + 5 > cur);
    return RaiseIf(E + Mld + Sig > cur && mayWin);
  }
  if (v.north && cur > v.min + 10 && memory.SouthRaisesAlone > 0) return kPassCode;
  if (v.eastWest && memory.EWRaisesAlone > 2) return kPassCode;
  if (v.north && (memory.SouthRaisesAlone > 1 || (memory.SouthRaisesAlone == 1 && memory.BidRound > 2)))
    return kPassCode;
  return RaiseIf(E + Mld + Sig + 5 > cur && mayWin);
}
