/*
 * Turns a recorded bidding decision into English for the player: one sentence for the rule that
 * decided, and one line with the estimate behind it. Both functions read a filled-in TBidTrace and
 * keep no state, so the same trace gives the same words. Amounts pass through one helper, which
 * scales them for the "by 10's" display while the trace itself stays in held units. The signal
 * codes are translated separately, because some of them are markers and not amounts.
 */
#include "players/bid_rule.h"

namespace {

// A held 23 prints as "23", or as "230" when byTens is set.
std::string Amount(int32_t held, bool byTens) { return std::to_string(byTens ? held * 10 : held); }

// What the partner's first call told, in words.
std::string SignalWords(int32_t signal, bool byTens) {
  // The fixed codes must be picked out before the default treats the value as meld: 0 is South's
  // claim, not zero meld, and 50 is his request for a raise, not a meld of 50. A signal of 20
  // reaches the default and reads "about 20 meld", or "about 200 meld" by tens.
  switch (signal) {
    case -1: return "no signal yet";
    case 4: return "your partner passed";
    case 6: return "your partner bid without a jump";
    case 0: return "your partner claimed the bid";
    case 50: return "your partner jumped to ask for a raise";
    default: return "your partner's jump showed about " + Amount(signal, byTens) + " meld";
  }
}

}  // namespace

// Meld 23, play 18 and signal 6 give "meld 23, play 18, your partner bid without a jump".
std::string BidEstimateText(const TBidTrace& t, bool byTens) {
  return "meld " + Amount(t.Meld, byTens) + ", play " + Amount(t.Play, byTens) + ", " +
         SignalWords(t.Signal, byTens);
}

std::string BidRuleText(const TBidTrace& t, bool byTens) {
  // A code of 0 or more counts as a raise and -1 as a pass. Just the rules that can end either way
  // look at this; for the others the rule itself fixes the outcome.
  const bool raise = t.Code >= 0;
  const std::string meld = Amount(t.Meld, byTens);
  const std::string bid = Amount(t.Current, byTens);
  // Starts in lower case because it is joined on after "Your partner passed and" or "Your estimate
  // would do, but".
  const std::string noMarriage = "you hold no marriage, and a marriage is needed to take the bid: pass";
  // Every enumerator has a case and there is no default, so a compiler that checks enum switches
  // can point out a newly added rule that lacks its sentence.
  switch (t.Rule) {
    case TBidRule::None: return "";
    case TBidRule::AlreadyPassed:
      return "You have passed: a seat that passes passes to the end of the auction";
    case TBidRule::AnswerSouthsJump: return "South jumped to ask North for a raise: raise once";
    case TBidRule::SouthClaimsTheBid: return "South claimed the bid with a big jump: North leaves it to him";
    case TBidRule::NoMarriageForAnyBid:
      return "You hold no marriage, and a marriage is needed for any bid: pass";
    case TBidRule::DoubleRunOpening: return "You hold a double run: open with a jump to the minimum + 15";
    case TBidRule::DoubleRunRaise: return "You hold a double run: keep raising";
    case TBidRule::DoubleRunLatePass:
      return "You hold a double run, but the auction has gone on long enough: pass";
    case TBidRule::OpenAcesAround: return "Open the bidding: you hold aces around";
    case TBidRule::OpenMeldSignal: return "Open with a jump that tells your partner your meld (" + meld + ")";
    case TBidRule::OpenWithMarriage: return "Open at the minimum: you hold a marriage to name trump";
    case TBidRule::OpenWithMeld:
      return "Open at the minimum: you have some meld, and the exchange brings more";
    case TBidRule::OpenNothing:
      return "Nothing to open with (no aces around, little meld, no marriage): pass";
    case TBidRule::SignalMeld: return "Jump to tell your partner your meld (" + meld + ")";
    case TBidRule::TrumpSuitRaise: return "Raise: you hold a long suit with a marriage in it to name trump";
    case TBidRule::SouthDealsRaise: return "South deals and you hold a marriage: raise so he can bid on";
    case TBidRule::SouthInvitesRaise: return "South invited a raise and you hold a marriage: raise";
    case TBidRule::PartnerJumpedMarriage:
      return "Your partner's jump showed meld and you hold a marriage: raise";
    case TBidRule::MeldWorthRaise: return "Your meld (" + meld + ") is worth a raise";
    case TBidRule::FirstRoundNothing:
      return "No long suit, no marriage to back your partner, little meld: pass";
    case TBidRule::FirstRoundTooWeak: return "Your estimate falls well short of the bid of " + bid + ": pass";
    case TBidRule::SupportPartnersJump:
      return "Your partner jumped, and your estimate backs him at " + bid + ": raise";
    case TBidRule::DeclinePartnersJump: return "Your partner jumped, but your hand cannot back him: pass";
    case TBidRule::PartnerPassedFirstRound:
    case TBidRule::PartnerPassedLater:
      // The raise is tested first, so a missing marriage is given as the reason only for a pass;
      // the comparison with the bid is what remains.
      if (raise) return "Your partner passed, but your own estimate beats the bid of " + bid + ": raise";
      if (!t.MayWin) return "Your partner passed and " + noMarriage;
      return "Your partner passed and your estimate does not beat the bid of " + bid + ": pass";
    case TBidRule::NorthLeavesSouth:
      return "The bid is past the minimum + 10 and South is raising on his own: North passes";
    case TBidRule::OpponentsStopRaising:
      return "East and West have raised each other three times on their own: stop and pass";
    case TBidRule::NorthLetsSouthPlay: return "South keeps raising on his own: North leaves the bid to him";
    case TBidRule::RaiseOnEstimate:
      if (raise) return "Your estimate beats the bid of " + bid + ": raise";
      if (!t.MayWin) return "Your estimate would do, but " + noMarriage;
      return "Your estimate does not beat the bid of " + bid + ": pass";
  }
  // Reached only by a value that is no enumerator; it reads as empty, like None.
  return "";
}
