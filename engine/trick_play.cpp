#include "engine/trick_play.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/auto_play.h"
#include "engine/keyboard_play.h"
#include "engine/meld_phase.h"
#include "players/card_play.h"
#include "rules/legality.h"
#include "rules/trick_bookkeeping.h"

namespace {

TGameState& S(TGame& game) { return game.State; }

void HideLeadLabels(TGame& game) {
  for (int seat = 1; seat <= 4; ++seat) game.Table.Hide(LeadLabel(seat));
}
void HideWinLabels(TGame& game) {
  for (int seat = 1; seat <= 4; ++seat) game.Table.Hide(WinLabel(seat));
}
void HideTrickCards(TGame& game) {
  for (int seat = 1; seat <= 4; ++seat) game.Table.Hide(TrickCard(seat));
}

// The lead label follows State.Leader, so Leader has to be set before the first card of a trick is
// shown.
void ShowPlayedCard(TGame& game, int seat, const TCard& card) {
  const TControl position = TrickCard(seat);
  game.Table.SetCard(position, card.Suit, card.Rank);
  game.Table.Show(position);
  if (seat == game.State.Leader) game.Table.Show(LeadLabel(seat));
}

// The hand slot a played card leaves: the human's own slot, or the first
// slot holding an equal unplayed card. Also gives the set of slots holding
// unplayed cards of its suit (when it searched), so that the seat's void
// in the suit needs no second scan.
int SlotOfPlayedCard(const TGameState& g, const THandIndex& index, int seat, const TCard& card,
                     uint32_t& suitSlots) {
  if (seat == kSouth && !g.AutoSouth && !g.FinishAll && card.Slot >= 1 && card.Slot <= 20) {
    const TCard& held = g.Hands[seat][card.Slot];
    if (!held.Played && CardEquals(held, card)) {
      suitSlots = ~uint32_t{0};  // not searched
      return card.Slot;
    }
  }
  return SlotLeftBy(index, card, suitSlots);
}

// The seat's hand index: the kept one while the hand is as it describes,
// else a new one.
const THandIndex& HandIndexOf(TGame& game, int seat) {
  TKeptHandIndex& kept = game.KeptIndexes[seat];
  const THand& hand = game.State.Hands[seat];
  if (!kept.Index || &kept.Index->Hand() != &hand || !SameSlotWords(kept.Seen, hand)) {
    kept.Seen = hand;
    kept.Index.emplace(hand);
  }
  return *kept.Index;
}

// The kept index follows the card its hand has played, so that the seat's
// next card needs no new index; anything else about the slot changed, and
// it is given up.
void FollowPlayedCard(TGame& game, int seat, int slot) {
  TKeptHandIndex& kept = game.KeptIndexes[seat];
  if (!kept.Index) return;
  const TCard& now = game.State.Hands[seat][slot];
  TCard& seen = kept.Seen[slot];
  if (now.Suit != seen.Suit || now.Rank != seen.Rank || !now.Played) {
    kept.Index.reset();
    return;
  }
  kept.Index->MarkPlayed(slot);
  seen = now;
}

}  // namespace

TExchangeSeen ExchangeSeenBy(const TGame& game, int seat) {
  const TGameState& g = game.State;
  TExchangeSeen seen;
  if (!game.Config.PassFour || !game.LastExchange.Done) return seen;
  if (seat == g.Bidder) {
    seen.Count = 4;
    seen.Cards = game.LastExchange.ToPartner;
    seen.Received = game.LastExchange.ToBidder;
  } else if (seat == Partner(g.Bidder)) {
    seen.Count = 4;
    seen.Cards = game.LastExchange.ToBidder;
    seen.Received = game.LastExchange.ToPartner;
    seen.GaveFirst = true;
  }
  return seen;
}

namespace {

// The expert's card, from what the seat has seen (its own part of the
// exchange included).
TCard ExpertCard(TGame& game, int seat) {
  const TGameRules handRules = HandRules(game);
  const TPlayRules rules = PlayRulesOf(handRules);
  if (!game.ExpertPlayer || !(game.ExpertPlayer->Rules() == rules))
    game.ExpertPlayer = std::make_unique<TExpertPlayer>(rules);
  return game.ExpertPlayer->Choose(game.State, handRules, seat, ExchangeSeenBy(game, seat), game.Expert);
}

void ComputerTurnsUntilSouth(TGame& game) {
  while (S(game).NextToPlay != kSouth) ComputerCardTurn(game);
}

// The fourth card moves TrickCount to 5, which ends the loop. If South led, three turns run here;
// if South played last, none do.
void ComputerTurnsToTheEnd(TGame& game) {
  while (S(game).TrickCount <= 4) ComputerCardTurn(game);
}

}  // namespace

TControl SouthControlForSlot(const TGame& game, int slot) {
  // Reversed, slot 1 appears at position 20 and slot 20 at position 1.
  return HandCard(game.Config.ReverseOrder ? 21 - slot : slot);
}

void ShowCounters(TGame& game) {
  const TGameState& g = game.State;
  const int64_t ns = ShownBid(game, int64_t{g.Counters[2]} + g.Counters[4]);
  const int64_t ew = ShownBid(game, int64_t{g.Counters[1]} + g.Counters[3]);
  const int64_t biddingSide = (g.Bidder == kNorth || g.Bidder == kSouth) ? ns : ew;
  game.Table.SetNumber(TControl::LShowCountersNS, ns);
  game.Table.SetNumber(TControl::LShowCountersEW, ew);
  game.Table.SetNumber(TControl::LShowCountersNeeded, std::max<int64_t>(0, g.CountersNeeded - biddingSide));
}

void StartPlay(TGame& game) {
  TGameState& g = S(game);
  TTableModel& t = game.Table;
  if (g.Phase != TPhase::MeldView) return;
  g.Phase = TPhase::Playing;
  t.Show(TControl::LYourHand);
  for (int seat = 1; seat <= 4; ++seat) t.Hide(MeldButton(seat));
  t.Hide(TControl::BPlay);
  t.Hide(TControl::LWhoseMeld);
  t.Hide(TControl::GBMeld);
  ShowHand(game);
  HideWinLabels(game);
  HideTrickCards(game);
  for (int seat = 1; seat <= 4; ++seat) t.Show(SeatLabel(seat));

  BeginFirstTrick(g);
  HideLeadLabels(game);
  t.SetText(TControl::LShowScoreNS, std::to_string(g.ScoreNS));
  t.SetText(TControl::LShowScoreEW, std::to_string(g.ScoreEW));
  t.Show(TControl::GBScore);
  ShowCounters(game);

  Notify(game, {.Kind = TGameEventKind::PlayStarted, .Seat = g.Bidder, .Payload = {.Hands = &g.Hands}});
  ComputerTurnsUntilSouth(game);
  g.Phase = TPhase::SouthToPlay;
}

void ComputerCardTurn(TGame& game) {
  TGameState& g = S(game);
  const int seat = g.NextToPlay;
  g.Trick[g.TrickCount] = EmptyCard();
  TCard card = game.ExpertSeat[seat] ? ExpertCard(game, seat) : EmptyCard();
  // The choice only reads the hand: one index serves it, the legality of
  // the card and the slot it leaves.
  const THandIndex& hand = HandIndexOf(game, seat);
  // The rules choose wherever the expert leaves the card to them.
  if (card.Suit == kNoSuit) {
    TMemoryUpdate update = NoUpdate(g.Memory);
    card = ComputerCard(g, game.Config.Personality, hand, seat, g.TrickCount, update);
    ApplyUpdate(g.Memory, update);
  }
  PlayCard(game, hand, seat, card);
  ++g.TrickCount;
  g.NextToPlay = NextSeat(seat);
}

void HumanPlay(TGame& game, int slot) {
  TGameState& g = S(game);
  // Whatever becomes of this card, a choice typed for it is used up.
  if (game.Config.KeyboardPlay) ResetKeyboardChoice(game);
  if (g.Phase == TPhase::TrickDone) {
    NextTrick(game);
    return;
  }
  if (g.Phase != TPhase::SouthToPlay || slot < 1 || slot > 20 || g.Hands[kSouth][slot].Played) return;

  const TControl control = SouthControlForSlot(game, slot);
  const TCard& held = g.Hands[kSouth][slot];
  TCard card = MakeCard(held.Suit, held.Rank);
  card.Slot = static_cast<int16_t>(slot);
  if (g.TrickCount > 1 && !IsLegalPlay(g, RulesOf(game.Config), kSouth, card)) {
    if (!g.HideNotLegal && game.View.NotLegal().DoNotRepeat) g.HideNotLegal = true;
    return;
  }
  g.Phase = TPhase::Playing;
  game.Table.Hide(control);
  ShowPlayedCard(game, kSouth, card);
  Repaint(game);
  PlayCard(game, kSouth, card);
  ++g.TrickCount;
  g.NextToPlay = NextSeat(g.NextToPlay);
  ComputerTurnsToTheEnd(game);
  CompleteTrick(game);
}

void PlayCard(TGame& game, int seat, TCard card) {
  PlayCard(game, THandIndex(game.State.Hands[seat]), seat, card);
}

void PlayCard(TGame& game, const THandIndex& hand, int seat, TCard card) {
  TGameState& g = S(game);
  // Legality reads no amount of the hand: the profile's rules serve, uncopied.
  if (g.TrickCount > 1) card = Legalize(g, RulesOf(game.Config), hand, seat, card);
  uint32_t suitSlots = 0;
  const int slot = SlotOfPlayedCard(g, hand, seat, card, suitSlots);
  if (slot == 0) return;  // never: every legal card comes from the hand

  const TCard played = RecordPlayedCard(g, seat, slot, suitSlots);
  if (g.AutoSouth && seat == kSouth) game.Table.Hide(SouthControlForSlot(game, slot));
  FollowPlayedCard(game, seat, slot);  // `hand` may be that index: not read after this
  ShowPlayedCard(game, seat, played);
  Notify(game, {TGameEventKind::CardPlayed, seat, 0, played});
  Repaint(game);
}

void CompleteTrick(TGame& game) {
  TGameState& g = S(game);
  game.Table.Show(WinLabel(g.TrickWinner));
  int32_t lastTrick = 0;
  if (g.TrickNo == 20) {
    const THandAmounts amounts = Amounts(game);
    lastTrick = amounts.BidByTens ? amounts.LastTrickPoints / 10 : amounts.LastTrickPoints;
  }
  GatherTrick(g, lastTrick);
  ShowCounters(game);
  if (g.TrickNo < 20) {
    game.Table.Show(TControl::PNextTrick);
    g.Phase = TPhase::TrickDone;
  } else {
    game.Table.Show(TControl::BScore);
    g.Phase = TPhase::HandOver;
  }
  Notify(game, {.Kind = TGameEventKind::TrickGathered,
                .Seat = g.TrickWinner,
                .Amount = g.CountersInTrick,
                .Payload = {.Counters = &g.Counters}});
}

namespace {

// Clears the table and has the seats before South play to the trick that
// TrickWinner leads. A trick taken back is led again: its number and leader
// stay, and no trick gathered is there to be shown as the last.
void BeginTrick(TGame& game, bool again) {
  TGameState& g = S(game);
  HideLeadLabels(game);
  g.Phase = TPhase::Playing;
  game.Table.Hide(TControl::PNextTrick);
  g.NextToPlay = g.TrickWinner;
  HideWinLabels(game);
  Repaint(game);
  HideTrickCards(game);
  BeginNextTrick(g, again);
  ComputerTurnsUntilSouth(game);
  g.Phase = TPhase::SouthToPlay;
  if (g.FinishAll) {
    ShowHand(game);
    PlayNext(game);
  }
}

}  // namespace

void NextTrick(TGame& game) {
  if (S(game).Phase != TPhase::TrickDone) return;
  BeginTrick(game, /*again=*/false);
}

void PlayTrickAgain(TGame& game) {
  if (S(game).Phase != TPhase::SouthToPlay) return;
  BeginTrick(game, /*again=*/true);
}

void ShowLastTrick(TGame& game) {
  TLastTrickIn in;
  in.Valid = game.State.LastTrickValid;
  in.CardBack = game.Config.CardBack;
  for (int seat = 1; seat <= 4; ++seat)
    in.BySeat[seat] = in.Valid ? game.State.LastTrick[seat] : MakeCard(0, 0);
  game.View.ShowLastTrick(in);
}
