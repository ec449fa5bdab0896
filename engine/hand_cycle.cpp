/*
 * Turns menu commands and mouse clicks into the next step of the game, using the current phase to
 * decide what a click means. NewGame prepares the number, dealer, scores and table before it hands
 * over to StartHand. The two commands that can abandon a game ask first, and record the forfeit
 * before NewGame wipes the scores it is based on.
 */
#include "engine/hand_cycle.h"

#include <cctype>
#include <cstdint>

#include "config/record.h"
#include "engine/bidding.h"
#include "engine/dealing.h"
#include "engine/game_number.h"
#include "engine/hand_start.h"
#include "engine/meld_phase.h"
#include "engine/scoring.h"
#include "engine/trick_play.h"
#include "rules/player_text.h"

namespace {

// The hand position's slot: its tag, counted from the right with reverse order.
int SlotOfTag(const TGame& game, int tag) { return game.Config.ReverseOrder ? 21 - tag : tag; }

}  // namespace

// Bid labels lose their text as well as their visibility, so showing one again cannot bring back
// an old bid.
void HideTable(TGame& game) {
  for (int seat = 1; seat <= 4; ++seat) {
    game.Table.Hide(TrickCard(seat));
    game.Table.Hide(SeatLabel(seat));
  }
  for (int seat = 1; seat <= 4; ++seat) {
    game.Table.Hide(BidLabel(seat));
    game.Table.SetText(BidLabel(seat), "");
  }
}

void NewGame(TGame& game) {
  TGameState& g = game.State;
  TTableModel& t = game.Table;
  g.Phase = TPhase::Dealing;
  g.Memory.BidderLedTrump = false;

  // The number must come first, because the first dealer is derived from it. The profile is
  // written after both, since choosing the number changes "Current Game".
  ChooseGameNumber(g, game.Config);
  ChooseFirstDealer(g, game.Config);
  g.HandsDealt = 0;
  game.Store.WriteConfig();  // "Current Game" is stored with the options
  t.SetText(TControl::Caption, GameCaption(g, game.Config));

  g.ScoreNS = g.ScoreEW = 0;
  // Set before the deal, so that a save made while the cards are still going out names hand 1 with
  // both scores at zero.
  game.ResumePoint = {g.GameNumber, 1, 0, 0};
  ResetGameTable(game);
  t.SetText(TControl::LDealer, Filled(PlayerText("Table", "Dealer: %1"), {SeatNameOf(game, g.Dealer)}));
  t.Show(TControl::LDealer);
  StartHand(game,
            [&game](const TDealHooks& hooks) { Deal(game.State, game.Config, game.State.Eldest, hooks); });
}

void ForfeitGame(TGame& game) {
  RecordForfeit(game.Config, game.State.ScoreNS, game.State.ScoreEW);
  game.Store.WriteConfig();
}

void NewGameCommand(TGame& game) {
  if (game.State.GameInProgress()) {
    if (!game.View.AskForfeit().Forfeit) return;
    ForfeitGame(game);
  }
  NewGame(game);
}

// Accepts blanks around the number and a leading plus: " +42 " gives 42, while "", "-5" and "12x"
// give 0.
int32_t ParseGameNumber(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::size_t digitsFrom = i;
  int64_t value = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    value = value * 10 + (text[i] - '0');
    // The value is at most 99,999,999 before each step, so the multiplication stays far inside 64
    // bits however many digits follow.
    if (value > kMaxGameNumber) return 0;  // also keeps long inputs from overflowing
  }
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  if (i == digitsFrom || i != text.size() || negative) return 0;
  return IsValidGameNumber(value) ? static_cast<int32_t>(value) : 0;
}

void SelectGameCommand(TGame& game) {
  TGameState& g = game.State;
  if (g.GameInProgress() && !game.View.AskForfeit().Forfeit) return;
  // Cleared first so that a cancelled dialog and an invalid number both end as 0. The game in
  // progress then goes on with no forfeit recorded, although the player had already agreed to one.
  g.RequestedGameNumber = 0;
  const TSelectGameOut out = game.View.SelectGame(TSelectGameIn{"", 8});
  if (out.Ok) g.RequestedGameNumber = ParseGameNumber(out.Number);
  if (g.RequestedGameNumber == 0) return;
  if (g.GameInProgress()) ForfeitGame(game);
  NewGame(game);
}

void ClickAnywhere(TGame& game) {
  switch (game.State.Phase) {
    case TPhase::TrickDone: NextTrick(game); break;
    case TPhase::HandOver:
      if (game.Config.ScoreClick) ScoreHand(game);
      break;
    case TPhase::ChooseTrump: PickTrump(game); break;
    case TPhase::Dealt: BeginBidding(game); break;
    default: break;
  }
}

namespace {

// While South is to play, a position whose slot's card has been played
// (its picture drawn before a change of order) plays nothing and touches
// nothing. In the other phases a click on a card is a click on the table.
bool SlotIsGone(const TGame& game, int tag) {
  // The tag is checked before it is used as an index. With reverse order, tag 3 stands for slot
  // 18.
  return game.State.Phase == TPhase::SouthToPlay && tag >= 1 && tag <= 20 &&
         game.State.Hands[kSouth][SlotOfTag(game, tag)].Played;
}

}  // namespace

void CardClick(TGame& game, int tag) {
  if (SlotIsGone(game, tag)) return;
  // When cards are played by double click, a single click during South's turn goes to
  // ClickAnywhere, which has no case for that phase and so does nothing.
  if (game.State.Phase == TPhase::SouthToPlay && !game.Config.DoubleClickPlay && tag >= 1 && tag <= 20)
    HumanPlay(game, SlotOfTag(game, tag));
  else
    ClickAnywhere(game);
}

void CardDoubleClick(TGame& game, int tag) {
  if (SlotIsGone(game, tag)) return;
  if (game.Config.DoubleClickPlay && tag >= 1 && tag <= 20) HumanPlay(game, SlotOfTag(game, tag));
}
