#include "engine/bidding.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>

#include "engine/card_passing.h"
#include "engine/meld_phase.h"
#include "players/computer_bid.h"
#include "players/meld_count.h"
#include "players/trump_choice.h"

namespace {

int32_t Minimum(const TGame& game) { return game.Config.MinimumBid; }

std::string ShownText(const TGame& game, int32_t held) { return std::to_string(ShownBid(game, held)); }

void SetBidField(TGame& game, int32_t held) { game.Table.SetText(TControl::LBid, ShownText(game, held)); }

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
  game.Table.SetText(TControl::LBid, kPassText);
  game.Table.Show(TControl::GBDoBid);
}

bool BothPassed(const TBidderMemory& m, int a, int b) {
  // PartnerPassed[Partner(s)] is set when s has passed.
  return m.PartnerPassed[Partner(a)] && m.PartnerPassed[Partner(b)];
}

void RecordHistory(TBidderMemory& m, int seat, int32_t value) {
  if (m.BidRound >= 1 && m.BidRound <= kBidHistoryRounds) m.BidHistory[m.BidRound][seat] = value;
}

// The meld signal a first-round bid gives the partner, with South's claims
// and jumps.
void RecordFirstRoundBid(TBidderMemory& m, int seat, int32_t raise, int32_t bid, int32_t min) {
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
    signal = bid <= min + 10 ? 10 * raise : 6;
  }
}

void EndOfBidding(TGame& game) {
  TGameState& g = game.State;
  const TConfigRec& c = game.Config;
  g.Bidder = g.ToBid;
  game.Table.SetText(BidLabel(g.Bidder), ShownText(game, g.CurrentBid) + " Wins Bid");
  game.Table.SetText(TControl::LShowBidder, SeatNameOf(game, g.Bidder));
  game.Table.SetText(TControl::LShowBidAmount, ShownText(game, g.CurrentBid));

  const bool humanBidder = g.Bidder == kSouth && !game.ComputerSouth;
  if (humanBidder && (g.SouthHasMarriage || c.PassFour || !c.MarrToWinBid)) {
    g.Phase = TPhase::ChooseTrump;
    game.Table.Show(TControl::BPickTrump);
    return;
  }
  if (AnyMarriage(g, g.Bidder) || c.PassFour || !c.MarrToWinBid) {
    ComputerPickTrump(g, c);
    Notify(game, {TGameEventKind::TrumpNamed, g.Bidder, g.Trump});
    game.Table.SetText(TControl::LShowTrump, SuitName(g.Trump));
    game.View.AnnounceTrump({SeatNameOf(game, g.Bidder), SuitName(g.Trump)});
    if (c.PassFour)
      PassCards(game);
    else
      ShowMeld(game);
    return;
  }
  // No marriage under the rule and no exchange to bring one: no trump.
  ShowMeld(game);
}

}  // namespace

int32_t AdjustComputerRaise(int32_t code, int32_t cur, int32_t min) {
  if (code < 0) return code;
  int32_t raise = code;
  if (cur >= min + 10) {
    raise = 5;
  } else if (code == kJumpToMinPlus15Code) {
    raise = min + 15 - cur;
  } else if (code >= 5) {
    raise = std::min(code, min + 8 - cur);
    if (raise <= 0) raise = 1;
  } else if (cur + code >= min + 10) {
    raise = min + 10 - cur;
    if (raise > 2) raise -= 2;
  }
  if (cur == min + 8) raise = 2;
  return raise;
}

void MakeBid(TGame& game, int seat, int32_t raise, TCaller caller) {
  TGameState& g = game.State;
  TBidderMemory& m = game.Bidding;
  const int32_t min = Minimum(game);
  int32_t r = caller == TCaller::Computer ? AdjustComputerRaise(raise, g.CurrentBid, min) : raise;
  std::string text;
  if (r < 0) {
    r = -1;
    RecordHistory(m, seat, -1);
    game.BidMarriage[seat] = false;
    if (m.BidRound == 1) m.PartnerMeldSignal[Partner(seat)] = 4;
    m.PartnerPassed[Partner(seat)] = true;
    g.PassCount += 1;
    text = kPassText;
  } else {
    const int32_t bid = g.CurrentBid + r;
    if (m.BidRound == 1)
      RecordFirstRoundBid(m, seat, r, bid, min);
    else if (seat == kSouth && r >= 2)
      m.SouthJumped = true;
    g.CurrentBid = bid;
    RecordHistory(m, seat, bid);
    g.PassCount = 0;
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
    text = "Bid " + ShownText(game, bid);
  }
  if (seat == kWest || seat == kEast)
    m.EWRaisesAlone = r > 0 && BothPassed(m, kNorth, kSouth) ? m.EWRaisesAlone + 1 : 0;
  if (seat == kSouth) m.SouthRaisesAlone = r > 0 && BothPassed(m, kEast, kWest) ? m.SouthRaisesAlone + 1 : 0;
  m.LastRaise = r;

  game.Auction.push_back({seat, r < 0 ? -1 : g.CurrentBid});
  game.Table.SetText(BidLabel(seat), text);
  game.Table.Show(BidLabel(seat));
  game.Table.SetText(BidLabel(NextSeat(seat)), "");
  if (seat == g.Dealer) m.BidRound += 1;
  Notify(game, {TGameEventKind::CallMade, seat, r < 0 ? -1 : g.CurrentBid});
}

void ComputerTurn(TGame& game, int seat) {
  const int32_t code = ComputerBid(game.State, game.Config, game.Bidding, seat);
  MakeBid(game, seat, code, TCaller::Computer);
}

void BeginBidding(TGame& game) {
  TGameState& g = game.State;
  if (g.Phase != TPhase::Dealt) return;
  g.Phase = TPhase::Bidding;
  game.Table.Hide(TControl::BBeginBid);
  game.Table.Hide(TControl::GBBid);
  for (int seat = 1; seat <= 4; ++seat) game.Table.SetText(BidLabel(seat), "");

  g.Trump = kNoSuit;
  g.MeldMode = false;
  for (int seat = 1; seat <= 4; ++seat) {
    g.Meld[seat] = MeldValue(g, game.Config, g.Hands[seat]);
    g.Signals[seat] = TSignals{};
    game.BidMarriage[seat] = AnyMarriage(g, seat);
  }

  g.Bidder = g.Dealer;
  g.PassCount = 0;
  g.ToBid = g.Eldest;
  ResetBidderMemory(game.Bidding);
  game.Auction.clear();
  g.CurrentBid = Minimum(game);
  for (int seat = 1; seat <= 4; ++seat) g.Counters[seat] = 0;

  g.SouthPassed = false;
  g.SouthHasMarriage = AnyMarriage(g, kSouth);

  while (g.ToBid != kSouth) {
    ComputerTurn(game, g.ToBid);
    g.ToBid = NextSeat(g.ToBid);
  }
  if (g.PassCount == 3) {
    EndOfBidding(game);
    return;
  }
  ShowBidBox(game);
}

int32_t BidFieldValue(const TGame& game) {
  const std::string& text = game.Table.Text(TControl::LBid);
  if (text == kPassText) return -1;
  errno = 0;
  char* end = nullptr;
  const long v = std::strtol(text.c_str(), &end, 10);
  if (errno != 0 || end == text.c_str() || *end != '\0' || v < 0) return -1;
  const long held = game.Config.BidByTens ? v / 10 : v;
  return static_cast<int32_t>(held);
}

void BidUp(TGame& game) {
  TGameState& g = game.State;
  if (g.Phase != TPhase::Bidding) return;
  if (g.SouthPassed) {
    game.View.ShowMessage("Can't bid after passing.", TMsgKind::Information, TMsgButtons::Ok);
    return;
  }
  if (game.Config.MarrForAnyBid && !g.SouthHasMarriage) {
    game.View.ShowMessage("Cannot bid without a marriage.", TMsgKind::Information, TMsgButtons::Ok);
    return;
  }
  const int32_t min = Minimum(game);
  int32_t v = BidFieldValue(game);
  if (v < 0) v = g.CurrentBid - (game.Bidding.OpeningPending ? 1 : 0);
  v += v < min + 10 ? 1 : 5;
  SetBidField(game, v);
}

void BidDown(TGame& game) {
  TGameState& g = game.State;
  if (g.Phase != TPhase::Bidding) return;
  if (g.SouthPassed) {
    game.View.ShowMessage("Can't bid after passing.", TMsgKind::Information, TMsgButtons::Ok);
    return;
  }
  int32_t v = BidFieldValue(game);
  if (v < 0) return;
  const int32_t min = Minimum(game);
  const bool opening = game.Bidding.OpeningPending;
  v -= v > min + 10 ? 5 : 1;
  if (!opening && v < min) v = min;
  if (opening && v < min)
    game.Table.SetText(TControl::LBid, kPassText);
  else if (v > g.CurrentBid || opening)
    SetBidField(game, v);
  else
    game.Table.SetText(TControl::LBid, kPassText);
}

void BidOK(TGame& game) {
  TGameState& g = game.State;
  if (g.Phase != TPhase::Bidding) return;
  const int32_t v = BidFieldValue(game);
  if (v < 0) {
    if (!g.SouthPassed && game.Config.ConfirmPass &&
        game.View.ShowMessage("Are you sure you want to pass?", TMsgKind::Confirmation, TMsgButtons::YesNo) !=
            TMsgResult::Yes)
      return;
    g.SouthPassed = true;
    MakeBid(game, kSouth, -1, TCaller::Human);
  } else {
    MakeBid(game, kSouth, v - g.CurrentBid, TCaller::Human);
  }
  ContinueBidding(game);
}

void ContinueBidding(TGame& game) {
  TGameState& g = game.State;
  if (g.Phase != TPhase::Bidding) return;
  game.Table.Hide(TControl::GBDoBid);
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
  ShowBidBox(game);
  game.Table.Hide(TControl::LSouthBid);
}

void PickTrump(TGame& game) {
  TGameState& g = game.State;
  const TConfigRec& c = game.Config;
  if (g.Phase != TPhase::ChooseTrump) return;
  game.Table.Hide(TControl::BPickTrump);
  if (g.Bidder == kSouth && (g.SouthHasMarriage || !c.MarrToWinBid || c.PassFour)) {
    const bool marriagesOnly = (c.MarrToWinBid || c.MarrForAnyBid) && !c.PassFour;
    TPickTrumpIn in;
    in.CardBack = c.CardBack;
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
      int chosen = in.Offered[1].Suit;
      for (int i = 1; i <= offered; ++i)
        if (in.Offered[i].Suit == out.Suit) chosen = out.Suit;
      g.Trump = chosen;
      Notify(game, {TGameEventKind::TrumpNamed, g.Bidder, g.Trump});
      game.Table.SetText(TControl::LShowTrump, SuitName(g.Trump));
    }
  }
  if (c.PassFour && g.Trump != kNoSuit)
    PassCards(game);
  else
    ShowMeld(game);
}
