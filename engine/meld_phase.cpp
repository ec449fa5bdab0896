/*
 * Counts the four melds once trump and contract are settled, decides whether the bid can still be
 * made, and draws South's hand or a seat's meld. ShowMeld marks and counts each hand, settles each
 * side against the minimum, then tests the bid for meld, counters and marriages. A surviving bid
 * moves the phase to MeldView, where ShowSeatMeld switches seats and ShowHand draws them; a lost
 * one goes to HandOver and usually straight to scoring. The InMeld marks and g.Meld link the
 * steps, so counting must come before settling, and settling before the tests.
 */
#include "engine/meld_phase.h"

#include "engine/game_number.h"
#include "engine/scoring.h"
#include "players/meld_count.h"
#include "rules/exact_sum.h"
#include "rules/player_text.h"

namespace {

// The meld of a seat and its partner, exact.
int64_t SideMeld(const TGameState& g, int seat) { return int64_t{g.Meld[seat]} + g.Meld[Partner(seat)]; }

// One side's meld against the minimum: the base for a side that reaches it,
// and only the aces kept marked for a side that does not.
TSideMeld SettleSideMeld(TGame& game, int first, int second, int baseSeat, TControl summary) {
  TGameState& g = game.State;
  const TMeldTable& table = g.WorkingMeldTable;
  TSideMeld side;
  // The base goes to one seat only, so the side gets it once. With a minimum of 20 and a base of
  // 10, melds of 12 and 9 make 21, reach the minimum and become 31; melds of 12 and 7 get no base.
  if (SideMeld(g, first) >= table.MeldMinimum) {
    g.Meld[baseSeat] = Saturate32(int64_t{g.Meld[baseSeat]} + table.MeldBase);
    side.Reached = true;
    side.Points = SideMeld(g, first);
  } else {
    side.AcesAround = HasAcesAround(g, first) || HasAcesAround(g, second);
    for (int seat : {first, second})
      for (TCard& card : g.Hands[seat])
        if (card.Rank != kAce) card.InMeld = false;
  }
  game.Table.SetText(summary, MeldSummary(side));
  return side;
}

}  // namespace

// The star tells a side whose meld falls short, but where a partner has aces around, from one with
// neither.
std::string MeldSummary(const TSideMeld& side) {
  if (side.Reached) return std::to_string(side.Points);
  return side.AcesAround ? "0*" : "0";
}

std::string SideText(int seat) {
  return seat == kWest || seat == kEast ? PlayerText("Table", "East - West")
                                        : PlayerText("Table", "North - South");
}

// Callers such as TryHand read the phase afterwards: MeldView means the hand is to be played,
// HandOver that the bid was lost before play.
void ShowMeld(TGame& game) {
  TGameState& g = game.State;
  const TConfigRec& c = game.Config;
  TTableModel& t = game.Table;

  g.Contract = g.CurrentBid;
  t.Show(TControl::GBBid);
  t.Show(TControl::GBScore);
  t.Hide(TControl::LYourHand);
  t.Hide(TControl::gbKbdPlay);
  Repaint(game);

  // Old marks are cleared first, so the cards drawn as melded come from this count and not from an
  // earlier one.
  for (int seat = 1; seat <= 4; ++seat)
    for (TCard& card : g.Hands[seat]) card.InMeld = false;
  const TGameRules rules = HandRules(game);
  for (int seat = 1; seat <= 4; ++seat)
    g.Meld[seat] = MeldValue(g, rules, g.Hands[seat], TMeldMode::Declared);

  TMeldCounted counted;
  counted.NS = SettleSideMeld(game, kNorth, kSouth, kSouth, TControl::LMeldNS);
  counted.EW = SettleSideMeld(game, kWest, kEast, kWest, TControl::LMeldEW);
  t.Show(TControl::GBMeld);
  g.BidLost = false;

  const int32_t minimum = g.WorkingMeldTable.MeldMinimum;
  const int partner = Partner(g.Bidder);
  const int64_t sideMeld = int64_t{g.Meld[g.Bidder]} + g.Meld[partner];
  std::string reason;
  // The contract is turned into displayed units before the meld is taken off, because meld is not
  // scaled by tens. The base is already in sideMeld, as both sides were settled above.
  int64_t needed = ShownBid(game, g.Contract) - sideMeld;
  if (sideMeld < minimum) {
    g.BidLost = true;
    reason = Filled(PlayerText("BidLost", "Not enough meld (%1 required)"), {std::to_string(minimum)});
  }
  const THandAmounts amounts = Amounts(game);
  // A big meld never brings the need below the required counters. With a contract of 52, a meld of
  // 40 and a requirement of 20, the 12 left over becomes 20; with a meld of 20 the need stays 32.
  if (needed < amounts.CountersToSave) needed = amounts.CountersToSave;
  g.CountersNeeded = Saturate32(needed);
  t.SetText(TControl::LShowCountersNeeded, std::to_string(needed));
  t.Hide(TControl::LDealer);
  // The rule counts 48 counters (480 by tens) and the last trick's points as
  // they are, not in the tens the sides take them in.
  const int64_t counters = (amounts.BidByTens ? 480 : 48) + int64_t{amounts.LastTrickPoints};
  // Needing exactly all the counters is still playable: with 2 last-trick points the limit is 50,
  // so 50 passes and 51 loses. A bid already lost for meld keeps that reason.
  if (!g.BidLost && needed > counters) {
    g.BidLost = true;
    reason = PlayerText("BidLost", "Bid too high (too many counters needed)");
  }
  // These tests run even when the bid is already lost, and their reason then replaces the earlier
  // one.
  if (c.MarrForAnyBid || c.MarrToWinBid) {
    // A bidder without any marriage cannot have one in trumps either; the
    // plainer reason is the one to report.
    if (!AnyMarriage(g, g.Bidder)) {
      g.BidLost = true;
      reason = PlayerText("BidLost", "No marriage.  Cannot choose trumps.");
    } else if (!HasMarriage(g, g.Bidder, g.Trump)) {
      g.BidLost = true;
      reason = PlayerText("BidLost", "No marriage in trumps.");
    }
  }

  counted.Points = g.Meld;
  counted.Hands = &g.Hands;
  counted.Contract = {g.Contract, amounts.BidByTens};
  counted.Trump = g.Trump;
  counted.CountersNeeded = g.CountersNeeded;
  counted.BidLost = g.BidLost;
  counted.MeldMinimum = minimum;
  counted.Rules = &rules;
  counted.ComputerSouth = game.ComputerSouth;
  // Sent before melds under the minimum are zeroed below, so g.Meld still holds them here. The
  // payload points at locals and is valid only during the call.
  Notify(game, {.Kind = TGameEventKind::MeldCounted,
                .Seat = g.Bidder,
                .Amount = g.BidLost ? 1 : 0,
                .Payload = {.Meld = &counted}});
  if (!g.BidLost) {
    g.Phase = TPhase::MeldView;
    g.MeldViewSeat = kSouth;
    // A side short of the minimum carries no meld into play: with a minimum of 20, melds of 6 and
    // 8 both become 0. This is done only when the hand goes on.
    for (const auto& [first, second] : {std::pair{kNorth, kSouth}, std::pair{kWest, kEast}}) {
      if (SideMeld(g, first) < minimum) g.Meld[first] = g.Meld[second] = 0;
    }
    for (int seat = 1; seat <= 4; ++seat) {
      t.Show(MeldButton(seat));
      t.Hide(TrickCard(seat));
      t.Hide(SeatLabel(seat));
      t.Hide(BidLabel(seat));
    }
    t.Show(TControl::BPlay);
    ShowHand(game);
    return;
  }

  g.Phase = TPhase::HandOver;
  game.View.ShowBidLost({SideText(g.Bidder), reason});
  t.Hide(TControl::GBMeld);
  // With StopBeforeScoring set, the hand rests in HandOver and scoring is left to the caller.
  if (!game.StopBeforeScoring) ScoreHand(game);
}

void ShowSeatMeld(TGame& game, int seat) {
  // Outside the meld view the request is ignored, so the stored seat does not change during play.
  if (game.State.Phase != TPhase::MeldView) return;
  game.State.MeldViewSeat = static_cast<TSeat>(seat);
  ShowHand(game);
}

void ShowHand(TGame& game) {
  TGameState& g = game.State;
  TTableModel& t = game.Table;
  const bool reverse = game.Config.ReverseOrder;
  // The position that shows the i-th card of the row.
  auto position = [reverse](int i) { return HandCard(reverse ? 21 - i : i); };

  t.SetText(TControl::Caption, GameCaption(g, game.Config));
  Repaint(game);
  if (!g.MeldView()) {
    t.Show(TControl::LYourHand);
    for (int i = 1; i <= 20; ++i) {
      const TCard& card = g.Hands[kSouth][i];
      t.SetCard(position(i), card.Suit, card.Rank);
      // Played cards keep their position and are only hidden, so the rest of the row does not
      // shift and a position still maps to its slot.
      t.SetVisible(position(i), !card.Played);
    }
    return;
  }
  const int seat = g.MeldViewSeat;
  t.SetText(TControl::LWhoseMeld, Filled(PlayerText("Table", "Meld for %1 (%2 points)"),
                                         {SeatNameOf(game, seat), std::to_string(g.Meld[seat])}));
  t.Show(TControl::LWhoseMeld);
  for (int i = 1; i <= 20; ++i) t.Show(HandCard(i));
  Repaint(game);
  // Melded cards are packed from the start of the row, or from its far end in reverse order. With
  // 7 of them, places 1 to 7 are filled and 8 to 20 overwritten with 0, 0, so that nothing of the
  // hand or meld drawn before remains.
  int next = 0;
  for (const TCard& card : g.Hands[seat])
    if (card.InMeld) t.SetCard(position(++next), card.Suit, card.Rank);
  while (next < 20) t.SetCard(position(++next), 0, 0);
  Repaint(game);
}
