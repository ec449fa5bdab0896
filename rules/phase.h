#pragma once
// The phase of the game: what the table is waiting for. Every hand goes
// through the same road, and every operation decides from the phase alone
// whether it applies; called in any other phase it does nothing.
//
//   NoGame       no game in progress: before the first, or once a game has ended.
//   Dealing      between hands: a new game's or the next hand's cards are being
//                dealt, or the hand just scored is on show in the score box;
//                nothing waits for the player.
//   Dealt        the hand is dealt; "Begin Bidding ..." starts the auction.
//   Bidding      the auction: the seats call in turn until three have passed in
//                a row after a bid; at rest it is South's call.
//   ChooseTrump  South won the bid; "Continue ..." opens the trump choice.
//   Exchange     the bidder and partner pass four cards each way.
//   MeldView     every seat's meld is shown; "Play ..." starts the tricks.
//   Playing      cards are being played; at rest it is never this phase.
//   SouthToPlay  South is to play a card to the trick.
//   TrickDone    a trick is complete; a click gathers it and plays on.
//   HandOver     the twentieth trick is gathered or the bid was lost in the
//                meld (BidLost); "Score ..." (only after the tricks) scores
//                the hand and deals the next, unless a side has won, which
//                ends the game.

#include <cstdint>

enum class TPhase : uint8_t {
  NoGame,
  Dealing,
  Dealt,
  Bidding,
  ChooseTrump,
  Exchange,
  MeldView,
  Playing,
  SouthToPlay,
  TrickDone,
  HandOver,
};

inline constexpr TPhase kAllPhases[] = {TPhase::NoGame,    TPhase::Dealing,     TPhase::Dealt,
                                        TPhase::Bidding,   TPhase::ChooseTrump, TPhase::Exchange,
                                        TPhase::MeldView,  TPhase::Playing,     TPhase::SouthToPlay,
                                        TPhase::TrickDone, TPhase::HandOver};

const char* PhaseName(TPhase phase);
