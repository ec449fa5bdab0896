#pragma once
// The card table as the engine sees it: every control that the game shows,
// hides or writes, with its visibility, its text and, for a card position,
// the card it shows (suit, rank; a rank below 1 shows the back). The window
// binds each widget to its entry and redraws from the model when the engine
// asks it to repaint; rules such as "is the next-trick panel showing" read
// the model, never a widget.
//
// A new model is the table as the window is created: everything hidden but
// the bid information and score boxes, with the controls' first texts.
// Controls inside a group box (LBid in GBDoBid, the meld summary values in
// GBMeld, the keyboard labels in gbKbdPlay) keep their own visibility, which
// is on; they show whenever their box shows.

#include <array>
#include <charconv>
#include <cstdint>
#include <string>

// clang-format off
enum class TControl : int {
  // Seat names, each seat's call in the auction, the trick markers.
  LWest, LNorth, LEast, LSouth,
  LWestBid, LNorthBid, LEastBid, LSouthBid,
  LWestLead, LNorthLead, LEastLead, LSouthLead,
  LWestWin, LNorthWin, LEastWin, LSouthWin,
  LDealer, LYourHand, LWhoseMeld,
  // The buttons and panels of the hand cycle.
  BBeginBid, GBDoBid, LBid, BPickTrump,
  BMeldSouth, BMeldNorth, BMeldWest, BMeldEast,
  BPlay, PNextTrick, BScore,
  // Bid information, score and meld summary boxes with their values.
  GBBid, LShowBidder, LShowTrump, LShowBidAmount, LShowCountersNeeded,
  GBScore, LShowScoreNS, LShowScoreEW, LShowCountersNS, LShowCountersEW,
  GBMeld, LMeldNS, LMeldEW,
  // Keyboard play box.
  gbKbdPlay, LKbdRank, LKbdSuit,
  // South's twenty hand positions, left to right.
  MhCardDeck1, MhCardDeck2, MhCardDeck3, MhCardDeck4, MhCardDeck5,
  MhCardDeck6, MhCardDeck7, MhCardDeck8, MhCardDeck9, MhCardDeck10,
  MhCardDeck11, MhCardDeck12, MhCardDeck13, MhCardDeck14, MhCardDeck15,
  MhCardDeck16, MhCardDeck17, MhCardDeck18, MhCardDeck19, MhCardDeck20,
  // The card each seat has played to the trick.
  MHWest, MHNorth, MHEast, MHSouth,
  // The window caption.
  Caption,
};
// clang-format on

inline constexpr int kControlCount = static_cast<int>(TControl::Caption) + 1;

struct TControlState {
  bool Visible = false;
  std::string Text;
  // Card positions only: the face shown when Rank >= 1, else back Back.
  int16_t Suit = 0;
  int16_t Rank = 0;
  int16_t Back = 0;

  friend bool operator==(const TControlState&, const TControlState&) = default;
};

class TTableModel {
 public:
  TTableModel();

  TControlState& operator[](TControl c) { return controls_[static_cast<std::size_t>(c)]; }
  const TControlState& operator[](TControl c) const { return controls_[static_cast<std::size_t>(c)]; }

  bool Visible(TControl c) const { return (*this)[c].Visible; }
  const std::string& Text(TControl c) const { return (*this)[c].Text; }
  void Show(TControl c) { (*this)[c].Visible = true; }
  void Hide(TControl c) { (*this)[c].Visible = false; }
  void SetVisible(TControl c, bool visible) { (*this)[c].Visible = visible; }
  void SetText(TControl c, std::string text) { (*this)[c].Text = std::move(text); }
  // The number in decimal, as std::to_string writes it, into the text kept:
  // the counters change after every trick, and this makes no new string.
  void SetNumber(TControl c, int64_t n) {
    std::array<char, 24> digits;
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), n).ptr;
    (*this)[c].Text.assign(digits.data(), end);
  }
  // A card position: suit and rank of the face (rank below 1: the back).
  void SetCard(TControl c, int suit, int rank) {
    (*this)[c].Suit = static_cast<int16_t>(suit);
    (*this)[c].Rank = static_cast<int16_t>(rank);
  }

  friend bool operator==(const TTableModel&, const TTableModel&) = default;

 private:
  std::array<TControlState, kControlCount> controls_;
};

// The controls of one seat (1 West, 2 North, 3 East, 4 South).
TControl SeatLabel(int seat);
TControl BidLabel(int seat);
TControl LeadLabel(int seat);
TControl WinLabel(int seat);
TControl TrickCard(int seat);
TControl MeldButton(int seat);
// Hand position i (1..20), MhCardDeck1 .. MhCardDeck20.
TControl HandCard(int i);
// The window's name of a control ("LWestBid", "MhCardDeck7", "Caption").
const char* ControlName(TControl c);
