/*
 * Drives the auction from the first call to the naming of trump. BeginBidding prepares the table
 * and lets the computer seats call up to South; the bid box then changes PendingBid until BidOK
 * registers it and ContinueBidding takes the turn round again. Calls are recorded by MakeBid,
 * which does not move the turn: the loops around it advance g.ToBid, and EndOfBidding relies on
 * that to find the winner. The phase decides which of the entry points act, and the others return
 * without effect.
 */
#include "engine/bidding.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/card_passing.h"
#include "engine/expert_bidding.h"
#include "engine/hint.h"
#include "engine/meld_phase.h"
#include "players/computer_bid.h"
#include "players/hand_counts.h"
#include "players/meld_count.h"
#include "players/trump_choice.h"
#include "rules/exact_sum.h"
#include "rules/player_text.h"

namespace {

// Worked out in 64 bits, so the minimum + 10 and the like are exact for any
// stored minimum.
int64_t Minimum(const TGame& game) { return Amounts(game).MinimumBid; }

// The counts of the seat's hand: the kept ones while the hand is as they
// were counted from, else counted afresh.
const THandCounts& HandCountsOf(TGame& game, int seat) {
  TKeptHandCounts& kept = game.KeptCounts[seat];
  const THand& hand = game.State.Hands[seat];
  if (!kept.Counts || !SameSlotWords(kept.Seen, hand)) {
    kept.Seen = hand;
    kept.Counts = CountHand(hand);
  }
  // The reference points into the game's kept counts, so it holds good only until this seat is
  // counted again with another hand.
  return *kept.Counts;
}

std::string ShownText(const TGame& game, int64_t held) { return std::to_string(ShownBid(game, held)); }

// The bid box offers the bid, or "Pass", and its field shows it.
void OfferBid(TGame& game, std::optional<int64_t> held) {
  // An empty PendingBid stands for a pass, and that is how BidOK reads it.
  game.State.PendingBid = held;
  game.Table.SetText(TControl::LBid, held ? ShownText(game, *held) : PlayerText("Table", kPassText));
}

// The card backs at the four table positions and the seat names, as the
// table shows them while the human is to bid.
void ShowBiddingTable(TGame& game) {
  for (int seat = 1; seat <= 4; ++seat) {
    game.Table.SetCard(TrickCard(seat), 0, 0);
    game.Table.Show(TrickCard(seat));
    game.Table.Show(SeatLabel(seat));
  }
}

void ShowBidBox(TGame& game) {
  ShowBiddingTable(game);
  // South's turn starts from "Pass", whatever was offered last time, so OK pressed straight away
  // is a pass.
  OfferBid(game, std::nullopt);
  game.Table.Show(TControl::GBDoBid);
}

void NotifyTrumpNamed(TGame& game) {
  const TGameState& g = game.State;
  // The event carries a pointer to this local, so a listener that wants the contract after Notify
  // returns has to copy it.
  const TContract contract{g.CurrentBid, Amounts(game).BidByTens};
  Notify(game, {.Kind = TGameEventKind::TrumpNamed,
                .Seat = g.Bidder,
                .Amount = g.Trump,
                .Payload = {.Contract = &contract}});
}

bool BothPassed(const TBidderMemory& m, int a, int b) {
  // PartnerPassed[Partner(s)] is set when s has passed.
  return m.PartnerPassed[Partner(a)] && m.PartnerPassed[Partner(b)];
}

void RecordHistory(TBidderMemory& m, int seat, int32_t value) {
  // An auction can outlast the history: 400 calls make about 100 rounds. Calls in later rounds are
  // dropped here to stay inside the array.
  if (m.BidRound >= 1 && m.BidRound <= kBidHistoryRounds) m.BidHistory[m.BidRound][seat] = value;
}

// The meld signal a first-round bid gives the partner, with South's claims
// and jumps.
void RecordFirstRoundBid(TBidderMemory& m, int seat, int64_t raise, int64_t bid, int64_t min) {
  // The signal is stored under the partner, who is the one to read it. With a minimum of 50, South
  // going from 50 to 53 signals 30, to 59 signals 50 and marks a jump, and to 60 signals 0 and
  // marks a claim. The claim is tested before the general case, which would otherwise give 100 for
  // that raise of 10.
  int32_t& signal = m.PartnerMeldSignal[Partner(seat)];
  if (raise < 2) {
    signal = 6;
  } else if (seat == kSouth && bid >= min + 10) {
    signal = 0;
    m.SouthClaims = true;
  } else if (seat == kSouth && bid == min + 9 && raise > 2) {
    signal = 50;
    m.SouthJumped = true;
  } else {
    signal = Saturate32(bid <= min + 10 ? 10 * raise : 6);
  }
}

}  // namespace

int64_t AdjustComputerRaise(int64_t code, int64_t cur, int64_t min) {
  if (code < 0) return code;
  int64_t raise = code;
  // With a minimum of 50: at 60 any code that is not a pass becomes 5; the jump code at 52 becomes
  // 13, reaching 65; code 7 at 54 is cut to 4, reaching 58; code 3 at 57 would reach 60, so it is
  // cut to 1, reaching 58.
  if (cur >= min + 10) {
    raise = 5;
  } else if (code == kJumpToMinPlus15Code) {
    raise = min + 15 - cur;
  } else if (code >= 5) {
    raise = std::min(code, min + 8 - cur);
    // At the minimum + 9 the room left is -1, so the smallest raise is used instead.
    if (raise <= 0) raise = 1;
  } else if (cur + code >= min + 10) {
    raise = min + 10 - cur;
    if (raise > 2) raise -= 2;
  }
  // Tested last so that it overrides the cases above, the jump code included: from 58 with a
  // minimum of 50 the raise is 2.
  if (cur == min + 8) raise = 2;
  return raise;
}

void EndOfBidding(TGame& game) {
  TGameState& g = game.State;
  const TConfigRec& c = game.Config;
  // The caller must already have moved the turn past the third pass. Called before that, this
  // would give the bid to the seat that has just passed.
  g.Bidder = g.ToBid;
  game.Table.SetText(BidLabel(g.Bidder),
                     Filled(PlayerText("Table", "%1 Wins Bid"), {ShownText(game, g.CurrentBid)}));
  game.Table.SetText(TControl::LShowBidder, SeatNameOf(game, g.Bidder));
  game.Table.SetText(TControl::LShowBidAmount, ShownText(game, g.CurrentBid));

  const bool humanBidder = g.Bidder == kSouth && !game.ComputerSouth;
  if (humanBidder && (g.SouthHasMarriage || c.PassFour || !c.MarrToWinBid)) {
    // The work stops here until PickTrump, which acts only in this phase, goes on with it.
    g.Phase = TPhase::ChooseTrump;
    game.Table.Show(TControl::BPickTrump);
    return;
  }
  // A human South who may not name trump fails this test as well, and reaches the meld phase with
  // trump still unset from SetUpAuction.
  if (AnyMarriage(HandCountsOf(game, g.Bidder)) || c.PassFour || !c.MarrToWinBid) {
    if (ExpertDecidesBidding(game, g.Bidder))
      g.Trump = ExpertTrump(game, g.Bidder);
    else
      ComputerPickTrump(g, HandRules(game));
    NotifyTrumpNamed(game);
    game.Table.SetText(TControl::LShowTrump, ShownSuitName(g.Trump));
    game.View.AnnounceTrump({SeatNameOf(game, g.Bidder), ShownSuitName(g.Trump)});
    if (c.PassFour)
      PassCards(game);
    else
      ShowMeld(game);
    return;
  }
  // No marriage under the rule and no exchange to bring one: no trump.
  ShowMeld(game);
}

bool AuctionAtItsBound(const TGame& game) { return game.Auction.size() >= kMaxAuctionCalls; }

void MakeBid(TGame& game, int seat, int64_t raise, TCaller caller) {
  TGameState& g = game.State;
  TBidderMemory& m = game.Bidding;
  const int64_t min = Minimum(game);
  int64_t r = caller == TCaller::Computer ? AdjustComputerRaise(raise, g.CurrentBid, min) : raise;
  // An auction that has run its course: every seat still to call passes.
  if (AuctionAtItsBound(game)) r = -1;
  std::string text;
  if (r < 0) {
    r = -1;
    RecordHistory(m, seat, -1);
    game.BidMarriage[seat] = false;
    if (m.BidRound == 1) m.PartnerMeldSignal[Partner(seat)] = 4;
    m.PartnerPassed[Partner(seat)] = true;
    g.PassCount += 1;
    text = PlayerText("Table", kPassText);
  } else {
    // A bid beyond what the field holds stays at the largest one.
    const int32_t bid = Saturate32(int64_t{g.CurrentBid} + r);
    // The round is read before the dealer's call moves it on at the end of this function, so the
    // dealer's first call still counts as first-round.
    if (m.BidRound == 1)
      RecordFirstRoundBid(m, seat, r, bid, min);
    else if (seat == kSouth && r >= 2)
      m.SouthJumped = true;
    g.CurrentBid = bid;
    RecordHistory(m, seat, bid);
    g.PassCount = 0;
    // OpeningPending is cleared just below by the first bid, while passes leave it set. So this
    // sees South's bid only when nobody has bid before it: with a minimum of 50, a bid of 51
    // invites, and 59 invites and jumps.
    if (m.OpeningPending && seat == kSouth) {
      if (bid == min + 1) m.SouthInvites = true;
      if (bid == min + 9) {
        m.SouthInvites = true;
        m.SouthJumped = true;
      }
    }
    m.OpeningPending = false;
    g.Bidder = static_cast<TSeat>(seat);
    m.BidsMade[seat] += 1;
    text = Filled(PlayerText("Table", "Bid %1"), {ShownText(game, bid)});
  }
  if (seat == kWest || seat == kEast)
    m.EWRaisesAlone = r > 0 && BothPassed(m, kNorth, kSouth) ? m.EWRaisesAlone + 1 : 0;
  if (seat == kSouth) m.SouthRaisesAlone = r > 0 && BothPassed(m, kEast, kWest) ? m.SouthRaisesAlone + 1 : 0;
  m.LastRaise = Saturate32(r);

  game.Auction.push_back({seat, r < 0 ? -1 : g.CurrentBid});
  game.Table.SetText(BidLabel(seat), text);
  game.Table.Show(BidLabel(seat));
  game.Table.SetText(BidLabel(NextSeat(seat)), "");
  // The eldest seat follows the dealer, so the dealer's call closes a round. The history entry
  // above has already been written under the old number.
  if (seat == g.Dealer) m.BidRound += 1;
  Notify(game, {TGameEventKind::CallMade, seat, r < 0 ? -1 : g.CurrentBid});
}

// Registers one call and leaves g.ToBid as it is; the loop that calls this moves the turn on.
void ComputerTurn(TGame& game, int seat) {
  // The rules' decision is asked of an expert seat too: it keeps the
  // bidders' memory as the rule seats' calls expect it.
  int32_t code = ComputerBid(game.State, HandRules(game), game.Bidding, seat, HandCountsOf(game, seat));
  // An expert's call is the raise itself, not a code for the register.
  if (ExpertDecidesBidding(game, seat)) {
    MakeBid(game, seat, ExpertCall(game, seat), TCaller::Human);
    return;
  }
  MakeBid(game, seat, code, TCaller::Computer);
}

void BeginBidding(TGame& game) {
  TGameState& g = game.State;
  if (g.Phase != TPhase::Dealt) return;
  g.Phase = TPhase::Bidding;
  game.Table.Hide(TControl::BBeginBid);
  game.Table.Hide(TControl::GBBid);
  for (int seat = 1; seat <= 4; ++seat) game.Table.SetText(BidLabel(seat), "");

  FixHandAmounts(game);
  SetUpAuction(game);

  while (g.ToBid != kSouth) {
    ComputerTurn(game, g.ToBid);
    g.ToBid = NextSeat(g.ToBid);
  }
  // This happens only when South dealt and the three seats before it passed. The turn is then
  // South's, who takes the bid at the minimum.
  if (g.PassCount == 3) {
    EndOfBidding(game);
    return;
  }
  ShowBidBox(game);
}

// Works out again everything that depends on the hands, so it also serves a replay with other
// hands, provided they are in place before the call.
void SetUpAuction(TGame& game) {
  TGameState& g = game.State;
  const TGameRules rules = HandRules(game);
  g.Trump = kNoSuit;
  for (int seat = 1; seat <= 4; ++seat) {
    g.Meld[seat] = MeldValue(g, rules, g.Hands[seat], TMeldMode::Estimate);
    g.Memory.Signals[seat] = TSignals{};
    game.BidMarriage[seat] = AnyMarriage(HandCountsOf(game, seat));
  }

  g.Bidder = g.Dealer;
  g.PassCount = 0;
  g.ToBid = g.Eldest;
  ResetBidderMemory(game.Bidding);
  game.Auction.clear();
  // The minimum stands as the current bid before anyone has called, with the dealer as bidder.
  // That is why the opening bid may equal the current bid while later ones must exceed it.
  g.CurrentBid = Minimum(game);
  for (int seat = 1; seat <= 4; ++seat) g.Counters[seat] = 0;

  g.SouthPassed = false;
  g.PendingBid.reset();
  g.SouthHasMarriage = AnyMarriage(HandCountsOf(game, kSouth));
}

void TypeBid(TGame& game, std::optional<int64_t> shown) {
  if (game.State.Phase != TPhase::Bidding) return;
  // Whole division: 573 typed under "Bid by 10's" is held as 57, and the last digit is lost.
  if (shown && Amounts(game).BidByTens) *shown /= 10;
  OfferBid(game, shown);
}

void BidUp(TGame& game) {
  TGameState& g = game.State;
  if (g.Phase != TPhase::Bidding) return;
  if (g.SouthPassed) {
    game.View.ShowMessage(PlayerText("Messages", "Can't bid after passing."), TMsgKind::Information,
                          TMsgButtons::Ok);
    return;
  }
  if (game.Config.MarrForAnyBid && !g.SouthHasMarriage) {
    game.View.ShowMessage(PlayerText("Messages", "Cannot bid without a marriage."), TMsgKind::Information,
                          TMsgButtons::Ok);
    return;
  }
  const int64_t min = Minimum(game);
  // While the opening is pending the count starts one below the current bid, so the first click
  // offers the minimum itself: 50 - 1 + 1 = 50. Later, over a bid of 54, the first click offers
  // 55.
  int64_t v = g.PendingBid.value_or(int64_t{g.CurrentBid} - (game.Bidding.OpeningPending ? 1 : 0));
  // The step depends on the offer and not on the current bid: with a minimum of 50 the clicks go
  // 59, 60, 65.
  v += v < min + 10 ? 1 : 5;
  // Never more than a bid can hold.
  OfferBid(game, Saturate32(v));
}

void BidDown(TGame& game) {
  TGameState& g = game.State;
  if (g.Phase != TPhase::Bidding) return;
  if (g.SouthPassed) {
    game.View.ShowMessage(PlayerText("Messages", "Can't bid after passing."), TMsgKind::Information,
                          TMsgButtons::Ok);
    return;
  }
  if (!g.PendingBid) return;
  int64_t v = *g.PendingBid;
  const int64_t min = Minimum(game);
  const bool opening = game.Bidding.OpeningPending;
  // The mirror of the step in BidUp: with a minimum of 50 the offer goes 65, 60, 59. Using >= here
  // would take 60 down to 55.
  v -= v > min + 10 ? 5 : 1;
  if (!opening && v < min) v = min;
  if (opening && v < min)
    OfferBid(game, std::nullopt);
  else if (v > g.CurrentBid || opening)
    OfferBid(game, v);
  else
    OfferBid(game, std::nullopt);
}

void BidOK(TGame& game) {
  TGameState& g = game.State;
  if (g.Phase != TPhase::Bidding) return;
  const std::optional<int64_t> v = g.PendingBid;
  if (!v) {
    // Confirmation is asked for South's first pass only. Any answer but Yes leaves the auction and
    // the bid box as they were.
    if (!g.SouthPassed && game.Config.ConfirmPass &&
        game.View.ShowMessage(PlayerText("Messages", "Are you sure you want to pass?"),
                              TMsgKind::Confirmation, TMsgButtons::YesNo) != TMsgResult::Yes)
      return;
    g.SouthPassed = true;
    MakeBid(game, kSouth, -1, TCaller::Human);
  } else {
    // PendingBid holds the whole bid, while the register expects the amount to add.
    MakeBid(game, kSouth, *v - g.CurrentBid, TCaller::Human);
  }
  ContinueBidding(game);
}

void ContinueBidding(TGame& game) {
  TGameState& g = game.State;
  if (g.Phase != TPhase::Bidding) return;
  game.Table.Hide(TControl::GBDoBid);
  // The loop goes round again only when the auction has reached its bound. From then on the
  // register turns each call into a pass, so three in a row soon end it.
  for (;;) {
    // If South's call was the third pass, the inner loop does not run and West, the seat next in
    // turn, is rightly the bidder.
    g.ToBid = kWest;
    while (g.ToBid != kSouth && g.PassCount < 3) {
      ComputerTurn(game, g.ToBid);
      g.ToBid = NextSeat(g.ToBid);
      Repaint(game);
    }
    if (g.PassCount == 3) {
      EndOfBidding(game);
      return;
    }
    if (!AuctionAtItsBound(game)) break;
    // The auction has run its course: South passes without being asked.
    g.SouthPassed = true;
    MakeBid(game, kSouth, -1, TCaller::Human);
  }
  ShowBidBox(game);
  game.Table.Hide(TControl::LSouthBid);
}

void PickTrump(TGame& game) {
  TGameState& g = game.State;
  const TConfigRec& c = game.Config;
  if (g.Phase != TPhase::ChooseTrump) return;
  game.Table.Hide(TControl::BPickTrump);
  if (g.Bidder == kSouth && (g.SouthHasMarriage || !c.MarrToWinBid || c.PassFour)) {
    // When cards are to be passed, a suit without a marriage may be named too, as long as South
    // holds a card of it.
    const bool marriagesOnly = (c.MarrToWinBid || c.MarrForAnyBid) && !c.PassFour;
    TPickTrumpIn in;
    in.CardBack = c.CardBack;
    const THint hint = TrumpHint(game);
    in.HintSuit = hint.Trump;
    in.Hint = Filled(PlayerText("Hint", "%1. %2"), {hint.Choice, hint.Reason});
    for (int i = 1; i <= 4; ++i) in.Offered[i] = MakeCard(0, 0);
    int offered = 0;
    for (TSuit suit : {kSpades, kHearts, kClubs, kDiamonds}) {
      if (marriagesOnly ? !HasMarriage(g, kSouth, suit) : CountSuit(g, kSouth, suit) == 0) continue;
      for (const TCard& card : g.Hands[kSouth]) {
        if (!card.Played && card.Suit == suit) {
          in.Offered[++offered] = MakeCard(card.Suit, card.Rank);
          break;
        }
      }
    }
    // With nothing to offer the dialog could never be closed: leave trump
    // unset, and the meld phase reports the missing marriage.
    if (offered > 0) {
      const TPickTrumpOut out = game.View.PickTrump(in);
      // The dialog's answer counts only if its suit was offered; otherwise the first offered suit
      // becomes trump.
      int chosen = in.Offered[1].Suit;
      for (int i = 1; i <= offered; ++i)
        if (in.Offered[i].Suit == out.Suit) chosen = out.Suit;
      g.Trump = chosen;
      NotifyTrumpNamed(game);
      game.Table.SetText(TControl::LShowTrump, ShownSuitName(g.Trump));
    }
  }
  // Without a trump the exchange is skipped even under the passing rule, and the meld phase deals
  // with the unset trump.
  if (c.PassFour && g.Trump != kNoSuit)
    PassCards(game);
  else
    ShowMeld(game);
}
