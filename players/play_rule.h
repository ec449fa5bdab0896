#pragma once
// The rules of the computer's card play, by name, and what each says in
// plain words: the line of the decision list that chose a card (leading,
// following, void in the led suit, at random or sandbagging), for a player
// who asks why the computer would play it.
//
// A few lines end in a search that can come back empty-handed: a lead to
// win with no Ace that may be led turns into a low lead from the longest
// suit, and a seat void in the led suit without a trump throws off a card.
// Those outcomes are rules of their own here, so the words always fit the
// card.

#include <string>

#include "rules/cards.h"

enum class TPlayRule {
  None,
  // At random, by the seat's "Randomness" value.
  RandomToWin,
  RandomCounter,
  RandomLow,
  RandomLowTrump,
  // Leading.
  LeadAce,
  LeadAceAvoidingSignals,  // the only Aces are in suits the opponents signalled
  LeadTrumpAceForBidder,
  LeadCounterPartnerTrumps,
  LeadCounterPartnerSignalled,
  LeadBidderLowTrump,
  LeadFromLength,
  LeadSandbagLow,
  // Following a trump lead while holding the Ace of trump.
  TrumpLedTakeWithAce,
  TrumpAceLedPlayLow,
  TrumpLedAceDownGiveCounter,
  TrumpLedAceDownPlayLow,
  // Void in the led suit.
  VoidCounterOnPartnersAce,
  VoidTrumpLowUnderAce,
  VoidTrumpHighBeforeNext,
  VoidTrumpToWin,
  VoidThrowOff,
  // Last to play.
  LastPartnerWinning,
  LastTrickTrumped,
  LastAceWinning,
  LastTakeWithAce,
  LastPlayLow,
  // Second or third to play.
  NextPlayerTrumps,
  PartnerLedAce,
  PartnerWinningPlayAce,
  PartnerWinningPlayLow,
  OpponentTrumped,
  OpponentWinningTakeWithAce,
  AceJustPlayed,
  SandbagHoldAce,
  OpponentWinningPlayLow,
};

// Which rule chose a card, and the suit it meant to play (4 when the rule
// named none: the rotating suit order chose).
struct TPlayTrace {
  TPlayRule Rule = TPlayRule::None;
  int Suit = kNoSuit;
};

// The rule in plain words, the suit named where the rule has one ("Your
// partner signalled Hearts: lead him a counter there").
std::string PlayRuleText(const TPlayTrace& trace);
// Every rule, in the order of the enum (for tests and tables).
inline constexpr TPlayRule kLastPlayRule = TPlayRule::OpponentWinningPlayLow;
