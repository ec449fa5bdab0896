// Every operation of the table against every phase a game rests in: where the
// phase does not call for it, an operation changes nothing at all (state,
// table, dialogs); where it does, it acts. Dealing, Exchange and Playing
// exist only inside an engine step (a dialog or a repaint, while the window
// holds input back), so no operation can reach them from the table.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/auto_play.h"
#include "engine/bidding.h"
#include "engine/fake_view_fixture.h"
#include "engine/hand_cycle.h"
#include "engine/meld_phase.h"
#include "engine/play_fixture.h"
#include "engine/scoring.h"
#include "engine/trick_play.h"
#include "engine/undo.h"

namespace {

// Three hands without a marriage, aces around or meld: each passes while
// nobody has opened, and South, who holds marriages, takes the bid.
constexpr const char* kWeakWest = "JS JS JS JS JH JH JH JH JC JC JC JC TS TS TH TH TC TC TD TD";
constexpr const char* kWeakNorth = "JD JD JD JD TS TS TH TH TC TC TD TD AS AS AH AH AC AC KS QH";
constexpr const char* kWeakEast = "AD AD AD AD AH AH AC AC KS KS KH KH KC KC KC KC QD QD QD QD";

// What an operation can change.
struct TSnapshot {
  TPhase Phase;
  TTableModel Table;
  std::vector<std::string> Calls;
  int32_t CardsPlayed, TrickNo, CurrentBid, PassCount, Trump, ScoreNS, ScoreEW, HandsDealt;
  std::optional<int64_t> PendingBid;
  TSeat MeldViewSeat;
  TArray<THand, 1, 4> Hands;

  explicit TSnapshot(const TGame& game, const TFakeView& view)
      : Phase(game.State.Phase),
        Table(game.Table),
        Calls(view.Calls),
        CardsPlayed(game.State.CardsPlayed),
        TrickNo(game.State.TrickNo),
        CurrentBid(game.State.CurrentBid),
        PassCount(game.State.PassCount),
        Trump(game.State.Trump),
        ScoreNS(game.State.ScoreNS),
        ScoreEW(game.State.ScoreEW),
        HandsDealt(game.State.HandsDealt),
        PendingBid(game.State.PendingBid),
        MeldViewSeat(game.State.MeldViewSeat),
        Hands(game.State.Hands) {}
  bool operator==(const TSnapshot&) const = default;
};

// One game, with a new profile, the scripted view and a counting store.
struct TTable {
  TTable() : Store(&Config), Game(Config, View, Store) {
    ResetConfig(Config);
    Config.ConfirmPass = false;
    Config.ShowBeginBid = true;
    Config.ScoreClick = true;
    Config.MeldTable.MeldMinimum = 0;  // South's marriages make the bid
    View.PickTrumpAnswerer = PickFirstOffered;
  }

  // A game brought, the way a player would bring it, to rest in `phase`:
  // South wins the bid at the minimum on a weak table and leads.
  void Reach(TPhase phase) {
    if (phase == TPhase::NoGame) return;
    G.RequestedGameNumber = 1234;
    NewGame(Game);
    SetTable(Game, kWeakWest, kWeakNorth, kWeakEast);
    Game.State.Dealer = phase == TPhase::Bidding ? kWest : kSouth;
    Game.State.Eldest = NextSeat(Game.State.Dealer);
    ASSERT_EQ(G.Phase, TPhase::Dealt);
    if (phase == TPhase::Dealt) return;
    BeginBidding(Game);
    if (phase == TPhase::Bidding) {
      ASSERT_EQ(G.Phase, TPhase::Bidding);
      return;
    }
    ASSERT_EQ(G.Phase, TPhase::ChooseTrump);
    if (phase == TPhase::ChooseTrump) return;
    PickTrump(Game);
    ASSERT_EQ(G.Phase, TPhase::MeldView);
    if (phase == TPhase::MeldView) return;
    StartPlay(Game);
    ASSERT_EQ(G.Phase, TPhase::SouthToPlay);
    if (phase == TPhase::SouthToPlay) return;
    PlayNext(Game);
    ASSERT_EQ(G.Phase, TPhase::TrickDone);
    if (phase == TPhase::TrickDone) return;
    NextTrick(Game);
    PlayToScore(Game);
    ASSERT_EQ(G.Phase, TPhase::HandOver);
  }

  TConfigRec Config;
  TFakeView View;
  TCountingStore Store;
  TGame Game;
  TGameState& G = Game.State;
};

using TOperation = std::function<void(TGame&)>;

struct TRow {
  const char* Name;
  TOperation Run;
  std::set<TPhase> AppliesIn;
};

const std::vector<TRow>& Operations() {
  using P = TPhase;
  static const std::vector<TRow> rows = {
      {"BeginBidding", BeginBidding, {P::Dealt}},
      {"BidUp", BidUp, {P::Bidding}},
      {"BidDown", BidDown, {P::Bidding}},
      {"BidOK", BidOK, {P::Bidding}},
      {"TypeBid", [](TGame& g) { TypeBid(g, 70); }, {P::Bidding}},
      {"ContinueBidding", ContinueBidding, {P::Bidding}},
      {"PickTrump", PickTrump, {P::ChooseTrump}},
      {"ShowSeatMeld", [](TGame& g) { ShowSeatMeld(g, kNorth); }, {P::MeldView}},
      {"StartPlay", StartPlay, {P::MeldView}},
      {"HumanPlay", [](TGame& g) { HumanPlay(g, 1); }, {P::SouthToPlay, P::TrickDone}},
      {"CardClick",
       [](TGame& g) { CardClick(g, 1); },
       {P::Dealt, P::ChooseTrump, P::SouthToPlay, P::TrickDone, P::HandOver}},
      {"NextTrick", NextTrick, {P::TrickDone}},
      {"PlayNext", PlayNext, {P::SouthToPlay}},
      {"FinishAllTricks", FinishAllTricks, {P::SouthToPlay}},
      {"ScoreHand", [](TGame& g) { ScoreHand(g); }, {P::HandOver}},
      {"ClickAnywhere", ClickAnywhere, {P::Dealt, P::ChooseTrump, P::TrickDone, P::HandOver}},
  };
  return rows;
}

constexpr TPhase kRestingPhases[] = {TPhase::NoGame,      TPhase::Dealt,    TPhase::Bidding,
                                     TPhase::ChooseTrump, TPhase::MeldView, TPhase::SouthToPlay,
                                     TPhase::TrickDone,   TPhase::HandOver};

TEST(PhaseTest, EachOperationActsOnlyInThePhasesThatCallForIt) {
  for (const TRow& row : Operations()) {
    for (TPhase phase : kRestingPhases) {
      TTable fresh;
      ASSERT_NO_FATAL_FAILURE(fresh.Reach(phase)) << PhaseName(phase);
      // A bid field the spin buttons can move either way.
      if (phase == TPhase::Bidding) TypeBid(fresh.Game, 60);
      const TSnapshot before(fresh.Game, fresh.View);
      row.Run(fresh.Game);
      const bool changed = !(TSnapshot(fresh.Game, fresh.View) == before);
      EXPECT_EQ(changed, row.AppliesIn.contains(phase)) << row.Name << " in " << PhaseName(phase);
    }
  }
}

TEST(PhaseTest, UndoRefusesOutsideSouthsTurnAndChangesNothing) {
  for (TPhase phase : kRestingPhases) {
    if (phase == TPhase::SouthToPlay) continue;
    TTable fresh;
    ASSERT_NO_FATAL_FAILURE(fresh.Reach(phase));
    const TSnapshot before(fresh.Game, fresh.View);
    fresh.View.MessageAnswers.push_back(TMsgResult::Ok);
    Undo(fresh.Game);
    TSnapshot after(fresh.Game, fresh.View);
    ASSERT_EQ(after.Calls.size(), before.Calls.size() + 1) << PhaseName(phase);
    EXPECT_TRUE(after.Calls.back().starts_with("Message:")) << PhaseName(phase);
    after.Calls.pop_back();
    EXPECT_TRUE(after == before) << PhaseName(phase);
  }
}

TEST(PhaseTest, TheFlagsThatSayTheSameFollowThePhase) {
  for (TPhase phase : kRestingPhases) {
    TTable fresh;
    ASSERT_NO_FATAL_FAILURE(fresh.Reach(phase));
    const TGameState& g = fresh.G;
    EXPECT_EQ(g.GameInProgress(), phase != TPhase::NoGame);
    EXPECT_EQ(g.SouthToPlay(), phase == TPhase::SouthToPlay);
    EXPECT_EQ(g.WaitNextTrick(), phase == TPhase::TrickDone);
    EXPECT_EQ(g.MeldView(), phase == TPhase::MeldView);
    // The buttons the table shows for the phase.
    const TTableModel& t = fresh.Game.Table;
    EXPECT_EQ(t.Visible(TControl::BBeginBid), phase == TPhase::Dealt) << PhaseName(phase);
    EXPECT_EQ(t.Visible(TControl::GBDoBid), phase == TPhase::Bidding) << PhaseName(phase);
    EXPECT_EQ(t.Visible(TControl::BPickTrump), phase == TPhase::ChooseTrump) << PhaseName(phase);
    EXPECT_EQ(t.Visible(TControl::BPlay), phase == TPhase::MeldView) << PhaseName(phase);
    EXPECT_EQ(t.Visible(TControl::PNextTrick), phase == TPhase::TrickDone) << PhaseName(phase);
    EXPECT_EQ(t.Visible(TControl::BScore), phase == TPhase::HandOver) << PhaseName(phase);
  }
}

}  // namespace
