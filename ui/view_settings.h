#pragma once
// The window's own view settings: which of the table's aids are on (the turn
// marker with the status line's prompt, the auction log, the playable-card
// marks, the hand that closes up, the reason a card is refused, undo as card
// players expect it, the desktop's usual keys) and the pace of the
// computers' cards and calls. They belong to this installation's window, not to a player's
// profile, and live in a small settings file of their own in the user's
// configuration folder, beside the score sheets kept for saved games.
//
// "Classic Table" is every aid off at the normal pace: the table as it has
// always been. Switching it on keeps the choices it replaces, and switching
// it off brings them back (the defaults, when those were classic too).

#include <QSettings>
#include <QString>
#include <memory>

enum class TPace { Slow, Normal, Fast, Instant };

// The sides whose card play the expert seats take over (off unless chosen).
// They change how the computer plays, not how the table looks, so Classic
// Table leaves them as they are.
enum class TExpertSide { Partner, Opponents };

// The pause after each computer card or call.
int PaceMs(TPace pace);

struct TViewChoices {
  bool TurnMarker = true;
  bool AuctionLog = true;
  bool PlayableCards = false;
  bool CloseUp = true;
  TPace Pace = TPace::Normal;
  // A refused card says why in the status bar instead of the rules' box.
  bool RefusalReason = true;
  // Undo also on Ctrl+Z, enabled exactly when it would be taken, saying
  // what it took back.
  bool EasyUndo = true;
  // F1 for the help's contents and Ctrl+Q to quit, beside the table's keys.
  bool DesktopKeys = true;
  // Once South has passed, South's later turns of the auction pass by
  // themselves, without the bid box.
  bool PassStands = true;
  // The score box says, a line a side, why the hand scored as it did.
  bool ScoreExplained = true;
  // A trick complete is gathered by itself after a pause the speed sets
  // (a click still gathers it at once).
  bool CollectTricks = true;
  // Facts the plain table leaves out: South's own last call at South's seat
  // while the bid box asks for the next one, the high bid and its bidder in
  // "Bid Information" during the auction while the auction log is off, the
  // cards the partner passed marked in the exchange, and South's row spread
  // into the width the table leaves empty beside it.
  bool LiveFacts = true;
  // While the bid box asks South for a call, a chart of what the expert
  // seats' estimate finds South's calls worth, and the hint says which call
  // it prefers.
  bool BidAdvisor = false;
  friend bool operator==(const TViewChoices&, const TViewChoices&) = default;
};

TViewChoices ClassicChoices();
bool IsClassic(const TViewChoices& choices);

class TViewSettings {
 public:
  // The settings file; DefaultFile() is the user's configuration folder's.
  explicit TViewSettings(const QString& file);
  static QString DefaultFile();

  const TViewChoices& Choices() const { return choices_; }
  void SetChoices(const TViewChoices& choices);
  bool Classic() const { return IsClassic(choices_); }
  void SetClassic(bool classic);

  bool Expert(TExpertSide side) const;
  void SetExpert(TExpertSide side, bool on);
  // The expert seats make every decision (on at first), or only play their cards.
  bool ExpertsInEveryDecision() const;
  void SetExpertsInEveryDecision(bool on);

  // The score sheet kept for a player's game (empty when none); the player
  // is named with the profile file it is in.
  QString ScoreSheet(const QString& player) const;
  void SetScoreSheet(const QString& player, const QString& sheet);

  QString FileName() const;

 private:
  void Write();

  std::unique_ptr<QSettings> settings_;
  TViewChoices choices_;
  TViewChoices beforeClassic_;
};
