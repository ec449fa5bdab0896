// The hint is what the computer then does for South: over whole seeded games
// with the computer in every seat, every card hint is the card "Play Next"
// plays, every bid hint the call the computer makes, every trump hint the
// suit it names and every pass hint the four cards it passes; and asking for
// a hint leaves every byte of the game's state as it was.

#include "engine/hint.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/auto_play.h"
#include "engine/bidding.h"
#include "engine/card_passing.h"
#include "engine/fake_view_fixture.h"
#include "engine/hand_cycle.h"
#include "engine/play_fixture.h"
#include "engine/scoring.h"
#include "engine/trick_play.h"

namespace {

static_assert(std::is_trivially_copyable_v<TGameState>);
static_assert(std::is_trivially_copyable_v<TBidderMemory>);

// The state and the bidders' memory, byte for byte.
std::vector<unsigned char> Snapshot(const TGame& game) {
  std::vector<unsigned char> bytes(sizeof(TGameState) + sizeof(TBidderMemory));
  std::memcpy(bytes.data(), &game.State, sizeof(TGameState));
  std::memcpy(bytes.data() + sizeof(TGameState), &game.Bidding, sizeof(TBidderMemory));
  return bytes;
}

std::string Codes(const TArray<TCard, 1, 4>& cards) {
  std::string out;
  for (const TCard& c : cards) out += CardCode(c) + " ";
  return out;
}

// Asks for the trump and pass hints at the moment the table would ask South,
// and keeps them to compare with what the computer then does.
class THintWatcher : public TGameListener {
 public:
  explicit THintWatcher(TGame& game) : game_(game) {}
  int PassHints = 0;
  int NamedTrumps = 0, Exchanges = 0;
  int HintTrump = kNoSuit;
  TArray<TCard, 1, 4> HintPass{};
  bool PassHintGiven = false;

  void OnGameEvent(const TGameEvent& e) override {
    const TGameState& g = game_.State;
    if (e.Kind == TGameEventKind::HandDealt) {
      // South's twenty as dealt are what the trump choice reads.
      PassHintGiven = false;
      HintTrump = TrumpHint(game_).Trump;
    }
    if (e.Kind == TGameEventKind::TrumpNamed && e.Seat == kSouth) {
      ++NamedTrumps;
      EXPECT_EQ(HintTrump, e.Amount) << "the trump hint is the suit named";
    }
    if (e.Kind == TGameEventKind::TrumpNamed && game_.Config.PassFour &&
        (g.Bidder == kSouth || g.Bidder == kNorth)) {
      AskPassHint();
    }
    if (e.Kind == TGameEventKind::CardsExchanged && PassHintGiven) {
      ++Exchanges;
      ASSERT_NE(e.Payload.Exchange, nullptr);
      const TArray<TCard, 1, 4>& passed =
          e.Seat == kSouth ? e.Payload.Exchange->ToPartner : e.Payload.Exchange->ToBidder;
      EXPECT_EQ(Codes(HintPass), Codes(passed)) << "the pass hint is the four passed";
    }
  }

 private:
  void AskPassHint() {
    const TGameState& g = game_.State;
    ++PassHints;
    PassHintGiven = true;
    if (g.Bidder == kNorth) {
      HintPass = PassHint(game_).Pass;
      return;
    }
    // South bids: the hint is asked once the partner's four have come, as
    // the exchange dialog asks it. That happens on a copy here.
    TConfigRec config = game_.Config;
    TFakeView view;
    TCountingStore store;
    TGame copy(config, view, store);
    copy.State = g;
    copy.State.Phase = TPhase::Exchange;
    ChoosePartnerPass(copy, kNorth);
    HintPass = PassHint(copy).Pass;
  }

  TGame& game_;
};

struct TOptionSet {
  const char* name;
  std::function<void(TConfigRec&)> apply;
};

class HintTest : public GameTest {
 protected:
  HintTest() {
    Game.ComputerSouth = true;
    Game.StopBeforeScoring = true;
  }

  int cardHints = 0, bidHints = 0, required = 0;

  void CheckCardHint() {
    const auto before = Snapshot(Game);
    const THint hint = CardHint(Game);
    const THint again = SouthHint(Game);
    ASSERT_EQ(Snapshot(Game), before) << "the hint changed the game";
    ASSERT_EQ(hint.Kind, THintKind::Card);
    EXPECT_EQ(CardCode(again.Card), CardCode(hint.Card));
    EXPECT_EQ(again.Reason, hint.Reason);
    EXPECT_FALSE(hint.Reason.empty());
    ASSERT_GE(hint.Card.Slot, 1);
    EXPECT_TRUE(CardEquals(G.Hands[kSouth][hint.Card.Slot], hint.Card));
    const int played = G.CardsPlayed;
    PlayNext(Game);
    ASSERT_GT(G.CardsPlayed, played);
    const TCard& southCard = G.History[played + 1];
    ASSERT_EQ(southCard.PlayedBy, kSouth);
    EXPECT_EQ(CardCode(southCard), CardCode(hint.Card)) << hint.Reason;
    ++cardHints;
    required += hint.Required ? 1 : 0;
  }

  void CheckBidHint() {
    while (G.Phase == TPhase::Bidding) {
      const auto before = Snapshot(Game);
      const THint hint = SouthHint(Game);
      ASSERT_EQ(Snapshot(Game), before) << "the hint changed the auction";
      ASSERT_EQ(hint.Kind, THintKind::Bid);
      ComputerTurn(Game, kSouth);
      ASSERT_FALSE(Game.Auction.empty());
      EXPECT_EQ(Game.Auction.back().Seat, kSouth);
      EXPECT_EQ(Game.Auction.back().Bid, hint.Bid) << hint.Reason;
      EXPECT_EQ(hint.Choice,
                hint.Bid < 0 ? std::string("Pass") : "Bid " + std::to_string(ShownBid(Game, hint.Bid)));
      ++bidHints;
      ContinueBidding(Game);
    }
  }

  void PlayGame(int32_t number) {
    Config.LastGameNumber = number - 1;
    Config.DealSequential = true;
    NewGame(Game);
    for (int hand = 0; hand < 200 && G.GameInProgress(); ++hand) {
      if (G.Phase == TPhase::Dealt) BeginBidding(Game);
      CheckBidHint();
      if (G.Phase == TPhase::MeldView) {
        StartPlay(Game);
        while (G.Phase != TPhase::HandOver) {
          if (G.Phase == TPhase::TrickDone) {
            NextTrick(Game);
          } else {
            ASSERT_EQ(G.Phase, TPhase::SouthToPlay);
            CheckCardHint();
          }
        }
      }
      ScoreHand(Game);
    }
  }
};

TEST_F(HintTest, EveryHintIsWhatTheComputerThenDoesForSouth) {
  const TOptionSet sets[] = {
      {"defaults", [](TConfigRec&) {}},
      {"random and sandbagging seats",
       [](TConfigRec& c) {
         for (int i = 1; i <= 4; ++i) c.Personality.Randomness[i] = c.Personality.Sandbag[i] = 10;
       }},
      {"passing four", [](TConfigRec& c) { c.PassFour = true; }},
      {"ruff allowed, by tens, marriages required",
       [](TConfigRec& c) {
         c.AllowRuff = true;
         c.MarrToWinBid = true;
         c.BidByTens = true;
         c.MinimumBid = 5;  // held in tens: an opening bid of 50
         c.CountersToSave = c.CountersForMeld = 200;
         c.LastTrickPoints = 20;
         c.ScoreToWin = 3500;
       }},
  };
  THintWatcher watcher(Game);
  Game.Listeners.push_back(&watcher);
  for (const TOptionSet& set : sets) {
    SCOPED_TRACE(set.name);
    ResetConfig(Config);
    Config.ConfirmPass = false;
    set.apply(Config);
    for (int32_t number : {11, 58, 203, 4711, 90210, 123457}) {
      SCOPED_TRACE("game " + std::to_string(number));
      PlayGame(number);
      if (HasFatalFailure()) return;
    }
  }
  // The runs reach every kind of decision many times over.
  EXPECT_GT(cardHints, 2000);
  EXPECT_GT(bidHints, 200);
  EXPECT_GT(required, 0) << "some hints show a card the rules required";
  EXPECT_GT(watcher.NamedTrumps, 5);
  EXPECT_GT(watcher.Exchanges, 5);
}

// The auction keeps the amounts' options it began with; a change made
// meanwhile waits for the next deal, in the hint as at the table.
TEST_F(HintTest, TheBidHintKeepsTheAmountsTheAuctionBeganWith) {
  int asked = 0;
  for (int32_t number : {11, 58, 203, 4711, 90210}) {
    SCOPED_TRACE("game " + std::to_string(number));
    ResetConfig(Config);
    Config.ConfirmPass = false;
    Config.LastGameNumber = number - 1;
    Config.DealSequential = true;
    NewGame(Game);
    if (G.Phase == TPhase::Dealt) BeginBidding(Game);
    while (G.Phase == TPhase::Bidding) {
      Config.BidByTens = false;
      Config.MinimumBid = 50;
      const THint before = SouthHint(Game);
      Config.BidByTens = true;
      Config.MinimumBid = 5;
      const THint after = SouthHint(Game);
      EXPECT_EQ(after.Bid, before.Bid);
      EXPECT_EQ(after.Choice, before.Choice);
      EXPECT_EQ(after.Reason, before.Reason);
      ComputerTurn(Game, kSouth);
      EXPECT_EQ(Game.Auction.back().Bid, after.Bid) << after.Reason;
      ++asked;
      ContinueBidding(Game);
    }
  }
  EXPECT_GT(asked, 5);
}

// A position the rules of play overrule: the rule's card is not legal, and
// the hint shows the card that is, and says why.
TEST_F(HintTest, TheCardTheRulesRequireIsShownWithTheRule) {
  SteadyPersonalities(Config);
  // East, the bidder, has made its trump lead: it leads the Queen of its
  // longest suit. West is known to trump Spades, so South's rule plays low,
  // the Jack; but the rules make South beat the Queen, with the King.
  G.Memory.BidderLedTrump = true;
  StartPlayWith(Game,
                {"AS AS TS KS QS JS AH TH KH QH JH AD TD KD QD JD AC TC KC QC",
                 "AS TS KS KS QS JS AH TH KH QH JH AD TD KD QD JD KC QC JC JC",
                 "QS QS TS TS JS TH KH QH JH TD KD QD JD AC TC KC QC JC AC TC",
                 "AS KS JS AH TH KH QH JH AD TD KD QD JD AC TC KC QC JC AH AD"},
                kClubs, kEast);
  ASSERT_EQ(G.Phase, TPhase::SouthToPlay);
  ASSERT_EQ(G.LedSuit, kSpades);
  G.Memory.TrumpedIn[kWest][kSpades] = true;
  const THint hint = CardHint(Game);
  EXPECT_EQ(hint.Play.Rule, TPlayRule::NextPlayerTrumps);
  EXPECT_TRUE(hint.Required);
  EXPECT_EQ(CardCode(hint.Card), "KS");
  EXPECT_EQ(hint.Choice, "Play the King of Spades");
  EXPECT_EQ(
      hint.Reason,
      "The next player trumps this suit: play low. The rules make you beat the cards played when you can, "
      "so it is the King of Spades.");
  PlayNext(Game);
  EXPECT_EQ(CardCode(G.TrickBySeat[kEast]), "QS");
  EXPECT_EQ(CardCode(G.TrickBySeat[kSouth]), "KS");
}

TEST_F(HintTest, OutsideSouthsDecisionsThereIsNoHint) {
  for (TPhase phase :
       {TPhase::NoGame, TPhase::Dealt, TPhase::MeldView, TPhase::TrickDone, TPhase::HandOver}) {
    G.Phase = phase;
    const THint hint = SouthHint(Game);
    EXPECT_EQ(hint.Kind, THintKind::None) << PhaseName(phase);
    EXPECT_FALSE(hint.Reason.empty());
  }
}

}  // namespace
