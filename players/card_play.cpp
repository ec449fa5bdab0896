/*
 * Chooses a computer seat's card as an ordered list of rules in which the first that applies
 * decides. ChooseCard makes one chance draw, then hands over to random play, the lead, or one of
 * the following routines according to suit, void and position. Those end in PlayToWin, PlayLow,
 * PlayCounter or PlayWhenVoid, which try searches from the most wanted card to any card at all.
 * The table is const throughout, and changes gather in a TMemoryUpdate that must start from
 * NoUpdate. A trace object passed along records the rule, so play and hint share the same code.
 */
#include "players/card_play.h"

#include "players/card_finding.h"
#include "rules/random.h"

namespace {

// The draw both chance tests compare with: the first draw from a copy of
// the generator, the same for every test of the hand.
double ChanceDraw(const TGameState& g) {
  // RandomReal advances the state it is given, so it gets a copy. Repeated calls return the same
  // number as long as g.Seed stands still.
  uint32_t copy = g.Seed;
  return RandomReal(copy);
}

// A suit 0..3 drawn from the generator state `copy`, drawn again (twice at
// most) while it is the trump suit.
TSuit DrawSuitAvoidingTrump(uint32_t& copy, int trump) {
  // Callers must accept trump as a result: three trump draws in a row return it.
  int s = Random(copy, 4);
  for (int redraw = 0; redraw < 2 && s == trump; ++redraw) s = Random(copy, 4);
  return static_cast<TSuit>(s);
}

// The first card found of a list of searches, the searches made in order and
// only as far as needed (a search of a rotating suit turns the rotation).
template <class... Finders>
TCard FirstFound(Finders... finders) {
  // The fold over || stops at the first card found, so later finders do not run and leave the
  // rotation unturned. If all fail, the result is the last finder's empty card.
  TCard card = EmptyCard();
  ((card = finders(), !IsNoCard(card)) || ...);
  return card;
}

bool IsAce(const TCard& c) { return c.Rank == kAce; }

// Looks at trick slots 1 to count, which hold the cards in order of play. Only slots already
// filled in this trick may be counted, hence the position - 1 passed by the caller.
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

// A decision reads the table as it stands and the seat's hand, indexed
// once; what its choice changes in the table's memory goes into `update`
// (its searches turn the update's own copy of the suit rotation).

TCard PlayCounter(const TGameState& g, const THandIndex& hand, TMemoryUpdate& update, int suit) {
  // Searches of a named suit leave the rotation alone, so only the closing AnyCard can turn it. A
  // hand with just the Ace and Queen of the suit fails the first search and gives the Queen in the
  // second, keeping the Ace.
  return FirstFound([&] { return FindCard(g, update.SuitRotation, hand, suit, kClassTenKing); },
                    [&] { return FindCard(g, update.SuitRotation, hand, suit, kClassAny); },
                    [&] { return FindCard(g, update.SuitRotation, hand, g.Trump, kClassAny); },
                    [&] { return AnyCard(g, update.SuitRotation, hand); });
}

TCard PlayLow(const TGameState& g, const THandIndex& hand, TMemoryUpdate& update, int suit) {
  // The Queen is asked for by itself first because kClassLow would yield the Jack when both are
  // held. With Queen and Jack in the suit the Queen goes and the Jack stays; with King and Jack
  // the second search gives the Jack.
  return FirstFound([&] { return FindCard(g, update.SuitRotation, hand, suit, kClassQueen); },
                    [&] { return FindCard(g, update.SuitRotation, hand, suit, kClassLow); },
                    [&] { return FindCard(g, update.SuitRotation, hand, suit, kClassAny); },
                    [&] { return FindCard(g, update.SuitRotation, hand, g.Trump, kClassAny); },
                    [&] { return AnyCard(g, update.SuitRotation, hand); });
}

// Where a decision says which rule chose the card. Play itself passes the
// silent kind, which compiles away; the hint passes one that keeps it.
struct TSilentTrace {
  void Rule(TPlayRule, int) {}
  void NoAceToLead(int) {}
  void ThrewOff() {}
};

// Refers to the caller's trace, which must outlive it. Each call to Rule overwrites the one
// before, so the last rule reported is the one kept.
struct TKeptTrace {
  TPlayTrace& trace;
  void Rule(TPlayRule rule, int suit) { trace = TPlayTrace{rule, suit}; }
  // A lead to win found no Ace it may lead: it leads from length instead.
  void NoAceToLead(int longest) {
    // Depends on the rule Lead recorded just before calling PlayToWin. If that was LeadAce, an Ace
    // existed but every such suit was signalled by an opponent; otherwise there was no Ace to lead
    // in the first place.
    trace.Rule =
        trace.Rule == TPlayRule::LeadAce ? TPlayRule::LeadAceAvoidingSignals : TPlayRule::LeadFromLength;
    trace.Suit = longest;
  }
  // Replaces the trump rule recorded earlier in PlayWhenVoid. No suit is named because AnyCard
  // picks it.
  void ThrewOff() { trace = TPlayTrace{TPlayRule::VoidThrowOff, kNoSuit}; }
};

// kNoSuit asks this routine to pick the suit, with the trump, trumped and signal checks applied. A
// suit named by the caller skips all of those checks and goes straight to the search for its Ace.
template <class TTrace>
TCard PlayToWin(const TGameState& g, const THandIndex& hand, TMemoryUpdate& update, int seat, int suit,
                TTrace& trace) {
  const TTableMemory& memory = g.Memory;
  // Opponents' signals mark suits their partners will trump: no Ace there.
  const int next = NextSeat(seat);
  // The next seat and its partner are the two opponents, and both signals of each count.
  const int nextPartner = Partner(next);
  const TArray<TSuit, 0, 3> avoided{{memory.Signals[next].First, memory.Signals[next].Second,
                                     memory.Signals[nextPartner].First, memory.Signals[nextPartner].Second}};
  if (suit == kNoSuit) {
    // Suits are tried in rotation order, so with two leadable Aces the one nearer the front is
    // led.
    for (TSuit q : update.SuitRotation) {
      if (hand.Holds(q, kAce) && q != g.Trump && !memory.SuitTrumped[q] && !IsAvoided(avoided, q)) {
        suit = q;
        break;
      }
    }
    // Turned once and only when an Ace was found, after the loop has finished reading the
    // rotation. The next such choice then starts from a different suit.
    if (suit != kNoSuit) TurnRotationRight(update.SuitRotation);
  }
  TCard card;
  if (suit == kNoSuit) {
    // Gives kNoSuit when only trump is left. The searches below then draw their suit from the
    // rotation, each of them turning it again.
    suit = LongestSuit(g, hand);
    trace.NoAceToLead(suit);
    // No Ace may be led here, so a Queen is tried before the wider searches. From Ace, Ten, King
    // and Jack in the longest suit this finds nothing, and the Jack is led by the next search.
    card = FindCard(g, update.SuitRotation, hand, suit, kClassQueen);
  } else {
    card = FindCard(g, update.SuitRotation, hand, suit, kClassAce);
  }
  if (!IsNoCard(card)) return card;
  // Also reached when a named suit has no Ace, as can happen with a randomly drawn suit. Only low
  // cards are looked for before AnyCard, so a Ten or King goes out as a last resort.
  return FirstFound([&] { return FindCard(g, update.SuitRotation, hand, suit, kClassLow); },
                    [&] { return FindCard(g, update.SuitRotation, hand, kNoSuit, kClassLow); },
                    [&] { return AnyCard(g, update.SuitRotation, hand); });
}

// Called when the table's memory says the seat has none of the led suit. The trump searches use
// FindIn and leave the rotation alone; it turns only if the seat has no trump and throws off.
template <class TTrace>
TCard PlayWhenVoid(const TGameState& g, const THandIndex& hand, TMemoryUpdate& update, int seat, int position,
                   TTrace& trace) {
  const auto trumps = [&](int cardClass) { return FindIn(hand, g.Trump, cardClass); };
  // This first value stands only for the plain trump-to-win rule, since the other three branches
  // replace it.
  TCard card = trumps(kClassTenKing);
  if (IsAce(g.WinningCard)) {
    // At position 2 the partner has not played yet, so only from position 3 can the winning Ace be
    // the partner's. A Ten or King then goes to the partner; under an opponent's Ace a Queen or
    // Jack is enough.
    if (position >= 3 && g.TrickWinner == Partner(seat)) {
      trace.Rule(TPlayRule::VoidCounterOnPartnersAce, g.Trump);
      card = trumps(kClassTenKing);
    } else {
      trace.Rule(TPlayRule::VoidTrumpLowUnderAce, g.Trump);
      card = trumps(kClassLow);
    }
    // Covers a hand whose trumps are all outside the wanted class, for example only Aces.
    if (IsNoCard(card)) card = trumps(kClassAny);
  } else {
    // The last player has no one behind, hence the limit of 3. When the next seat is known to
    // trump this suit, the class Ace or Ten sets a higher card for it to beat, the Ten being taken
    // before the Ace.
    if (position <= 3 && g.Memory.TrumpedIn[NextSeat(seat)][g.LedSuit]) {
      trace.Rule(TPlayRule::VoidTrumpHighBeforeNext, g.Trump);
      card = trumps(kClassAceTen);
    } else {
      trace.Rule(TPlayRule::VoidTrumpToWin, g.Trump);
    }
    // Climbs only as far as needed: Ten or King, then Ace. If the trump Ten is winning and the
    // hand has the trump King and Ace, the King fails both tests and the Ace is played.
    if (!BeatsInGame(g, card, g.WinningCard)) card = trumps(kClassTenKing);
    if (!BeatsInGame(g, card, g.WinningCard)) {
      card = trumps(kClassAce);
      // Without an Ace the lowest trump goes, even though it may not win, so a seat holding trump
      // does not throw off.
      if (IsNoCard(card)) card = trumps(kClassAny);
    }
  }
  if (IsNoCard(card)) {
    trace.ThrewOff();
    card = AnyCard(g, update.SuitRotation, hand);
  }
  return card;
}

// Neither the led suit nor the position is considered, so the card may break the rules of
// following. The engine's legality routine has to correct it.
template <class TTrace>
TCard PlayAtRandom(const TGameState& g, const THandIndex& hand, TMemoryUpdate& update, int seat,
                   TTrace& trace) {
  // Starts again from the seed rather than continuing after the chance draw. Style is drawn before
  // suit, and swapping the two would change both results.
  uint32_t copy = g.Seed;
  const int style = Random(copy, 5);
  const TSuit s = DrawSuitAvoidingTrump(copy, g.Trump);
  switch (style) {
    case 0: trace.Rule(TPlayRule::RandomToWin, s); return PlayToWin(g, hand, update, seat, s, trace);
    case 2: trace.Rule(TPlayRule::RandomLow, s); return PlayLow(g, hand, update, s);
    case 3: trace.Rule(TPlayRule::RandomLowTrump, g.Trump); return PlayLow(g, hand, update, g.Trump);
    // Styles 1 and 4 both end here, so two of the five values give a counter.
    default: trace.Rule(TPlayRule::RandomCounter, s); return PlayCounter(g, hand, update, s);
  }
}

template <class TTrace>
TCard Lead(const TGameState& g, const THandIndex& hand, TMemoryUpdate& update, int seat, bool sandbag,
           TTrace& trace) {
  const TTableMemory& memory = g.Memory;
  const int partner = Partner(seat);
  const int trump = g.Trump;
  // Sandbagging skips this rule, the trump Ace and the lead from length, but not the partner's
  // suits or the bidder's trump lead.
  if (HasLeadableAce(g, hand) && !sandbag) {
    trace.Rule(TPlayRule::LeadAce, kNoSuit);
    return PlayToWin(g, hand, update, seat, kNoSuit, trace);
  }
  if (hand.Holds(trump, kAce) && partner == g.Bidder && !sandbag) {
    trace.Rule(TPlayRule::LeadTrumpAceForBidder, trump);
    return PlayToWin(g, hand, update, seat, trump, trace);
  }
  // Suit order outranks the kind of evidence. If the partner has trumped spades and signalled
  // hearts, spades are led and the signal stays unanswered for a later lead.
  for (TSuit s : {kSpades, kHearts, kDiamonds, kClubs}) {
    // Only the partner's first signal counts here, while PlayToWin avoids both signals of an
    // opponent.
    const bool signalled = memory.Signals[partner].First == s;
    if (memory.TrumpedIn[partner][s] || signalled) {
      trace.Rule(signalled ? TPlayRule::LeadCounterPartnerSignalled : TPlayRule::LeadCounterPartnerTrumps, s);
      if (signalled) update.AnsweredSignalOf = partner;
      return PlayCounter(g, hand, update, s);
    }
  }
  if (seat == g.Bidder && !memory.BidderLedTrump) {
    trace.Rule(TPlayRule::LeadBidderLowTrump, trump);
    // Recorded in the update because the table is const; the rule stops applying once the engine
    // has stored it.
    update.BidderLedTrump = true;
    return PlayLow(g, hand, update, trump);
  }
  if (!sandbag) {
    trace.Rule(TPlayRule::LeadFromLength, kNoSuit);
    return PlayToWin(g, hand, update, seat, kNoSuit, trace);
  }
  // Only a sandbagging seat gets here. A low card of a drawn suit avoids showing the Aces it holds
  // back.
  uint32_t copy = g.Seed;
  const TSuit s = DrawSuitAvoidingTrump(copy, trump);
  trace.Rule(TPlayRule::LeadSandbagLow, s);
  return PlayLow(g, hand, update, s);
}

// Needs trump led and an unplayed trump Ace in the hand, which ChooseCard has checked. Sandbagging
// is not passed in, so the Ace is not held back.
template <class TTrace>
TCard FollowTrumpLeadHoldingAce(const TGameState& g, const THandIndex& hand, TMemoryUpdate& update, int seat,
                                int position, TTrace& trace) {
  const int led = g.LedSuit;
  const bool aceDown = position == 2 ? IsAce(g.Trick[1]) : AnyAceAmong(g, position - 1);
  if (!aceDown) {
    trace.Rule(TPlayRule::TrumpLedTakeWithAce, led);
    // PlayToWin with a named suit looks for the Ace first, and the precondition ensures it is
    // found.
    return PlayToWin(g, hand, update, seat, led, trace);
  }
  if (position == 2) {
    trace.Rule(TPlayRule::TrumpAceLedPlayLow, led);
    return PlayLow(g, hand, update, led);
  }
  // An Ace is already down, so the seat's own Ace is saved. A counter goes to a winning partner
  // and a low trump to an opponent.
  if (g.TrickWinner == Partner(seat)) {
    trace.Rule(TPlayRule::TrumpLedAceDownGiveCounter, led);
    return PlayCounter(g, hand, update, led);
  }
  trace.Rule(TPlayRule::TrumpLedAceDownPlayLow, led);
  return PlayLow(g, hand, update, led);
}

// Nobody plays after this seat, so no guess about later cards is needed. An Ace found here is not
// trump, because ChooseCard sends that case elsewhere, and it is spent only if neither a trump nor
// another Ace is winning.
template <class TTrace>
TCard FollowLast(const TGameState& g, const THandIndex& hand, TMemoryUpdate& update, int seat,
                 TTrace& trace) {
  const int led = g.LedSuit;
  if (g.TrickWinner == Partner(seat)) {
    trace.Rule(TPlayRule::LastPartnerWinning, led);
    return PlayCounter(g, hand, update, led);
  }
  if (g.TrumpInTrick) {
    trace.Rule(TPlayRule::LastTrickTrumped, led);
    return PlayLow(g, hand, update, led);
  }
  if (IsAce(g.WinningCard)) {
    trace.Rule(TPlayRule::LastAceWinning, led);
    return PlayLow(g, hand, update, led);
  }
  if (hand.Holds(led, kAce)) {
    trace.Rule(TPlayRule::LastTakeWithAce, led);
    return PlayToWin(g, hand, update, seat, led, trace);
  }
  trace.Rule(TPlayRule::LastPlayLow, led);
  return PlayLow(g, hand, update, led);
}

template <class TTrace>
TCard FollowSecondOrThird(const TGameState& g, const THandIndex& hand, TMemoryUpdate& update, int seat,
                          int position, bool sandbag, TTrace& trace) {
  const int led = g.LedSuit;
  const int partner = Partner(seat);
  const bool ace = hand.Holds(led, kAce);
  // Tested before anything else: a counter or Ace played now would probably fall to the next
  // seat's trump, even with the partner winning.
  if (g.Memory.TrumpedIn[NextSeat(seat)][led]) {
    trace.Rule(TPlayRule::NextPlayerTrumps, led);
    return PlayLow(g, hand, update, led);
  }
  // The partner of the second player has not played yet, so this applies to the third, whose
  // partner led.
  if (g.TrickWinner == partner) {
    if (g.Leader == partner && IsAce(g.Trick[1])) {
      trace.Rule(TPlayRule::PartnerLedAce, led);
      return PlayCounter(g, hand, update, led);
    }
    // The partner leads the trick with less than an Ace, so the seat's Ace guards it against the
    // last player.
    if (ace && !sandbag) {
      trace.Rule(TPlayRule::PartnerWinningPlayAce, led);
      return PlayToWin(g, hand, update, seat, led, trace);
    }
    trace.Rule(ace ? TPlayRule::SandbagHoldAce : TPlayRule::PartnerWinningPlayLow, led);
    return PlayLow(g, hand, update, led);
  }
  if (g.TrumpInTrick) {
    trace.Rule(TPlayRule::OpponentTrumped, led);
    return PlayLow(g, hand, update, led);
  }
  // The partner is not winning at this point, so the card just before is the one to beat: the lead
  // at position 2, the second card at position 3.
  const bool aceJustPlayed = IsAce(g.Trick[position - 1]);
  if (ace && !aceJustPlayed && !sandbag) {
    trace.Rule(TPlayRule::OpponentWinningTakeWithAce, led);
    return PlayToWin(g, hand, update, seat, led, trace);
  }
  // Repeats the failed condition above in order. With an Ace in hand and none just played,
  // sandbagging is the only reason left.
  trace.Rule(!ace            ? TPlayRule::OpponentWinningPlayLow
             : aceJustPlayed ? TPlayRule::AceJustPlayed
                             : TPlayRule::SandbagHoldAce,
             led);
  return PlayLow(g, hand, update, led);
}

template <class TTrace>
TCard ChooseCard(const TGameState& g, const THandIndex& hand, TMemoryUpdate& update,
                 const TPersonality& personality, int seat, int position, TTrace& trace) {
  // Sandbag and Randomly, drawn in this order: both compare the same draw.
  const double u = ChanceDraw(g);
  const int index = PersonalityIndex(seat);
  // A setting of 0 is never met and 33 always is. Since one draw serves both tests, sandbagging
  // shows only between the two limits: with Randomness 5 and Sandbag 10 they are about 0.15 and
  // 0.30, so 0.1 plays at random, 0.2 sandbags and 0.4 does neither.
  const bool sandbag = u < personality.Sandbag[index] / 33.0;
  if (u < personality.Randomness[index] / 33.0) return PlayAtRandom(g, hand, update, seat, trace);
  // The lead is settled before LedSuit is read, as there is no led suit yet.
  if (position == 1) return Lead(g, hand, update, seat, sandbag, trace);
  const int led = g.LedSuit;
  // The trump Ace case precedes the void and position tests, so it covers positions 2 to 4.
  if (led == g.Trump && hand.Holds(led, kAce))
    return FollowTrumpLeadHoldingAce(g, hand, update, seat, position, trace);
  if (g.Memory.Void[seat][led]) return PlayWhenVoid(g, hand, update, seat, position, trace);
  if (position == 4) return FollowLast(g, hand, update, seat, trace);
  return FollowSecondOrThird(g, hand, update, seat, position, sandbag, trace);
}

}  // namespace

// Repeats the draw ChooseCard makes, so it agrees with the decision as long as the seed has not
// changed.
bool Sandbag(const TGameState& g, const TPersonality& personality, int seat) {
  return ChanceDraw(g) < personality.Sandbag[PersonalityIndex(seat)] / 33.0;
}

bool Randomly(const TGameState& g, const TPersonality& personality, int seat) {
  return ChanceDraw(g) < personality.Randomness[PersonalityIndex(seat)] / 33.0;
}

// The decision only reads the hand: one index serves every search of it.
TPlayDecision ComputerPlay(const TGameState& g, const TPersonality& personality, int seat, int position) {
  TPlayDecision decision;
  // Must come before the choice, because the searches turn the rotation held in this update.
  decision.Memory = NoUpdate(g.Memory);
  decision.Card = ComputerCard(g, personality, THandIndex(g.Hands[seat]), seat, position, decision.Memory);
  return decision;
}

TCard ComputerCard(const TGameState& g, const TPersonality& personality, const THandIndex& hand, int seat,
                   int position, TMemoryUpdate& update) {
  TSilentTrace silent;
  return ChooseCard(g, hand, update, personality, seat, position, silent);
}

TPlayChoice ComputerPlayTraced(const TGameState& g, const TPersonality& personality, int seat, int position) {
  TPlayChoice choice;
  TKeptTrace kept{choice.Trace};
  const THandIndex hand(g.Hands[seat]);
  choice.Memory = NoUpdate(g.Memory);
  // Runs the same template as ComputerCard, so tracing cannot alter the card or the update.
  choice.Card = ChooseCard(g, hand, choice.Memory, personality, seat, position, kept);
  return choice;
}
