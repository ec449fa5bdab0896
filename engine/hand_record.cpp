#include "engine/hand_record.h"

void THandRecorder::OnGameEvent(const TGameEvent& event) {
  switch (event.Kind) {
    case TGameEventKind::HandDealt: HandDealt(); break;
    case TGameEventKind::CallMade: current_.Calls.push_back({event.Seat, event.Amount}); break;
    case TGameEventKind::TrumpNamed:
      current_.Bidder = event.Seat;
      current_.Trump = event.Amount;
      break;
    case TGameEventKind::CardsExchanged:
      current_.Exchanged = game_.LastExchange.Done;
      current_.ToBidder = game_.LastExchange.ToBidder;
      current_.ToPartner = game_.LastExchange.ToPartner;
      break;
    case TGameEventKind::MeldCounted: MeldCounted(); break;
    case TGameEventKind::CardPlayed: CardPlayed(event); break;
    case TGameEventKind::TrickGathered: TrickGathered(event); break;
    case TGameEventKind::HandScored: HandScored(event); break;
  }
}

void THandRecorder::HandDealt() {
  const TGameState& g = game_.State;
  current_ = THandRecord{};
  current_.GameNumber = g.GameNumber;
  current_.ByTens = Amounts(game_).BidByTens;
  current_.Hand = g.HandsDealt;
  current_.Dealer = g.Dealer;
  for (int seat = 1; seat <= 4; ++seat)
    for (int slot = 1; slot <= 20; ++slot) {
      const TCard& c = g.Hands[seat][slot];
      current_.Dealt[seat][slot] = MakeCard(c.Suit, c.Rank);
    }
}

void THandRecorder::MeldCounted() {
  const TGameState& g = game_.State;
  current_.MeldCounted = true;
  // The hand's amounts are fixed once its auction has begun.
  current_.ByTens = Amounts(game_).BidByTens;
  current_.Bidder = g.Bidder;
  current_.Trump = g.Trump;
  current_.Contract = g.Contract;
  current_.CountersNeeded = g.CountersNeeded;
  current_.BidLost = g.BidLost;
  current_.Rules = HandRules(game_);
  current_.MeldMinimum = g.WorkingMeldTable.MeldMinimum;
  current_.ComputerSouth = game_.ComputerSouth;
  for (int seat = 1; seat <= 4; ++seat) {
    TSeatMeld& meld = current_.Meld[seat];
    meld.Points = g.Meld[seat];
    meld.Cards.clear();
    for (const TCard& c : g.Hands[seat])
      if (c.InMeld && !c.Played) meld.Cards.push_back(MakeCard(c.Suit, c.Rank));
  }
  current_.MeldNS = game_.Table.Text(TControl::LMeldNS);
  current_.MeldEW = game_.Table.Text(TControl::LMeldEW);
}

void THandRecorder::CardPlayed(const TGameEvent& event) {
  const TGameState& g = game_.State;
  if (g.CardsPlayed < 1) return;
  // Where the card stands in the hand's play, counted from the state: after
  // an undo the replayed trick takes its old place.
  const auto trick = static_cast<std::size_t>((g.CardsPlayed - 1) / 4);
  const auto position = static_cast<std::size_t>((g.CardsPlayed - 1) % 4);
  current_.Tricks.resize(trick + 1);
  TRecordedTrick& t = current_.Tricks[trick];
  if (position == 0) t = TRecordedTrick{event.Seat, {}, 0, 0, 0, 0};
  t.Cards.resize(position);
  t.Winner = 0;
  t.Cards.push_back({event.Seat, MakeCard(event.Card.Suit, event.Card.Rank)});
}

void THandRecorder::TrickGathered(const TGameEvent& event) {
  const TGameState& g = game_.State;
  const int index = g.CardsPlayed / 4 - 1;
  if (index < 0 || static_cast<std::size_t>(index) >= current_.Tricks.size()) return;
  TRecordedTrick& t = current_.Tricks[static_cast<std::size_t>(index)];
  t.Winner = event.Seat;
  t.Counters = event.Amount;
  t.CountersNS = g.Counters[kNorth] + g.Counters[kSouth];
  t.CountersEW = g.Counters[kWest] + g.Counters[kEast];
}

void THandRecorder::HandScored(const TGameEvent& event) {
  if (event.Score) current_.Score = *event.Score;
  current_.Scored = true;
  finished_ = current_;
}
