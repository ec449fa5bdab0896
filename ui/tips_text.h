#pragma once
// The tips of the day that the main window's tip component shows, in their
// fixed order: keyboard and mouse first, then the options and personalities,
// saving and resuming, undo and game numbers, and last short notes on the
// rules, the bidding conventions of the computer players and strategy.
// Each tip is one complete text; two blanks follow a full stop inside a tip.
// Plain standard C++ so that the texts can be checked without a window.

#include <string>
#include <vector>

inline constexpr int kTipCount = 48;

// The 48 tips in display order.
const std::vector<std::string>& VelmoranTips();
