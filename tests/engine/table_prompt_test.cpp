// What the table waits for, as the status line and the turn marker tell it,
// checked against what the table shows at every point where the game rests
// and at every dialog, through whole games with the human at South.

#include "engine/table_prompt.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/bidding.h"
#include "engine/fake_view_fixture.h"
#include "engine/hand_cycle.h"
#include "engine/meld_phase.h"
#include "engine/scoring.h"
#include "engine/trick_play.h"
#include "rules/legality.h"

namespace {

// Notes the prompt at the moment each dialog opens.
class TPromptView : public TFakeView {
 public:
  const TGame* Game = nullptr;
  std::vector<std::pair<std::string, TTablePrompt>> AtDialogs;

  TPickTrumpOut PickTrump(const TPickTrumpIn& in) override {
    Note("PickTrump");
    return TFakeView::PickTrump(in);
  }
  void AnnounceTrump(const TTrumpAnnouncementIn& in) override {
    Note("AnnounceTrump");
    TFakeView::AnnounceTrump(in);
  }
  TExchangeOut Exchange(const TExchangeIn& in) override {
    Note("Exchange");
    return TFakeView::Exchange(in);
  }
  void Receive(const TReceiveIn& in) override {
    Note("Receive");
    TFakeView::Receive(in);
  }
  void ShowScore(const TScoreBoxIn& in) override {
    Note("ScoreBox");
    TFakeView::ShowScore(in);
  }
  void ShowBidLost(const TBidLostIn& in) override {
    Note("BidLost");
    TFakeView::ShowBidLost(in);
  }
  // Repaints come in the middle of operations too: while the cards are
  // dealt, the computers call and play, the score box is up.
  void Repaint() override {
    TFakeView::Repaint();
    CheckButtonWords("repaint");
  }

 private:
  void Note(const char* name) {
    AtDialogs.emplace_back(name, PromptFor(*Game));
    CheckButtonWords(name);
  }
  // The words that name a button are on show exactly while the button is,
  // though the prompt is read from the state alone.
  void CheckButtonWords(const char* where) const {
    const TTablePrompt prompt = PromptFor(*Game);
    const TTableModel& t = Game->Table;
    const char* phase = PhaseName(Game->State.Phase);
    EXPECT_EQ(prompt.Text == kPromptBeginBidding, t.Visible(TControl::BBeginBid)) << where << " in " << phase;
    EXPECT_EQ(prompt.Text == kPromptPressScore, t.Visible(TControl::BScore)) << where << " in " << phase;
  }
};

class TablePromptTest : public ::testing::Test {
 protected:
  TablePromptTest() : Store(&Config), Game(Config, View, Store) {
    ResetConfig(Config);
    Config.ConfirmPass = false;
    View.Game = &Game;
    View.PickTrumpAnswerer = PickFirstOffered;
    View.ExchangeAnswerer = GiveFirstFour;
  }

  // What the visible controls say the table waits for.
  TTablePrompt FromTheTable() const {
    const TTableModel& t = Game.Table;
    const TGameState& g = Game.State;
    if (!g.GameInProgress()) return {kPromptNoGame, 0};
    if (t.Visible(TControl::BBeginBid)) return {kPromptBeginBidding, 0};
    if (t.Visible(TControl::GBDoBid)) return {kPromptYourBid, kSouth};
    if (t.Visible(TControl::BPickTrump)) return {kPromptChooseTrump, kSouth};
    if (t.Visible(TControl::BPlay)) return {kPromptPressPlay, 0};
    if (t.Visible(TControl::PNextTrick)) return {kPromptNextTrick, 0};
    if (t.Visible(TControl::BScore)) return {kPromptPressScore, 0};
    if (g.SouthToPlay()) return {kPromptPlayACard, kSouth};
    return {"?", -1};
  }

  // Plays a game to its end by the controls on show, bidding once in each
  // hand where South may, and checks the prompt at every rest.
  void PlayGame(int32_t number) {
    G.RequestedGameNumber = number;
    NewGame(Game);
    for (int step = 0; step < 5000 && G.GameInProgress(); ++step) {
      ASSERT_EQ(PromptFor(Game), FromTheTable()) << "phase " << PhaseName(G.Phase) << " step " << step;
      TTableModel& t = Game.Table;
      if (t.Visible(TControl::BBeginBid)) {
        BeginBidding(Game);
      } else if (t.Visible(TControl::GBDoBid)) {
        if (!G.SouthPassed && step % 3 == 0)
          BidUp(Game);
        else
          TypeBid(Game, std::nullopt);
        BidOK(Game);
      } else if (t.Visible(TControl::BPickTrump)) {
        PickTrump(Game);
      } else if (t.Visible(TControl::BPlay)) {
        StartPlay(Game);
      } else if (t.Visible(TControl::PNextTrick)) {
        NextTrick(Game);
      } else if (t.Visible(TControl::BScore)) {
        ScoreHand(Game);
      } else if (G.SouthToPlay()) {
        for (int slot = 1; slot <= 20 && G.SouthToPlay(); ++slot) {
          const TCard& c = G.Hands[kSouth][slot];
          if (!c.Played && (G.TrickCount == 1 || IsLegalPlay(G, Config, kSouth, c))) HumanPlay(Game, slot);
        }
      } else {
        FAIL() << "the table waits for nothing in phase " << PhaseName(G.Phase);
      }
    }
    EXPECT_EQ(PromptFor(Game), (TTablePrompt{kPromptNoGame, 0}));
  }

  TConfigRec Config;
  TPromptView View;
  TCountingStore Store;
  TGame Game;
  TGameState& G = Game.State;
};

TEST_F(TablePromptTest, BeforeTheFirstGameTheTableAsksForANewGame) {
  EXPECT_EQ(PromptFor(Game), (TTablePrompt{"Choose New Game (Ctrl+G) to begin", 0}));
}

TEST_F(TablePromptTest, EveryRestOfWholeGamesSaysWhatTheTableShows) {
  struct TCase {
    const char* name;
    bool beginButton;
    bool passFour;
  };
  for (const TCase& c : {TCase{"plain", false, false}, TCase{"begin button", true, false},
                         TCase{"passing four", false, true}}) {
    SCOPED_TRACE(c.name);
    Config.ShowBeginBid = c.beginButton;
    Config.PassFour = c.passFour;
    for (int32_t number : {31, 32, 33}) {
      SCOPED_TRACE(number);
      PlayGame(number);
      if (HasFatalFailure()) return;
    }
  }
}

// At each dialog the words fit what the dialog asks: the trump choice and
// the exchange are South's to make; a computer's trump, the cards received
// after South has passed, and the score box need no words.
TEST_F(TablePromptTest, EachDialogOpensUnderTheWordsThatFitIt) {
  Config.PassFour = true;
  for (int32_t number = 40; number < 60; ++number) PlayGame(number);
  std::map<std::string, std::set<std::string>> seen;
  for (const auto& [dialog, prompt] : View.AtDialogs) {
    seen[dialog].insert(prompt.Text);
    if (dialog == "PickTrump" || dialog == "Exchange") {
      EXPECT_EQ(prompt.TurnSeat, kSouth) << dialog;
    }
  }
  EXPECT_EQ(seen["PickTrump"], (std::set<std::string>{kPromptChooseTrump}));
  EXPECT_EQ(seen["Exchange"], (std::set<std::string>{kPromptPassFour}));
  EXPECT_EQ(seen["AnnounceTrump"], (std::set<std::string>{""}));
  EXPECT_EQ(seen["ScoreBox"], (std::set<std::string>{"", kPromptNoGame}));
  EXPECT_EQ(seen["BidLost"], (std::set<std::string>{""}));
  // Cards come to South before it passes (South bid) and after (North bid).
  EXPECT_EQ(seen["Receive"], (std::set<std::string>{"", kPromptPassFour}));
}

// While the computers call and play, each call and card is shown with the
// marker already on the seat that is to act next.
TEST_F(TablePromptTest, TheMarkerMovesOnAsEachCallAndCardIsShown) {
  struct TWatch : TPromptView {
    TGameEvent Last;
    bool Fresh = false;
    int Calls = 0, Cards = 0;
    void Notify(const TGameEvent& e) override {
      Last = e;
      Fresh = e.Kind == TGameEventKind::CallMade || e.Kind == TGameEventKind::CardPlayed;
    }
    void Repaint() override {
      TFakeView::Repaint();
      if (!Fresh) return;
      Fresh = false;
      const TGameState& g = Game->State;
      const int marked = PromptFor(*Game).TurnSeat;
      if (Last.Kind == TGameEventKind::CallMade) {
        ++Calls;
        EXPECT_EQ(marked, g.PassCount >= 3 ? 0 : NextSeat(Last.Seat)) << "call by " << Last.Seat;
      } else {
        ++Cards;
        EXPECT_EQ(marked, g.TrickCount < 4 ? NextSeat(Last.Seat) : 0) << "card of " << Last.Seat;
      }
    }
  };
  TWatch watch;
  watch.PickTrumpAnswerer = PickFirstOffered;
  TGame game(Config, watch, Store);
  watch.Game = &game;
  for (int32_t number : {31, 35}) {
    game.State.RequestedGameNumber = number;
    NewGame(game);
    while (game.Table.Visible(TControl::GBDoBid)) {
      TypeBid(game, std::nullopt);
      BidOK(game);
    }
    if (!game.Table.Visible(TControl::BPlay)) continue;
    StartPlay(game);
    for (int trick = 1; trick <= 3; ++trick) {
      for (int slot = 1; slot <= 20 && game.State.SouthToPlay(); ++slot) {
        const TGameState& g = game.State;
        const TCard& c = g.Hands[kSouth][slot];
        if (!c.Played && (g.TrickCount == 1 || IsLegalPlay(g, Config, kSouth, c))) HumanPlay(game, slot);
      }
      if (game.Table.Visible(TControl::PNextTrick)) NextTrick(game);
    }
  }
  EXPECT_GT(watch.Calls, 3);
  EXPECT_GT(watch.Cards, 8);
}

}  // namespace
