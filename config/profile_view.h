#pragma once
// The dialogs that the profile operations (players, options, meld table,
// personalities, record, saved game) talk to. Each dialog is a small struct
// of control values in and control values out; the window shows the real
// dialog, tests answer from a script.
//
// Every text in these structs and in the messages is UTF-8, as the player
// sees it; the profile file's single-byte names are converted on the way
// (config/cp1252.h). A control that shows a number holds its text, since
// the text is what the player types and what a failed conversion reports.

#include <cstdint>
#include <optional>
#include <string>

#include "config/message_box.h"
#include "rules/array1.h"

class TPlayerDialog;

// "Velmoran Options". Radio groups hold their item index.
struct TOptionsControls {
  // General
  std::string NameS, NameN, NameE, NameW;  // ebNameS .. ebNameW
  bool NewAtStart = false;                 // cbNewAtStart
  std::string ScoreToWin;                  // ebScoreToWin
  // Dealing
  int DealMethod = 0;           // rgDealMethod: 1 = "Use Ver 2.1 Dealing Method"
  int RotateDeal = 0;           // rgRotateDeal: quarter turns
  bool DealSequential = false;  // cbDealSequential
  std::string DealNum;          // ebDealNum ("Current Game")
  bool DealNumEnabled = false;  // lDealNum and ebDealNum
  bool LimitGame = false;       // cbLimitGame
  bool BestToSouth = false;     // cbBestToSouth
  bool ShowBeginBid = false;    // cbShowBeginBid
  bool Reverse = false;         // cbReverse
  // Bidding
  int BidBy = 0;           // rgBidBy: 1 = "Bid by 10's"; the dialog starts with item 0
  std::string MinimumBid;  // ebMinimumBid
  bool MarrToWinBid = false;
  bool MarrForAnyBid = false;
  bool ConfirmPass = false;
  bool ScaleBid = false;
  // Playing
  bool Pass4 = false;  // cbPass4
  int CardSelect = 0;  // rgCardSelect: 1 = double click
  int TrumpPlay = 0;   // rgTrumpPlay: 1 = allow ruff
  // Scoring
  std::string CountersToSave, CountersForMeld, LastTrickPoints, PointsForSave;
  bool ScoreClick = false;  // cbScoreClick
  int RequiredToWin = 0;    // rgRequiredToWin
  // Card Backs: the back shown in MhCardSelected
  int SelectedBack = 0;
  // Colors: the sample's colour and each font row's colour (the row label
  // and its sample texts always carry the same colour)
  uint32_t TableColor = 0;
  uint32_t GeneralColor = 0, ScoringColor = 0, DataColor = 0, OtherColor = 0;
  int Page = 0;  // 0 General .. 6 Colors
};

// "Setup Meld Table": one text box per value, named like the table's fields.
struct TMeldControls {
  TArray<std::string, 1, 4> AcesAround, TensAround, KingsAround, QueensAround, JacksAround;
  TArray<std::string, 1, 4> Runs, Pinochles;
  TArray<std::string, 1, 5> FourOfKindTrump, FourOfKindOther;  // A, 10, K, Q, J
  TArray<std::string, 1, 4> TrumpMarriages, OtherMarriages;
  std::string MeldMinimum, MeldBase;
  int Page = 0;  // 0 Arounds, 1 Runs && Marriages, 2 Miscellaneous
};

// "Setup Personalities": track bar positions; the seat bars in the stored
// order North, East, West, South.
struct TPersonalityControls {
  int PlaySkill = 3, BidSkill = 3;                              // 1..5
  TArray<int, 1, 4> Aggressiveness{}, Randomness{}, Sandbag{};  // 0..10
  int Page = 0;                                                 // 0 Level of Play, 1 North-South, 2 East-West
};

// "Velmoran Record": every figure as the dialog shows it.
struct TRecordFigures {
  std::string PlayerName;
  std::string GamesWon, GamesLost, GamesTied, GamesPlayed;
  std::string SessionWins, SessionLosses;
  std::string CumulNS, CumulEW;
  std::string WinPercentage;  // "12%" or "--%"
  std::string Margin;         // "-125" or "--"
};
// OK closes the dialog; Reset closes it (after its confirmation) with the
// result Abort.
enum class TRecordDialogResult { Ok, Reset };

// "Save or Forfeit Game": "&Save" (OK), "&Forfeit" (Abort), "&Cancel" (No,
// also the close box).
enum class TSaveOrForfeit { Save, Forfeit, Cancel };
// "Velmoran Game Saved": "Load Game" (OK), "Forfeit Game" (Cancel, also Esc
// and the close box).
enum class TLoadGameChoice { Load, Forfeit };

// Help context numbers: the options dialog's pages 50..56, the meld table's
// 60..62; the personality dialog's Help opens 70 (its own topic).
inline constexpr int kOptionsHelpContext = 50;
inline constexpr int kMeldHelpContext = 60;
inline constexpr int kPersonalityHelpContext = 70;

class TProfileView : public virtual TMessageSink {
 public:
  ~TProfileView() override = default;

  // "Velmoran Users": shown modally; the window calls the model's handlers
  // (FormActivate when shown, lbPlayersClick, btnNewClick, ...) and closes
  // only when the model's FormClose allows it.
  virtual void ShowPlayerDialog(TPlayerDialog& dialog) = 0;
  // "New User" with the message line; the typed name on OK (possibly
  // empty), nothing on Cancel.
  virtual std::optional<std::string> ShowNewUserDialog(const std::string& message) = 0;
  // "Delete Player" for the name; true on OK.
  virtual bool ShowDeletePlayerDialog(const std::string& name) = 0;

  // The settings dialogs: the controls are filled before and read back
  // after the dialog closes, on OK and on Cancel alike (the options dialog
  // remembers its Bid Style across openings); true on OK. Restore, the Bid
  // Style click, the "Deal Game Numbers Sequentially" click and the card
  // images call the functions of options_dialog.h, meld_dialog.h and
  // personality_dialog.h.
  virtual bool ShowOptionsDialog(TOptionsControls& controls) = 0;
  // "Note": the Bid Style has changed.
  virtual void ShowBidStyleNote() = 0;
  virtual bool ShowMeldDialog(TMeldControls& controls) = 0;
  virtual bool ShowPersonalityDialog(TPersonalityControls& controls) = 0;

  // The dialog's Reset button asks ConfirmRecordReset (record.h) itself.
  virtual TRecordDialogResult ShowRecordDialog(const TRecordFigures& figures) = 0;

  virtual TSaveOrForfeit ShowSaveOrForfeitDialog() = 0;
  virtual TLoadGameChoice ShowLoadGameDialog() = 0;
};
