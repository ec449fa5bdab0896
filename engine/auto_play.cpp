#include "engine/auto_play.h"

#include "engine/trick_play.h"

void PlayNext(TGame& game) {
  TGameState& g = game.State;
  if (!g.SouthToPlay) return;
  g.SouthToPlay = false;
  g.AutoSouth = true;
  ComputerCardTurn(game);
  g.AutoSouth = false;
  while (g.TrickCount <= 4) ComputerCardTurn(game);
  CompleteTrick(game);
}

void FinishAllTricks(TGame& game) {
  if (!game.State.SouthToPlay) return;
  game.State.FinishAll = true;
  PlayNext(game);
}
