/*
 * Gives the table its first texts and turns seats and hand positions into controls, mostly by
 * arithmetic on the enum. The helpers return a TControl, which callers use to index the model or
 * to fetch a name, so the order of TControl is a shared rule: the name table and the offset
 * helpers both depend on it. Reordering or inserting an enumerator means checking both. The
 * constructor writes texts for hidden controls as well, so later code can bring one up with Show
 * alone.
 */
#include "engine/table_model.h"

#include <cassert>

#include "rules/player_text.h"

namespace {

// Entry n names the control whose enum value is n: LWestBid is 4, so its name is the fifth. Too
// many names fail to compile, but a missing one shifts those after it and leaves a null pointer at
// the end, and two swapped names go unnoticed.
constexpr const char* kControlNames[kControlCount] = {
    "LWest",        "LNorth",       "LEast",        "LSouth",          "LWestBid",
    "LNorthBid",    "LEastBid",     "LSouthBid",    "LWestLead",       "LNorthLead",
    "LEastLead",    "LSouthLead",   "LWestWin",     "LNorthWin",       "LEastWin",
    "LSouthWin",    "LDealer",      "LYourHand",    "LWhoseMeld",      "BBeginBid",
    "GBDoBid",      "LBid",         "BPickTrump",   "BMeldSouth",      "BMeldNorth",
    "BMeldWest",    "BMeldEast",    "BPlay",        "PNextTrick",      "BScore",
    "GBBid",        "LShowBidder",  "LShowTrump",   "LShowBidAmount",  "LShowCountersNeeded",
    "GBScore",      "LShowScoreNS", "LShowScoreEW", "LShowCountersNS", "LShowCountersEW",
    "GBMeld",       "LMeldNS",      "LMeldEW",      "gbKbdPlay",       "LKbdRank",
    "LKbdSuit",     "MhCardDeck1",  "MhCardDeck2",  "MhCardDeck3",     "MhCardDeck4",
    "MhCardDeck5",  "MhCardDeck6",  "MhCardDeck7",  "MhCardDeck8",     "MhCardDeck9",
    "MhCardDeck10", "MhCardDeck11", "MhCardDeck12", "MhCardDeck13",    "MhCardDeck14",
    "MhCardDeck15", "MhCardDeck16", "MhCardDeck17", "MhCardDeck18",    "MhCardDeck19",
    "MhCardDeck20", "MHWest",       "MHNorth",      "MHEast",          "MHSouth",
    "Caption",
};

// Holds only where the enumerators are consecutive: LWestBid plus 2 is LEastBid. The result is not
// range-checked, so callers bound k.
constexpr TControl Offset(TControl first, int k) {
  return static_cast<TControl>(static_cast<int>(first) + k);
}

}  // namespace

TTableModel::TTableModel() {
  using enum TControl;
  for (int seat = 1; seat <= 4; ++seat) {
    SetText(BidLabel(seat), PlayerText("Table", "Pass"));
    SetText(LeadLabel(seat), PlayerText("Table", "*Leads*"));
    SetText(WinLabel(seat), PlayerText("Table", "*Wins*"));
  }
  SetText(LWest, PlayerText("Table", "West"));
  SetText(LNorth, PlayerText("Table", "North"));
  SetText(LEast, PlayerText("Table", "East"));
  SetText(LSouth, PlayerText("Table", "South"));
  SetText(LDealer, PlayerText("Table", "Dealer: "));
  SetText(LYourHand, PlayerText("Table", "Yours:"));
  SetText(LWhoseMeld, PlayerText("Table", "Meld for South:"));

  SetText(BBeginBid, PlayerText("Table", "Begin Bidding ..."));
  SetText(GBDoBid, PlayerText("Table", "Your Bid"));
  SetText(LBid, PlayerText("Table", "Pass"));
  SetText(BPickTrump, PlayerText("Table", "Continue ..."));
  SetText(BMeldSouth, PlayerText("Table", "Meld &South"));
  SetText(BMeldNorth, PlayerText("Table", "Meld &North"));
  SetText(BMeldWest, PlayerText("Table", "Meld &West"));
  SetText(BMeldEast, PlayerText("Table", "Meld &East"));
  SetText(BPlay, PlayerText("Table", "&Play ..."));
  SetText(PNextTrick, PlayerText("Table", "Click anywhere for next trick"));
  SetText(BScore, PlayerText("Table", "Score ..."));

  SetText(GBBid, PlayerText("Table", "Bid Information"));
  SetText(LShowBidder, PlayerText("Table", "(none)"));
  SetText(LShowTrump, PlayerText("Table", "(none)"));
  SetText(LShowBidAmount, "(0)");
  SetText(LShowCountersNeeded, "(0)");
  SetText(GBScore, PlayerText("Table", "Score"));
  // StartPlay and ShowCounters overwrite these with bare digits, so the brackets last until play
  // starts at the latest.
  for (TControl c : {LShowScoreNS, LShowScoreEW, LShowCountersNS, LShowCountersEW}) SetText(c, "(0)");
  SetText(GBMeld, PlayerText("Table", "Meld Summary"));
  SetText(LMeldNS, "(0)");
  SetText(LMeldEW, "(0)");
  SetText(LKbdRank, PlayerText("Table", "(none)"));
  SetText(LKbdSuit, PlayerText("Table", "(none)"));
  SetText(Caption, "Velmoran 4.0");

  // Visible from the start: the two information boxes and the controls
  // that live inside a box (they show with it).
  for (TControl c :
       {GBBid, LShowBidder, LShowTrump, LShowBidAmount, LShowCountersNeeded, GBScore, LShowScoreNS,
        LShowScoreEW, LShowCountersNS, LShowCountersEW, LBid, LMeldNS, LMeldEW, LKbdRank, LKbdSuit, Caption})
    Show(c);
}

// Seat 3 gives LWest plus 2, LEast. With asserts compiled out, seat 5 would give LWestBid, the
// next group's first control.
TControl SeatLabel(int seat) {
  assert(seat >= 1 && seat <= 4);
  return Offset(TControl::LWest, seat - 1);
}
TControl BidLabel(int seat) {
  assert(seat >= 1 && seat <= 4);
  return Offset(TControl::LWestBid, seat - 1);
}
TControl LeadLabel(int seat) {
  assert(seat >= 1 && seat <= 4);
  return Offset(TControl::LWestLead, seat - 1);
}
TControl WinLabel(int seat) {
  assert(seat >= 1 && seat <= 4);
  return Offset(TControl::LWestWin, seat - 1);
}
TControl TrickCard(int seat) {
  assert(seat >= 1 && seat <= 4);
  return Offset(TControl::MHWest, seat - 1);
}
// A switch because the buttons are declared South, North, West, East: an offset from the first
// would give seat 1 South's button.
TControl MeldButton(int seat) {
  switch (seat) {
    case 1: return TControl::BMeldWest;
    case 2: return TControl::BMeldNorth;
    case 3: return TControl::BMeldEast;
    default: assert(seat == 4); return TControl::BMeldSouth;
  }
}
// Counts screen positions, not slots of the hand: with ReverseOrder, SouthControlForSlot passes 21
// - slot, so slot 1 lands on position 20.
TControl HandCard(int i) {
  assert(i >= 1 && i <= 20);
  return Offset(TControl::MhCardDeck1, i - 1);
}

const char* ControlName(TControl c) { return kControlNames[static_cast<int>(c)]; }
