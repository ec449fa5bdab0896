#include "players/card_play.h"

#include "players/card_finding.h"
#include "rules/random.h"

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

// Where a decision says which rule chose the card. Play itself passes the
// silent kind, which compiles away; the hint passes one that keeps it.
struct TSilentTrace {
  void Rule(TPlayRule, int) {}
  void NoAceToLead(int) {}
  void ThrewOff() {}
};

struct TKeptTrace {
  TPlayTrace& trace;
  void Rule(TPlayRule rule, int suit) { trace = TPlayTrace{rule, suit}; }
  // A lead to win found no Ace it may lead: it leads from length instead.
  void NoAceToLead(int longest) {
    trace.Rule =
        trace.Rule == TPlayRule::LeadAce ? TPlayRule::LeadAceAvoidingSignals : TPlayRule::LeadFromLength;
    trace.Suit = longest;
  }
  void ThrewOff() { trace = TPlayTrace{TPlayRule::VoidThrowOff, kNoSuit}; }
};

template <class TTrace>
TCard PlayToWin(TGameState& g, const THandIndex& hand, int seat, int suit, TTrace& trace) {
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
    trace.NoAceToLead(suit);
    card = FindCard(g, hand, suit, kClassQueen);
  } else {
    card = FindCard(g, hand, suit, kClassAce);
  }
  if (!IsNoCard(card)) return card;
  return FirstFound([&] { return FindCard(g, hand, suit, kClassLow); },
                    [&] { return FindCard(g, hand, kNoSuit, kClassLow); }, [&] { return AnyCard(g, hand); });
}

template <class TTrace>
TCard PlayWhenVoid(TGameState& g, const THandIndex& hand, int seat, int position, TTrace& trace) {
  const auto trumps = [&](int cardClass) { return FindIn(hand, g.Trump, cardClass); };
  TCard card = trumps(kClassTenKing);
  if (IsAce(g.WinningCard)) {
    if (position >= 3 && g.TrickWinner == Partner(seat)) {
      trace.Rule(TPlayRule::VoidCounterOnPartnersAce, g.Trump);
      card = trumps(kClassTenKing);
    } else {
      trace.Rule(TPlayRule::VoidTrumpLowUnderAce, g.Trump);
      card = trumps(kClassLow);
    }
    if (IsNoCard(card)) card = trumps(kClassAny);
  } else {
    if (position <= 3 && g.TrumpedIn[NextSeat(seat)][g.LedSuit]) {
      trace.Rule(TPlayRule::VoidTrumpHighBeforeNext, g.Trump);
      card = trumps(kClassAceTen);
    } else {
      trace.Rule(TPlayRule::VoidTrumpToWin, g.Trump);
    }
    if (!BeatsInGame(g, card, g.WinningCard)) card = trumps(kClassTenKing);
    if (!BeatsInGame(g, card, g.WinningCard)) {
      card = trumps(kClassAce);
      if (IsNoCard(card)) card = trumps(kClassAny);
    }
  }
  if (IsNoCard(card)) {
    trace.ThrewOff();
    card = AnyCard(g, hand);
  }
  return card;
}

template <class TTrace>
TCard PlayAtRandom(TGameState& g, const THandIndex& hand, int seat, TTrace& trace) {
  uint32_t copy = g.Seed;
  const int style = Random(copy, 5);
  const TSuit s = DrawSuitAvoidingTrump(copy, g.Trump);
  switch (style) {
    case 0: trace.Rule(TPlayRule::RandomToWin, s); return PlayToWin(g, hand, seat, s, trace);
    case 2: trace.Rule(TPlayRule::RandomLow, s); return PlayLow(g, hand, s);
    case 3: trace.Rule(TPlayRule::RandomLowTrump, g.Trump); return PlayLow(g, hand, g.Trump);
    default: trace.Rule(TPlayRule::RandomCounter, s); return PlayCounter(g, hand, s);
  }
}

template <class TTrace>
TCard Lead(TGameState& g, const THandIndex& hand, int seat, bool sandbag, TTrace& trace) {
  const int partner = Partner(seat);
  const int trump = g.Trump;
  if (HasLeadableAce(g, hand) && !sandbag) {
    trace.Rule(TPlayRule::LeadAce, kNoSuit);
    return PlayToWin(g, hand, seat, kNoSuit, trace);
  }
  if (hand.Holds(trump, kAce) && partner == g.Bidder && !sandbag) {
    trace.Rule(TPlayRule::LeadTrumpAceForBidder, trump);
    return PlayToWin(g, hand, seat, trump, trace);
  }
  for (TSuit s : {kSpades, kHearts, kDiamonds, kClubs}) {
    TSignals& signals = g.Signals[partner];
    const bool signalled = signals.First == s;
    if (g.TrumpedIn[partner][s] || signalled) {
      trace.Rule(signalled ? TPlayRule::LeadCounterPartnerSignalled : TPlayRule::LeadCounterPartnerTrumps, s);
      // The signal is answered; it is not answered twice.
      if (signalled) signals = TSignals{signals.Second, kNoSuit};
      return PlayCounter(g, hand, s);
    }
  }
  if (seat == g.Bidder && !g.BidderLedTrump) {
    trace.Rule(TPlayRule::LeadBidderLowTrump, trump);
    g.BidderLedTrump = true;
    return PlayLow(g, hand, trump);
  }
  if (!sandbag) {
    trace.Rule(TPlayRule::LeadFromLength, kNoSuit);
    return PlayToWin(g, hand, seat, kNoSuit, trace);
  }
  uint32_t copy = g.Seed;
  const TSuit s = DrawSuitAvoidingTrump(copy, trump);
  trace.Rule(TPlayRule::LeadSandbagLow, s);
  return PlayLow(g, hand, s);
}

template <class TTrace>
TCard FollowTrumpLeadHoldingAce(TGameState& g, const THandIndex& hand, int seat, int position,
                                TTrace& trace) {
  const int led = g.LedSuit;
  const bool aceDown = position == 2 ? IsAce(g.Trick[1]) : AnyAceAmong(g, position - 1);
  if (!aceDown) {
    trace.Rule(TPlayRule::TrumpLedTakeWithAce, led);
    return PlayToWin(g, hand, seat, led, trace);
  }
  if (position == 2) {
    trace.Rule(TPlayRule::TrumpAceLedPlayLow, led);
    return PlayLow(g, hand, led);
  }
  if (g.TrickWinner == Partner(seat)) {
    trace.Rule(TPlayRule::TrumpLedAceDownGiveCounter, led);
    return PlayCounter(g, hand, led);
  }
  trace.Rule(TPlayRule::TrumpLedAceDownPlayLow, led);
  return PlayLow(g, hand, led);
}

template <class TTrace>
TCard FollowLast(TGameState& g, const THandIndex& hand, int seat, TTrace& trace) {
  const int led = g.LedSuit;
  if (g.TrickWinner == Partner(seat)) {
    trace.Rule(TPlayRule::LastPartnerWinning, led);
    return PlayCounter(g, hand, led);
  }
  if (g.TrumpInTrick) {
    trace.Rule(TPlayRule::LastTrickTrumped, led);
    return PlayLow(g, hand, led);
  }
  if (IsAce(g.WinningCard)) {
    trace.Rule(TPlayRule::LastAceWinning, led);
    return PlayLow(g, hand, led);
  }
  if (hand.Holds(led, kAce)) {
    trace.Rule(TPlayRule::LastTakeWithAce, led);
    return PlayToWin(g, hand, seat, led, trace);
  }
  trace.Rule(TPlayRule::LastPlayLow, led);
  return PlayLow(g, hand, led);
}

template <class TTrace>
TCard FollowSecondOrThird(TGameState& g, const THandIndex& hand, int seat, int position, bool sandbag,
                          TTrace& trace) {
  const int led = g.LedSuit;
  const int partner = Partner(seat);
  const bool ace = hand.Holds(led, kAce);
  if (g.TrumpedIn[NextSeat(seat)][led]) {
    trace.Rule(TPlayRule::NextPlayerTrumps, led);
    return PlayLow(g, hand, led);
  }
  if (g.TrickWinner == partner) {
    if (g.Leader == partner && IsAce(g.Trick[1])) {
      trace.Rule(TPlayRule::PartnerLedAce, led);
      return PlayCounter(g, hand, led);
    }
    if (ace && !sandbag) {
      trace.Rule(TPlayRule::PartnerWinningPlayAce, led);
      return PlayToWin(g, hand, seat, led, trace);
    }
    trace.Rule(ace ? TPlayRule::SandbagHoldAce : TPlayRule::PartnerWinningPlayLow, led);
    return PlayLow(g, hand, led);
  }
  if (g.TrumpInTrick) {
    trace.Rule(TPlayRule::OpponentTrumped, led);
    return PlayLow(g, hand, led);
  }
  const bool aceJustPlayed = IsAce(g.Trick[position - 1]);
  if (ace && !aceJustPlayed && !sandbag) {
    trace.Rule(TPlayRule::OpponentWinningTakeWithAce, led);
    return PlayToWin(g, hand, seat, led, trace);
  }
  trace.Rule(!ace            ? TPlayRule::OpponentWinningPlayLow
             : aceJustPlayed ? TPlayRule::AceJustPlayed
                             : TPlayRule::SandbagHoldAce,
             led);
  return PlayLow(g, hand, led);
}

template <class TTrace>
TCard ChooseCard(TGameState& g, const TPersonality& personality, const THandIndex& hand, int seat,
                 int position, TTrace& trace) {
  // Sandbag and Randomly, drawn in this order: both compare the same draw.
  const double u = ChanceDraw(g);
  const int index = PersonalityIndex(seat);
  const bool sandbag = u < personality.Sandbag[index] / 33.0;
  if (u < personality.Randomness[index] / 33.0) return PlayAtRandom(g, hand, seat, trace);
  if (position == 1) return Lead(g, hand, seat, sandbag, trace);
  const int led = g.LedSuit;
  if (led == g.Trump && hand.Holds(led, kAce))
    return FollowTrumpLeadHoldingAce(g, hand, seat, position, trace);
  if (g.Void[seat][led]) return PlayWhenVoid(g, hand, seat, position, trace);
  if (position == 4) return FollowLast(g, hand, seat, trace);
  return FollowSecondOrThird(g, hand, seat, position, sandbag, trace);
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
  TSilentTrace silent;
  return PlayToWin(g, THandIndex(g.Hands[seat]), seat, suit, silent);
}

TCard PlayWhenVoid(TGameState& g, int seat, int position) {
  TSilentTrace silent;
  return PlayWhenVoid(g, THandIndex(g.Hands[seat]), seat, position, silent);
}

// The decision only reads the hand: one index serves every search of it.
TCard ComputerPlay(TGameState& g, const TPersonality& personality, int seat, int position) {
  return ComputerPlay(g, personality, THandIndex(g.Hands[seat]), seat, position);
}

TCard ComputerPlay(TGameState& g, const TPersonality& personality, const THandIndex& hand, int seat,
                   int position) {
  TSilentTrace silent;
  return ChooseCard(g, personality, hand, seat, position, silent);
}

TPlayChoice ComputerPlayTraced(TGameState& g, const TPersonality& personality, int seat, int position) {
  TPlayChoice choice;
  TKeptTrace kept{choice.Trace};
  choice.Card = ChooseCard(g, personality, THandIndex(g.Hands[seat]), seat, position, kept);
  return choice;
}
