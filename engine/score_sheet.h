#pragma once
// The score sheet of the game in progress: one row per hand, begun when the
// hand is dealt (hand number, dealer), filled in as the hand goes (bidder,
// contract and trump once the meld is counted) and completed when it is
// scored (each side's meld and counters as the score box shows them, and the
// running scores after the hand). It is built from the game's notifications
// alone and starts afresh with the first hand of every game.
//
// A saved game keeps only its number, the hands dealt and the two scores, so
// the rows of the hands before a restore cannot be rebuilt from it. The
// sheet's scored rows are therefore kept as text beside the game (Stored):
// when a game is dealt again at a later hand, the kept rows are taken back
// only if they are the rows of that very game up to the saved hand (same
// number, one row for every hand before it, ending at the restored scores).
// Otherwise the sheet begins at the restore with one row that carries the
// restored scores.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/game_events.h"

// How the bid went: made; set, its meld and counters short of it (or lost
// in the meld); or short, the bidders' counters below what saves a bid or
// their meld below the minimum, whatever the sum.
enum class TBidOutcome { Unknown, Made, Set, Short };

struct TScoreSheetRow {
  // A hand, or the scores a restored game began with (Hand is then the
  // last hand those scores stand after).
  bool Carried = false;
  int32_t Hand = 0;
  int Dealer = 0;
  int Bidder = 0;        // 0 until the meld is counted
  int32_t Contract = 0;  // as the table shows bids
  int Trump = kNoSuit;
  bool Scored = false;
  bool Set = false;                                                // the bidding side was set
  int64_t MeldNS = 0, MeldEW = 0, CountersNS = 0, CountersEW = 0;  // as scored
  int32_t ScoreNS = 0, ScoreEW = 0;                                // after the hand
  // Known for the hands scored while the sheet listened; rows taken back
  // from a saved game do not keep it.
  TBidOutcome Outcome = TBidOutcome::Unknown;
  friend bool operator==(const TScoreSheetRow&, const TScoreSheetRow&) = default;
};

class TScoreSheet : public TGameListener {
 public:
  void OnGameEvent(const TGameEvent& event) override;

  int32_t GameNumber() const { return gameNumber_; }
  const std::vector<TScoreSheetRow>& Rows() const { return rows_; }
  // How the game ended, once it has: "North - South won", "East - West won", "Tied".
  const std::string& Result() const { return result_; }

  // The game number and the completed rows, as kept beside a saved game.
  std::string Serialized() const;
  // Rows read back from Serialized(); false (and nothing changed) when the
  // text is not a sheet.
  static bool Parse(const std::string& text, int32_t& gameNumber, std::vector<TScoreSheetRow>& rows);

  // The kept sheet of the player's game, asked for when a game is dealt
  // again at a hand after the first.
  std::function<std::string()> Stored;
  // After every change.
  std::function<void()> Changed;

 private:
  void StartHand(int dealer, const TDealt& deal);
  void TakeBackOrCarry(const TDealt& deal);
  void Named(int bidder, const TContract& contract, int trump);
  TScoreSheetRow* Current();

  // What the bid's outcome is judged by, gathered as the hand goes.
  struct TBidFacts {
    int64_t Meld = 0;
    int64_t MeldMinimum = 0;
    int64_t CountersToSave = 0;
    int64_t Scale = 1;
    bool BidLost = false;
    TSeatCounters Counters{};
  };
  TBidOutcome OutcomeOf(bool set) const;

  TBidFacts facts_;
  int32_t gameNumber_ = 0;
  std::vector<TScoreSheetRow> rows_;
  std::string result_;
};
