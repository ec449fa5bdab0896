// The Bid Advisor: its chart shows what the expert seats' estimate gives for
// South's call at the same table and settings, the hint then says the call
// it prefers, and its background work ends with South's call, with the aid
// and with the window.

#include "ui/bid_advisor.h"

#include <QAction>
#include <QLabel>
#include <functional>
#include <iostream>

#include "engine/auction_log.h"
#include "engine/call_estimate.h"
#include "engine/hint.h"
#include "main_form_fixture.h"
#include "ui/bid_advice_words.h"
#include "ui/bid_advisor_chart.h"

namespace {

class BidAdvisorTest : public TMainFormTest {
 protected:
  BidAdvisorTest() { classic_ = false; }

  QAction* A(const char* name) const { return form_->Action(QString::fromLatin1(name)); }
  TBidAdvisor& Advisor() const { return *form_->BidAdvisor(); }
  TBidAdvisorChart* Chart() const {
    return form_->findChild<TBidAdvisorChart*>(QStringLiteral("BidAdvisor"));
  }

  // The aid on and a game at South's first call, the estimate playing out
  // `deals` deals.
  void AskSouth(int deals) {
    TViewChoices c = form_->ViewSettings().Choices();
    c.BidAdvisor = true;
    form_->SetViewChoices(c);
    form_->Game().ExpertCalls.Samples = deals;
    form_->Config().ConfirmPass = false;
    StartGame(1234);
    ASSERT_TRUE(W("GBDoBid")->isVisible());
  }
};

TEST_F(BidAdvisorTest, TheChartShowsWhatTheExpertsEstimateGivesAndTheHintSaysItsCall) {
  AskSouth(16);
  ASSERT_TRUE(Advisor().Showing());
  EXPECT_TRUE(Chart()->isVisible());
  const TCallEstimate expected = EstimateCall(form_->Game(), kSouth, form_->Game().ExpertCalls);
  Advisor().WaitUntilFinished();
  EXPECT_FALSE(Advisor().Working());
  const TCallEstimate& shown = Chart()->Estimate();
  EXPECT_TRUE(shown.Finished);
  EXPECT_EQ(shown.Deals, 16);
  ASSERT_EQ(shown.Calls.size(), expected.Calls.size());
  ASSERT_GE(shown.Calls.size(), 2u) << "South may bid at its first call";
  for (std::size_t c = 0; c < shown.Calls.size(); ++c) {
    EXPECT_EQ(shown.Calls[c].Bid, expected.Calls[c].Bid) << c;
    EXPECT_EQ(shown.Calls[c].Expected, expected.Calls[c].Expected) << c;
    EXPECT_EQ(shown.Calls[c].Trump, expected.Calls[c].Trump) << c;
  }
  EXPECT_EQ(shown.Chosen, expected.Chosen);
  int named = 0;
  for (int suit = kClubs; suit <= kSpades; ++suit) {
    EXPECT_EQ(shown.Trumps[suit].Allowed, expected.Trumps[suit].Allowed) << suit;
    EXPECT_EQ(shown.Trumps[suit].Levels, expected.Trumps[suit].Levels) << suit;
    EXPECT_EQ(shown.Trumps[suit].MakeChance, expected.Trumps[suit].MakeChance) << suit;
    named += expected.Trumps[suit].Allowed ? 1 : 0;
  }

  // Drawn so: a row per suit South may name, each call with its score, the
  // preferred one marked, and how far the work came.
  const QStringList lines = Chart()->Lines();
  EXPECT_EQ(lines.size(), 2 + std::max(named, 1) + static_cast<int>(expected.Calls.size()));
  EXPECT_EQ(lines.front(), QStringLiteral("Bid Advisor: 16 deals"));
  const TCallValue& chosen = *expected.ChosenCall();
  const QString call = AdvisedCallWords(chosen, expected.ByTens);
  EXPECT_TRUE(lines.contains(QLatin1Char('*') + call + QLatin1Char(' ') + AdvisedPoints(chosen.Expected) +
                             QLatin1Char('*')))
      << lines.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(Chart()->accessibleName(), QStringLiteral("Bid Advisor"));
  EXPECT_EQ(Chart()->accessibleDescription(), lines.join(QLatin1Char('\n')));

  form_->Action(QStringLiteral("Hint1"))->trigger();
  const QLabel* box = form_->HintBox();
  EXPECT_EQ(box->text(),
            QStringLiteral("Hint: ") + call + QStringLiteral(". ") + AdvisorPrefersWords(expected));
  EXPECT_TRUE(box->text().contains(QStringLiteral("The advisor prefers it: over 16 deals")));
  EXPECT_LE(box->heightForWidth(box->width()), box->height()) << box->text().toStdString();

  // With the aid off the chart goes and the hint is the rules' own.
  A("BidAdvisor1")->trigger();
  EXPECT_FALSE(Chart()->isVisible());
  form_->Action(QStringLiteral("Hint1"))->trigger();
  const THint plain = BidHint(form_->Game());
  EXPECT_EQ(box->text().toStdString(), "Hint: " + plain.Choice + ". " + plain.Reason);
}

// With the auction log off the live facts would show the high bid in "Bid
// Information", where the chart stands: the chart says it instead.
TEST_F(BidAdvisorTest, WithTheLogOffTheChartSaysTheHighBid) {
  TViewChoices c = form_->ViewSettings().Choices();
  c.AuctionLog = false;
  form_->SetViewChoices(c);
  AskSouth(4);
  ClickOn(W("SBBidUp"));
  ClickOn(W("BBidOK"));
  ASSERT_TRUE(W("GBDoBid")->isVisible());
  EXPECT_TRUE(W("GBBid")->isHidden());
  EXPECT_EQ(Chart()->Lines().back().toStdString(), AuctionLogFor(form_->Game()).Bid);
  A("BidAdvisor1")->trigger();
  EXPECT_TRUE(W("GBBid")->isVisible());
}

// However the wait for South's call ends, the work ends with it, at once,
// and the chart goes.
TEST_F(BidAdvisorTest, TheWorkEndsWithTheCallTheAidAndTheWindow) {
  const struct {
    const char* what;
    std::function<void()> end;
  } ends[] = {
      {"the aid is switched off", [this] { A("BidAdvisor1")->trigger(); }},
      {"Classic Table", [this] { A("ClassicTable1")->trigger(); }},
      {"the window closes", [this] { form_->close(); }},
  };
  for (const auto& e : ends) {
    TearDown();
    SetUp();
    // More deals than the test waits for.
    AskSouth(1'000'000);
    ASSERT_TRUE(Advisor().Working()) << e.what;
    e.end();
    EXPECT_FALSE(Advisor().Working()) << e.what;
    EXPECT_FALSE(Advisor().Showing()) << e.what;
    EXPECT_TRUE(Chart()->isHidden()) << e.what;
  }
}

// South's call ends the work on it; when the bid box asks South again (a
// bid come round, a hand passed out and dealt again) the chart is of the
// new call.
TEST_F(BidAdvisorTest, SouthsCallEndsTheWorkOnIt) {
  AskSouth(1'000'000);
  ASSERT_EQ(form_->Game().Auction.size(), 0u) << "South calls first in this game";
  ASSERT_EQ(Advisor().CallsTaken(), 1);
  ClickOn(W("SBBidUp"));
  ClickOn(W("BBidOK"));
  ASSERT_TRUE(W("GBDoBid")->isVisible()) << "the auction comes round to South again";
  EXPECT_EQ(Advisor().CallsTaken(), 2);
  EXPECT_EQ(Advisor().Current().CurrentBid, form_->Game().State.CurrentBid);
  EXPECT_GT(form_->Game().State.CurrentBid, 0);

  TearDown();
  SetUp();
  AskSouth(1'000'000);
  // Everyone passes: the hand is thrown in and dealt again.
  ClickOn(W("BBidOK"));
  ASSERT_EQ(form_->Game().State.HandsDealt, 2);
  ASSERT_TRUE(W("GBDoBid")->isVisible());
  EXPECT_EQ(Advisor().CallsTaken(), 2);
  EXPECT_TRUE(Advisor().Working());

  // Once South has passed for the hand the box does not ask again.
  ClickOn(W("BBidOK"));
  ASSERT_EQ(form_->Game().State.HandsDealt, 2);
  EXPECT_FALSE(W("GBDoBid")->isVisible());
  EXPECT_FALSE(Advisor().Working());
  EXPECT_TRUE(Chart()->isHidden());
}

}  // namespace
