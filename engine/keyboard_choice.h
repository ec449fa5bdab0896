#pragma once
// The main window's card choice by keys: a rank and a suit typed one after
// the other, shown in the keyboard-play box until the card is played.

#include <cstdint>

#include "rules/cards.h"

// The colour the suit label is drawn in: its colour class until a suit is
// typed, then red for Hearts and Diamonds and black otherwise.
enum class TKbdSuitColour : uint8_t { ColourClass, Black, Red };

struct TKeyboardChoice {
  int16_t KbdRank = -1;       // -1 none, else a rank code
  int16_t KbdSuit = kNoSuit;  // kNoSuit none, else a suit 0..3
  TKbdSuitColour SuitColour = TKbdSuitColour::ColourClass;
};
