#pragma once
// For a game nobody watches (a try-out, a test, a benchmark): a window that
// shows nothing and answers every question with its first choice, and a
// profile store that writes nothing.

#include "engine/game.h"
#include "engine/view.h"

class TQuietView : public TView {
 public:
  void Repaint() override {}
  TMsgResult ShowMessage(const std::string&, TMsgKind, TMsgButtons buttons) override {
    return buttons == TMsgButtons::Ok ? TMsgResult::Ok : TMsgResult::Yes;
  }
  TPickTrumpOut PickTrump(const TPickTrumpIn&) override { return {}; }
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

class TQuietStore : public TProfileStore {
 public:
  void WriteConfig() override {}
};
