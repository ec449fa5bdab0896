/*
 * Turns the rule that chose a computer card into one sentence a player can read. The trace carries
 * the rule and a suit: the suit becomes a word first, then a switch picks the sentence and puts
 * that word into the few that name a suit. Nothing is stored between calls, so they can come in
 * any order.
 */
#include "players/play_rule.h"

namespace {

// "Hearts", or "that suit" when the rule named none.
std::string SuitWord(int suit) {
  // An empty name would leave a hole in the sentence, so the fallback is worded to fit wherever
  // the suit goes: "play low in that suit", or "Your partner trumps that suit: lead a counter
  // there".
  const std::string name = SuitName(suit);
  return name.empty() ? "that suit" : name;
}

}  // namespace

std::string PlayRuleText(const TPlayTrace& t) {
  // Worked out for every rule, even those whose sentence ignores it, so a trace without a suit
  // needs no special case below.
  const std::string suit = SuitWord(t.Suit);
  // There is no default label, so a compiler that warns about unhandled enum values points at a
  // rule added without a sentence.
  switch (t.Rule) {
    // A trace left at its defaults ends here and gives empty text, which a caller can test for.
    case TPlayRule::None: return "";
    case TPlayRule::RandomToWin:
      return "Playing by chance (the Randomness personality): try to win a trick in " + suit;
    case TPlayRule::RandomCounter:
      return "Playing by chance (the Randomness personality): give a counter in " + suit;
    case TPlayRule::RandomLow: return "Playing by chance (the Randomness personality): play low in " + suit;
    case TPlayRule::RandomLowTrump: return "Playing by chance (the Randomness personality): play a low trump";
    case TPlayRule::LeadAce: return "Lead your Ace of a suit nobody has trumped";
    // The play is the same as for LeadFromLength, a low card from the longest suit, but here the
    // seat does hold Aces, so the reason given differs.
    case TPlayRule::LeadAceAvoidingSignals:
      return "Your Aces are in suits the opponents have signalled: lead low from your longest suit instead";
    case TPlayRule::LeadTrumpAceForBidder:
      return "Your partner is the bidder: lead your Ace of trump to draw the opponents' trumps";
    case TPlayRule::LeadCounterPartnerTrumps:
      return "Your partner trumps " + suit + ": lead a counter there for him to trump";
    case TPlayRule::LeadCounterPartnerSignalled:
      return "Your partner signalled " + suit + ": lead him a counter there";
    case TPlayRule::LeadBidderLowTrump:
      return "You are the bidder: lead a low trump, once in the hand, to draw the opponents' trumps";
    case TPlayRule::LeadFromLength: return "No Ace to cash: lead low from your longest suit";
    case TPlayRule::LeadSandbagLow:
      return "Holding back your Aces (the Sandbag personality): lead low in " + suit + ", picked at random";
    case TPlayRule::TrumpLedTakeWithAce: return "Trumps are led: take the trick with your Ace of trump";
    case TPlayRule::TrumpAceLedPlayLow: return "The Ace of trump was led: yours cannot beat it, play low";
    case TPlayRule::TrumpLedAceDownGiveCounter:
      return "Trumps are led, an Ace is down and your partner is winning: give him a counter";
    case TPlayRule::TrumpLedAceDownPlayLow:
      return "Trumps are led and an Ace is already down: yours cannot beat it, play low";
    case TPlayRule::VoidCounterOnPartnersAce:
      return "You cannot follow suit and your partner's Ace is winning: trump in with a counter";
    case TPlayRule::VoidTrumpLowUnderAce: return "You cannot follow suit and an Ace is winning: trump low";
    case TPlayRule::VoidTrumpHighBeforeNext:
      return "You cannot follow suit and the next player trumps it too: trump high, with an Ace or Ten";
    case TPlayRule::VoidTrumpToWin:
      return "You cannot follow suit: trump it, with a King or Ten when that wins, else with your Ace";
    case TPlayRule::VoidThrowOff: return "You can neither follow suit nor trump: throw off a card";
    case TPlayRule::LastPartnerWinning: return "Partner is winning: give him a counter";
    case TPlayRule::LastTrickTrumped: return "The trick has been trumped: play low";
    case TPlayRule::LastAceWinning: return "An Ace is winning the trick: play low";
    case TPlayRule::LastTakeWithAce: return "You play last: take the trick with your Ace";
    case TPlayRule::LastPlayLow: return "You play last and hold no Ace of the suit: play low";
    case TPlayRule::NextPlayerTrumps: return "The next player trumps this suit: play low";
    case TPlayRule::PartnerLedAce: return "Your partner led an Ace: give him a counter";
    case TPlayRule::PartnerWinningPlayAce:
      return "Your partner is winning: make sure of the trick with your Ace";
    case TPlayRule::PartnerWinningPlayLow: return "Your partner is winning: play low";
    case TPlayRule::OpponentTrumped: return "An opponent has trumped: play low";
    case TPlayRule::OpponentWinningTakeWithAce: return "An opponent is winning: take the trick with your Ace";
    case TPlayRule::AceJustPlayed: return "An Ace was just played: yours cannot beat it, play low";
    case TPlayRule::SandbagHoldAce: return "Holding back your Ace (the Sandbag personality): play low";
    case TPlayRule::OpponentWinningPlayLow:
      return "An opponent is winning and you hold no Ace of the suit: play low";
  }
  // Reached only by a value that matches no case, such as a stray integer cast to the enum;
  // falling off the end without returning a string would be undefined behaviour.
  return "";
}
