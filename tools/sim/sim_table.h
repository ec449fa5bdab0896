#pragma once
// The headless table shared by the commands that drive whole hands: a window
// that asks nobody (South's choices are the computer's), the common command
// line (--game, --hands, --south, --set), the start of a numbered game,
// South's calls in the auction, and each hand's record as JSON.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "config/config_rec.h"
#include "config/profile_store.h"
#include "engine/game.h"
#include "engine/view.h"
#include "tools/sim/command.h"

namespace sim {

const char* SeatWord(int seat);

// No one to ask: the dialogs that would ask South never open, and the
// notices are kept for the record.
class TSimView : public TView {
 public:
  std::string LastReason;  // the last bid-lost reason
  TScoreBoxIn LastScore;   // the last score box

  void Repaint() override {}
  TMsgResult ShowMessage(const std::string& text, TMsgKind, TMsgButtons) override;
  TPickTrumpOut PickTrump(const TPickTrumpIn&) override;
  void AnnounceTrump(const TTrumpAnnouncementIn&) override {}
  void ShowBidLost(const TBidLostIn& in) override { LastReason = in.Reason; }
  TExchangeOut Exchange(const TExchangeIn&) override;
  void Receive(const TReceiveIn&) override {}
  TForfeitOut AskForfeit() override { return {false}; }
  TSelectGameOut SelectGame(const TSelectGameIn&) override { return {}; }
  TNotLegalOut NotLegal() override { return {}; }
  void ShowLastTrick(const TLastTrickIn&) override {}
  void ShowScore(const TScoreBoxIn& in) override { LastScore = in; }
};

class TNoStore : public TProfileStore {
 public:
  void WriteConfig() override {}
};

struct TTableArgs {
  long long Game = 0;
  long long Hands = 0;  // 0: not given
  bool SouthPasses = false;
};

// Reads --game N (required), --hands K (1..maxHands), --south computer|pass
// and any number of --set FIELD=VALUE, applied to the profile.
TTableArgs ReadTableArgs(const Args& args, TConfigRec& config, long long maxHands);

// Starts game `number` as "&New Game" would, numbered as asked; the first
// hand is dealt and its bidding begun.
void StartNumberedGame(TGame& game, int32_t number);

// South's turns in the auction: the computer's decision for seat 4, or a pass.
void SouthCalls(TGame& game, bool southPasses);

// The hand's deal, auction, trump, exchange and meld phase.
nlohmann::ordered_json AuctionRecord(const TGame& game, const TSimView& view, int32_t gameNumber, int hand,
                                     int dealer);

}  // namespace sim
