#pragma once
// The exchange between the bidder and the bidder's partner, with "Bidders
// Pass 4 Cards Before Meld": once trump is named the partner gives the
// bidder four cards, and the bidder, holding 24, gives four back. A human
// South chooses in the exchange dialog and sees what arrives in the receive
// dialog; a computer partner feeds the bidder trumps, then side Aces, then
// pinochle cards, keeping its meld unless its estimate is small; a computer
// bidder returns spare pinochle cards that are not trump first, then side
// cards outside its meld, Aces last. Afterwards the two hands are sorted
// and the meld phase starts.
//
// South's answer in the exchange dialog must give four of the cards shown and
// keep exactly the others; any other answer is refused and the dialog shown
// again, kExchangeAsks times at most (a window that keeps giving such answers
// is at fault, which is reported as an error).

#include <string>

#include "engine/game.h"

inline constexpr int kExchangeAsks = 3;

// Why a card was chosen to pass: the line of the list that took it.
enum class TPassReason {
  None,
  // The partner's four.
  TrumpForBidder,
  PinochleJackForBidder,
  PinochleQueenForBidder,
  SideAceForBidder,
  PinochleCardForBidder,
  KingOrPinochleCard,
  WhatIsLeft,
  // The bidder's four back.
  SparePinochleCard,
  SideCardOutsideMeld,
  PinochleCardOutsideMeld,
  CardOutsideMeld,
  SideAceOutsideMeld,
  SideCardFromMeld,
  AnyCardAcesLast,
};
using TPassReasons = TArray<TPassReason, 1, 4>;
// The reason in a few words ("a side Ace takes a trick for the bidder").
std::string PassReasonText(TPassReason reason);

// The whole exchange for game.State.Bidder and Trump, then the meld phase.
// An expert that decides more than its cards chooses its own four (see
// expert_exchange.h).
void PassCards(TGame& game);
// The exchange up to the bidder's choice, with the partner's four decided
// and nothing shown: they go from the partner's hand into PassedCards, and
// the bidder's 24 cards are counted in PassHand.
void GiveDecidedCards(TGame& game, const TArray<TCard, 1, 4>& toBidder);
// The exchange of a try-out, with its cards decided beforehand and nothing
// shown: the partner gives `toBidder` and the bidder gives back `toPartner`,
// or, when none are given, the four the rules choose. Both hands are made
// up again as PassCards leaves them; the meld phase is the caller's. Each
// card must be one its giver holds.
void ExchangeDecidedCards(TGame& game, const TArray<TCard, 1, 4>& toBidder,
                          const TArray<TCard, 1, 4>* toPartner);
// A computer partner p moves four cards of its hand into PassedCards.
void ChoosePartnerPass(TGame& game, int partner);
// A computer bidder moves four cards of PassHand into PassedCards.
void ChooseBidderReturn(TGame& game);
// The choices themselves, on any hand or holding: the partner p's four from
// `hand` (the state gives trump, the meld table and p's estimate), and the
// bidder's four back from its sorted, meld-marked 24-card holding. Each card
// goes from its place into `passed`, its reason into `reasons` when given.
void PickPartnerPass(const TGameState& g, int p, THand& hand, TArray<TCard, 1, 4>& passed,
                     TPassReasons* reasons = nullptr);
void PickBidderReturn(int trump, TPassHand& holding, TArray<TCard, 1, 4>& passed,
                      TPassReasons* reasons = nullptr);
// The partner's estimate is small enough that it may give away melded cards.
bool PartnerMayPassMeld(const TGameState& g, int p);
// The 24-card holding in reference order, as the exchange sorts it.
void SortPassHolding(const TDeck& reference, TPassHand& holding);

// The exchange dialog's places for South: its 20 cards and four blanks, or
// the 24-card holding when it has received four (PassHand).
TExchangeIn FillExchangeDialog(const TGame& game, int seat, bool withReceived);
