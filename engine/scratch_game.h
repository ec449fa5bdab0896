#pragma once
// A game of its own in which a computer seat tries out the rest of a hand:
// a copy of another game's profile and of its hand so far, a window that
// shows nothing and answers nothing, and a profile store that writes
// nothing. Every seat in it decides by the rules and South is played by
// the computer; a lost bid ends the hand without scoring it. Whatever is
// tried here leaves the game it was copied from, and its generator, alone.

#include "engine/game.h"
#include "engine/quiet_table.h"

class TScratchGame {
 public:
  explicit TScratchGame(const TGame& from);
  TScratchGame(const TScratchGame&) = delete;
  TScratchGame& operator=(const TScratchGame&) = delete;

  TGame& Game() { return game_; }
  const TGame& Game() const { return game_; }
  // The hand as the other game holds it now (the profile stays the one
  // copied first).
  void Load(const TGame& from);

 private:
  // South's trump, should the try-out ever ask, is the first suit offered.
  class TBlankView : public TQuietView {
   public:
    TPickTrumpOut PickTrump(const TPickTrumpIn& in) override { return {in.Offered[1].Suit}; }
  };

  TConfigRec config_;
  TBlankView view_;
  TQuietStore store_;
  TGame game_;
};
