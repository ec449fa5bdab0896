#pragma once
// The one game: everything about the game, the hand being played, the auction,
// the meld and the trick in progress. The engine's operations read and write
// these variables; the computer players read them. There is exactly one game,
// held in one TGameState owned by the application and passed by reference.

#include <cstdint>
#include <optional>

#include "rules/array1.h"
#include "rules/cards.h"
#include "rules/meld_table.h"
#include "rules/phase.h"
#include "rules/table_memory.h"

using TTrick = TArray<TCard, 1, 4>;

struct TGameState {
  // The random generator shared by the whole program (dealing, and the
  // computer players, who draw from a saved copy and put it back).
  uint32_t Seed = 0;

  // Game level.
  int32_t GameNumber = 0;
  int32_t RequestedGameNumber = 0;
  int32_t HandsDealt = 0;
  // What the table waits for; the flags below that say the same follow from it.
  TPhase Phase = TPhase::NoGame;
  bool GameInProgress() const { return Phase != TPhase::NoGame; }
  TSeat Dealer = kWest;
  TSeat Eldest = kNorth;
  int32_t ScoreNS = 0;
  int32_t ScoreEW = 0;
  // Games won and lost since the program started; not kept in the profile.
  int32_t CurrentWins = 0;
  int32_t CurrentLosses = 0;

  // Deal.
  TDeck Deck;
  TDeck SavedDeck;
  TDeck ReferenceDeck;
  TArray<THand, 1, 4> Hands;
  // The twenty named single cards, by suit and rank code (1, 10..13 used).
  TArray<TArray<TCard, 1, 13>, 0, 3> NamedCards;
  // The meld values in use, copied from the profile before every deal.
  TMeldTable WorkingMeldTable;

  // Bidding and contract.
  TSeat ToBid = kWest;
  int32_t CurrentBid = 0;
  int32_t PassCount = 0;
  bool SouthPassed = false;
  bool SouthHasMarriage = false;
  // South's bid as the bid box offers it, in held units; none while it
  // offers "Pass". The box's field only shows it.
  std::optional<int64_t> PendingBid;
  TSeat Bidder = kWest;
  int32_t Contract = 0;
  int32_t Trump = kNoSuit;

  // Meld.
  TArray<int32_t, 1, 4> Meld;
  // Counters the bidding side must take, in display units (times 10 with
  // "Bid by 10's"); play reduces the shown value by the side's counters.
  int32_t CountersNeeded = 0;
  // The bid cannot be won (set by the meld phase, or by scoring).
  bool BidLost = false;
  // In the meld view South's card row shows the meld of MeldViewSeat instead
  // of South's hand.
  bool MeldView() const { return Phase == TPhase::MeldView; }
  TSeat MeldViewSeat = kSouth;

  // Trick play.
  int32_t TrickNo = 1;
  TSeat Leader = kWest;
  TSeat NextToPlay = kWest;
  int32_t TrickCount = 1;
  TTrick Trick;
  TTrick TrickBySeat;
  TTrick LastTrick;
  bool LastTrickValid = false;
  uint8_t LedSuit = kNoSuit;
  TCard WinningCard;
  TSeat TrickWinner = kWest;
  bool TrumpInTrick = false;
  int32_t CountersInTrick = 0;
  int32_t CardsPlayed = 0;
  TArray<TCard, 1, 80> History;
  TArray<int32_t, 1, 4> Counters;
  bool SouthToPlay() const { return Phase == TPhase::SouthToPlay; }
  bool WaitNextTrick() const { return Phase == TPhase::TrickDone; }

  // What the table has learnt of the play, for the computer players.
  TTableMemory Memory;

  // Flow flags.
  bool AutoSouth = false;
  bool FinishAll = false;
  bool HideNotLegal = false;
};

// Unplayed cards of the suit in the seat's hand.
inline int CountSuit(const TGameState& g, int seat, int suit) { return CountSuitIn(g.Hands[seat], suit); }
inline bool BeatsInGame(const TGameState& g, const TCard& a, const TCard& b) { return Beats(a, b, g.Trump); }
// Exchanges two seats' hands slot by slot.
inline void SwapHands(TGameState& g, int a, int b) {
  THand t = g.Hands[a];
  g.Hands[a] = g.Hands[b];
  g.Hands[b] = t;
}
// Fills the twenty named cards; the deal does this before every hand.
inline void FillNamedCards(TGameState& g) {
  for (TSuit s = 0; s <= 3; ++s)
    for (TRank r : {kAce, kTen, kKing, kQueen, kJack}) g.NamedCards[s][r] = MakeCard(s, r);
}
