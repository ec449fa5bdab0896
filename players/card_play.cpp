#include "players/card_play.h"

#include "rules/random.h"
#include "players/card_finding.h"

namespace {

// The draw both chance tests compare with: the first draw from a copy of
// the generator, the same for every test of the hand.
double ChanceDraw(const TGameState& g) {
  uint32_t copy = g.Seed;
  return RandomReal(copy);
}

// A suit 0..3 drawn from the generator state `copy`, drawn again (twice at
// most) while it is the trump suit.
TSuit DrawSuitAvoidingTrump(uint32_t& copy, int trump) {
  int s = Random(copy, 4);
  for (int redraw = 0; redraw < 2 && s == trump; ++redraw) s = Random(copy, 4);
  return static_cast<TSuit>(s);
}

// The first card found of a list of searches, the searches made in order and
// only as far as needed (a search of a rotating suit turns the rotation).
template <class... Finders>
TCard FirstFound(Finders... finders) {
  TCard card = EmptyCard();
  ((card = finders(), !IsNoCard(card)) || ...);
  return card;
}

bool IsAce(const TCard& c) { return c.Rank == kAce; }

bool AnyAceAmong(const TGameState& g, int count) {
  for (int i = 1; i <= count; ++i)
    if (IsAce(g.Trick[i])) return true;
  return false;
}

bool IsAvoided(const TArray<TSuit, 0, 3>& avoided, int suit) {
  for (TSuit s : avoided)
    if (s == suit) return true;
  return false;
}

void TurnRotationRight(TGameState& g) {
  const TSuit last = g.SuitRotation[3];
  for (int i = 3; i > 0; --i) g.SuitRotation[i] = g.SuitRotation[i - 1];
  g.SuitRotation[0] = last;
}

// The card routines, for a seat whose hand is indexed once per decision.
TCard PlayCounter(TGameState& g, const THandIndex& hand, int suit) {
  return FirstFound([&] { return FindCard(g, hand, suit, kClassTenKing); },
                    [&] { return FindCard(g, hand, suit, kClassAny); },
                    [&] { return FindCard(g, hand, g.Trump, kClassAny); }, [&] { return AnyCard(g, hand); });
}

TCard PlayLow(TGameState& g, const THandIndex& hand, int suit) {
  return FirstFound([&] { return FindCard(g, hand, suit, kClassQueen); },
                    [&] { return FindCard(g, hand, suit, kClassLow); },
                    [&] { return FindCard(g, hand, suit, kClassAny); },
                    [&] { return FindCard(g, hand, g.Trump, kClassAny); }, [&] { return AnyCard(g, hand); });
}

TCard PlayToWin(TGameState& g, const THandIndex& hand, int seat, int suit) {
  // Opponents' signals mark suits their partners will trump: no Ace there.
  const int next = NextSeat(seat);
  const int nextPartner = Partner(next);
  const TArray<TSuit, 0, 3> avoided{{g.Signals[next].First, g.Signals[next].Second,
                                     g.Signals[nextPartner].First, g.Signals[nextPartner].Second}};
  if (suit == kNoSuit) {
    for (TSuit q : g.SuitRotation) {
      if (hand.Holds(q, kAce) && q != g.Trump && !g.SuitTrumped[q] && !IsAvoided(avoided, q)) {
        suit = q;
        break;
      }
    }
    if (suit != kNoSuit) TurnRotationRight(g);
  }
  TCard card;
  if (suit == kNoSuit) {
    suit = LongestSuit(g, hand);
    card = FindCard(g, hand, suit, kClassQueen);
  } else {
    card = FindCard(g, hand, suit, kClassAce);
  }
  if (!IsNoCard(card)) return card;
  return FirstFound([&] { return FindCard(g, hand, suit, kClassLow); },
                    [&] { return FindCard(g, hand, kNoSuit, kClassLow); }, [&] { return AnyCard(g, hand); });
}

TCard PlayWhenVoid(TGameState& g, const THandIndex& hand, int seat, int position) {
  const auto trumps = [&](int cardClass) { return hand.Find(g.Trump, cardClass); };
  TCard card = trumps(kClassTenKing);
  if (IsAce(g.WinningCard)) {
    if (position >= 3 && g.TrickWinner == Partner(seat)) {
      card = trumps(kClassTenKing);
    } else {
      card = trumps(kClassLow);
    }
    if (IsNoCard(card)) card = trumps(kClassAny);
  } else {
    if (position <= 3 && g.TrumpedIn[NextSeat(seat)][g.LedSuit]) card = trumps(kClassAceTen);
    if (!BeatsInGame(g, card, g.WinningCard)) card = trumps(kClassTenKing);
    if (!BeatsInGame(g, card, g.WinningCard)) {
      card = trumps(kClassAce);
      if (IsNoCard(card)) card = trumps(kClassAny);
    }
  }
  if (IsNoCard(card)) card = AnyCard(g, hand);
  return card;
}

TCard PlayAtRandom(TGameState& g, const THandIndex& hand, int seat) {
  uint32_t copy = g.Seed;
  const int style = Random(copy, 5);
  const TSuit s = DrawSuitAvoidingTrump(copy, g.Trump);
  switch (style) {
    case 0: return PlayToWin(g, hand, seat, s);
    case 2: return PlayLow(g, hand, s);
    case 3: return PlayLow(g, hand, g.Trump);
    default: return PlayCounter(g, hand, s);
  }
}

TCard Lead(TGameState& g, const THandIndex& hand, int seat, bool sandbag) {
  const int partner = Partner(seat);
  const int trump = g.Trump;
  if (HasLeadableAce(g, hand) && !sandbag) return PlayToWin(g, hand, seat, kNoSuit);
  if (hand.Holds(trump, kAce) && partner == g.Bidder && !sandbag) return PlayToWin(g, hand, seat, trump);
  for (TSuit s : {kSpades, kHearts, kDiamonds, kClubs}) {
    TSignals& signals = g.Signals[partner];
    const bool signalled = signals.First == s;
    if (g.TrumpedIn[partner][s] || signalled) {
      // The signal is answered; it is not answered twice.
      if (signalled) signals = TSignals{signals.Second, kNoSuit};
      return PlayCounter(g, hand, s);
    }
  }
  if (seat == g.Bidder && !g.BidderLedTrump) {
    g.BidderLedTrump = true;
    return PlayLow(g, hand, trump);
  }
  if (!sandbag) return PlayToWin(g, hand, seat, kNoSuit);
  uint32_t copy = g.Seed;
  return PlayLow(g, hand, DrawSuitAvoidingTrump(copy, trump));
}

TCard FollowTrumpLeadHoldingAce(TGameState& g, const THandIndex& hand, int seat, int position) {
  const int led = g.LedSuit;
  if (position == 2) return IsAce(g.Trick[1]) ? PlayLow(g, hand, led) : PlayToWin(g, hand, seat, led);
  if (!AnyAceAmong(g, position - 1)) return PlayToWin(g, hand, seat, led);
  return g.TrickWinner == Partner(seat) ? PlayCounter(g, hand, led) : PlayLow(g, hand, led);
}

TCard FollowLast(TGameState& g, const THandIndex& hand, int seat) {
  const int led = g.LedSuit;
  if (g.TrickWinner == Partner(seat)) return PlayCounter(g, hand, led);
  if (g.TrumpInTrick) return PlayLow(g, hand, led);
  if (IsAce(g.WinningCard)) return PlayLow(g, hand, led);
  if (hand.Holds(led, kAce)) return PlayToWin(g, hand, seat, led);
  return PlayLow(g, hand, led);
}

TCard FollowSecondOrThird(TGameState& g, const THandIndex& hand, int seat, int position, bool sandbag) {
  const int led = g.LedSuit;
  const int partner = Partner(seat);
  if (g.TrumpedIn[NextSeat(seat)][led]) return PlayLow(g, hand, led);
  if (g.TrickWinner == partner) {
    if (g.Leader == partner && IsAce(g.Trick[1])) return PlayCounter(g, hand, led);
    if (hand.Holds(led, kAce) && !sandbag) return PlayToWin(g, hand, seat, led);
    return PlayLow(g, hand, led);
  }
  if (g.TrumpInTrick) return PlayLow(g, hand, led);
  if (hand.Holds(led, kAce) && !IsAce(g.Trick[position - 1]) && !sandbag)
    return PlayToWin(g, hand, seat, led);
  return PlayLow(g, hand, led);
}

}  // namespace

bool Sandbag(const TGameState& g, const TPersonality& personality, int seat) {
  return ChanceDraw(g) < personality.Sandbag[PersonalityIndex(seat)] / 33.0;
}

bool Randomly(const TGameState& g, const TPersonality& personality, int seat) {
  return ChanceDraw(g) < personality.Randomness[PersonalityIndex(seat)] / 33.0;
}

TCard PlayCounter(TGameState& g, int seat, int suit) {
  return PlayCounter(g, THandIndex(g.Hands[seat]), suit);
}

TCard PlayLow(TGameState& g, int seat, int suit) { return PlayLow(g, THandIndex(g.Hands[seat]), suit); }

TCard PlayToWin(TGameState& g, int seat, int suit) {
  return PlayToWin(g, THandIndex(g.Hands[seat]), seat, suit);
}

TCard PlayWhenVoid(TGameState& g, int seat, int position) {
  return PlayWhenVoid(g, THandIndex(g.Hands[seat]), seat, position);
}

TCard ComputerPlay(TGameState& g, const TPersonality& personality, int seat, int position) {
  // The decision only reads the hand: one index serves every search of it.
  const THandIndex hand(g.Hands[seat]);
  // Sandbag and Randomly, drawn in this order: both compare the same draw.
  const double u = ChanceDraw(g);
  const int index = PersonalityIndex(seat);
  const bool sandbag = u < personality.Sandbag[index] / 33.0;
  if (u < personality.Randomness[index] / 33.0) return PlayAtRandom(g, hand, seat);
  if (position == 1) return Lead(g, hand, seat, sandbag);
  const int led = g.LedSuit;
  if (led == g.Trump && hand.Holds(led, kAce)) return FollowTrumpLeadHoldingAce(g, hand, seat, position);
  if (g.Void[seat][led]) return PlayWhenVoid(g, hand, seat, position);
  if (position == 4) return FollowLast(g, hand, seat);
  return FollowSecondOrThird(g, hand, seat, position, sandbag);
}
