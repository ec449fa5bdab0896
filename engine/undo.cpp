#include "engine/undo.h"

#include "engine/trick_play.h"

namespace {

void Refuse(TGame& game, const char* text) {
  game.View.ShowMessage(PlayerText("Messages", text), TMsgKind::Information, TMsgButtons::Ok);
}

void RecomputeVoids(TGameState& g) {
  for (int seat = 1; seat <= 4; ++seat)
    for (int suit = kClubs; suit <= kSpades; ++suit)
      g.Memory.Void[seat][suit] = CountSuit(g, seat, suit) == 0;
}

}  // namespace

int ReplayHistory(TGame& game) {
  TGameState& g = game.State;
  g.CardsPlayed = ((g.CardsPlayed - 4) / 4) * 4;
  for (int seat = 1; seat <= 4; ++seat) {
    g.Counters[seat] = 0;
    g.Memory.Signals[seat] = TSignals{};
    for (TCard& c : g.Hands[seat]) c.Played = false;
    for (int suit = kClubs; suit <= kSpades; ++suit) g.Memory.TrumpedIn[seat][suit] = false;
  }
  int seat = g.Bidder;
  int winner = g.Bidder;
  TTrick trick;
  for (int first = 1; first <= g.CardsPlayed; first += 4) {
    int counters = 0;
    for (int pos = 1; pos <= 4 && first + pos - 1 <= g.CardsPlayed; ++pos) {
      const TCard& entry = g.History[first + pos - 1];
      for (TCard& c : g.Hands[seat]) {
        if (!c.Played && CardEquals(c, entry)) {
          c.Played = true;
          c.PlayedBy = static_cast<uint8_t>(seat);
          trick[pos] = c;
          break;
        }
      }
      winner = trick[TrickWinnerIndex(trick, pos, g.Trump)].PlayedBy;
      if (IsCounter(entry.Rank)) ++counters;
      seat = NextSeat(seat);
    }
    g.Counters[winner] += counters;
    seat = winner;
    Repaint(game);
  }
  // What each seat is void in follows the hands as replayed, not as dealt:
  // the legality of every later card depends on it.
  RecomputeVoids(g);
  return winner;
}

void Undo(TGame& game) {
  TGameState& g = game.State;
  if (!g.GameInProgress()) return Refuse(game, kNoGameText);
  // Only while South is to play a card: not during the bidding or the meld,
  // nor while "Score ..." or the next-trick panel waits.
  if (g.Phase != TPhase::SouthToPlay) return Refuse(game, kCannotUndoNowText);
  if (g.CardsPlayed < 4) return Refuse(game, kCannotUndoFirstTrickText);

  const int winner = ReplayHistory(game);
  ShowCounters(game);
  for (int slot = 1; slot <= 20; ++slot)
    game.Table.SetVisible(SouthControlForSlot(game, slot), !g.Hands[kSouth][slot].Played);
  g.NextToPlay = g.Leader = static_cast<TSeat>(winner);
  // The replayed trick is led from here: PlayTrickAgain takes its leader from it.
  g.TrickWinner = static_cast<TSeat>(winner);
  g.TrickCount = 4;
  Repaint(game);
  --g.TrickNo;
  Notify(game, {TGameEventKind::TricksTakenBack, winner, g.CardsPlayed / 4});
  PlayTrickAgain(game);
}
