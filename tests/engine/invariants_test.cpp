// Whole games with the computer in every seat, checked as they go: every
// card of the deal is played exactly once and by its owner, every card is
// one the rules allow, each trick goes to the card that should take it and
// its winner leads the next, the counters of a hand add up to the counter
// cards plus the last trick, play leaves the generator alone, and the score
// box tells how the scores moved.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/auto_play.h"
#include "engine/bidding.h"
#include "engine/fake_view_fixture.h"
#include "engine/hand_cycle.h"
#include "engine/playable_cards.h"
#include "engine/score_sheet.h"
#include "engine/scoring.h"
#include "engine/trick_play.h"
#include "engine/undo.h"
#include "rules/legality.h"

namespace {

// The rules of a legal card, written from the rules, apart from the engine's
// routine: a seat that can follow must; one that cannot must trump (unless
// ruffing is optional); and of those, a card that beats the trick if any
// does, trump included only when the seat may trump.
bool IsAllowed(const THand& hand, const std::vector<TCard>& trick, const TCard& card, int trump,
               bool allowRuff) {
  const int led = trick.front().Suit;
  TArray<TCard, 1, 4> sofar;
  for (std::size_t i = 0; i < trick.size(); ++i) sofar[static_cast<int>(i) + 1] = trick[i];
  const TCard winning = sofar[TrickWinnerIndex(sofar, static_cast<int>(trick.size()), trump)];
  std::vector<TCard> held;
  for (const TCard& c : hand)
    if (!c.Played) held.push_back(c);
  const auto holds = [&](int suit) {
    return std::any_of(held.begin(), held.end(), [&](const TCard& c) { return c.Suit == suit; });
  };
  std::vector<TCard> follow;
  for (const TCard& c : held)
    if (holds(led) ? c.Suit == led : holds(trump) ? c.Suit == trump : true) follow.push_back(c);
  std::vector<TCard> beaters;
  for (const TCard& c : follow)
    if (Beats(c, winning, trump)) beaters.push_back(c);
  const auto among = [&](const std::vector<TCard>& cards) {
    return std::any_of(cards.begin(), cards.end(), [&](const TCard& c) { return CardEquals(c, card); });
  };
  if (!beaters.empty()) return among(beaters);
  if (allowRuff && (!holds(led) || led == trump)) return true;
  return among(follow);
}

struct Options {
  const char* name;
  bool allowRuff = false;
  bool byTens = false;
  bool passFour = false;
  bool bidderWinsIfBoth = false;
};

class InvariantsTest : public GameTest {
 protected:
  InvariantsTest() {
    Game.ComputerSouth = true;
    Config.ConfirmPass = false;
  }

  // South's card when the table waits for it; the computer's by default.
  std::function<void()> SouthMove = [this] { PlayNext(Game); };

  void CheckPlayedHand(const TArray<THand, 1, 4>& dealt, int32_t lastTrickCards) {
    // Every card of the deal was played once, by its owner.
    ASSERT_EQ(G.CardsPlayed, 80);
    for (int seat = 1; seat <= 4; ++seat)
      for (const TCard& c : G.Hands[seat]) {
        EXPECT_TRUE(c.Played);
        EXPECT_EQ(c.PlayedBy, seat);
      }
    // Replay the history against the hands as play began.
    TArray<THand, 1, 4> hands = dealt;
    int leader = G.Bidder;
    TArray<int32_t, 1, 4> counters{};
    for (int trick = 0; trick < 20; ++trick) {
      std::vector<TCard> cards;
      int seat = leader;
      for (int pos = 1; pos <= 4; ++pos) {
        const TCard& card = G.History[trick * 4 + pos];
        EXPECT_EQ(card.PlayedBy, seat) << "trick " << trick + 1;
        if (pos > 1) {
          EXPECT_TRUE(IsAllowed(hands[seat], cards, card, G.Trump, Config.AllowRuff))
              << CardCode(card) << " by seat " << seat << " in trick " << trick + 1;
        }
        bool found = false;
        for (TCard& c : hands[seat]) {
          if (!c.Played && CardEquals(c, card)) {
            c.Played = found = true;
            break;
          }
        }
        EXPECT_TRUE(found) << CardCode(card) << " not held by seat " << seat;
        cards.push_back(card);
        seat = NextSeat(seat);
      }
      TArray<TCard, 1, 4> t{{cards[0], cards[1], cards[2], cards[3]}};
      const int winner = t[TrickWinnerIndex(t, 4, G.Trump)].PlayedBy;
      for (const TCard& c : cards) counters[winner] += IsCounter(c.Rank) ? 1 : 0;
      if (trick == 19) counters[winner] += lastTrickCards;
      leader = winner;
    }
    EXPECT_EQ(counters, G.Counters);
    int32_t total = 0;
    for (int s = 1; s <= 4; ++s) total += G.Counters[s];
    EXPECT_EQ(total, 48 + lastTrickCards);
  }

  // Plays the game to its end; returns the number of hands.
  int PlayGame(int32_t number) {
    Config.LastGameNumber = number - 1;
    Config.DealSequential = true;
    TScoreSheet sheet;
    Game.Listeners.assign(1, &sheet);
    const size_t boxesBefore = View.ScoreBoxes.size();
    NewGame(Game);
    EXPECT_EQ(G.GameNumber, number);
    const int32_t lastTrickCards = Config.BidByTens ? Config.LastTrickPoints / 10 : Config.LastTrickPoints;
    TArray<THand, 1, 4> dealt;
    uint32_t seedAtPlay = 0;
    int hands = 0;
    bool played = false;
    for (int step = 0; step < 20000 && G.GameInProgress(); ++step) {
      TTableModel& t = Game.Table;
      if (t.Visible(TControl::GBDoBid)) {
        TypeBid(Game, std::nullopt);
        BidOK(Game);
      } else if (t.Visible(TControl::BBeginBid)) {
        BeginBidding(Game);
      } else if (t.Visible(TControl::BPlay)) {
        dealt = G.Hands;
        seedAtPlay = G.Seed;
        played = true;
        StartPlay(Game);
      } else if (G.WaitNextTrick()) {
        NextTrick(Game);
      } else if (G.SouthToPlay()) {
        SouthMove();
      } else if (t.Visible(TControl::BScore)) {
        if (played) CheckPlayedHand(dealt, lastTrickCards);
        EXPECT_EQ(G.Seed, seedAtPlay) << "play drew from the generator";
        const int32_t ns = G.ScoreNS, ew = G.ScoreEW;
        const size_t boxes = View.ScoreBoxes.size();
        const int bidder = G.Bidder;
        const int32_t contract = G.Contract;
        ScoreHand(Game);
        ++hands;
        played = false;
        CheckScoreBox(boxes, ns, ew, bidder, contract);
      } else if (View.ScoreBoxes.size() > static_cast<size_t>(hands)) {
        // A bid lost in the meld phase was scored at once.
        ++hands;
        played = false;
      } else {
        ADD_FAILURE() << "the table waits for nothing";
        break;
      }
    }
    // The score sheet holds a row for every hand, each as its score box said.
    EXPECT_EQ(sheet.Rows().size(), View.ScoreBoxes.size() - boxesBefore);
    for (size_t i = 0; i < sheet.Rows().size() && boxesBefore + i < View.ScoreBoxes.size(); ++i) {
      const TScoreBoxIn& box = View.ScoreBoxes[boxesBefore + i];
      const TScoreSheetRow& row = sheet.Rows()[i];
      EXPECT_EQ(std::to_string(row.ScoreNS), box.TotNS) << "hand " << i + 1;
      EXPECT_EQ(std::to_string(row.ScoreEW), box.TotEW) << "hand " << i + 1;
      EXPECT_EQ(std::to_string(row.CountersNS), box.CtrsNS) << "hand " << i + 1;
      EXPECT_EQ(std::to_string(row.MeldEW), box.MeldEW) << "hand " << i + 1;
    }
    Game.Listeners.clear();
    EXPECT_FALSE(G.GameInProgress()) << "game " << number << " did not end: " << hands << " hands, "
                                     << G.ScoreNS << " to " << G.ScoreEW << " contract " << G.Contract
                                     << " bidlost " << G.BidLost;
    return hands;
  }

  void CheckScoreBox(size_t index, int32_t ns, int32_t ew, int bidder, int32_t contract) {
    ASSERT_GT(View.ScoreBoxes.size(), index);
    const TScoreBoxIn& box = View.ScoreBoxes[index];
    EXPECT_EQ(box.PrevNS, std::to_string(ns));
    EXPECT_EQ(box.PrevEW, std::to_string(ew));
    const bool ended = !G.GameInProgress();
    // The totals are the scores the table keeps; a game's end shows them too.
    if (ended) {
      EXPECT_EQ(box.TotNS, std::to_string(G.ScoreNS));
      EXPECT_EQ(box.TotEW, std::to_string(G.ScoreEW));
    }
    const int32_t set = -(contract * (Config.BidByTens ? 10 : 1));
    const bool nsBid = bidder == kNorth || bidder == kSouth;
    if (!box.SetMessage.empty()) {
      EXPECT_EQ(nsBid ? box.CtrsNS : box.CtrsEW, std::to_string(set));
      EXPECT_EQ(nsBid ? box.MeldNS : box.MeldEW, "0");
    }
    EXPECT_EQ(box.Message == kNextHandText, !ended);
  }
};

TEST_F(InvariantsTest, WholeGamesUnderSeveralOptionSets) {
  const Options optionSets[] = {
      {"defaults"},
      {"ruff allowed", true},
      {"by tens", false, true},
      {"passing four", false, false, true},
      {"bidder wins if both", true, false, false, true},
  };
  int games = 0, hands = 0;
  for (const Options& o : optionSets) {
    ResetConfig(Config);
    Config.ConfirmPass = false;
    Config.AllowRuff = o.allowRuff;
    Config.PassFour = o.passFour;
    Config.BidderWinsIfBoth = o.bidderWinsIfBoth;
    if (o.byTens) {
      Config.BidByTens = true;
      Config.MinimumBid = 5;  // held in tens: an opening bid of 50
      Config.CountersToSave = Config.CountersForMeld = 200;
      Config.LastTrickPoints = 20;
      Config.ScoreToWin = 3500;
    }
    for (int32_t number = 1; number <= 8; ++number) {
      SCOPED_TRACE(std::string(o.name) + " game " + std::to_string(number * 101));
      hands += PlayGame(number * 101);
      ++games;
      if (HasFatalFailure()) return;
    }
  }
  EXPECT_EQ(games, 40);
  EXPECT_GT(hands, 40);
  EXPECT_EQ(Config.GamesPlayed, 8) << "the last option set's record";
}

}  // namespace

namespace {

// The human plays South: a card is tried from the left of the row until one
// is taken (an illegal one brings the not-legal dialog), now and then the
// last trick is taken back, and some hands are finished by the computer.
TEST_F(InvariantsTest, TheHumanPlaysSouthThroughWholeGames) {
  ResetConfig(Config);
  Config.ConfirmPass = false;
  int refused = 0, undos = 0, finished = 0, turns = 0;
  SouthMove = [&] {
    ++turns;
    if (turns % 11 == 0 && G.CardsPlayed >= 4) {
      Undo(Game);
      ++undos;
      return;
    }
    if (turns % 29 == 0) {
      FinishAllTricks(Game);
      ++finished;
      return;
    }
    // The cards the table marks playable are those the rules allow.
    const TArray<bool, 1, 20> playable = PlayableSlots(Game);
    std::vector<TCard> trick;
    for (int pos = 1; pos < G.TrickCount; ++pos) trick.push_back(G.Trick[pos]);
    for (int slot = 1; slot <= 20; ++slot) {
      const TCard& c = G.Hands[kSouth][slot];
      const bool allowed =
          !c.Played && (trick.empty() || IsAllowed(G.Hands[kSouth], trick, c, G.Trump, Config.AllowRuff));
      EXPECT_EQ(playable[slot], allowed) << CardCode(c) << " in trick " << G.TrickNo;
    }
    const int before = G.CardsPlayed;
    for (int slot = 1; slot <= 20 && G.CardsPlayed == before; ++slot) {
      if (G.Hands[kSouth][slot].Played) continue;
      const bool legal = G.TrickCount == 1 || IsLegalPlay(G, Config, kSouth, G.Hands[kSouth][slot]);
      if (!legal) {
        View.NotLegalAnswers.push_back(TNotLegalOut{false});
        ++refused;
      }
      const size_t dialogs = static_cast<size_t>(View.Count("NotLegal"));
      CardClick(Game, Config.ReverseOrder ? 21 - slot : slot);
      EXPECT_EQ(static_cast<size_t>(View.Count("NotLegal")), dialogs + (legal ? 0 : 1));
      EXPECT_EQ(G.CardsPlayed > before, legal);
    }
    ASSERT_GT(G.CardsPlayed, before) << "no card of South's was taken";
  };
  for (int32_t number : {11, 12, 13, 14}) {
    SCOPED_TRACE("game " + std::to_string(number));
    Config.ReverseOrder = number % 2 == 0;
    PlayGame(number);
    if (HasFatalFailure()) return;
  }
  EXPECT_GT(refused, 10);
  EXPECT_GT(undos, 5);
  EXPECT_GT(finished, 1);
  EXPECT_EQ(View.NotLegalAnswers.size(), 0u);
}

}  // namespace
