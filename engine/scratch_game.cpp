/*
 * Builds the private game once, with its flags set before the first Load; each later Load
 * overwrites the hand's fields and leaves those flags and config_ untouched.
 */
#include "engine/scratch_game.h"

TScratchGame::TScratchGame(const TGame& from) : config_(from.Config), game_(config_, view_, store_) {
  game_.ComputerSouth = true;
  game_.StopBeforeScoring = true;
  Load(from);
}

void TScratchGame::Load(const TGame& from) {
  game_.State = from.State;
  game_.Bidding = from.Bidding;
  game_.BidMarriage = from.BidMarriage;
  game_.Auction = from.Auction;
  game_.HandAmounts = from.HandAmounts;
  game_.PassHand = from.PassHand;
  game_.PassedCards = from.PassedCards;
  game_.ReturnedCards = from.ReturnedCards;
  game_.LastExchange = from.LastExchange;
}
