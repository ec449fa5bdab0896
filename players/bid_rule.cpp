/*
 * Turns the record of a bidding decision into sentences for the player. BidRuleText picks a
 * sentence by the rule that decided, and BidEstimateText gives the numbers behind it; both only
 * read the trace and make no decision themselves. Amounts stay in held units until Amount writes
 * them, so switching the display to tens changes the text and nothing else.
 */
#include "players/bid_rule.h"

#include "rules/player_text.h"

namespace {

// A held 23 is written "23", or "230" with byTens.
std::string Amount(int32_t held, bool byTens) { return std::to_string(byTens ? held * 10 : held); }

// What the partner's first call told, in words.
std::string SignalWords(int32_t signal, bool byTens) {
  // The signal is either one of these codes or an amount of meld. It is compared in held units,
  // before any scaling, so byTens never affects which case is chosen.
  switch (signal) {
    case -1: return PlayerText("BidRule", "no signal yet");
    case 4: return PlayerText("BidRule", "your partner passed");
    case 6: return PlayerText("BidRule", "your partner bid without a jump");
    case 0: return PlayerText("BidRule", "your partner claimed the bid");
    case 50: return PlayerText("BidRule", "your partner jumped to ask for a raise");
    default:
      // Any other value is taken as meld: a signal of 15 reads "about 15 meld", or "about 150
      // meld" with byTens.
      return Filled(PlayerText("BidRule", "your partner's jump showed about %1 meld"),
                    {Amount(signal, byTens)});
  }
}

}  // namespace

// Meld 23, play 18 and signal 6 give "meld 23, play 18, your partner bid without a jump"; with
// byTens the amounts become 230 and 180, while the signal's words stay the same.
std::string BidEstimateText(const TBidTrace& t, bool byTens) {
  return Filled(PlayerText("BidRule", "meld %1, play %2, %3"),
                {Amount(t.Meld, byTens), Amount(t.Play, byTens), SignalWords(t.Signal, byTens)});
}

// Most rules have one fixed outcome, so their sentence follows from the rule alone. Where the same
// rule can end in a raise or a pass, the code and MayWin choose the wording.
std::string BidRuleText(const TBidTrace& t, bool byTens) {
  // A pass is -1, so a code of 0 already counts as a raise.
  const bool raise = t.Code >= 0;
  const std::string meld = Amount(t.Meld, byTens);
  const std::string bid = Amount(t.Current, byTens);
  // Starts in lower case because it is put in place of %1 inside a longer sentence, and it brings
  // the closing "pass" with it.
  const std::string noMarriage =
      PlayerText("BidRule", "you hold no marriage, and a marriage is needed to take the bid: pass");
  // Without a default, a compiler that checks switches over enums can point out a newly added rule
  // that has no sentence here.
  switch (t.Rule) {
    // A trace that was never filled in has this rule and yields no text.
    case TBidRule::None: return "";
    case TBidRule::AlreadyPassed:
      return PlayerText("BidRule", "You have passed: a seat that passes passes to the end of the auction");
    case TBidRule::AnswerSouthsJump:
      return PlayerText("BidRule", "South jumped to ask North for a raise: raise once");
    case TBidRule::SouthClaimsTheBid:
      return PlayerText("BidRule", "South claimed the bid with a big jump: North leaves it to him");
    case TBidRule::NoMarriageForAnyBid:
      return PlayerText("BidRule", "You hold no marriage, and a marriage is needed for any bid: pass");
    case TBidRule::DoubleRunOpening:
      return PlayerText("BidRule", "You hold a double run: open with a jump to the minimum + 15");
    case TBidRule::DoubleRunRaise: return PlayerText("BidRule", "You hold a double run: keep raising");
    case TBidRule::DoubleRunLatePass:
      return PlayerText("BidRule", "You hold a double run, but the auction has gone on long enough: pass");
    case TBidRule::OpenAcesAround: return PlayerText("BidRule", "Open the bidding: you hold aces around");
    case TBidRule::OpenMeldSignal:
      // This is the seat's own meld estimate, not the size of the jump: 12 reads "(12)", or
      // "(120)" with byTens.
      return Filled(PlayerText("BidRule", "Open with a jump that tells your partner your meld (%1)"), {meld});
    case TBidRule::OpenWithMarriage:
      return PlayerText("BidRule", "Open at the minimum: you hold a marriage to name trump");
    case TBidRule::OpenWithMeld:
      return PlayerText("BidRule", "Open at the minimum: you have some meld, and the exchange brings more");
    case TBidRule::OpenNothing:
      return PlayerText("BidRule", "Nothing to open with (no aces around, little meld, no marriage): pass");
    case TBidRule::SignalMeld:
      return Filled(PlayerText("BidRule", "Jump to tell your partner your meld (%1)"), {meld});
    case TBidRule::TrumpSuitRaise:
      return PlayerText("BidRule", "Raise: you hold a long suit with a marriage in it to name trump");
    case TBidRule::SouthDealsRaise:
      return PlayerText("BidRule", "South deals and you hold a marriage: raise so he can bid on");
    case TBidRule::SouthInvitesRaise:
      return PlayerText("BidRule", "South invited a raise and you hold a marriage: raise");
    case TBidRule::PartnerJumpedMarriage:
      return PlayerText("BidRule", "Your partner's jump showed meld and you hold a marriage: raise");
    case TBidRule::MeldWorthRaise:
      return Filled(PlayerText("BidRule", "Your meld (%1) is worth a raise"), {meld});
    case TBidRule::FirstRoundNothing:
      return PlayerText("BidRule", "No long suit, no marriage to back your partner, little meld: pass");
    case TBidRule::FirstRoundTooWeak:
      // The number shown is the bid to beat; the estimate itself appears only in BidEstimateText.
      return Filled(PlayerText("BidRule", "Your estimate falls well short of the bid of %1: pass"), {bid});
    case TBidRule::SupportPartnersJump:
      return Filled(PlayerText("BidRule", "Your partner jumped, and your estimate backs him at %1: raise"),
                    {bid});
    case TBidRule::DeclinePartnersJump:
      return PlayerText("BidRule", "Your partner jumped, but your hand cannot back him: pass");
    // Both rounds share their wording, so the player is not told which of the two rules applied.
    case TBidRule::PartnerPassedFirstRound:
    case TBidRule::PartnerPassedLater:
      // The raise is tested first, since MayWin only explains a pass.
      if (raise)
        return Filled(
            PlayerText("BidRule", "Your partner passed, but your own estimate beats the bid of %1: raise"),
            {bid});
      // A missing marriage is named before a weak estimate. The result reads "Your partner passed
      // and you hold no marriage, and a marriage is needed to take the bid: pass".
      if (!t.MayWin) return Filled(PlayerText("BidRule", "Your partner passed and %1"), {noMarriage});
      return Filled(
          PlayerText("BidRule", "Your partner passed and your estimate does not beat the bid of %1: pass"),
          {bid});
    case TBidRule::NorthLeavesSouth:
      return PlayerText("BidRule",
                        "The bid is past the minimum + 10 and South is raising on his own: North passes");
    case TBidRule::OpponentsStopRaising:
      return PlayerText("BidRule",
                        "East and West have raised each other three times on their own: stop and pass");
    case TBidRule::NorthLetsSouthPlay:
      return PlayerText("BidRule", "South keeps raising on his own: North leaves the bid to him");
    case TBidRule::RaiseOnEstimate:
      // Code 0 with a current bid of 25 and byTens gives "Your estimate beats the bid of 250:
      // raise".
      if (raise) return Filled(PlayerText("BidRule", "Your estimate beats the bid of %1: raise"), {bid});
      // With code -1, MayWin separates the two reasons for passing: here the lack of a marriage
      // stopped the bid, below it was the estimate.
      if (!t.MayWin) return Filled(PlayerText("BidRule", "Your estimate would do, but %1"), {noMarriage});
      return Filled(PlayerText("BidRule", "Your estimate does not beat the bid of %1: pass"), {bid});
  }
  // Each named rule returns above, so only a value outside the enum gets here; it gives an empty
  // text like None.
  return "";
}
