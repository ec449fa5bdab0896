/*
 * Builds up the hand being played in current_ from the events it is sent, and copies it to
 * finished_ when the score arrives. A deal starts an empty record; the auction, exchange and meld
 * fill it, and each card played joins the last trick or opens a new one. Payload pointers are
 * tested before use and their contents copied, because they are valid only during the call.
 */
#include "engine/hand_record.h"

#include "rules/exact_sum.h"

namespace {

// The card alone, without the marks it carries in a hand.
TCard Plain(const TCard& c) { return MakeCard(c.Suit, c.Rank); }

void CopyPlain(TFourHands& to, const TFourHands& from) {
  for (int seat = 1; seat <= 4; ++seat)
    for (int slot = 1; slot <= 20; ++slot) to[seat][slot] = Plain(from[seat][slot]);
}

}  // namespace

void THandRecorder::OnGameEvent(const TGameEvent& event) {
  switch (event.Kind) {
    case TGameEventKind::HandDealt:
      if (event.Payload.Deal) HandDealt(event.Seat, *event.Payload.Deal);
      break;
    case TGameEventKind::CallMade: current_.Calls.push_back({event.Seat, event.Amount}); break;
    case TGameEventKind::TrumpNamed:
      current_.Bidder = event.Seat;
      current_.Trump = event.Amount;
      break;
    case TGameEventKind::CardsExchanged:
      if (!event.Payload.Exchange) break;
      // The cards are copied whatever Done says, so readers should look at Exchanged before using
      // them.
      current_.Exchanged = event.Payload.Exchange->Done;
      current_.ToBidder = event.Payload.Exchange->ToBidder;
      current_.ToPartner = event.Payload.Exchange->ToPartner;
      break;
    case TGameEventKind::MeldCounted:
      if (event.Payload.Meld) MeldCounted(event.Seat, *event.Payload.Meld);
      break;
    case TGameEventKind::PlayStarted:
      // Play begins with no tricks, so a second start within the same hand does not add to the
      // first.
      current_.Tricks.clear();
      if (event.Payload.Hands) CopyPlain(current_.AtPlay, *event.Payload.Hands);
      break;
    case TGameEventKind::CardPlayed: CardPlayed(event); break;
    case TGameEventKind::TrickGathered: TrickGathered(event); break;
    case TGameEventKind::TricksTakenBack: TricksTakenBack(event); break;
    case TGameEventKind::HandScored:
      if (event.Payload.Score) HandScored(*event.Payload.Score);
      break;
  }
}

void THandRecorder::HandDealt(int dealer, const TDealt& deal) {
  // Replaces the whole record, so nothing of an abandoned hand carries over. The last scored hand
  // in finished_ is untouched.
  current_ = THandRecord{};
  current_.Dealer = dealer;
  current_.GameNumber = deal.GameNumber;
  current_.ByTens = deal.ByTens;
  current_.Hand = deal.Hand;
  if (deal.Hands) CopyPlain(current_.Dealt, *deal.Hands);
}

void THandRecorder::MeldCounted(int bidder, const TMeldCounted& meld) {
  current_.MeldCounted = true;
  current_.Bidder = bidder;
  // The hand's amounts are fixed once its auction has begun.
  current_.ByTens = meld.Contract.ByTens;
  current_.Trump = meld.Trump;
  current_.Contract = meld.Contract.Bid;
  current_.CountersNeeded = meld.CountersNeeded;
  current_.BidLost = meld.BidLost;
  if (meld.Rules) current_.Rules = *meld.Rules;
  current_.MeldMinimum = meld.MeldMinimum;
  current_.ComputerSouth = meld.ComputerSouth;
  for (int seat = 1; seat <= 4; ++seat) {
    TSeatMeld& seatMeld = current_.Meld[seat];
    seatMeld.Points = meld.Points[seat];
    // Emptied first, so that counting the meld again replaces the list instead of lengthening it.
    // Without hands in the payload the points are still kept and the list stays empty.
    seatMeld.Cards.clear();
    if (!meld.Hands) continue;
    for (const TCard& c : (*meld.Hands)[seat])
      if (c.InMeld && !c.Played) seatMeld.Cards.push_back(Plain(c));
  }
  current_.MeldNS = meld.NS;
  current_.MeldEW = meld.EW;
}

void THandRecorder::CardPlayed(const TGameEvent& event) {
  std::vector<TRecordedTrick>& tricks = current_.Tricks;
  // A trick is opened by its first card, whose seat becomes the leader. The fifth card of a hand
  // finds four in the last trick and so opens the second.
  if (tricks.empty() || tricks.back().Cards.size() >= 4)
    tricks.push_back(TRecordedTrick{event.Seat, {}, 0, 0, 0, 0});
  tricks.back().Cards.push_back({event.Seat, Plain(event.Card)});
}

void THandRecorder::TrickGathered(const TGameEvent& event) {
  // The winner belongs to the last trick only when it is complete; otherwise the event is ignored
  // and the record stays as it was.
  if (current_.Tricks.empty() || current_.Tricks.back().Cards.size() != 4) return;
  TRecordedTrick& t = current_.Tricks.back();
  t.Winner = event.Seat;
  t.Counters = event.Amount;
  if (const TSeatCounters* counters = event.Payload.Counters) {
    // A seat's counters may hold the last trick's points at any amount.
    t.CountersNS = Saturate32(int64_t{(*counters)[kNorth]} + (*counters)[kSouth]);
    t.CountersEW = Saturate32(int64_t{(*counters)[kWest]} + (*counters)[kEast]);
  }
}

void THandRecorder::TricksTakenBack(const TGameEvent& event) {
  // Only ever shortens the list. With seven tricks recorded and an amount of 5, the last two go
  // and the next card opens the sixth again; a negative or too large amount changes nothing.
  if (event.Amount >= 0 && static_cast<std::size_t>(event.Amount) < current_.Tricks.size())
    current_.Tricks.resize(static_cast<std::size_t>(event.Amount));
}

void THandRecorder::HandScored(const TScoreFigures& score) {
  current_.Score = score;
  current_.Scored = true;
  // Copied after Scored is set, since LastFinished tests that flag in the copy. The pointer it
  // returns stays the same, but the next scored hand overwrites what it points at.
  finished_ = current_;
}
