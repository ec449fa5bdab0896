#include "engine/hint.h"

#include "engine/bidding.h"
#include "players/card_play.h"
#include "players/computer_bid.h"
#include "players/meld_count.h"
#include "rules/exact_sum.h"
#include "rules/legality.h"
#include "rules/player_text.h"

namespace {

// The first slot of the hand holding an unplayed card equal to the card, as
// the computer's card leaves the hand; 0 when none does.
int FirstSlotOf(const THand& hand, const TCard& card) {
  // Equal cards can be held more than once; with copies in slots 3 and 7 the answer is 3, or 7
  // once slot 3 has been played.
  for (int slot = 1; slot <= 20; ++slot)
    if (!hand[slot].Played && CardEquals(hand[slot], card)) return slot;
  return 0;
}

// Why the rules of play put another card in place of the rule's.
std::string RequiredWords(const TGameState& g, const TCard& card) {
  if (BeatsInGame(g, card, g.WinningCard))
    return Filled(PlayerText("Hint", "The rules make you beat the cards played when you can, so it is %1."),
                  {CardWords(card)});
  if (card.Suit == g.LedSuit)
    return Filled(PlayerText("Hint", "The rules make you follow suit, so it is %1."), {CardWords(card)});
  return Filled(PlayerText("Hint", "The rules make you trump when you cannot follow, so it is %1."),
                {CardWords(card)});
}

// Ends a text with one full stop: a text that has one is not given a second, and an empty text
// stays empty.
std::string Sentence(std::string text) {
  if (!text.empty() && text.back() != '.') text += '.';
  return text;
}

}  // namespace

std::string CardWords(const TCard& card) {
  return Filled(PlayerText("Cards", "the %1"), {ShownCardName(card.Suit, card.Rank)});
}

THint CardHint(const TGame& game) {
  THint hint;
  hint.Kind = THintKind::Card;
  // What the choice would change in the table's memory (the suit rotation,
  // the bidder's trump lead, an answered signal) is left unapplied.
  const TGameState& g = game.State;
  const int position = g.TrickCount;
  const TPlayChoice choice = ComputerPlayTraced(g, game.Config.Personality, kSouth, position);
  TCard card = choice.Card;
  if (position > 1) card = Legalize(g, HandRules(game), kSouth, card);
  hint.Play = choice.Trace;
  hint.Required = !CardEquals(card, choice.Card);
  hint.Card = MakeCard(card.Suit, card.Rank);
  hint.Card.Slot = static_cast<int16_t>(FirstSlotOf(game.State.Hands[kSouth], card));
  hint.Choice = Filled(PlayerText("Hint", "Play %1"), {CardWords(card)});

  std::string reason = Sentence(PlayRuleText(choice.Trace));
  const int suit = choice.Trace.Suit;
  if (suit >= kClubs && suit <= kSpades && choice.Card.Suit != suit &&
      choice.Trace.Rule != TPlayRule::VoidThrowOff) {
    reason += CountSuit(game.State, kSouth, suit) == 0
                  ? Filled(PlayerText("Hint", " You hold no %1."), {ShownSuitName(suit)})
                  : Filled(PlayerText("Hint", " You hold no such card in %1."), {ShownSuitName(suit)});
  }
  if (hint.Required) reason += " " + RequiredWords(game.State, card);
  hint.Reason = reason;
  return hint;
}

THint BidHint(const TGame& game) {
  THint hint;
  hint.Kind = THintKind::Bid;
  // South's flags in the memory are only ever cleared by North, but the
  // decision is still made on a copy, as every hint is.
  TBidderMemory memory = game.Bidding;
  const TGameState& g = game.State;
  // The hand's amounts, as the auction holds them.
  const TGameRules rules = HandRules(game);
  const int32_t code = ComputerBidTraced(g, rules, memory, kSouth, hint.BidTrace);
  hint.Bid = code < 0 ? -1 : g.CurrentBid + AdjustComputerRaise(code, g.CurrentBid, rules.MinimumBid);
  hint.Choice = hint.Bid < 0
                    ? PlayerText("Hint", "Pass")
                    : Filled(PlayerText("Hint", "Bid %1"), {std::to_string(ShownBid(game, hint.Bid))});
  hint.Reason = Filled(PlayerText("Hint", "%1 Your estimate: %2."),
                       {Sentence(BidRuleText(hint.BidTrace, rules.BidByTens)),
                        BidEstimateText(hint.BidTrace, rules.BidByTens)});
  return hint;
}

THint TrumpHint(const TGame& game) {
  THint hint;
  hint.Kind = THintKind::Trump;
  hint.Trump = ComputerTrumpFor(game.State, HandRules(game), kSouth, &hint.TrumpRule);
  hint.Choice = Filled(PlayerText("Hint", "Name %1 trump"), {ShownSuitName(hint.Trump)});
  hint.Reason =
      Filled(PlayerText("Hint", "%1 You hold %2 %3."),
             {Sentence(TrumpRuleText(hint.TrumpRule)),
              std::to_string(CountSuit(game.State, kSouth, hint.Trump)), ShownSuitName(hint.Trump)});
  return hint;
}

THint PassHint(const TGame& game) {
  THint hint;
  hint.Kind = THintKind::Pass;
  const TGameState& g = game.State;
  std::string note;
  if (g.Bidder != kSouth && g.Bidder != kNorth) {
    hint.Kind = THintKind::None;
    return hint;
  }
  if (g.Bidder == kSouth) {
    // As the exchange builds the computer bidder's holding: its twenty and
    // the partner's four, sorted, its meld marked for the named trump.
    TPassHand holding;
    for (int i = 1; i <= 20; ++i) holding[i] = MakeCard(g.Hands[kSouth][i].Suit, g.Hands[kSouth][i].Rank);
    for (int i = 1; i <= 4; ++i) holding[20 + i] = game.PassedCards[i];
    SortPassHolding(g.ReferenceDeck, holding);
    PassMeldValue(g, HandRules(game), holding, TMeldMode::Estimate);
    PickBidderReturn(g.Trump, holding, hint.Pass, &hint.PassReasons);
  } else {
    THand hand = g.Hands[kSouth];
    PickPartnerPass(g, kSouth, hand, hint.Pass, &hint.PassReasons);
    if (PartnerMayPassMeld(g, kSouth))
      note = PlayerText("Hint", " Your meld is small, so melded cards may go too.");
  }
  hint.Choice = Filled(
      PlayerText("Hint", "Pass %1, %2, %3 and %4"),
      {CardWords(hint.Pass[1]), CardWords(hint.Pass[2]), CardWords(hint.Pass[3]), CardWords(hint.Pass[4])});
  std::string reason;
  for (int i = 1; i <= 4; ++i) {
    const TCard& c = hint.Pass[i];
    std::string why = PassReasonText(hint.PassReasons[i]);
    // A reason starts with a small letter in English: the sentence's first.
    if (!why.empty() && why[0] >= 'a' && why[0] <= 'z') why[0] = static_cast<char>(why[0] - 'a' + 'A');
    reason += std::string(i == 1 ? "" : " ") +
              Filled(PlayerText("Hint", "%1: %2."), {ShownCardName(c.Suit, c.Rank), why});
  }
  hint.Reason = reason + note;
  return hint;
}

THint SouthHint(const TGame& game) {
  switch (game.State.Phase) {
    case TPhase::Bidding: return BidHint(game);
    case TPhase::ChooseTrump: return TrumpHint(game);
    case TPhase::Exchange: return PassHint(game);
    case TPhase::SouthToPlay: return CardHint(game);
    default: {
      THint none;
      none.Reason = PlayerText(
          "Hint",
          "Nothing for you to decide now: ask when you are to bid, name trump, pass cards or play a card.");
      return none;
    }
  }
}
