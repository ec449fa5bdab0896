#pragma once
// What the engine asks of the window beyond the table model: "let pending
// messages run" (the model has changed, repaint), message boxes, and one
// call per modal dialog. Each dialog call takes what the engine writes into
// the dialog and returns what it reads back; the dialogs hold no game logic.
// The Qt window implements this; tests implement it with a scripted fake.

#include <string>

#include "config/message_box.h"
#include "engine/game_events.h"
#include "rules/array1.h"
#include "rules/cards.h"

// The pick-trump dialog: four choice places, filled from the first with the
// offered suits' cards; places left over hold a back (rank 0). The human
// picks one offered card; its suit is the trump.
struct TPickTrumpIn {
  TArray<TCard, 1, 4> Offered;
  int CardBack = 0;
  // The hint: the suit the computer would name in South's place, and why.
  int HintSuit = kNoSuit;
  std::string Hint;
};
struct TPickTrumpOut {
  // The suit of the card chosen; one that was not offered counts as the
  // first card offered. The engine does not open the dialog with nothing
  // to offer.
  int Suit = kNoSuit;
};

// "Trump Suit Selected": the computer bidder's name and the suit it named.
struct TTrumpAnnouncementIn {
  std::string Bidder;
  std::string Suit;
};

// "Bid is Lost": the bidding side ("North - South" / "East - West") and why.
struct TBidLostIn {
  std::string Bidder;
  std::string Reason;
};

// The exchange dialog: South chooses four cards to give. The hand places
// hold South's 20 cards and four blank places (rank 0), or the 24-card
// holding after South has received four; in the order to show them.
struct TExchangeIn {
  std::string Trumps;  // the trump suit's name
  TArray<TCard, 1, 24> Cards;
  // The places holding a card the partner passed (one place for each card
  // passed, the first of two alike).
  TArray<bool, 1, 24> Received{};
  int CardBack = 0;
  // The hint: the four cards the computer would pass in South's place, and why.
  TArray<TCard, 1, 4> HintCards;
  std::string Hint;
};
struct TExchangeOut {
  TArray<TCard, 1, 4> Passed;  // Pass1 .. Pass4
  // The hand places still shown, in place order; blank places read as rank 0.
  TArray<TCard, 1, 20> Kept;
};

// The receive dialog: the four cards South receives, in the order passed.
struct TReceiveIn {
  TArray<TCard, 1, 4> Cards;
};

// "Cancel Current Game": Yes forfeits the game in progress.
struct TForfeitOut {
  bool Forfeit = false;
};

// "Select Game Number": the number field starts with Number (at most
// MaxLength characters can be typed); OK hands back what was typed.
struct TSelectGameIn {
  std::string Number;
  int MaxLength = 8;
};
struct TSelectGameOut {
  bool Ok = false;
  std::string Number;
};

// "Velmoran Error": South's card was not a legal play. The box "Do not
// repeat this message" starts unticked; the answer says whether it was ticked.
struct TNotLegalOut {
  bool DoNotRepeat = false;
};

// "Last Trick": the cards of the last trick by seat, or, when it is not
// Valid, the line "Cannot show last trick after Undo or at first trick" and
// four backs.
struct TLastTrickIn {
  bool Valid = false;
  TArray<TCard, 1, 4> BySeat;
  int CardBack = 0;
};

// The score box: every value as the box shows it.
struct TScoreBoxIn {
  std::string PrevNS = "0", PrevEW = "0";
  std::string MeldNS = "0", MeldEW = "0";
  std::string CtrsNS = "0", CtrsEW = "0";
  std::string TotNS = "0", TotEW = "0";
  std::string SetMessage;
  std::string Message = "Press OK for next hand";
  friend bool operator==(const TScoreBoxIn&, const TScoreBoxIn&) = default;
};

class TView : public virtual TMessageSink {
 public:
  ~TView() override = default;

  // The table model has changed: redraw it and let pending messages run.
  virtual void Repaint() = 0;
  // Something happened at the table (before the repaint that shows it).
  virtual void Notify(const TGameEvent& event) { (void)event; }

  virtual TPickTrumpOut PickTrump(const TPickTrumpIn& in) = 0;
  virtual void AnnounceTrump(const TTrumpAnnouncementIn& in) = 0;
  virtual void ShowBidLost(const TBidLostIn& in) = 0;
  virtual TExchangeOut Exchange(const TExchangeIn& in) = 0;
  virtual void Receive(const TReceiveIn& in) = 0;
  virtual TForfeitOut AskForfeit() = 0;
  virtual TSelectGameOut SelectGame(const TSelectGameIn& in) = 0;
  virtual TNotLegalOut NotLegal() = 0;
  virtual void ShowLastTrick(const TLastTrickIn& in) = 0;
  virtual void ShowScore(const TScoreBoxIn& in) = 0;
};
