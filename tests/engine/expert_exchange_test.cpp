// The experts' exchange: each passes four cards it holds, the same table
// gives the same four, the deals the bidder reasons over give its partner
// the four it received, and kept to card play the experts pass as the
// rules do.

#include "engine/expert_exchange.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/auto_play.h"
#include "engine/bidding.h"
#include "engine/card_passing.h"
#include "engine/fake_view_fixture.h"
#include "engine/hand_cycle.h"
#include "engine/scratch_game.h"
#include "players/solver/play_position.h"

namespace {

using TFour = TArray<TCard, 1, 4>;

template <class TCards>
THeld Counts(const TCards& cards) {
  THeld held{};
  for (const TCard& c : cards)
    if (c.Suit >= kClubs && c.Suit <= kSpades) ++held[static_cast<std::size_t>(KindOf(c))];
  return held;
}

// `cards` less (or with) the four.
THeld Less(THeld held, const TFour& four) {
  for (const TCard& c : four) --held[static_cast<std::size_t>(KindOf(c))];
  return held;
}
THeld With(THeld held, const TFour& four) {
  for (const TCard& c : four) ++held[static_cast<std::size_t>(KindOf(c))];
  return held;
}
bool Holds(const THeld& held, const TFour& four) {
  const THeld counts = Counts(four);
  for (int k = 0; k < kKinds; ++k)
    if (counts[static_cast<std::size_t>(k)] > held[static_cast<std::size_t>(k)]) return false;
  return true;
}

// The table as it stands when trump is named, before the exchange.
class TTableAtTrump : public TGameListener {
 public:
  explicit TTableAtTrump(const TGame& game) : game_(game) {}
  void OnGameEvent(const TGameEvent& event) override {
    if (event.Kind == TGameEventKind::TrumpNamed) Table = std::make_unique<TScratchGame>(game_);
  }
  std::unique_ptr<TScratchGame> Table;

 private:
  const TGame& game_;
};

class ExpertExchangeTest : public GameTest {
 protected:
  ExpertExchangeTest() : atTrump_(Game) {
    Game.ComputerSouth = true;
    Game.StopBeforeScoring = true;
    Game.ExpertCalls.Samples = 8;
    Game.ExpertCalls.TrialsPerSample = 20;
    Game.Listeners.push_back(&atTrump_);
    SetOptions([](TConfigRec&) {});
  }
  void SetOptions(const std::function<void(TConfigRec&)>& set) {
    ResetConfig(Config);
    Config.ConfirmPass = false;
    Config.PassFour = true;
    set(Config);
  }
  void SetExperts(bool on, bool cardsOnly) {
    for (int seat = 1; seat <= 4; ++seat) Game.ExpertSeat[seat] = on;
    Game.ExpertCardsOnly = cardsOnly;
  }
  // Game `number`'s first hand called by the engine and its exchange made;
  // false when there was none.
  bool ThroughTheExchange(int32_t number) {
    atTrump_.Table.reset();
    Game.ExpertExchangeMillis.clear();
    G.RequestedGameNumber = number;
    NewGame(Game);
    if (G.Phase == TPhase::Dealt) BeginBidding(Game);
    while (G.Phase == TPhase::Bidding) {
      ComputerTurn(Game, kSouth);
      ContinueBidding(Game);
    }
    return Game.LastExchange.Done && atTrump_.Table;
  }
  // The table when trump was named; the exchange has not begun in it.
  TGame& AtTrump() { return atTrump_.Table->Game(); }

 private:
  TTableAtTrump atTrump_;
};

struct TOptionCase {
  const char* Name;
  std::function<void(TConfigRec&)> Set;
};

TEST_F(ExpertExchangeTest, EachExpertPassesFourItHoldsAndTheSameTableGivesTheSameFour) {
  const TOptionCase cases[] = {
      {"new profile", [](TConfigRec&) {}},
      {"marriage for any bid", [](TConfigRec& c) { c.MarrForAnyBid = true; }},
      {"no marriage needed", [](TConfigRec& c) { c.MarrToWinBid = false; }},
      {"bid by tens",
       [](TConfigRec& c) {
         c.BidByTens = true;
         c.MinimumBid = 5;
       }},
  };
  int exchanges = 0, notTheRules = 0;
  for (const TOptionCase& option : cases) {
    SetOptions(option.Set);
    SetExperts(true, false);
    for (int32_t number = 41; number <= 44; ++number) {
      SCOPED_TRACE(std::string(option.Name) + ", game " + std::to_string(number));
      if (!ThroughTheExchange(number)) continue;
      ++exchanges;
      TGame& table = AtTrump();
      const int bidder = G.Bidder;
      const int p = Partner(bidder);
      const TFour given = Game.LastExchange.ToBidder;
      const TFour back = Game.LastExchange.ToPartner;
      EXPECT_EQ(Game.ExpertExchangeMillis.size(), 2u);
      EXPECT_EQ(G.Seed, table.State.Seed);  // the game's generator is left alone

      // The partner gave four of its cards, the bidder four of its 24, and
      // the hands are what is left of each with what came in.
      const THeld partnerBefore = Counts(table.State.Hands[p]);
      const THeld bidderBefore = Counts(table.State.Hands[bidder]);
      ASSERT_TRUE(Holds(partnerBefore, given));
      ASSERT_TRUE(Holds(With(bidderBefore, given), back));
      EXPECT_EQ(Counts(G.Hands[p]), With(Less(partnerBefore, given), back));
      EXPECT_EQ(Counts(G.Hands[bidder]), Less(With(bidderBefore, given), back));

      // Every four weighed is held, the rules' first; the estimate made on
      // a copy of the table chooses what the game's expert chose.
      const std::vector<TFour> gifts = PartnerPassCandidates(table, p);
      ASSERT_FALSE(gifts.empty());
      TFour rules;
      THand hand = table.State.Hands[p];
      PickPartnerPass(table.State, p, hand, rules);
      EXPECT_EQ(Counts(gifts.front()), Counts(rules));
      for (const TFour& f : gifts) EXPECT_TRUE(Holds(partnerBefore, f));
      const TExchangeEstimate gift = EstimatePartnerPass(table, p, Game.ExpertCalls);
      EXPECT_EQ(Counts(gift.ChosenCards()), Counts(given));
      EXPECT_EQ(gift.Deals, Game.ExpertCalls.Samples);
      notTheRules += Counts(given) == Counts(rules) ? 0 : 1;

      GiveDecidedCards(table, given);
      const std::vector<TFour> returns = BidderReturnCandidates(table);
      ASSERT_FALSE(returns.empty());
      for (const TFour& f : returns) EXPECT_TRUE(Holds(With(bidderBefore, given), f));
      EXPECT_EQ(Counts(EstimateBidderReturn(table, Game.ExpertCalls).ChosenCards()), Counts(back));
    }
  }
  EXPECT_GT(exchanges, 8);
  EXPECT_GT(notTheRules, 0);  // the expert does not simply give what the rules would
}

TEST_F(ExpertExchangeTest, TheBiddersDealsGiveItsPartnerTheFourItReceived) {
  SetExperts(false, false);
  int checked = 0;
  for (int32_t number = 51; number <= 54; ++number) {
    if (!ThroughTheExchange(number)) continue;
    TGame& table = AtTrump();
    const int bidder = table.State.Bidder;
    const int p = Partner(bidder);
    const THand own = table.State.Hands[bidder];
    const TFour received = Game.LastExchange.ToBidder;
    GiveDecidedCards(table, received);
    const std::unique_ptr<TAuctionDeals> deals = ExchangeDeals(table, bidder, Game.ExpertCalls);
    TScratchGame replayed(table);
    std::mt19937_64 rng(static_cast<uint64_t>(number));
    for (int d = 0; d < 5; ++d) {
      SCOPED_TRACE("game " + std::to_string(number) + ", deal " + std::to_string(d));
      deals->Next(rng, replayed);
      const TArray<THand, 1, 4>& hands = replayed.Game().State.Hands;
      EXPECT_EQ(Counts(hands[bidder]), Counts(own));
      EXPECT_TRUE(Holds(Counts(hands[p]), received));
      THeld all{};
      for (int s = 1; s <= 4; ++s)
        for (const TCard& c : hands[s]) ++all[static_cast<std::size_t>(KindOf(c))];
      for (uint8_t n : all) EXPECT_EQ(n, 4);  // every card of the two decks once
      EXPECT_EQ(replayed.Game().Auction, table.Auction);
    }
    ++checked;
  }
  EXPECT_GT(checked, 1);
}

TEST_F(ExpertExchangeTest, KeptToCardPlayTheExpertsPassAsTheRulesDo) {
  int checked = 0;
  for (int32_t number = 61; number <= 66; ++number) {
    SetExperts(false, false);
    if (!ThroughTheExchange(number)) continue;
    const TExchangeRecord rules = Game.LastExchange;
    const auto hands = G.Hands;
    SetExperts(true, true);
    ASSERT_TRUE(ThroughTheExchange(number));
    EXPECT_TRUE(Game.ExpertExchangeMillis.empty());
    for (int i = 1; i <= 4; ++i) {
      EXPECT_TRUE(CardEquals(Game.LastExchange.ToBidder[i], rules.ToBidder[i]));
      EXPECT_TRUE(CardEquals(Game.LastExchange.ToPartner[i], rules.ToPartner[i]));
    }
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(HandCodes(G.Hands[s]), HandCodes(hands[s]));
    ++checked;
  }
  EXPECT_GT(checked, 3);
}

}  // namespace
