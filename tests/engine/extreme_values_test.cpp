// Options and meld values anywhere in their 32-bit range, as the dialogs let
// a player type them or a damaged file holds them: amounts are exact, a value
// stored back stays at the nearest one its field holds, and every auction and
// game comes to an end.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/auto_play.h"
#include "engine/bidding.h"
#include "engine/fake_view_fixture.h"
#include "engine/hand_cycle.h"
#include "engine/hand_record.h"
#include "engine/hand_scoring.h"
#include "engine/hint.h"
#include "engine/meld_phase.h"
#include "engine/recorded_play.h"
#include "engine/scoring.h"
#include "engine/trick_play.h"
#include "players/meld_count.h"
#include "players/solver/hand_analysis.h"
#include "players/solver/hand_review.h"
#include "rules/exact_sum.h"

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

TEST(ExactSum, SaturateKeepsWhatFitsAndOtherwiseTheNearestEnd) {
  EXPECT_EQ(Saturate32(0), 0);
  EXPECT_EQ(Saturate32(-7), -7);
  EXPECT_EQ(Saturate32(kMax), kMax);
  EXPECT_EQ(Saturate32(int64_t{kMax} + 1), kMax);
  EXPECT_EQ(Saturate32(int64_t{kMin} - 1), kMin);
  EXPECT_EQ(Saturate32(std::numeric_limits<int64_t>::max()), kMax);
  EXPECT_EQ(Saturate32(std::numeric_limits<int64_t>::min()), kMin);
}

// What a hand is worth does not wrap, whatever the options.
TEST(ExtremeScoring, HandsAreScoredExactly) {
  struct Case {
    const char* Name;
    bool ByTens;
    int32_t LastTrick;
    int Bidder;
    int32_t Contract;
    int32_t CtrNS, CtrEW, MeldNS, MeldEW;  // counters in card units
    int64_t GainNS, GainEW;
  } cases[] = {
      // Last trick 2147483647: nobody can take all the counters there are.
      {"a set side with no counter is not lifted", false, kMax, kNorth, 50, 0, kMax, 30, 0, -50, kMax},
      {"the defenders with no counter get nothing", false, kMax, kNorth, 50, kMax, 0, 30, 40,
       int64_t{kMax} + 30, 0},
      // By tens the last trick's 2 points are no whole ten: 48 counters are all there are.
      {"by tens, every counter lifts to the winning score", true, 2, kSouth, 5, 48, 0, 200, 0, 3500, 0},
      {"by tens, 25 last-trick points give 2 counters", true, 25, kSouth, 5, 50, 0, 200, 0, 3500, 0},
      {"by tens, one counter short is no lift", true, 25, kSouth, 5, 49, 1, 200, 0, 690, 0},
      // A contract of 300000000 by tens is 3000000000 to make.
      {"by tens, a huge contract is set", true, 20, kSouth, 300'000'000, 40, 10, 200, 0, -3'000'000'000LL, 0},
      {"meld of two seats beyond 32 bits", false, 2, kSouth, 50, 30, 20, kMax, 0, int64_t{kMax} + 30 + kMax,
       20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TConfigRec config;
    config.ScoreToWin = c.ByTens ? 3500 : 350;
    config.BidByTens = c.ByTens;
    config.LastTrickPoints = c.LastTrick;
    config.CountersToSave = config.CountersForMeld = c.ByTens ? 200 : 20;
    THandTally t;
    t.Bidder = c.Bidder;
    t.Contract = c.Contract;
    t.Counters[kNorth] = c.CtrNS;
    t.Counters[kEast] = c.CtrEW;
    t.Meld[kSouth] = c.MeldNS;
    t.Meld[kNorth] = c.Name[0] == 'm' ? c.MeldNS : 0;
    t.Meld[kWest] = c.MeldEW;
    t.MeldMinimum = 20;
    const THandScore s = ScoreTally(t, config);
    EXPECT_EQ(s.GainNS, c.GainNS);
    EXPECT_EQ(s.GainEW, c.GainEW);
  }
}

TEST(ExtremeScoring, TheCountersThereAreComeInTheSidesUnits) {
  TConfigRec config;
  for (const auto& [byTens, lastTrick, all] :
       {std::tuple{false, 2, int64_t{50}}, std::tuple{true, 2, int64_t{480}},
        std::tuple{true, 20, int64_t{500}}, std::tuple{true, 29, int64_t{500}},
        std::tuple{false, kMax, int64_t{kMax} + 48},
        std::tuple{true, kMin, (48 + int64_t{kMin} / 10) * 10}}) {
    config.BidByTens = byTens;
    config.LastTrickPoints = lastTrick;
    EXPECT_EQ(AllCounters(config), all) << byTens << " " << lastTrick;
  }
}

// The register's adjustment depends on how far the bid is above the minimum,
// wherever the minimum lies.
TEST(ExtremeBidding, TheRegisterAdjustsAlikeAtAnyMinimum) {
  for (const int64_t min : {int64_t{kMax} - 20, int64_t{kMax} - 8, int64_t{2147483640}, int64_t{kMin}}) {
    for (const int64_t code : {-1, 0, 1, 2, 4, 5, 6, 9, 30, 31}) {
      for (int64_t above = 0; above <= 14; ++above) {
        EXPECT_EQ(AdjustComputerRaise(code, min + above, min), AdjustComputerRaise(code, 50 + above, 50))
            << "minimum " << min << " code " << code << " at minimum + " << above;
      }
    }
  }
}

// Kings around worth 100000000: every computer seat raises for ever.
class ExtremeAuction : public GameTest {
 protected:
  void SetUp() override {
    Config.MeldTable.KingsAround = {{100'000'000, 80, 160, 320}};
    Config.ConfirmPass = false;
    G.Phase = TPhase::Dealt;
    // Kings around for West, North and East; South holds the rest.
    SetTable(Game, "KS KH KC KD AS AS TS TS QS QS JS JS AH AH TH TH QH QH JH JH",
             "KS KH KC KD AC AC TC TC QC QC JC JC AD AD TD TD QD QD JD JD",
             "KS KH KC KD AS AH AC AD TS TH TC TD QS QH QC QD JS JH JC JD");
    G.Dealer = kSouth;
    G.Eldest = kWest;
    Game.StopBeforeScoring = true;
  }
  // Runs the auction, South answering each time the bid box shows; the
  // number of times it showed.
  int Auction(bool southRaises) {
    BeginBidding(Game);
    int asked = 0;
    while (G.Phase == TPhase::Bidding && Game.Table.Visible(TControl::GBDoBid) && asked < 1000) {
      ++asked;
      if (southRaises && !G.SouthPassed) BidUp(Game);
      BidOK(Game);
    }
    return asked;
  }
  void ExpectEndedAtTheBound() {
    EXPECT_NE(G.Phase, TPhase::Bidding);
    ASSERT_GE(Game.Auction.size(), kMaxAuctionCalls);
    EXPECT_LE(Game.Auction.size(), kMaxAuctionCalls + 3);
    for (std::size_t i = kMaxAuctionCalls; i < Game.Auction.size(); ++i)
      EXPECT_EQ(Game.Auction[i].Bid, -1) << "call " << i + 1;
    // The last seat that bid takes the bid.
    std::size_t last = kMaxAuctionCalls - 1;
    while (Game.Auction[last].Bid < 0) --last;
    EXPECT_EQ(G.Bidder, Game.Auction[last].Seat);
  }
};

TEST_F(ExtremeAuction, EndsAtItsBoundAndSouthIsNotAskedThere) {
  for (const bool southRaises : {false, true}) {
    SCOPED_TRACE(southRaises ? "South raises" : "South passes");
    SetUp();
    Game.Auction.clear();
    const int asked = Auction(southRaises);
    ExpectEndedAtTheBound();
    // South was asked at each of its turns before the bound, and never after it.
    int southCalls = 0;
    for (std::size_t i = 0; i < kMaxAuctionCalls; ++i) southCalls += Game.Auction[i].Seat == kSouth;
    EXPECT_EQ(asked, southCalls);
    EXPECT_FALSE(Game.Table.Visible(TControl::GBDoBid));
  }
}

TEST_F(ExtremeAuction, AMinimumAtTheTopStaysThere) {
  Config.MinimumBid = kMax;
  Auction(true);
  EXPECT_NE(G.Phase, TPhase::Bidding);
  EXPECT_LE(Game.Auction.size(), kMaxAuctionCalls + 3);
  EXPECT_EQ(G.CurrentBid, kMax);
  for (const TBidCall& call : Game.Auction) EXPECT_TRUE(call.Bid == -1 || call.Bid == kMax);
}

// The human's bid field never shows what a bid cannot hold, and a negative
// minimum is a bid, not a pass.
TEST_F(ExtremeAuction, TheBidFieldAtTheEndsOfTheRange) {
  Config.MeldTable.KingsAround = {{8, 80, 160, 320}};
  struct Case {
    int32_t Minimum;
    bool ByTens;
    std::string First, Second;  // the field after one and two steps up from "Pass"
    int32_t Bid;                // what OK then bids
  } cases[] = {
      {kMax, false, "2147483647", "2147483647", kMax},
      {kMax, true, "21474836470", "21474836470", kMax},
      {kMin, false, "-2147483648", "-2147483647", kMin + 1},
      {-5, true, "-50", "-40", -4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Minimum);
    SetUp();
    Config.MeldTable.KingsAround = {{8, 80, 160, 320}};
    Config.MinimumBid = c.Minimum;
    Config.BidByTens = c.ByTens;
    G.Dealer = kEast;  // South calls first
    G.Eldest = kSouth;
    BeginBidding(Game);
    ASSERT_TRUE(Game.Table.Visible(TControl::GBDoBid));
    BidUp(Game);
    EXPECT_EQ(Game.Table.Text(TControl::LBid), c.First);
    BidUp(Game);
    EXPECT_EQ(Game.Table.Text(TControl::LBid), c.Second);
    BidOK(Game);
    ASSERT_FALSE(Game.Auction.empty());
    EXPECT_EQ(Game.Auction[0].Seat, kSouth);
    EXPECT_EQ(Game.Auction[0].Bid, c.Bid) << "South's opening";
  }
}

class ExtremeMeld : public GameTest {
 protected:
  void SetUp() override {
    FillNamedCards(G);
    Game.StopBeforeScoring = true;
    Config.MarrToWinBid = false;
  }
  void Deal(const char* north, const char* south) {
    LoadMeldTable(G, Config.MeldTable);
    SetHand(G, kWest, "JS JS JS JS JH JH JH JH JC JC JC JC TS TS TH TH TC TC TD TD");
    SetHand(G, kNorth, north);
    SetHand(G, kEast, "JS JS JS JS JH JH JH JH JC JC JC JC TS TS TH TH TC TC TD TD");
    SetHand(G, kSouth, south);
    G.Phase = TPhase::Bidding;
    G.Bidder = kSouth;
    G.CurrentBid = 50;
    G.Trump = kSpades;
  }
  static constexpr const char* kAcesAndKings = "AS AH AC AD KS KH KC KD JS JS JS JH JH JH JC JC JC TS TS TH";
};

TEST_F(ExtremeMeld, CountingIsExactAndStaysInItsField) {
  struct Case {
    int32_t Aces, Kings;
    bool Estimate, ByTens;
    int32_t Total;
  } cases[] = {
      {kMax, kMax, false, false, kMax},
      {kMin, kMin, false, false, kMin},
      {kMax, kMin, false, false, -1},
      // The estimate by tens divides the exact sum.
      {kMax, kMax, true, true, static_cast<int32_t>((int64_t{kMax} * 2) / 10)},
      {kMin, kMin, true, true, static_cast<int32_t>((int64_t{kMin} * 2) / 10)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Aces) + " " + std::to_string(c.Kings));
    Config.MeldTable = DefaultMeldTable();
    Config.MeldTable.AcesAround[1] = c.Aces;
    Config.MeldTable.KingsAround[1] = c.Kings;
    Config.MeldTable.OtherMarriages = {{0, 0, 0, 0}};
    Config.MeldTable.TrumpMarriages = {{0, 0, 0, 0}};
    Config.BidByTens = c.ByTens;
    Deal(kAcesAndKings, kAcesAndKings);
    G.Trump = c.Estimate ? kNoSuit : kSpades;
    EXPECT_EQ(MeldValue(G, Config, G.Hands[kSouth], c.Estimate ? TMeldMode::Estimate : TMeldMode::Declared),
              c.Total);
  }
}

TEST_F(ExtremeMeld, TheBaseOfASideStaysInItsField) {
  Config.MeldTable.MeldBase = kMax;
  Deal(kAcesAndKings, kAcesAndKings);
  ShowMeld(Game);
  // Aces around 10 and kings around 8 for each of North and South.
  EXPECT_EQ(G.Meld[kNorth], 18);
  EXPECT_EQ(G.Meld[kSouth], kMax);
  EXPECT_EQ(Game.Table.Text(TControl::LMeldNS), std::to_string(int64_t{kMax} + 18));
  EXPECT_FALSE(G.BidLost);
  EXPECT_EQ(G.CountersNeeded, 20);
}

TEST_F(ExtremeMeld, CountersNeededStayInTheirField) {
  Config.BidByTens = true;
  Config.CountersToSave = 200;
  Deal(kAcesAndKings, kAcesAndKings);
  G.CurrentBid = kMax;
  ShowMeld(Game);
  EXPECT_EQ(G.CountersNeeded, kMax);
  EXPECT_EQ(Game.Table.Text(TControl::LShowCountersNeeded), std::to_string(int64_t{kMax} * 10 - 36));
  EXPECT_TRUE(G.BidLost);
  EXPECT_EQ(View.BidLosts.at(0).Reason, "Bid too high (too many counters needed)");
}

class ExtremeScoreHand : public GameTest {};

TEST_F(ExtremeScoreHand, ScoresAndTheRecordStayInTheirFields) {
  Config.ScoreToWin = 350;
  Config.PointsForSave = kMax;
  Config.GamesPlayed = Config.GamesWon = kMax;
  Config.CumulNS = kMax - 5;
  Config.CumulEW = kMin + 5;
  G.Phase = TPhase::HandOver;
  G.WorkingMeldTable.MeldMinimum = 20;
  G.Bidder = kSouth;
  G.Contract = 50;
  G.Counters[kNorth] = 30;
  G.Counters[kWest] = 20;
  G.Meld[kSouth] = 40;
  G.ScoreNS = kMax - 10;
  G.ScoreEW = kMin + 10;
  EXPECT_EQ(ScoreHand(Game), THandResult::NorthSouthWon);
  EXPECT_EQ(G.ScoreNS, kMax);
  EXPECT_EQ(G.ScoreEW, kMin + 30);
  EXPECT_EQ(Config.GamesPlayed, kMax);
  EXPECT_EQ(Config.GamesWon, kMax);
  EXPECT_EQ(Config.CumulNS, kMax);
  EXPECT_EQ(Config.CumulEW, kMin);
  const TScoreBoxIn& box = View.ScoreBoxes.at(0);
  EXPECT_EQ(box.PrevNS, std::to_string(kMax - 10));
  EXPECT_EQ(box.TotNS, std::to_string(kMax));
}

// Whole games under options and meld values drawn from the whole 32-bit
// range (and now and then an ordinary or a boundary value): every game ends or
// reaches the hand cap, every auction within its bound, every card is played
// once, the counters are the counter cards plus the last trick as their field
// holds them, and the score box shows the scores the table keeps. South's
// hints name a card; the hand's record, its review and its analysis (of the
// last tricks, which the open-card search settles at once) hold the
// counters as the table does.
class ExtremeGames : public GameTest {
 protected:
  ExtremeGames() { Game.Listeners.push_back(&recorder_); }
  THandRecorder recorder_;
  std::mt19937 rng{20261218};
  int playedHands_ = 0;  // hands that reached "Score ..."
  std::size_t calls_ = 0;

  int32_t Draw() {
    switch (rng() % 10) {
      case 0: return kMax;
      case 1: return kMin;
      case 2:
      case 3: return static_cast<int32_t>(rng() % 400);  // an ordinary value
      case 4: return static_cast<int32_t>(rng() % 21) - 10;
      default: return static_cast<int32_t>(rng());
    }
  }
  bool Flip() { return rng() % 2 == 0; }
  template <int Lo, int Hi>
  void DrawRow(TArray<int32_t, Lo, Hi>& row) {
    for (int i = Lo; i <= Hi; ++i) row[i] = Draw();
  }

  void DrawOptions() {
    ResetConfig(Config);
    Config.ConfirmPass = false;
    TConfigRec& c = Config;
    for (int32_t* field :
         {&c.MinimumBid, &c.ScoreToWin, &c.CountersToSave, &c.CountersForMeld, &c.LastTrickPoints,
          &c.PointsForSave, &c.MeldTable.MeldMinimum, &c.MeldTable.MeldBase})
      if (Flip()) *field = Draw();
    TMeldTable& m = c.MeldTable;
    for (auto* row : {&m.AcesAround, &m.TensAround, &m.KingsAround, &m.QueensAround, &m.JacksAround, &m.Runs,
                      &m.Pinochles, &m.TrumpMarriages, &m.OtherMarriages})
      if (rng() % 3 == 0) DrawRow(*row);
    if (Flip()) DrawRow(m.FourOfKindTrump);
    if (Flip()) DrawRow(m.FourOfKindOther);
    for (bool* flag :
         {&c.BidByTens, &c.PassFour, &c.MarrForAnyBid, &c.MarrToWinBid, &c.ScaleBid, &c.AllowRuff,
          &c.BidderWinsIfBoth, &c.OnlyBidderWins, &c.BestToSouth, &c.OldDealMethod, &c.ShowBeginBid})
      *flag = Flip();
    c.RotateDeal = static_cast<int16_t>(rng());
    c.Personality.PlaySkill = Draw();
    c.Personality.BidSkill = Draw();
    for (int i = 1; i <= 4; ++i) {
      c.Personality.Aggressiveness[i] = static_cast<int16_t>(rng());
      c.Personality.Randomness[i] = static_cast<int16_t>(rng());
      c.Personality.Sandbag[i] = static_cast<int16_t>(rng());
    }
  }

  struct TPlayedCounters {
    TArray<int64_t, 1, 4> Seats{};  // exactly
    int64_t LastTrickNS = 0;        // North-South's from the last trick
  };
  // The counters each seat took, from the tricks as played, the last trick's
  // points added.
  TPlayedCounters CountersOfThePlay() const {
    TPlayedCounters out;
    int winner = 0, counters = 0;
    for (int first = 1; first <= 77; first += 4) {
      TTrick trick;
      counters = 0;
      for (int pos = 1; pos <= 4; ++pos) {
        trick[pos] = G.History[first + pos - 1];
        counters += IsCounter(trick[pos].Rank) ? 1 : 0;
      }
      winner = trick[TrickWinnerIndex(trick, 4, G.Trump)].PlayedBy;
      out.Seats[winner] += counters;
    }
    const int64_t last = Config.BidByTens ? Config.LastTrickPoints / 10 : Config.LastTrickPoints;
    out.Seats[winner] += last;
    out.LastTrickNS = winner == kNorth || winner == kSouth ? counters + last : 0;
    return out;
  }

  // The hand just played out, as recorded, reviewed and analysed.
  void CheckTheRecordedHand(const TPlayedCounters& played) {
    TArray<int32_t, 1, 4> stored{};
    for (int seat = 1; seat <= 4; ++seat) stored[seat] = Saturate32(played.Seats[seat]);
    EXPECT_EQ(G.Counters, stored);
    const THandRecord& record = recorder_.Current();
    ASSERT_EQ(record.Tricks.size(), 20u);
    EXPECT_EQ(record.Tricks.back().CountersNS, Saturate32(int64_t{stored[kNorth]} + stored[kSouth]));
    EXPECT_EQ(record.Tricks.back().CountersEW, Saturate32(int64_t{stored[kWest]} + stored[kEast]));
    const std::optional<TRecordedHand> play = RecordedPlay(record);
    ASSERT_TRUE(play.has_value());
    const bool biddersNS = G.Bidder == kNorth || G.Bidder == kSouth;
    const int64_t bidders =
        biddersNS ? played.Seats[kNorth] + played.Seats[kSouth] : played.Seats[kWest] + played.Seats[kEast];
    const THandReview review = ReviewHand(*play, 2);
    EXPECT_EQ(review.TakenBiddingSide, Saturate32(bidders));
    for (const TCardCost& c : review.SouthCards)
      if (c.Index >= 76) {
        EXPECT_EQ(c.Cost, 0) << "South's last card is forced";
      }
    THandAnalysis analysis(*play, TAnalysisLimits{.MaxCards = 1, .NodeLimit = 0, .Threads = 1});
    analysis.Wait();
    const TAnalysisSnapshot known = analysis.Snapshot();
    ASSERT_EQ(known.FromTrickNS.size(), 20u);
    const TBestPlay best = BestPlaySoFar(*play, known);
    EXPECT_EQ(best.FromTrick, 20);
    EXPECT_EQ(best.Taken, Saturate32(bidders));
    EXPECT_EQ(known.FromTrickNS[19], played.LastTrickNS);
    EXPECT_EQ(best.Perfect, Saturate32(bidders)) << "the last trick plays itself";
  }

  // Plays a game to its end or to the hand cap; false when the table stuck.
  bool PlayGame(int32_t number, int handCap) {
    G.RequestedGameNumber = number;
    NewGame(Game);
    // Hands scored, a hand lost in the meld phase included.
    const std::size_t boxesBefore = View.ScoreBoxes.size();
    const auto hands = [&] { return static_cast<int>(View.ScoreBoxes.size() - boxesBefore); };
    for (int step = 0; step < 100000 && G.GameInProgress() && hands() < handCap; ++step) {
      TTableModel& t = Game.Table;
      if (t.Visible(TControl::GBDoBid)) {
        const bool mayRaise = !G.SouthPassed && !(Config.MarrForAnyBid && !G.SouthHasMarriage);
        if (mayRaise && Flip()) BidUp(Game);
        BidOK(Game);
      } else if (t.Visible(TControl::BBeginBid)) {
        BeginBidding(Game);
      } else if (G.Phase == TPhase::MeldView) {
        StartPlay(Game);
      } else if (G.WaitNextTrick()) {
        NextTrick(Game);
      } else if (G.SouthToPlay()) {
        if (G.TrickNo >= 18) {
          EXPECT_EQ(CardHint(Game).Kind, THintKind::Card);
        }
        PlayNext(Game);
      } else if (G.Phase == TPhase::HandOver) {
        EXPECT_LE(Game.Auction.size(), kMaxAuctionCalls + 3);
        ++playedHands_;
        calls_ += Game.Auction.size();
        if (G.CardsPlayed == 80) {
          for (int seat = 1; seat <= 4; ++seat)
            for (const TCard& c : G.Hands[seat]) EXPECT_TRUE(c.Played && c.PlayedBy == seat);
          CheckTheRecordedHand(CountersOfThePlay());
        }
        const std::size_t boxes = View.ScoreBoxes.size();
        const int32_t ns = G.ScoreNS, ew = G.ScoreEW;
        ScoreHand(Game);
        if (View.ScoreBoxes.size() <= boxes) {
          ADD_FAILURE() << "no score box";
          return false;
        }
        const TScoreBoxIn& box = View.ScoreBoxes[boxes];
        EXPECT_EQ(box.PrevNS, std::to_string(ns));
        EXPECT_EQ(box.PrevEW, std::to_string(ew));
        // A lost bid of the next hand may already have been scored.
        if (View.ScoreBoxes.size() == boxes + 1 && G.Phase != TPhase::HandOver) {
          EXPECT_EQ(box.TotNS, std::to_string(G.ScoreNS));
          EXPECT_EQ(box.TotEW, std::to_string(G.ScoreEW));
        }
      } else {
        ADD_FAILURE() << "stuck in phase " << PhaseName(G.Phase) << " after " << hands() << " hands";
        return false;
      }
      if (HasFailure()) return true;
    }
    if (G.GameInProgress() && hands() < handCap)
      ADD_FAILURE() << "still in phase " << PhaseName(G.Phase) << " after " << hands() << " hands";
    return !G.GameInProgress() || hands() >= handCap;
  }
};

TEST_F(ExtremeGames, EveryGameEndsOrReachesTheHandCap) {
  Game.ComputerSouth = true;
  View.PickTrumpAnswerer = PickFirstOffered;
  View.ExchangeAnswerer = GiveFirstFour;
  int ended = 0;
  constexpr int kGames = 2000;
  for (int32_t game = 1; game <= kGames; ++game) {
    DrawOptions();
    const int32_t number = static_cast<int32_t>(rng() % 99'999'999) + 1;
    SCOPED_TRACE("game " + std::to_string(game) + " number " + std::to_string(number));
    ASSERT_TRUE(PlayGame(number, 25)) << "the table waits for nothing";
    if (HasFailure()) return;
    ended += !G.GameInProgress();
  }
  // Some games end, some run into the cap: both roads are taken.
  EXPECT_GT(ended, kGames / 10);
  EXPECT_LT(ended, kGames);
  std::printf("%d games ended, %d hands played out, %zu calls\n", ended, playedHands_, calls_);
}

}  // namespace
