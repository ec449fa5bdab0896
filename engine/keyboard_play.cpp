/*
 * Turns typed characters into the same actions the mouse gives: bidding, viewing melds, choosing a
 * card, clicking the table. FormKeyPress folds the case and picks one handler by the phase of the
 * hand, so a letter such as S can mean South in the meld view and Spades in play. Card choice
 * builds up in game.Keyboard over several keys, with labels kept in step, until Enter passes it to
 * btnKbdCardClick and on to HumanPlay.
 */
#include "engine/keyboard_play.h"

#include "engine/bidding.h"
#include "engine/hand_cycle.h"
#include "engine/meld_phase.h"
#include "engine/trick_play.h"
#include "rules/player_text.h"

namespace {

constexpr const char* kNoneText = PLAYER_TEXT_NOOP("Table", "(none)");

// Folds plain a to z only; signs, digits and Enter come through unchanged, so the handlers compare
// against capitals.
char Upper(char key) { return key >= 'a' && key <= 'z' ? static_cast<char>(key - 'a' + 'A') : key; }

// The rank a key names, or -1.
int RankOfKey(char key) {
  switch (key) {
    case 'A': return kAce;
    case 'T':
    case '1': return kTen;
    case 'K': return kKing;
    case 'Q': return kQueen;
    case 'J': return kJack;
    default: return -1;
  }
}

int SuitOfKey(char key) {
  switch (key) {
    case 'S': return kSpades;
    case 'H': return kHearts;
    case 'C': return kClubs;
    case 'D': return kDiamonds;
    default: return kNoSuit;
  }
}

int SeatOfMeldKey(char key) {
  switch (key) {
    case 'S': return kSouth;
    case 'N': return kNorth;
    case 'E': return kEast;
    case 'W': return kWest;
    default: return 0;
  }
}

bool SouthHolds(const TGame& game, int suit, int rank) {
  // The led suit and trump may be kNoSuit, so the range is checked before a card is made from the
  // suit.
  if (suit < kClubs || suit > kSpades) return false;
  return CountCard(game.State.Hands[kSouth], MakeCard(static_cast<TSuit>(suit), static_cast<TRank>(rank))) >=
         1;
}

void ChooseSuit(TGame& game, int suit) {
  TKeyboardChoice& k = game.Keyboard;
  k.KbdSuit = static_cast<int16_t>(suit);
  k.SuitColour = suit == kHearts || suit == kDiamonds ? TKbdSuitColour::Red : TKbdSuitColour::Black;
  game.Table.SetText(TControl::LKbdSuit, ShownSuitName(suit));
  game.Table.Show(TControl::gbKbdPlay);
}

// The suit South most likely means for the rank: the suit led last, trump,
// then the highest suit that holds the rank.
int GuessSuit(const TGame& game, int rank) {
  const TGameState& g = game.State;
  if (SouthHolds(game, g.LedSuit, rank)) return g.LedSuit;
  if (SouthHolds(game, g.Trump, rank)) return g.Trump;
  for (int suit = kSpades; suit >= kClubs; --suit)
    if (SouthHolds(game, suit, rank)) return suit;
  return kNoSuit;
}

void ChooseRank(TGame& game, int rank) {
  TKeyboardChoice& k = game.Keyboard;
  k.KbdRank = static_cast<int16_t>(rank);
  game.Table.SetText(TControl::LKbdRank, ShownRankName(rank));
  // A suit already chosen, typed or guessed, is kept. With Hearts led and South holding its King,
  // K picks Hearts; a following A changes the rank alone and stays in Hearts, even if South has no
  // such Ace.
  if (k.KbdSuit == kNoSuit) {
    const int guess = GuessSuit(game, rank);
    if (guess != kNoSuit) ChooseSuit(game, guess);
  }
  game.Table.Show(TControl::gbKbdPlay);
}

void CardChoiceKey(TGame& game, char key) {
  // Rank and suit letters do not overlap, so the order of these tests does not change what a key
  // means.
  if (const int rank = RankOfKey(key); rank > 0) {
    ChooseRank(game, rank);
  } else if (const int suit = SuitOfKey(key); suit != kNoSuit) {
    ChooseSuit(game, suit);
  } else if (key == kEnterKey && KbdCardEnabled(game)) {
    btnKbdCardClick(game);
  }
}

void BidKey(TGame& game, char key) {
  if (key == '+') BidUp(game);
  if (key == '-') BidDown(game);
  if (key == kEnterKey) BidOK(game);
}

void MeldKey(TGame& game, char key) {
  if (const int seat = SeatOfMeldKey(key); seat != 0) ShowSeatMeld(game, seat);
  if (key == 'P') StartPlay(game);
}

}  // namespace

// With keyboard play off, Enter on South's turn falls through to the click on the table; with it
// on, Enter belongs to the card choice and never reaches that branch.
void FormKeyPress(TGame& game, char key) {
  key = Upper(key);
  if (game.State.Phase == TPhase::Bidding) {
    BidKey(game, key);
  } else if (game.State.Phase == TPhase::MeldView) {
    MeldKey(game, key);
  } else if (game.State.Phase == TPhase::SouthToPlay && game.Config.KeyboardPlay) {
    CardChoiceKey(game, key);
  } else if (key == kEnterKey) {
    ClickAnywhere(game);
  }
}

void btnKbdCardClick(TGame& game) {
  // Searches what the table shows, not the hand itself, so hidden positions are skipped. When two
  // equal cards are visible the later position wins.
  const TKeyboardChoice& k = game.Keyboard;
  int found = 0;
  for (int tag = 1; tag <= 20; ++tag) {
    const TControlState& c = game.Table[HandCard(tag)];
    if (c.Visible && c.Suit == k.KbdSuit && c.Rank == k.KbdRank) found = tag;
  }
  if (found == 0) return;
  // HumanPlay takes a hand slot, not a table position. In reverse order the two mirror each other:
  // position 3 shows slot 18, as 21 - 3 = 18.
  HumanPlay(game, game.Config.ReverseOrder ? 21 - found : found);
}

void ResetKeyboardChoice(TGame& game) {
  game.Keyboard.KbdRank = -1;
  game.Keyboard.KbdSuit = kNoSuit;
  game.Keyboard.SuitColour = TKbdSuitColour::Black;
  game.Table.SetText(TControl::LKbdRank, PlayerText("Table", kNoneText));
  game.Table.SetText(TControl::LKbdSuit, PlayerText("Table", kNoneText));
}

bool KbdCardEnabled(const TGame& game) {
  return game.Keyboard.KbdRank != -1 && game.Keyboard.KbdSuit != kNoSuit;
}
