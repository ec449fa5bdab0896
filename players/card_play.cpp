#include "players/card_play.h"

#include "engine/random.h"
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

// Bit s set: the hand holds an unplayed Ace of suit s.
unsigned SuitsWithAce(const THand& hand) {
  unsigned suits = 0;
  for (const TCard& c : hand)
    if (c.Rank == kAce && !c.Played && c.Suit >= kClubs && c.Suit <= kSpades) suits |= 1u << c.Suit;
  return suits;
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

TCard PlayAtRandom(TGameState& g, int seat) {
  uint32_t copy = g.Seed;
  const int style = Random(copy, 5);
  const TSuit s = DrawSuitAvoidingTrump(copy, g.Trump);
  switch (style) {
    case 0: return PlayToWin(g, seat, s);
    case 2: return PlayLow(g, seat, s);
    case 3: return PlayLow(g, seat, g.Trump);
    default: return PlayCounter(g, seat, s);
  }
}

TCard Lead(TGameState& g, int seat, bool sandbag) {
  const int partner = Partner(seat);
  const int trump = g.Trump;
  if (HasLeadableAce(g, seat) && !sandbag) return PlayToWin(g, seat, kNoSuit);
  if (HasAce(g, seat, trump) && partner == g.Bidder && !sandbag) return PlayToWin(g, seat, trump);
  for (TSuit s : {kSpades, kHearts, kDiamonds, kClubs}) {
    TSignals& signals = g.Signals[partner];
    const bool signalled = signals.First == s;
    if (g.TrumpedIn[partner][s] || signalled) {
      // The signal is answered; it is not answered twice.
      if (signalled) signals = TSignals{signals.Second, kNoSuit};
      return PlayCounter(g, seat, s);
    }
  }
  if (seat == g.Bidder && !g.BidderLedTrump) {
    g.BidderLedTrump = true;
    return PlayLow(g, seat, trump);
  }
  if (!sandbag) return PlayToWin(g, seat, kNoSuit);
  uint32_t copy = g.Seed;
  return PlayLow(g, seat, DrawSuitAvoidingTrump(copy, trump));
}

TCard FollowTrumpLeadHoldingAce(TGameState& g, int seat, int position) {
  const int led = g.LedSuit;
  if (position == 2) return IsAce(g.Trick[1]) ? PlayLow(g, seat, led) : PlayToWin(g, seat, led);
  if (!AnyAceAmong(g, position - 1)) return PlayToWin(g, seat, led);
  return g.TrickWinner == Partner(seat) ? PlayCounter(g, seat, led) : PlayLow(g, seat, led);
}

TCard FollowLast(TGameState& g, int seat) {
  const int led = g.LedSuit;
  if (g.TrickWinner == Partner(seat)) return PlayCounter(g, seat, led);
  if (g.TrumpInTrick) return PlayLow(g, seat, led);
  if (IsAce(g.WinningCard)) return PlayLow(g, seat, led);
  if (HasAce(g, seat, led)) return PlayToWin(g, seat, led);
  return PlayLow(g, seat, led);
}

TCard FollowSecondOrThird(TGameState& g, int seat, int position, bool sandbag) {
  const int led = g.LedSuit;
  const int partner = Partner(seat);
  if (g.TrumpedIn[NextSeat(seat)][led]) return PlayLow(g, seat, led);
  if (g.TrickWinner == partner) {
    if (g.Leader == partner && IsAce(g.Trick[1])) return PlayCounter(g, seat, led);
    if (HasAce(g, seat, led) && !sandbag) return PlayToWin(g, seat, led);
    return PlayLow(g, seat, led);
  }
  if (g.TrumpInTrick) return PlayLow(g, seat, led);
  if (HasAce(g, seat, led) && !IsAce(g.Trick[position - 1]) && !sandbag) return PlayToWin(g, seat, led);
  return PlayLow(g, seat, led);
}

}  // namespace

bool Sandbag(const TGameState& g, const TPersonality& personality, int seat) {
  return ChanceDraw(g) < personality.Sandbag[PersonalityIndex(seat)] / 33.0;
}

bool Randomly(const TGameState& g, const TPersonality& personality, int seat) {
  return ChanceDraw(g) < personality.Randomness[PersonalityIndex(seat)] / 33.0;
}

TCard PlayCounter(TGameState& g, int seat, int suit) {
  return FirstFound([&] { return FindCard(g, seat, suit, kClassTenKing); },
                    [&] { return FindCard(g, seat, suit, kClassAny); },
                    [&] { return FindCard(g, seat, g.Trump, kClassAny); }, [&] { return AnyCard(g, seat); });
}

TCard PlayLow(TGameState& g, int seat, int suit) {
  return FirstFound([&] { return FindCard(g, seat, suit, kClassQueen); },
                    [&] { return FindCard(g, seat, suit, kClassLow); },
                    [&] { return FindCard(g, seat, suit, kClassAny); },
                    [&] { return FindCard(g, seat, g.Trump, kClassAny); }, [&] { return AnyCard(g, seat); });
}

TCard PlayToWin(TGameState& g, int seat, int suit) {
  // Opponents' signals mark suits their partners will trump: no Ace there.
  const int next = NextSeat(seat);
  const int nextPartner = Partner(next);
  const TArray<TSuit, 0, 3> avoided{{g.Signals[next].First, g.Signals[next].Second,
                                     g.Signals[nextPartner].First, g.Signals[nextPartner].Second}};
  if (suit == kNoSuit) {
    const unsigned aces = SuitsWithAce(g.Hands[seat]);
    for (TSuit q : g.SuitRotation) {
      if ((aces >> q & 1u) != 0 && q != g.Trump && !g.SuitTrumped[q] && !IsAvoided(avoided, q)) {
        suit = q;
        break;
      }
    }
    if (suit != kNoSuit) TurnRotationRight(g);
  }
  TCard card;
  if (suit == kNoSuit) {
    suit = LongestSuit(g, seat);
    card = FindCard(g, seat, suit, kClassQueen);
  } else {
    card = FindCard(g, seat, suit, kClassAce);
  }
  if (!IsNoCard(card)) return card;
  return FirstFound([&] { return FindCard(g, seat, suit, kClassLow); },
                    [&] { return FindCard(g, seat, kNoSuit, kClassLow); }, [&] { return AnyCard(g, seat); });
}

TCard PlayWhenVoid(TGameState& g, int seat, int position) {
  const TSuitHolding trumps(g.Hands[seat], g.Trump);
  TCard card = trumps.Find(kClassTenKing);
  if (IsAce(g.WinningCard)) {
    if (position >= 3 && g.TrickWinner == Partner(seat)) {
      card = trumps.Find(kClassTenKing);
    } else {
      card = trumps.Find(kClassLow);
    }
    if (IsNoCard(card)) card = trumps.Find(kClassAny);
  } else {
    if (position <= 3 && g.TrumpedIn[NextSeat(seat)][g.LedSuit]) card = trumps.Find(kClassAceTen);
    if (!BeatsInGame(g, card, g.WinningCard)) card = trumps.Find(kClassTenKing);
    if (!BeatsInGame(g, card, g.WinningCard)) {
      card = trumps.Find(kClassAce);
      if (IsNoCard(card)) card = trumps.Find(kClassAny);
    }
  }
  if (IsNoCard(card)) card = AnyCard(g, seat);
  return card;
}

TCard ComputerPlay(TGameState& g, const TPersonality& personality, int seat, int position) {
  // Sandbag and Randomly, drawn in this order: both compare the same draw.
  const double u = ChanceDraw(g);
  const int index = PersonalityIndex(seat);
  const bool sandbag = u < personality.Sandbag[index] / 33.0;
  if (u < personality.Randomness[index] / 33.0) return PlayAtRandom(g, seat);
  if (position == 1) return Lead(g, seat, sandbag);
  const int led = g.LedSuit;
  if (led == g.Trump && HasAce(g, seat, led)) return FollowTrumpLeadHoldingAce(g, seat, position);
  if (g.Void[seat][led]) return PlayWhenVoid(g, seat, position);
  if (position == 4) return FollowLast(g, seat);
  return FollowSecondOrThird(g, seat, position, sandbag);
}
