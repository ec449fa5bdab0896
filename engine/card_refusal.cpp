#include "engine/card_refusal.h"

#include <vector>

#include "engine/hint.h"
#include "engine/playable_cards.h"

namespace {

const char* RankWord(int rank) {
  switch (rank) {
    case kAce: return "Ace";
    case kTen: return "Ten";
    case kKing: return "King";
    case kQueen: return "Queen";
    case kJack: return "Jack";
    default: return "";
  }
}

// "the Ace, Ten or King of Hearts", each rank once, highest first.
std::string CardsWords(const std::vector<TCard>& cards) {
  std::vector<int> ranks;
  for (const int rank : {kAce, kTen, kKing, kQueen, kJack})
    for (const TCard& c : cards)
      if (c.Rank == rank) {
        ranks.push_back(rank);
        break;
      }
  std::string words = "the ";
  for (std::size_t i = 0; i < ranks.size(); ++i) {
    if (i > 0) words += i + 1 == ranks.size() ? " or " : ", ";
    words += RankWord(ranks[i]);
  }
  return words + " of " + SuitName(cards.front().Suit);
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
  if (allowed.empty() || !someRefused) return {};
  // The allowed cards are all of one suit: the led suit, or trump.
  for (int s = 1; s <= 20; ++s) {
    const TCard& c = g.Hands[kSouth][s];
    if (!c.Played && c.Rank >= 1 && c.Suit == allowed.front().Suit && !playable[s]) someDoNotBeat = true;
  }
  bool allBeat = true;
  for (const TCard& c : allowed) allBeat = allBeat && Beats(c, g.WinningCard, g.Trump);
  std::string rule;
  if (allBeat && someDoNotBeat)
    rule = "You must beat " + CardWords(g.WinningCard);
  else if (holdsLed)
    rule = "You must follow " + SuitName(g.LedSuit);
  else
    rule = "You must trump";
  return rule + ": " + CardsWords(allowed) + " will do";
}
