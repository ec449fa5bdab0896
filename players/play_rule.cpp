/*
 * Turns the record of a computer card choice into one sentence for the player. The suit is put
 * into words first, then a switch on the rule picks the text, and sentences containing %1 have
 * that wording filled in. Nothing is worked out from the hands or the trick: rule and suit are
 * taken as the trace gives them, so the sentence is only as true as the trace. No state is kept
 * between calls.
 */
#include "players/play_rule.h"

#include "rules/player_text.h"

namespace {

// "Hearts", or "that suit" when the rule named none.
std::string SuitWord(int suit) {
  // The test is for an empty name rather than for suit 4, so any suit ShownSuitName leaves unnamed
  // gets the fallback.
  const std::string name = ShownSuitName(suit);
  // Lower case because it lands inside a sentence: RandomLow with no suit named ends in "play low
  // in that suit".
  return name.empty() ? PlayerText("PlayRule", "that suit") : name;
}

}  // namespace

// A new rule needs a case here as well as its place in the enum, otherwise its explanation comes
// out empty.
std::string PlayRuleText(const TPlayTrace& t) {
  // Worked out for every rule, though only the sentences with %1 use it.
  const std::string suit = SuitWord(t.Suit);
  // There is no default, so a compiler that checks enum switches can point out a rule without a
  // sentence.
  switch (t.Rule) {
    case TPlayRule::None: return "";
    case TPlayRule::RandomToWin:
      // PlayerText receives the sentence with %1 still in it and the suit goes in afterwards, so
      // the text passed is the same for all suits. Keep that order when rewording.
      return Filled(
          PlayerText("PlayRule", "Playing by chance (the Randomness personality): try to win a trick in %1"),
          {suit});
    case TPlayRule::RandomCounter:
      return Filled(
          PlayerText("PlayRule", "Playing by chance (the Randomness personality): give a counter in %1"),
          {suit});
    case TPlayRule::RandomLow:
      return Filled(PlayerText("PlayRule", "Playing by chance (the Randomness personality): play low in %1"),
                    {suit});
    case TPlayRule::RandomLowTrump:
      return PlayerText("PlayRule", "Playing by chance (the Randomness personality): play a low trump");
    case TPlayRule::LeadAce: return PlayerText("PlayRule", "Lead your Ace of a suit nobody has trumped");
    case TPlayRule::LeadAceAvoidingSignals:
      // Ends in the same low lead as LeadFromLength; only the rule tells Aces held back from no
      // Ace to cash.
      return PlayerText(
          "PlayRule",
          "Your Aces are in suits the opponents have signalled: lead low from your longest suit instead");
    case TPlayRule::LeadTrumpAceForBidder:
      return PlayerText("PlayRule",
                        "Your partner is the bidder: lead your Ace of trump to draw the opponents' trumps");
    case TPlayRule::LeadCounterPartnerTrumps:
      // With the suit unnamed this reads "Your partner trumps that suit: lead a counter there", so
      // the wording around %1 has to suit both forms.
      return Filled(PlayerText("PlayRule", "Your partner trumps %1: lead a counter there for him to trump"),
                    {suit});
    case TPlayRule::LeadCounterPartnerSignalled:
      return Filled(PlayerText("PlayRule", "Your partner signalled %1: lead him a counter there"), {suit});
    case TPlayRule::LeadBidderLowTrump:
      return PlayerText(
          "PlayRule",
          "You are the bidder: lead a low trump, once in the hand, to draw the opponents' trumps");
    case TPlayRule::LeadFromLength:
      return PlayerText("PlayRule", "No Ace to cash: lead low from your longest suit");
    case TPlayRule::LeadSandbagLow:
      return Filled(
          PlayerText("PlayRule",
                     "Holding back your Aces (the Sandbag personality): lead low in %1, picked at random"),
          {suit});
    case TPlayRule::TrumpLedTakeWithAce:
      return PlayerText("PlayRule", "Trumps are led: take the trick with your Ace of trump");
    case TPlayRule::TrumpAceLedPlayLow:
      return PlayerText("PlayRule", "The Ace of trump was led: yours cannot beat it, play low");
    case TPlayRule::TrumpLedAceDownGiveCounter:
      return PlayerText("PlayRule",
                        "Trumps are led, an Ace is down and your partner is winning: give him a counter");
    case TPlayRule::TrumpLedAceDownPlayLow:
      return PlayerText("PlayRule",
                        "Trumps are led and an Ace is already down: yours cannot beat it, play low");
    case TPlayRule::VoidCounterOnPartnersAce:
      return PlayerText("PlayRule",
                        "You cannot follow suit and your partner's Ace is winning: trump in with a counter");
    case TPlayRule::VoidTrumpLowUnderAce:
      return PlayerText("PlayRule", "You cannot follow suit and an Ace is winning: trump low");
    case TPlayRule::VoidTrumpHighBeforeNext:
      return PlayerText(
          "PlayRule",
          "You cannot follow suit and the next player trumps it too: trump high, with an Ace or Ten");
    case TPlayRule::VoidTrumpToWin:
      // The trace carries no card, so the sentence gives the alternatives rather than the one
      // chosen.
      return PlayerText(
          "PlayRule",
          "You cannot follow suit: trump it, with a King or Ten when that wins, else with your Ace");
    case TPlayRule::VoidThrowOff:
      return PlayerText("PlayRule", "You can neither follow suit nor trump: throw off a card");
    case TPlayRule::LastPartnerWinning:
      return PlayerText("PlayRule", "Partner is winning: give him a counter");
    case TPlayRule::LastTrickTrumped: return PlayerText("PlayRule", "The trick has been trumped: play low");
    case TPlayRule::LastAceWinning: return PlayerText("PlayRule", "An Ace is winning the trick: play low");
    case TPlayRule::LastTakeWithAce:
      return PlayerText("PlayRule", "You play last: take the trick with your Ace");
    case TPlayRule::LastPlayLow:
      return PlayerText("PlayRule", "You play last and hold no Ace of the suit: play low");
    case TPlayRule::NextPlayerTrumps:
      return PlayerText("PlayRule", "The next player trumps this suit: play low");
    case TPlayRule::PartnerLedAce:
      return PlayerText("PlayRule", "Your partner led an Ace: give him a counter");
    case TPlayRule::PartnerWinningPlayAce:
      return PlayerText("PlayRule", "Your partner is winning: make sure of the trick with your Ace");
    case TPlayRule::PartnerWinningPlayLow: return PlayerText("PlayRule", "Your partner is winning: play low");
    case TPlayRule::OpponentTrumped: return PlayerText("PlayRule", "An opponent has trumped: play low");
    case TPlayRule::OpponentWinningTakeWithAce:
      return PlayerText("PlayRule", "An opponent is winning: take the trick with your Ace");
    case TPlayRule::AceJustPlayed:
      return PlayerText("PlayRule", "An Ace was just played: yours cannot beat it, play low");
    case TPlayRule::SandbagHoldAce:
      return PlayerText("PlayRule", "Holding back your Ace (the Sandbag personality): play low");
    case TPlayRule::OpponentWinningPlayLow:
      return PlayerText("PlayRule", "An opponent is winning and you hold no Ace of the suit: play low");
  }
  // Reached only by a value outside the enum, such as a bad cast; it gives the same empty text as
  // None.
  return "";
}
