/*
 * Checks the rule that turns the card a player offers into the one that may be played. Table cases
 * are written as card codes, from which the test sets up the state the rule depends on: West's
 * hand and voids, the trick, the led suit and the winning card. Legalize's answer is compared by
 * code, and IsLegalPlay must agree with it. A separate test covers the card's slot, which the
 * codes do not show.
 */
#include "rules/legality.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

TCard C(const std::string& code) {
  TCard c;
  EXPECT_TRUE(ParseCardCode(code, c)) << code;
  return c;
}

struct Case {
  const char* name;
  int trump;
  const char* trick;  // cards already played, the first one led
  const char* hand;   // the seat's unplayed cards in slot order
  const char* offered;
  bool allowRuff;
  const char* expected;
};

// West plays; the hand is written in sorted order, so the last matching card
// is the lowest one in hand order.
const Case kCases[] = {
    {"following low while holding a card that beats", kHearts, "TS", "AS QS KH", "QS", false, "AS"},
    {"the lowest card that beats in hand order", kHearts, "QS", "AS TS KS JS", "JS", false, "KS"},
    {"cannot beat: any card of the led suit", kHearts, "AS", "TS QS KD", "TS", false, "TS"},
    {"cannot beat, off suit offered: follow", kHearts, "AS", "TS QS KD", "KD", false, "QS"},
    {"holding the led suit, a trump that would win is refused", kHearts, "AS", "QS AH", "AH", false, "QS"},
    {"void, holding trumps, nobody has trumped: the lowest trump", kHearts, "TS", "QH JH KD", "KD", false,
     "JH"},
    {"void, a higher trump winning: must still trump", kHearts, "TS AH", "QH KD", "KD", false, "QH"},
    {"void, a higher trump winning: ruff allowed, any card", kHearts, "TS AH", "QH KD", "KD", true, "KD"},
    {"void, a trump that overtrumps is required", kHearts, "TS QH", "AH JH KD", "KD", true, "AH"},
    {"void in the led suit and in trumps: any card", kHearts, "TS", "KD QC", "QC", false, "QC"},
    {"trump led, cannot overtrump, off suit offered: follow", kHearts, "AH", "QH KD", "KD", false, "QH"},
    {"trump led, cannot overtrump, ruff allowed: off suit kept", kHearts, "AH", "QH KD", "KD", true, "KD"},
    {"trump led, can overtrump: must", kHearts, "KH", "AH QH KD", "QH", true, "AH"},
    {"the same card twice: the first played stays ahead", kHearts, "AS", "AS KD", "AS", false, "AS"},
    {"a trump already in, following suit is enough", kHearts, "KS JH", "AS QS", "QS", false, "QS"},
};

TEST(Legalize, TableOfCases) {
  for (const Case& c : kCases) {
    TGameState g;
    TGameRules rules;
    rules.AllowRuff = c.allowRuff;
    g.Trump = c.trump;
    THand& hand = g.Hands[kWest];
    // Slots the case does not fill stay played, so neither the suit counts nor the search for a
    // card sees them.
    for (TCard& card : hand) card.Played = true;
    std::istringstream handCodes(c.hand);
    std::string code;
    int slot = 1;
    while (handCodes >> code) hand[slot++] = C(code);
    // Counted from the hand, so this has to follow the dealing: QH JH KD makes West void in clubs
    // and spades, and a spade lead then calls for a trump.
    for (int s = 0; s <= 3; ++s) g.Memory.Void[kWest][s] = CountSuit(g, kWest, s) == 0;
    std::istringstream trickCodes(c.trick);
    int count = 0;
    while (trickCodes >> code) g.Trick[++count] = C(code);
    g.LedSuit = static_cast<uint8_t>(g.Trick[1].Suit);
    // For the trick TS QH with hearts as trump this is the QH in place 2, and TrickCount then
    // becomes 3, the place West is to fill.
    g.WinningCard = g.Trick[TrickWinnerIndex(g.Trick, count, g.Trump)];
    g.TrickCount = count + 1;

    const TCard played = Legalize(g, rules, kWest, C(c.offered));
    EXPECT_EQ(CardCode(played), c.expected) << c.name;
    // An offer is legal exactly when Legalize would hand the same card back.
    EXPECT_EQ(IsLegalPlay(g, rules, kWest, C(c.offered)), std::string(c.offered) == c.expected) << c.name;
  }
}

// Both aces beat the king led, and a search from slot 20 down would meet the one in slot 2 first.
// The offered ace is legal, so it must come back as it is, with slot 1, and not be exchanged for
// its twin.
TEST(Legalize, KeepsTheOfferedCardsSlot) {
  TGameState g;
  TGameRules rules;
  g.Trump = kHearts;
  for (TCard& card : g.Hands[kWest]) card.Played = true;
  g.Hands[kWest][1] = C("AS");
  g.Hands[kWest][2] = C("AS");
  g.Trick[1] = C("KS");
  g.LedSuit = kSpades;
  g.WinningCard = g.Trick[1];
  g.TrickCount = 2;
  TCard offered = C("AS");
  offered.Slot = 1;
  EXPECT_EQ(Legalize(g, rules, kWest, offered).Slot, 1);
}

}  // namespace
