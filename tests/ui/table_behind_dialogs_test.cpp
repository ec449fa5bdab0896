// Every modal dialog opens over the table as the game stands at that moment:
// each control of the table agrees with its entry of the table model, and
// the View menu's aids (prompt, turn marker, auction log, South's call kept
// at the bid box) with the game,
// whichever dialog it is and whatever asked for it. The aids are redrawn
// from the table's events and changes, not at each repaint: at every
// repaint they still agree with the game, playable marks included.

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <set>
#include <string>
#include <vector>

#include "engine/auction_log.h"
#include "engine/game.h"
#include "engine/playable_cards.h"
#include "engine/table_prompt.h"
#include "engine/trick_play.h"
#include "main_form_fixture.h"
#include "ui/auction_log_box.h"
#include "ui/card_deck.h"
#include "ui/table_controls.h"

namespace {

// South's bid label as the live facts show it: while the bid box asks
// again, South's last call of the auction.
TControlState SouthsCallAsShown(TMainForm& form, TControlState s) {
  const TGame& game = form.Game();
  if (!form.ViewSettings().Choices().LiveFacts || game.State.Phase != TPhase::Bidding ||
      !game.Table.Visible(TControl::GBDoBid))
    return s;
  for (auto call = game.Auction.rbegin(); call != game.Auction.rend(); ++call) {
    if (call->Seat != kSouth) continue;
    s.Visible = true;
    s.Text = call->Bid < 0 ? "Pass" : "Bid " + std::to_string(ShownBid(game, call->Bid));
    break;
  }
  return s;
}

// What differs between the table on show and the game, one line each.
std::vector<std::string> Disagreements(TMainForm& form) {
  std::vector<std::string> out;
  const TTableModel& model = form.Game().Table;
  for (int i = 0; i < kControlCount; ++i) {
    const auto c = static_cast<TControl>(i);
    TControlState s = model[c];
    if (c == TControl::LSouthBid) s = SouthsCallAsShown(form, s);
    const std::string name = ControlName(c);
    if (c == TControl::Caption) {
      if (!s.Text.empty() && form.windowTitle().toStdString() != s.Text) out.push_back("caption");
      continue;
    }
    QWidget* w = form.Bound(c);
    if (!w) continue;
    if (w->isHidden() == s.Visible) out.push_back(name + (s.Visible ? " hidden" : " shown"));
    if (auto* card = qobject_cast<TMhCardDeck*>(w)) {
      if (card->Value() != s.Rank || (s.Rank >= 1 && card->Suit() != s.Suit) || card->CardBack() != s.Back)
        out.push_back(name + " card");
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
      if (label->text().toStdString() != s.Text)
        out.push_back(name + " reads " + label->text().toStdString());
    } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
      if (!s.Text.empty() && box->title().toStdString() != s.Text) out.push_back(name + " title");
    } else if (auto* button = qobject_cast<QPushButton*>(w)) {
      if (!s.Text.empty() && button->text().toStdString() != s.Text) out.push_back(name + " text");
    }
  }
  const TTablePrompt prompt = PromptFor(form.Game());
  // South's turn to bid begins with the bid box: until it shows, the prompt
  // stays with the call before.
  const bool bidBoxDue = prompt.Text == kPromptYourBid && !model.Visible(TControl::GBDoBid);
  const QWidget* box = QApplication::activeModalWidget();
  const TPhase phase = form.Game().State.Phase;
  std::string words = prompt.Text;
  if (box && box->isVisible()) {
    words = form.StatusPrompt()->text().startsWith(QStringLiteral("Press Enter or click "))
                ? form.StatusPrompt()->text().toStdString()
                : "Press Enter or click ...";
  } else if (prompt.TurnSeat == kSouth && (phase == TPhase::Bidding || phase == TPhase::SouthToPlay)) {
    words += " (H for a hint)";
  } else if (words.empty() && (phase == TPhase::Bidding || phase == TPhase::Playing)) {
    if (prompt.TurnSeat >= 1 && prompt.TurnSeat != kSouth)
      words = SeatNameOf(form.Game(), prompt.TurnSeat) +
              (phase == TPhase::Bidding ? " is bidding" : " is playing");
    else
      words = phase == TPhase::Bidding ? "The auction is over" : "Playing the trick";
  }
  if (!bidBoxDue && form.StatusPrompt()->text().toStdString() != words)
    out.push_back("prompt reads " + form.StatusPrompt()->text().toStdString());
  QWidget* marked = prompt.TurnSeat >= 1 ? form.Bound(SeatLabel(prompt.TurnSeat)) : nullptr;
  if (!bidBoxDue && form.TableArea()->Marked() != marked) out.push_back("turn marker");
  auto* log = form.findChild<TAuctionLogView*>(QStringLiteral("AuctionLogView"));
  if (!log || !(log->Log() == AuctionLogFor(form.Game()))) out.push_back("auction log");
  return out;
}

// South's cards whose mark is not the one the legality routine gives.
std::vector<std::string> WrongMarks(TMainForm& form) {
  std::vector<std::string> out;
  const TGame& game = form.Game();
  const TArray<bool, 1, 20> playable = PlayableSlots(game);
  for (int slot = 1; slot <= 20; ++slot) {
    const int tag =
        static_cast<int>(SouthControlForSlot(game, slot)) - static_cast<int>(TControl::MhCardDeck1) + 1;
    const TCard& held = game.State.Hands[kSouth][slot];
    using TMark = TMhCardDeck::TMark;
    const TMark wanted = !game.State.SouthToPlay() || held.Played ? TMark::None
                         : playable[slot]                         ? TMark::Playable
                                                                  : TMark::NotPlayable;
    if (form.HandCardControl(tag)->Mark() != wanted) out.push_back("mark on slot " + std::to_string(slot));
  }
  return out;
}

class TableBehindDialogs : public TMainFormTest {
 protected:
  TableBehindDialogs() { classic_ = false; }

  void SetUp() override {
    TMainFormTest::SetUp();
    // The rules' box for a refused card is one of the dialogs looked at.
    TViewChoices c = form_->ViewSettings().Choices();
    c.RefusalReason = false;
    form_->SetViewChoices(c);
    answers_->Custom = [this](QWidget* modal) {
      const QString name = modal->objectName().isEmpty() ? modal->windowTitle() : modal->objectName();
      for (const std::string& d : Disagreements(*form_)) failures_.push_back(name.toStdString() + ": " + d);
      opened_.insert(name.toStdString());
      return false;  // and then the usual answer
    };
  }

  // Plays hands by clicks, bidding up now and then, trying a card that may
  // not be played, looking at the last trick and the score box.
  void PlayHands(int hands) {
    for (int hand = 0; hand < hands && form_->Game().State.GameInProgress(); ++hand) {
      for (int turn = 0; turn < 40 && W("GBDoBid")->isVisible(); ++turn) {
        if (turn % 2 == 0) ClickOn(W("SBBidUp"));
        ClickOn(W("BBidOK"));
      }
      if (W("BPickTrump")->isVisible()) ClickOn(W("BPickTrump"));
      if (!W("BPlay")->isVisible()) continue;
      ClickOn(W("BPlay"));
      for (int trick = 1; trick <= 20; ++trick) {
        if (trick == 3) form_->Action(QStringLiteral("ShowLastTrick1"))->trigger();
        for (int tag : VisibleHandTags()) {
          if (!form_->Game().State.SouthToPlay()) break;
          ClickOn(form_->HandCardControl(tag));
        }
        if (W("PNextTrick")->isVisible()) ClickOn(W("PNextTrick"));
      }
      form_->Action(QStringLiteral("ShowLastScore1"))->trigger();
      if (W("BScore")->isVisible()) ClickOn(W("BScore"));
    }
  }

  std::vector<std::string> failures_;
  std::set<std::string> opened_;
};

TEST_F(TableBehindDialogs, TheAidsAgreeWithTheGameAtEveryRepaint) {
  TViewChoices c = form_->ViewSettings().Choices();
  c.PlayableCards = true;
  form_->SetViewChoices(c);
  int repaints = 0;
  std::set<std::string> seen;
  form_->SetRepaintObserver([&] {
    ++repaints;
    std::vector<std::string> wrong = Disagreements(*form_);
    const std::vector<std::string> marks = WrongMarks(*form_);
    wrong.insert(wrong.end(), marks.begin(), marks.end());
    for (const std::string& w : wrong)
      if (seen.insert(w).second)
        failures_.push_back(w + " at phase " + std::to_string(int(form_->Game().State.Phase)));
  });
  for (bool passFour : {false, true}) {
    form_->Config().PassFour = passFour;
    for (int game : {1234, 57}) {
      StartGame(game);
      PlayHands(2);
      if (form_->Game().State.GameInProgress()) form_->Action(QStringLiteral("New1"))->trigger();
    }
  }
  form_->SetRepaintObserver(nullptr);
  EXPECT_GT(repaints, 500);
  EXPECT_EQ(failures_, std::vector<std::string>{});
}

TEST_F(TableBehindDialogs, EveryDialogOpensOverTheTableAsTheGameStands) {
  for (bool passFour : {false, true}) {
    form_->Config().PassFour = passFour;
    for (int game : {1234, 31, 57}) {
      StartGame(game);
      PlayHands(3);
      // A new game asks first whether to forfeit this one.
      if (form_->Game().State.GameInProgress()) form_->Action(QStringLiteral("New1"))->trigger();
    }
  }
  EXPECT_EQ(failures_, std::vector<std::string>{});
  // The dialogs of the hand were all among them.
  for (const char* d : {"TTrmpDlgBox", "TPickTrumpDlg", "TExchangeDlg", "TReceiveDlg", "TShowScoreDlg",
                        "TNotLegalDlg", "TLastTrckDlg", "ForfeitDlg"}) {
    EXPECT_TRUE(opened_.count(d)) << d;
  }
}

}  // namespace
