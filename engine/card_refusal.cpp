/*
 * Works out which rule of play keeps some of South's cards back, from the trick and the hand
 * alone. RefusalReason splits the unplayed cards by PlayableSlots and infers the rule from which
 * ones stand. CardsWords then names those that would do.
 */
#include "engine/card_refusal.h"

#include <vector>

#include "engine/hint.h"
#include "engine/playable_cards.h"
#include "rules/player_text.h"

namespace {

// "the Ace, Ten or King of Hearts", each rank once, highest first.
std::string CardsWords(const std::vector<TCard>& cards) {
  // The list must not be empty, and the suit named is that of its first card. Copies of a rank are
  // named once.
  std::vector<int> ranks;
  for (const int rank : {kAce, kTen, kKing, kQueen, kJack})
    for (const TCard& c : cards)
      if (c.Rank == rank) {
        ranks.push_back(rank);
        break;
      }
  std::string words = ShownRankName(ranks.front());
  // Ace, Ten and King grow as "Ace", "Ace, Ten", "Ace, Ten or King".
  for (std::size_t i = 1; i < ranks.size(); ++i)
    words =
        Filled(i + 1 == ranks.size() ? PlayerText("Refusal", "%1 or %2") : PlayerText("Refusal", "%1, %2"),
               {words, ShownRankName(ranks[i])});
  return Filled(PlayerText("Refusal", "the %1 of %2"), {words, ShownSuitName(cards.front().Suit)});
}

}  // namespace

std::string RefusalReason(const TGame& game) {
  const TGameState& g = game.State;
  if (!g.SouthToPlay()) return {};
  const TArray<bool, 1, 20> playable = PlayableSlots(game);
  std::vector<TCard> allowed;
  bool someRefused = false;
  bool holdsLed = false, someDoNotBeat = false;
  for (int s = 1; s <= 20; ++s) {
    const TCard& c = g.Hands[kSouth][s];
    if (c.Played || c.Rank < 1) continue;
    holdsLed = holdsLed || c.Suit == g.LedSuit;
    if (playable[s])
      allowed.push_back(c);
    else
      someRefused = true;
  }
  // Leaving on an empty list also keeps the calls of front() below valid.
  if (allowed.empty() || !someRefused) return {};
  // The allowed cards are all of one suit: the led suit, or trump.
  for (int s = 1; s <= 20; ++s) {
    const TCard& c = g.Hands[kSouth][s];
    if (!c.Played && c.Rank >= 1 && c.Suit == allowed.front().Suit && !playable[s]) someDoNotBeat = true;
  }
  bool allBeat = true;
  for (const TCard& c : allowed) allBeat = allBeat && Beats(c, g.WinningCard, g.Trump);
  // Both tests are needed: if South's whole led suit happens to beat the trick, nothing of that
  // suit is refused and the rule is to follow.
  if (allBeat && someDoNotBeat)
    return Filled(PlayerText("Refusal", "You must beat %1: %2 will do"),
                  {CardWords(g.WinningCard), CardsWords(allowed)});
  if (holdsLed)
    return Filled(PlayerText("Refusal", "You must follow %1: %2 will do"),
                  {ShownSuitName(g.LedSuit), CardsWords(allowed)});
  return Filled(PlayerText("Refusal", "You must trump: %1 will do"), {CardsWords(allowed)});
}
