#pragma once
// A scripted window for engine tests. Every call is recorded in Calls, in
// order; calls that need an answer take it from their queue, and a call
// whose queue is empty fails the test (it was not expected). The notices
// that need no answer (trump announcement, receive, bid lost) are recorded
// with what they were given; with StrictNotices each needs an allowance.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "config/config_rec.h"
#include "config/profile_store.h"
#include "engine/game.h"
#include "engine/view.h"

class TFakeView : public TView {
 public:
  using TExchangeAnswer = std::function<TExchangeOut(const TExchangeIn&)>;

  // Call log: "Repaint", "Message:<text>", "PickTrump", "AnnounceTrump",
  // "BidLost", "Exchange", "Receive", "Forfeit", "SelectGame",
  // "NotLegal", "LastTrick", "ScoreBox".
  std::vector<std::string> Calls;

  std::deque<TMsgResult> MessageAnswers;
  std::deque<TPickTrumpOut> PickTrumpAnswers;
  // Standing answers, used when the queue is empty (for long runs).
  std::function<TPickTrumpOut(const TPickTrumpIn&)> PickTrumpAnswerer;
  TExchangeAnswer ExchangeAnswerer;
  std::deque<TExchangeAnswer> ExchangeAnswers;
  std::deque<TForfeitOut> ForfeitAnswers;
  std::deque<TSelectGameOut> SelectGameAnswers;
  std::deque<TNotLegalOut> NotLegalAnswers;

  struct TMessage {
    std::string Text;
    TMsgKind Kind;
    TMsgButtons Buttons;
  };
  std::vector<TMessage> Messages;
  std::vector<TPickTrumpIn> PickTrumpInputs;
  std::vector<TTrumpAnnouncementIn> Announcements;
  std::vector<TBidLostIn> BidLosts;
  std::vector<TExchangeIn> ExchangeInputs;
  std::vector<TReceiveIn> Receipts;
  std::vector<TSelectGameIn> SelectGameInputs;
  std::vector<TLastTrickIn> LastTricks;
  std::vector<TScoreBoxIn> ScoreBoxes;

  // With StrictNotices, a notice without an allowance left fails the test.
  bool StrictNotices = false;
  int NoticesAllowed = 0;

  // Calls other than Repaint, in order.
  std::vector<std::string> DialogCalls() const;
  int Count(const std::string& call) const;
  // Forgets the record (the queues stay).
  void ClearRecord();

  void Repaint() override;
  TMsgResult ShowMessage(const std::string& text, TMsgKind kind, TMsgButtons buttons) override;
  TPickTrumpOut PickTrump(const TPickTrumpIn& in) override;
  void AnnounceTrump(const TTrumpAnnouncementIn& in) override;
  void ShowBidLost(const TBidLostIn& in) override;
  TExchangeOut Exchange(const TExchangeIn& in) override;
  void Receive(const TReceiveIn& in) override;
  TForfeitOut AskForfeit() override;
  TSelectGameOut SelectGame(const TSelectGameIn& in) override;
  TNotLegalOut NotLegal() override;
  void ShowLastTrick(const TLastTrickIn& in) override;
  void ShowScore(const TScoreBoxIn& in) override;

 private:
  void Notice(const std::string& name);
};

// An exchange answer that gives the listed cards (codes such as "AS") and
// keeps the rest of the places in their order.
TFakeView::TExchangeAnswer GiveCards(const std::string& codes);

// Standing answers: the first card offered; the first four cards shown.
TPickTrumpOut PickFirstOffered(const TPickTrumpIn& in);
TExchangeOut GiveFirstFour(const TExchangeIn& in);

// Counts the profile writes and keeps a copy of the profile at each.
class TCountingStore : public TProfileStore {
 public:
  explicit TCountingStore(const TConfigRec* config = nullptr) : config_(config) {}
  int Writes = 0;
  std::vector<TConfigRec> Written;
  void WriteConfig() override;

 private:
  const TConfigRec* config_;
};

// Cards from codes ("AS TD KH"); fails the test on a bad code.
std::vector<TCard> Cards(const std::string& codes);
// Fills the seat's hand with exactly twenty cards from codes, sorted.
void SetHand(TGameState& g, int seat, const std::string& codes);
// West's, North's and East's twenty cards from codes, and South the rest of
// the pack; sorted, with the named cards and the meld table ready as after
// a deal. Fails the test when a card is used more than four times.
void SetTable(TGame& game, const std::string& west, const std::string& north, const std::string& east);
// The unplayed cards of a hand as codes, in slot order.
std::string HandCodes(const THand& hand);
std::string CardsCodes(const std::vector<TCard>& cards);

// A game with a new profile, the fake view and a counting store.
class GameTest : public ::testing::Test {
 protected:
  GameTest() : Store(&Config), Game(Config, View, Store) { ResetConfig(Config); }

  TConfigRec Config;
  TFakeView View;
  TCountingStore Store;
  TGame Game;
  TGameState& G = Game.State;
};
