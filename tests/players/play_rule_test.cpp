// The rule that chose each card: a table of positions, one or more for every
// rule of the computer's card play, with the card the rule plays and its
// words; and the traced choice is the very choice of play, state and all.

#include "players/play_rule.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "players/card_finding.h"
#include "players/card_play.h"
#include "players/trick_hand_fixture.h"
#include "rules/random.h"

namespace {

using trickhand::C;
using trickhand::Code;
using trickhand::HandOf;
using trickhand::Steady;

// South at a table in trick play: trump Hearts, North the bidder, the other
// hands empty, nothing trumped or signalled.
struct Table {
  TGameState g;
  TPersonality personality = Steady();
  Table() {
    g.Trump = kHearts;
    g.Bidder = kNorth;
    for (int seat = 1; seat <= 4; ++seat) g.Hands[seat] = HandOf("");
    g.Memory.Signals.Fill(TSignals{});
    // A case that never calls Trick keeps these two values, so South is about to play the first
    // card of a trick.
    g.TrickCount = 1;
    g.Leader = kSouth;
  }
  // Returns the table so that a case can write South(...).Trick(...) in one expression. It
  // replaces the whole hand, so a second call does not add cards to the first.
  Table& South(const std::string& codes) {
    g.Hands[kSouth] = HandOf(codes);
    // South's void flags have to agree with the hand just dealt: "QC JD" marks Hearts and Spades
    // void and leaves Clubs and Diamonds open. The other seats' flags stay as the state was built,
    // although their hands are empty.
    for (int s = 0; s <= 3; ++s) g.Memory.Void[kSouth][s] = CountSuit(g, kSouth, s) == 0;
    return *this;
  }
  // The codes are read in playing order from the leader, and the order round the table is West,
  // North, East, South. Three cards from West therefore make South last to play, two from North
  // make South third, and one from East leaves West still to come.
  Table& Trick(int leader, const std::string& codes) {
    trickhand::PutTrick(g, leader, codes);
    return *this;
  }
};

// A generator state whose first draw lies in [lo, hi).
uint32_t SeedDrawingIn(double lo, double hi) {
  for (uint32_t seed = 1;; ++seed) {
    // RandomReal moves its argument on, so the draw is made on a copy and the untouched seed is
    // returned; a game started from that seed then repeats this very draw first. The search has no
    // upper limit, so the interval must be one that some seed can hit.
    uint32_t copy = seed;
    const double u = RandomReal(copy);
    if (u >= lo && u < hi) return seed;
  }
}

// One position and what is expected of it. A null card or text means that the position does not
// fix it, usually because the suit is drawn by chance; the rule itself is checked in every case.
struct Case {
  const char* name;
  // Run on a newly built Table by each test that uses the case, so it may change anything in it
  // without affecting the next case.
  std::function<void(Table&)> setUp;
  TPlayRule rule;
  const char* card;  // the rule's card, before the rules of play have their say
  // A null here also selects the case for the test of drawn suits, so a case whose suit is drawn
  // should leave it null.
  const char* text;
};

const Case kCases[] = {
    {"lead an Ace", [](Table& t) { t.South("AS KS QC"); }, TPlayRule::LeadAce, "AS",
     "Lead your Ace of a suit nobody has trumped"},
    {"lead from length, the Ace's suit signalled",
     [](Table& t) {
       t.South("AS QC JC");
       // West is an opponent, and the signal names the suit of South's one Ace. That leaves no Ace
       // to lead, so the choice moves to Clubs, the longest suit, where the low card expected is
       // the Queen and not the Jack.
       t.g.Memory.Signals[kWest] = {kSpades, kNoSuit};
     },
     TPlayRule::LeadAceAvoidingSignals, "QC",
     "Your Aces are in suits the opponents have signalled: lead low from your longest suit instead"},
    {"the trump Ace for the bidding partner", [](Table& t) { t.South("AH QC"); },
     TPlayRule::LeadTrumpAceForBidder, "AH",
     "Your partner is the bidder: lead your Ace of trump to draw the opponents' trumps"},
    {"a counter into the partner's trumping",
     [](Table& t) {
       t.South("KS QS QC");
       // North is the partner. The King is expected because it is a counter; the Queen of the same
       // suit would give him nothing to win.
       t.g.Memory.TrumpedIn[kNorth][kSpades] = true;
     },
     TPlayRule::LeadCounterPartnerTrumps, "KS",
     "Your partner trumps Spades: lead a counter there for him to trump"},
    {"a counter into the partner's signal",
     [](Table& t) {
       t.South("KD QC");
       t.g.Memory.Signals[kNorth] = {kDiamonds, kNoSuit};
     },
     TPlayRule::LeadCounterPartnerSignalled, "KD",
     "Your partner signalled Diamonds: lead him a counter there"},
    {"the bidder's low trump",
     [](Table& t) {
       t.South("KH QH QC");
       // Replaces North, whom the table names as bidder; with North left in place South would be
       // the bidder's partner, and this rule is about the bidder's own lead.
       t.g.Bidder = kSouth;
     },
     TPlayRule::LeadBidderLowTrump, "QH",
     "You are the bidder: lead a low trump, once in the hand, to draw the opponents' trumps"},
    {"no Ace to cash", [](Table& t) { t.South("QC JC KD"); }, TPlayRule::LeadFromLength, "QC",
     "No Ace to cash: lead low from your longest suit"},
    {"sandbagging lead",
     [](Table& t) {
       t.South("AS QS QC QD");
       t.personality.Sandbag[PersonalityIndex(kSouth)] = 33;
       // A fixed seed makes the drawn suit the same on every run. The suit is still not written
       // down here: the test of drawn suits compares the card with the suit in the trace instead.
       t.g.Seed = 7;
     },
     TPlayRule::LeadSandbagLow, nullptr, nullptr},
    {"trumps led, take with the Ace", [](Table& t) { t.South("AH QH QC").Trick(kEast, "KH"); },
     TPlayRule::TrumpLedTakeWithAce, "AH", "Trumps are led: take the trick with your Ace of trump"},
    {"the trump Ace led", [](Table& t) { t.South("AH QH").Trick(kEast, "AH"); },
     TPlayRule::TrumpAceLedPlayLow, "QH", "The Ace of trump was led: yours cannot beat it, play low"},
    {"trumps led, the partner's Ace down", [](Table& t) { t.South("AH KH QH").Trick(kNorth, "AH JH"); },
     TPlayRule::TrumpLedAceDownGiveCounter, "KH",
     "Trumps are led, an Ace is down and your partner is winning: give him a counter"},
    {"trumps led, an opponent's Ace down", [](Table& t) { t.South("AH KH QH").Trick(kNorth, "JH AH"); },
     TPlayRule::TrumpLedAceDownPlayLow, "QH",
     "Trumps are led and an Ace is already down: yours cannot beat it, play low"},
    {"void, the partner's Ace winning", [](Table& t) { t.South("KH QH QC").Trick(kNorth, "AS QS"); },
     TPlayRule::VoidCounterOnPartnersAce, "KH",
     "You cannot follow suit and your partner's Ace is winning: trump in with a counter"},
    {"void, an opponent's Ace winning", [](Table& t) { t.South("KH QH QC").Trick(kEast, "AS"); },
     TPlayRule::VoidTrumpLowUnderAce, "QH", "You cannot follow suit and an Ace is winning: trump low"},
    {"void, the next player trumps too",
     [](Table& t) {
       t.South("AH TH KH QC").Trick(kEast, "KS");
       // This record is what separates the case from the plain "void, trump to win" below. Against
       // the same King of Spades, the King of trump is enough there, but with West likely to trump
       // as well the Ten is expected here.
       t.g.Memory.TrumpedIn[kWest][kSpades] = true;
     },
     TPlayRule::VoidTrumpHighBeforeNext, "TH",
     "You cannot follow suit and the next player trumps it too: trump high, with an Ace or Ten"},
    {"void, trump to win", [](Table& t) { t.South("AH KH QC").Trick(kEast, "KS"); },
     TPlayRule::VoidTrumpToWin, "KH",
     "You cannot follow suit: trump it, with a King or Ten when that wins, else with your Ace"},
    {"void in the suit and in trumps", [](Table& t) { t.South("QC JD").Trick(kEast, "KS"); },
     TPlayRule::VoidThrowOff, nullptr, "You can neither follow suit nor trump: throw off a card"},
    {"last, the partner winning", [](Table& t) { t.South("TS QS").Trick(kWest, "QS AS KS"); },
     TPlayRule::LastPartnerWinning, "TS", "Partner is winning: give him a counter"},
    {"last, the trick trumped", [](Table& t) { t.South("TS QS").Trick(kWest, "KS JS QH"); },
     TPlayRule::LastTrickTrumped, "QS", "The trick has been trumped: play low"},
    {"last, an Ace winning", [](Table& t) { t.South("TS QS").Trick(kWest, "AS JS KS"); },
     TPlayRule::LastAceWinning, "QS", "An Ace is winning the trick: play low"},
    {"last, take with the Ace", [](Table& t) { t.South("AS QS").Trick(kWest, "KS JS QS"); },
     TPlayRule::LastTakeWithAce, "AS", "You play last: take the trick with your Ace"},
    {"last, no Ace", [](Table& t) { t.South("TS QS JS").Trick(kWest, "KS JS QS"); }, TPlayRule::LastPlayLow,
     "QS", "You play last and hold no Ace of the suit: play low"},
    {"the next player trumps the suit",
     [](Table& t) {
       // Hand and trick are those of "an opponent winning, an Ace in hand", where the Ace is
       // played. West's record of trumping Spades alone turns the answer into the Queen.
       t.South("AS QS").Trick(kEast, "KS");
       t.g.Memory.TrumpedIn[kWest][kSpades] = true;
     },
     TPlayRule::NextPlayerTrumps, "QS", "The next player trumps this suit: play low"},
    {"the partner led an Ace", [](Table& t) { t.South("KS QS").Trick(kNorth, "AS JS"); },
     TPlayRule::PartnerLedAce, "KS", "Your partner led an Ace: give him a counter"},
    {"the partner winning, an Ace in hand", [](Table& t) { t.South("AS QS").Trick(kNorth, "KS JS"); },
     TPlayRule::PartnerWinningPlayAce, "AS", "Your partner is winning: make sure of the trick with your Ace"},
    {"the partner winning, no Ace", [](Table& t) { t.South("QS JS").Trick(kNorth, "KS JS"); },
     TPlayRule::PartnerWinningPlayLow, "QS", "Your partner is winning: play low"},
    {"an opponent trumped", [](Table& t) { t.South("AS QS").Trick(kNorth, "KS QH"); },
     TPlayRule::OpponentTrumped, "QS", "An opponent has trumped: play low"},
    {"an opponent winning, an Ace in hand", [](Table& t) { t.South("AS QS").Trick(kEast, "KS"); },
     TPlayRule::OpponentWinningTakeWithAce, "AS", "An opponent is winning: take the trick with your Ace"},
    {"an Ace just played", [](Table& t) { t.South("AS QS").Trick(kNorth, "QS AS"); },
     TPlayRule::AceJustPlayed, "QS", "An Ace was just played: yours cannot beat it, play low"},
    {"sandbagging follow",
     [](Table& t) {
       t.South("AS QS").Trick(kEast, "KS");
       // Without this setting the same hand and trick give the Ace, under "an opponent winning, an
       // Ace in hand".
       t.personality.Sandbag[PersonalityIndex(kSouth)] = 33;
     },
     TPlayRule::SandbagHoldAce, "QS", "Holding back your Ace (the Sandbag personality): play low"},
    {"sandbagging with the partner winning",
     [](Table& t) {
       // The second way into SandbagHoldAce: here North's King is winning, and the Ace that would
       // otherwise make sure of the trick is held back. Rule and words are the same as when an
       // opponent is winning.
       t.South("AS QS").Trick(kNorth, "KS JS");
       t.personality.Sandbag[PersonalityIndex(kSouth)] = 33;
     },
     TPlayRule::SandbagHoldAce, "QS", "Holding back your Ace (the Sandbag personality): play low"},
    {"an opponent winning, no Ace", [](Table& t) { t.South("QS JS").Trick(kEast, "KS"); },
     TPlayRule::OpponentWinningPlayLow, "QS",
     "An opponent is winning and you hold no Ace of the suit: play low"},
    // At random: the style is the generator's first draw times five.
    {"at random, to win",
     [](Table& t) {
       t.South("AS AH AC AD");
       t.personality.Randomness[PersonalityIndex(kSouth)] = 33;
       // A draw u in [0, 0.2) makes u times five lie in [0, 1), so the style is 0. The next three
       // cases take the following fifths and so reach styles 1, 2 and 3; a change in the number or
       // order of styles means new intervals here.
       t.g.Seed = SeedDrawingIn(0.0, 0.2);
     },
     TPlayRule::RandomToWin, nullptr, nullptr},
    {"at random, a counter",
     [](Table& t) {
       t.South("KS KH KC KD");
       t.personality.Randomness[PersonalityIndex(kSouth)] = 33;
       t.g.Seed = SeedDrawingIn(0.2, 0.4);
     },
     TPlayRule::RandomCounter, nullptr, nullptr},
    {"at random, low",
     [](Table& t) {
       t.South("QS QH QC QD");
       t.personality.Randomness[PersonalityIndex(kSouth)] = 33;
       t.g.Seed = SeedDrawingIn(0.4, 0.6);
     },
     TPlayRule::RandomLow, nullptr, nullptr},
    {"at random, a low trump",
     [](Table& t) {
       // Trump is Hearts and the hand has one Heart, so this style leaves no choice of suit. That
       // is why card and words can be written out here and not in the three random cases before
       // it.
       t.South("QS QH QC QD");
       t.personality.Randomness[PersonalityIndex(kSouth)] = 33;
       t.g.Seed = SeedDrawingIn(0.6, 0.8);
     },
     TPlayRule::RandomLowTrump, "QH", "Playing by chance (the Randomness personality): play a low trump"},
};

// Compares field by field, so a field added to the update must be added here too, or the tests
// will not notice that tracing changes it.
bool SameUpdate(const TMemoryUpdate& a, const TMemoryUpdate& b) {
  return a.SuitRotation == b.SuitRotation && a.BidderLedTrump == b.BidderLedTrump &&
         a.AnsweredSignalOf == b.AnsweredSignalOf;
}

TEST(PlayRules, EachRuleNamesItsCardInWords) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Table t;
    c.setUp(t);
    const TPlayDecision decision = ComputerPlay(t.g, t.personality, kSouth, t.g.TrickCount);
    // Gets the same table as the call before, not a fresh one. If the first call moved the seed or
    // the memory on, the rules that draw by chance could give a different card here.
    const TPlayChoice choice = ComputerPlayTraced(t.g, t.personality, kSouth, t.g.TrickCount);
    EXPECT_EQ(choice.Trace.Rule, c.rule) << PlayRuleText(choice.Trace);
    EXPECT_TRUE(CardEquals(choice.Card, decision.Card))
        << Code(choice.Card) << " against " << Code(decision.Card);
    EXPECT_TRUE(SameUpdate(decision.Memory, choice.Memory))
        << "tracing changes what the choice leaves behind";
    if (c.card) {
      EXPECT_EQ(Code(choice.Card), c.card);
    }
    if (c.text) {
      EXPECT_EQ(PlayRuleText(choice.Trace), c.text);
    }
    // Covers the cases without expected words: they must still say something.
    EXPECT_FALSE(PlayRuleText(choice.Trace).empty());
  }
}

TEST(PlayRules, RandomAndSandbagRulesSayTheSuitTheyDrew) {
  for (const Case& c : kCases) {
    // Keeps the four cases whose suit is drawn: the sandbagging lead and the first three random
    // styles.
    if (c.text) continue;
    SCOPED_TRACE(c.name);
    Table t;
    c.setUp(t);
    const TPlayChoice choice = ComputerPlayTraced(t.g, t.personality, kSouth, t.g.TrickCount);
    if (c.rule == TPlayRule::VoidThrowOff) continue;
    // South holds one card of each suit of the rank the rule looks for: the
    // card is of the suit drawn, and the words name it.
    EXPECT_EQ(choice.Card.Suit, choice.Trace.Suit) << Code(choice.Card);
    EXPECT_NE(PlayRuleText(choice.Trace).find(SuitName(choice.Trace.Suit)), std::string::npos)
        << PlayRuleText(choice.Trace);
  }
}

TEST(PlayRules, EveryRuleHasAPositionAndWordsOfItsOwn) {
  // A set, because a rule may have several positions; SandbagHoldAce has two.
  std::set<TPlayRule> covered;
  for (const Case& c : kCases) covered.insert(c.rule);
  std::set<std::string> texts;
  // Walks the rules by number, from the one after None up to and including kLastPlayRule. The
  // numbers must have no gaps, and a new last rule must move kLastPlayRule, or it is not checked.
  for (int r = static_cast<int>(TPlayRule::None) + 1; r <= static_cast<int>(kLastPlayRule); ++r) {
    const auto rule = static_cast<TPlayRule>(r);
    EXPECT_TRUE(covered.count(rule)) << "no position for rule " << r;
    // The same suit is given to every rule, so two rules cannot pass as different merely by naming
    // different suits.
    const std::string text = PlayRuleText({rule, kClubs});
    EXPECT_FALSE(text.empty()) << r;
    // The second member is false when the set already held the text, which is how a repeat is
    // found.
    EXPECT_TRUE(texts.insert(text).second) << "two rules say: " << text;
  }
}

}  // namespace
