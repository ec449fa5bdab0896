#pragma once
// What the table waits for, in a few words, and whose turn it is: read from
// the phase of the game (and, inside a phase, from whose call or card is
// due), never from the controls on show.
//
//   no game                 "Choose New Game (Ctrl+G) to begin"
//   dealt                   "Press Begin Bidding"
//   South's call            "Your bid"; another seat's call: that seat's turn
//   South names trump       "Choose trump"
//   South is to pass four   "Choose 4 cards to pass"
//   meld on show            "Press Play"
//   South's card            "Your turn: play a card"; while the others play,
//                           the turn of the seat after the card last shown
//   trick complete          "Click for the next trick"
//   tricks over, not scored "Press Score"
//
// Everywhere else (dealing, the computers acting, a bid lost in the meld,
// an announcement or the score box on show) there are no words and, unless
// a seat is to call or play, no seat's turn.

#include <string>

#include "engine/game.h"
#include "rules/player_text.h"

inline constexpr const char* kPromptNoGame = PLAYER_TEXT_NOOP("Prompt", "Choose New Game (Ctrl+G) to begin");
inline constexpr const char* kPromptBeginBidding = PLAYER_TEXT_NOOP("Prompt", "Press Begin Bidding");
inline constexpr const char* kPromptYourBid = PLAYER_TEXT_NOOP("Prompt", "Your bid");
inline constexpr const char* kPromptChooseTrump = PLAYER_TEXT_NOOP("Prompt", "Choose trump");
inline constexpr const char* kPromptPassFour = PLAYER_TEXT_NOOP("Prompt", "Choose 4 cards to pass");
inline constexpr const char* kPromptPressPlay = PLAYER_TEXT_NOOP("Prompt", "Press Play");
inline constexpr const char* kPromptPlayACard = PLAYER_TEXT_NOOP("Prompt", "Your turn: play a card");
inline constexpr const char* kPromptNextTrick = PLAYER_TEXT_NOOP("Prompt", "Click for the next trick");
inline constexpr const char* kPromptPressScore = PLAYER_TEXT_NOOP("Prompt", "Press Score");

struct TTablePrompt {
  std::string Text;
  int TurnSeat = 0;  // 1..4, or 0 when no seat is to act
  friend bool operator==(const TTablePrompt&, const TTablePrompt&) = default;
};

TTablePrompt PromptFor(const TGame& game);
