#include "engine/card_passing.h"

#include <array>
#include <initializer_list>
#include <stdexcept>

#include "engine/expert_bidding.h"
#include "engine/expert_exchange.h"
#include "engine/hint.h"
#include "engine/meld_phase.h"
#include "players/meld_count.h"
#include "rules/player_text.h"

namespace {

constexpr TCard QS = MakeCard(kSpades, kQueen);
constexpr TCard JD = MakeCard(kDiamonds, kJack);

TCard Fresh(const TCard& c) { return MakeCard(c.Suit, c.Rank); }
// Both marks are needed: IsStruck looks at the suit, while SortHolding and TPicker look at the
// rank.
void Strike(TCard& c) {
  c = TCard{};
  c.Suit = kNoSuit;
  c.Rank = kStruckRank;
}
bool IsStruck(const TCard& c) { return c.Suit == kNoSuit; }

// The 24-card holding in reference order; fresh card records, so no marks.
void SortHolding(const TDeck& reference, TPassHand& holding) {
  TPassHand copy = holding;
  TPassHand out;
  for (TCard& c : out) Strike(c);
  int next = 0;
  // Each reference card claims at most one equal card and marks it as used, so duplicates come out
  // once per copy. Places left without a match stay struck out at the end.
  for (const TCard& ref : reference) {
    for (TCard& c : copy) {
      if (c.Rank != kStruckRank && CardEquals(c, ref)) {
        out[++next] = Fresh(ref);
        c.Rank = kStruckRank;
        break;
      }
    }
  }
  holding = out;
}

// A hand's open slots (blank places read back as rank 0, or struck out)
// receive the cards, in order.
void FillOpenSlots(THand& hand, const TArray<TCard, 1, 4>& cards) {
  // The cards land wherever a place is open, so the hand is out of order afterwards and PassCards
  // sorts it.
  int next = 0;
  for (TCard& slot : hand)
    if (slot.Rank < 1 && next < 4) slot = Fresh(cards[++next]);
}

// The bidder's twenty: what is left of the holding, in order.
void TakeRemainingHolding(THand& hand, const TPassHand& holding) {
  int next = 0;
  for (const TCard& c : holding)
    if (!IsStruck(c) && next < 20) hand[++next] = Fresh(c);
}

TArray<TCard, 1, 4> FreshCards(const TArray<TCard, 1, 4>& cards) {
  TArray<TCard, 1, 4> out;
  for (int i = 1; i <= 4; ++i) out[i] = Fresh(cards[i]);
  return out;
}

// Moves the first copy of a card that may go (allowed, or not in a meld)
// from the cards into PassedCards, while fewer than four have gone.
// Each card chosen notes the line of the list that chose it, when asked.
template <class THolding>
struct TPicker {
  THolding& cards;
  TArray<TCard, 1, 4>& passed;
  TPassReasons* reasons = nullptr;
  int n = 0;
  TPassReason line = TPassReason::None;

  void Give(TSuit suit, TRank rank, bool allowed) {
    if (n >= 4) return;
    const TCard wanted = MakeCard(suit, rank);
    for (TCard& c : cards) {
      if (c.Played || c.Rank == kStruckRank || !CardEquals(c, wanted)) continue;
      if (!allowed && c.InMeld) continue;
      passed[++n] = Fresh(c);
      if (reasons) (*reasons)[n] = line;
      Strike(c);
      return;
    }
  }
  void Give(const TCard& card, bool allowed) { Give(card.Suit, card.Rank, allowed); }
  bool Full() const { return n >= 4; }
};

}  // namespace

void PickPartnerPass(const TGameState& g, int p, THand& hand, TArray<TCard, 1, 4>& passed,
                     TPassReasons* reasons) {
  const TSuit t = static_cast<TSuit>(g.Trump);
  const bool a = PartnerMayPassMeld(g, p);
  TPicker<THand> pick{hand, passed, reasons};

  pick.line = TPassReason::TrumpForBidder;
  pick.Give(t, kAce, a);
  pick.Give(t, kTen, true);
  pick.Give(t, kKing, a);
  pick.Give(t, kQueen, a);
  if (t == kSpades) {
    pick.line = TPassReason::PinochleJackForBidder;
    pick.Give(JD, a);
    pick.Give(JD, a);
  }
  pick.line = TPassReason::TrumpForBidder;
  pick.Give(t, kJack, a);
  if (t == kDiamonds) {
    pick.line = TPassReason::PinochleQueenForBidder;
    pick.Give(QS, a);
    pick.Give(QS, a);
  }
  pick.line = TPassReason::SideAceForBidder;
  for (TSuit s : {kDiamonds, kSpades, kHearts, kClubs})
    if (s != t) pick.Give(s, kAce, a);
  pick.line = TPassReason::PinochleCardForBidder;
  pick.Give(JD, a);
  pick.Give(QS, a);

  // Every card may go on the last line, so a twenty-card hand always
  // completes the four in one round; the bound only guards the loop.
  for (int round = 0; round < 4 && !pick.Full(); ++round) {
    pick.line = t == kSpades ? TPassReason::PinochleJackForBidder : TPassReason::PinochleQueenForBidder;
    if (t == kSpades) pick.Give(JD, a);
    if (t == kDiamonds) pick.Give(QS, a);
    pick.line = TPassReason::TrumpForBidder;
    for (TRank r : {kAce, kTen, kKing, kQueen, kJack}) pick.Give(t, r, r == kTen ? true : a);
    if (pick.Full()) break;
    pick.line = TPassReason::SideAceForBidder;
    for (TSuit s : {kDiamonds, kSpades, kHearts, kClubs}) pick.Give(s, kAce, a);
    pick.line = TPassReason::KingOrPinochleCard;
    for (const TCard& c : {QS, JD, MakeCard(kSpades, kKing), MakeCard(kHearts, kKing),
                           MakeCard(kDiamonds, kKing), MakeCard(kClubs, kKing)})
      pick.Give(c, true);
    if (pick.Full()) break;
    pick.line = TPassReason::WhatIsLeft;
    for (const TCard& c : {QS, JD, MakeCard(kHearts, kQueen), MakeCard(kDiamonds, kQueen),
                           MakeCard(kClubs, kQueen), MakeCard(kDiamonds, kAce), MakeCard(kSpades, kAce),
                           MakeCard(kHearts, kAce), MakeCard(kClubs, kAce), MakeCard(kSpades, kJack),
                           MakeCard(kHearts, kJack), MakeCard(kClubs, kJack), MakeCard(kSpades, kTen),
                           MakeCard(kHearts, kTen), MakeCard(kDiamonds, kTen), MakeCard(kClubs, kTen)})
      pick.Give(c, true);
  }
}

void PickBidderReturn(int trump, TPassHand& holding, TArray<TCard, 1, 4>& passed, TPassReasons* reasons) {
  const TSuit t = static_cast<TSuit>(trump);
  TPicker<TPassHand> pick{holding, passed, reasons};
  constexpr bool kProtected = false;
  constexpr bool kFree = true;
  const std::initializer_list<TSuit> all = {kClubs, kDiamonds, kHearts, kSpades};
  auto side = [&](TRank r, bool allowed) {
    for (TSuit s : all)
      if (s != t) pick.Give(s, r, allowed);
  };
  auto every = [&](TRank r, bool allowed) {
    for (TSuit s : all) pick.Give(s, r, allowed);
  };

  pick.line = TPassReason::SparePinochleCard;
  for (int i = 0; i < 3; ++i) {
    if (t != kSpades) pick.Give(QS, kProtected);
    if (t != kDiamonds) pick.Give(JD, kProtected);
  }
  for (int i = 0; i < 2; ++i) {
    pick.line = TPassReason::SideCardOutsideMeld;
    side(kKing, kProtected);
    side(kTen, kProtected);
    side(kQueen, kProtected);
    side(kJack, kProtected);
    pick.line = TPassReason::PinochleCardOutsideMeld;
    for (const TCard& c : {QS, QS, JD, JD}) pick.Give(c, kProtected);
    pick.line = TPassReason::CardOutsideMeld;
    every(kTen, kProtected);
    every(kKing, kProtected);
    every(kQueen, kProtected);
    every(kJack, kProtected);
    pick.line = TPassReason::SideAceOutsideMeld;
    side(kAce, kProtected);
    pick.line = TPassReason::SideCardFromMeld;
    side(kTen, kFree);
    side(kKing, kFree);
    side(kQueen, kFree);
    side(kJack, kFree);
  }
  // Every card may go here; 24 cards always complete the four.
  pick.line = TPassReason::AnyCardAcesLast;
  for (int round = 0; round < 4 && !pick.Full(); ++round)
    for (TRank r : {kTen, kKing, kQueen, kJack, kAce}) every(r, kFree);
}

bool PartnerMayPassMeld(const TGameState& g, int p) {
  const TMeldTable& m = g.WorkingMeldTable;
  return g.Meld[p] < (int64_t{m.Pinochles[2]} + m.Runs[1] + m.AcesAround[1]) / 2;
}

void SortPassHolding(const TDeck& reference, TPassHand& holding) { SortHolding(reference, holding); }

void ChoosePartnerPass(TGame& game, int p) {
  PickPartnerPass(game.State, p, game.State.Hands[p], game.PassedCards);
}

void ChooseBidderReturn(TGame& game) { PickBidderReturn(game.State.Trump, game.PassHand, game.PassedCards); }

std::string PassReasonText(TPassReason reason) {
  switch (reason) {
    case TPassReason::None: return "";
    case TPassReason::TrumpForBidder: return PlayerText("PassReason", "a trump for the bidder");
    case TPassReason::PinochleJackForBidder:
      return PlayerText("PassReason", "with Spades trump the Jack of Diamonds makes pinochle for the bidder");
    case TPassReason::PinochleQueenForBidder:
      return PlayerText("PassReason",
                        "with Diamonds trump the Queen of Spades makes pinochle for the bidder");
    case TPassReason::SideAceForBidder:
      return PlayerText("PassReason", "a side Ace takes a trick for the bidder");
    case TPassReason::PinochleCardForBidder:
      return PlayerText("PassReason", "a pinochle card may make pinochle for the bidder");
    case TPassReason::KingOrPinochleCard:
      return PlayerText("PassReason", "out of trumps and Aces to give: a King or a pinochle card");
    case TPassReason::WhatIsLeft: return PlayerText("PassReason", "nothing better to give");
    case TPassReason::SparePinochleCard:
      return PlayerText("PassReason", "a spare pinochle card, not trump, that you do not meld");
    case TPassReason::SideCardOutsideMeld:
      return PlayerText("PassReason", "a side-suit card outside your meld");
    case TPassReason::PinochleCardOutsideMeld:
      return PlayerText("PassReason", "a pinochle card outside your meld");
    case TPassReason::CardOutsideMeld: return PlayerText("PassReason", "a card outside your meld");
    case TPassReason::SideAceOutsideMeld: return PlayerText("PassReason", "a side Ace outside your meld");
    case TPassReason::SideCardFromMeld:
      return PlayerText("PassReason", "a side-suit card, even from your meld");
    case TPassReason::AnyCardAcesLast: return PlayerText("PassReason", "whatever is left, Aces last");
  }
  return "";
}

TExchangeIn FillExchangeDialog(const TGame& game, int seat, bool withReceived) {
  const TGameState& g = game.State;
  TExchangeIn in;
  in.Trumps = SuitName(g.Trump);
  in.CardBack = game.Config.CardBack;
  TPassHand list;
  for (TCard& c : list) c = MakeCard(0, 0);
  int count = 20;
  for (int i = 1; i <= 20; ++i) list[i] = Fresh(g.Hands[seat][i]);
  if (withReceived) {
    for (int i = 1; i <= 4; ++i) list[20 + i] = Fresh(game.PassedCards[i]);
    SortHolding(g.ReferenceDeck, list);
    count = 24;
  }
  for (int i = 1; i <= 24; ++i) in.Cards[i] = MakeCard(0, 0);
  for (int i = 1; i <= count; ++i) in.Cards[i] = game.Config.ReverseOrder ? list[count + 1 - i] : list[i];
  for (int i = 1; i <= 24; ++i) in.Received[i] = false;
  if (withReceived) {
    for (int r = 1; r <= 4; ++r) {
      const TCard passed = Fresh(game.PassedCards[r]);
      for (int i = 1; i <= count; ++i) {
        if (in.Received[i] || in.Cards[i].Suit != passed.Suit || in.Cards[i].Rank != passed.Rank) continue;
        in.Received[i] = true;
        break;
      }
    }
  }
  return in;
}

namespace {

// The dialog's hint: what the computer would pass in South's place.
TExchangeIn WithHint(const TGame& game, TExchangeIn in) {
  const THint hint = PassHint(game);
  in.HintCards = hint.Pass;
  in.Hint = hint.Choice + ". " + hint.Reason;
  return in;
}

// Counts of each card among the places, blank ones left out.
std::array<int, 4 * 14> CardCounts(const TCard* first, const TCard* last) {
  // Each suit has 14 places, so suit and rank never collide: suit 2 with rank 5 is counted at 33.
  std::array<int, 4 * 14> counts{};
  for (const TCard* c = first; c != last; ++c)
    if (c->Rank >= 1) ++counts[static_cast<std::size_t>(c->Suit * 14 + c->Rank)];
  return counts;
}

bool IsRealCard(const TCard& c) {
  return c.Suit >= kClubs && c.Suit <= kSpades && (IsCounter(c.Rank) || c.Rank == kQueen || c.Rank == kJack);
}

// The dialog's answer gives four of the cards shown and keeps exactly the
// others, with the blank places of a 20-card showing left blank.
bool AnswerFitsTheCardsShown(const TExchangeIn& in, const TExchangeOut& out) {
  int shown = 0;
  for (const TCard& c : in.Cards) shown += c.Rank >= 1;
  int kept = 0;
  for (const TCard& c : out.Kept) {
    if (c.Rank < 1) continue;
    if (!IsRealCard(c)) return false;
    ++kept;
  }
  for (const TCard& c : out.Passed)
    if (!IsRealCard(c)) return false;
  // A showing of 20 cards must leave 16 kept, and one of 24 must leave 20.
  if (kept != shown - 4) return false;
  // The answer's cards have passed IsRealCard by now, so their indexes stay inside the count
  // table. Comparing counts rather than mere presence also catches a copy too many: three equal
  // cards returned where two were shown do not fit.
  std::array<int, 4 * 14> given = CardCounts(&out.Passed[1], &out.Passed[1] + 4);
  const std::array<int, 4 * 14> held = CardCounts(&out.Kept[1], &out.Kept[1] + 20);
  for (std::size_t i = 0; i < given.size(); ++i) given[i] += held[i];
  return given == CardCounts(&in.Cards[1], &in.Cards[1] + 24);
}

// South's choice in the exchange dialog; an answer that does not fit the
// cards shown is refused and the dialog shown again.
TExchangeOut AskExchange(TGame& game, const TExchangeIn& in) {
  // PassCards changes South's hand only after an answer has been accepted, so asking again starts
  // from the same cards.
  for (int ask = 1; ask <= kExchangeAsks; ++ask) {
    const TExchangeOut out = game.View.Exchange(in);
    if (AnswerFitsTheCardsShown(in, out)) return out;
  }
  throw std::logic_error("the exchange dialog gave back cards other than those it showed");
}

// Moves the first copy of each card given out of the hand or holding into
// `passed`; a card the giver does not hold is a fault of the caller.
template <class THolding>
void TakeDecided(THolding& cards, const TArray<TCard, 1, 4>& given, TArray<TCard, 1, 4>& passed) {
  TPicker<THolding> pick{cards, passed};
  for (const TCard& c : given) pick.Give(c, true);
  if (!pick.Full()) throw std::logic_error("cards to pass that the passer does not hold");
}

// The partner p's four into PassedCards: the expert's or the rules'.
void PartnerGives(TGame& game, int p) {
  if (ExpertDecidesBidding(game, p))
    TakeDecided(game.State.Hands[p], ExpertPartnerPass(game, p), game.PassedCards);
  else
    ChoosePartnerPass(game, p);
}

// How a computer bidder's four back are chosen: as the seat decides (the
// expert's or the rules' choice), by the rules whatever the seat, or given.
enum class TReturn { ByTheSeat, ByTheRules, Decided };

// The bidder's 24 cards counted as it sees them when it chooses its four
// back, the partner's four being in PassedCards.
void BidderReceives(TGame& game) {
  TGameState& g = game.State;
  const int bidder = g.Bidder;
  game.LastExchange.ToBidder = FreshCards(game.PassedCards);
  for (int i = 1; i <= 20; ++i) game.PassHand[i] = Fresh(g.Hands[bidder][i]);
  for (int i = 1; i <= 4; ++i) game.PassHand[20 + i] = game.PassedCards[i];
  SortHolding(g.ReferenceDeck, game.PassHand);
  g.Meld[bidder] = PassMeldValue(g, HandRules(game), game.PassHand, TMeldMode::Estimate);
}

// A computer bidder's four back (the ones decided, or its own choice) and
// both hands made up again.
void BidderAnswers(TGame& game, TReturn how, const TArray<TCard, 1, 4>* decided) {
  TGameState& g = game.State;
  const int bidder = g.Bidder;
  const int p = Partner(bidder);
  if (how == TReturn::Decided)
    TakeDecided(game.PassHand, *decided, game.PassedCards);
  else if (how == TReturn::ByTheSeat && ExpertDecidesBidding(game, bidder))
    TakeDecided(game.PassHand, ExpertBidderReturn(game), game.PassedCards);
  else
    ChooseBidderReturn(game);
  FillOpenSlots(g.Hands[p], game.PassedCards);
  SortHand(g.Hands[p]);
  TakeRemainingHolding(g.Hands[bidder], game.PassHand);
  SortHand(g.Hands[bidder]);
  game.LastExchange.ToPartner = FreshCards(game.PassedCards);
}

}  // namespace

void PassCards(TGame& game) {
  TGameState& g = game.State;
  const int bidder = g.Bidder;
  const bool humanSouth = !game.ComputerSouth;
  g.Phase = TPhase::Exchange;
  game.LastExchange = TExchangeRecord{};

  if (humanSouth && bidder == kSouth) {
    PartnerGives(game, kNorth);
    game.View.Receive({game.PassedCards});
    const TExchangeOut out = AskExchange(game, WithHint(game, FillExchangeDialog(game, kSouth, true)));
    game.ReturnedCards = FreshCards(out.Passed);
    for (int i = 1; i <= 20; ++i) g.Hands[kSouth][i] = Fresh(out.Kept[i]);
    FillOpenSlots(g.Hands[kNorth], game.ReturnedCards);
    SortHand(g.Hands[kSouth]);
    SortHand(g.Hands[kNorth]);
    game.LastExchange.ToBidder = FreshCards(game.PassedCards);
    game.LastExchange.ToPartner = game.ReturnedCards;
  } else {
    // A computer bidder: the partner's four (South's, chosen in the dialog),
    // then the bidder's four back from its 24.
    const int p = Partner(bidder);
    const bool southGives = humanSouth && p == kSouth;
    if (southGives) {
      const TExchangeOut out = AskExchange(game, WithHint(game, FillExchangeDialog(game, kSouth, false)));
      game.PassedCards = FreshCards(out.Passed);
      for (int i = 1; i <= 20; ++i) g.Hands[kSouth][i] = Fresh(out.Kept[i]);
    } else {
      PartnerGives(game, p);
    }
    BidderReceives(game);
    BidderAnswers(game, TReturn::ByTheSeat, nullptr);
    if (southGives) game.View.Receive({game.PassedCards});
  }
  game.LastExchange.Done = true;
  Notify(
      game,
      {.Kind = TGameEventKind::CardsExchanged, .Seat = bidder, .Payload = {.Exchange = &game.LastExchange}});
  ShowHand(game);
  ShowMeld(game);
}

void GiveDecidedCards(TGame& game, const TArray<TCard, 1, 4>& toBidder) {
  TGameState& g = game.State;
  g.Phase = TPhase::Exchange;
  game.LastExchange = TExchangeRecord{};
  TakeDecided(g.Hands[Partner(g.Bidder)], toBidder, game.PassedCards);
  BidderReceives(game);
}

void ExchangeDecidedCards(TGame& game, const TArray<TCard, 1, 4>& toBidder,
                          const TArray<TCard, 1, 4>* toPartner) {
  GiveDecidedCards(game, toBidder);
  BidderAnswers(game, toPartner ? TReturn::Decided : TReturn::ByTheRules, toPartner);
  game.LastExchange.Done = true;
}
