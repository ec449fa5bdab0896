#pragma once
// A game of its own in which a computer seat tries out the rest of a hand:
// a copy of another game's profile and of its hand so far, a window that
// shows nothing and answers nothing, and a profile store that writes
// nothing. Every seat in it decides by the rules and South is played by
// the computer; a lost bid ends the hand without scoring it. Whatever is
// tried here leaves the game it was copied from, and its generator, alone.

#include "engine/game.h"
#include "engine/view.h"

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
  class TBlankView : public TView {
   public:
    void Repaint() override {}
    TMsgResult ShowMessage(const std::string&, TMsgKind, TMsgButtons buttons) override {
      return buttons == TMsgButtons::Ok ? TMsgResult::Ok : TMsgResult::Yes;
    }
    TPickTrumpOut PickTrump(const TPickTrumpIn& in) override { return {in.Offered[1].Suit}; }
    void AnnounceTrump(const TTrumpAnnouncementIn&) override {}
    void ShowBidLost(const TBidLostIn&) override {}
    TExchangeOut Exchange(const TExchangeIn&) override { return {}; }
    void Receive(const TReceiveIn&) override {}
    TForfeitOut AskForfeit() override { return {}; }
    TSelectGameOut SelectGame(const TSelectGameIn&) override { return {}; }
    TNotLegalOut NotLegal() override { return {}; }
    void ShowLastTrick(const TLastTrickIn&) override {}
    void ShowScore(const TScoreBoxIn&) override {}
  };
  class TNoWrites : public TProfileStore {
   public:
    void WriteConfig() override {}
  };

  TConfigRec config_;
  TBlankView view_;
  TNoWrites store_;
  TGame game_;
};
