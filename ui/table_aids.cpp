#include "ui/table_aids.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/auction_log.h"
#include "engine/bidding.h"
#include "engine/playable_cards.h"
#include "engine/trick_play.h"
#include "ui/auction_log_box.h"
#include "ui/card_deck.h"
#include "ui/table_controls.h"
#include "ui/table_layout.h"
#include "ui/view_settings.h"

namespace {

constexpr int kStatusPanelWidth = 200;

}  // namespace

TTableAids::TTableAids(const TGame& game, const TViewSettings& view, const TTableAidsControls& controls)
    : game_(game), view_(view), controls_(controls) {}

void TTableAids::OnGameEvent(const TGameEvent& event) {
  // Every event can pass the turn on.
  promptStale_ = true;
  switch (event.Kind) {
    case TGameEventKind::HandDealt:
      logStale_ = true;
      marksStale_ = true;
      break;
    case TGameEventKind::CallMade:
    case TGameEventKind::TrumpNamed: logStale_ = true; break;
    case TGameEventKind::PlayStarted:
    case TGameEventKind::CardPlayed:
    case TGameEventKind::TrickGathered:
    case TGameEventKind::TricksTakenBack: marksStale_ = true; break;
    default: break;
  }
}

void TTableAids::TableChanged() { promptStale_ = logStale_ = marksStale_ = true; }

void TTableAids::LayoutChanged() { MarkTurn(); }

void TTableAids::Show() {
  // Drawing can move controls, and a move can bring the window back here.
  if (showing_) return;
  showing_ = true;
  if (phase_ != game_.State.Phase) {
    phase_ = game_.State.Phase;
    TableChanged();
  }
  if (promptStale_) ShowPrompt();
  if (logStale_) {
    ShowAuctionLog();
    ShowSouthsCall();
    ShowHighBid();
  }
  if (marksStale_) ShowPlayableMarks();
  promptStale_ = logStale_ = marksStale_ = false;
  showing_ = false;
}

void TTableAids::BoxWaiting(const QWidget* box) {
  box_ = box;
  promptStale_ = true;
  Show();
}

void TTableAids::BoxGone(const QWidget* box) {
  if (box != box_) return;
  box_ = nullptr;
  promptStale_ = true;
  Show();
}

namespace {

// What the status line says: the engine's words for what the table waits
// for, the hint's key on South's turn, and while another seat is to act
// (the engine has no words then) who is acting.
QString PromptWords(const TGame& game, const TTablePrompt& prompt, const std::array<QLabel*, 4>& seats) {
  // The engine's prompt stays English (the window compares it); the player
  // reads it in the window's language.
  QString words = QCoreApplication::translate("Prompt", prompt.Text.c_str());
  const TPhase phase = game.State.Phase;
  if (prompt.TurnSeat == kSouth && (phase == TPhase::Bidding || phase == TPhase::SouthToPlay))
    return QCoreApplication::translate("TTableAids", "%1 (H for a hint)").arg(words);
  if (!words.isEmpty() || (phase != TPhase::Bidding && phase != TPhase::Playing)) return words;
  if (prompt.TurnSeat < 1 || prompt.TurnSeat == kSouth) {
    // Between two seats' turns: a trick begun or ended, the auction closed.
    return phase == TPhase::Bidding ? QCoreApplication::translate("TTableAids", "The auction is over")
                                    : QCoreApplication::translate("TTableAids", "Playing the trick");
  }
  const QString seat = seats[static_cast<std::size_t>(prompt.TurnSeat - 1)]->text();
  return phase == TPhase::Bidding ? QCoreApplication::translate("TTableAids", "%1 is bidding").arg(seat)
                                  : QCoreApplication::translate("TTableAids", "%1 is playing").arg(seat);
}

// The default button of a box, as the player presses it.
QString BoxWords(const QWidget* box) {
  const auto* button = [box]() -> const QPushButton* {
    for (const QPushButton* b : box->findChildren<QPushButton*>())
      if (b->isDefault() && b->isVisible()) return b;
    return nullptr;
  }();
  const QString name =
      button ? button->text().remove(QLatin1Char('&')) : QCoreApplication::translate("TTableAids", "OK");
  return QCoreApplication::translate("TTableAids", "Press Enter or click %1").arg(name);
}

}  // namespace

void TTableAids::ShowPrompt() {
  const bool on = view_.Choices().TurnMarker;
  const TTablePrompt next = on ? PromptFor(game_) : TTablePrompt{};
  // The computers' last calls are still being shown: South's turn begins
  // with the bid box, not while the call before it is on show.
  if (!box_ && next.Text == kPromptYourBid && !game_.Table.Visible(TControl::GBDoBid)) return;
  prompt_ = next;
  QLabel* panel = controls_.Prompt;
  const QString words = !on    ? QString()
                        : box_ ? BoxWords(box_)
                               : PromptWords(game_, prompt_, controls_.Seats);
  if (panel->text() != words) {
    panel->setText(words);
    QFont bold = panel->font();
    bold.setBold(!words.isEmpty());
    panel->setFont(bold);
    const int room = panel->fontMetrics().horizontalAdvance(words) + 12;
    panel->setFixedWidth(std::max(kStatusPanelWidth, room));
  }
  MarkTurn();
}

void TTableAids::MarkTurn() {
  QLabel* seat =
      prompt_.TurnSeat >= 1 ? controls_.Seats[static_cast<std::size_t>(prompt_.TurnSeat - 1)] : nullptr;
  controls_.Table->SetMarked(seat, std::max(2, int(std::lround(5 * controls_.Layout->Scale()))));
}

namespace {

// South's last call of the auction while the bid box asks for the next one:
// the table itself clears and hides South's label then, as it does the
// label of any seat whose turn it is.
std::optional<std::string> SouthsCallAtTheBidBox(const TGame& game) {
  if (game.State.Phase != TPhase::Bidding || !game.Table.Visible(TControl::GBDoBid)) return std::nullopt;
  for (auto call = game.Auction.rbegin(); call != game.Auction.rend(); ++call) {
    if (call->Seat != kSouth) continue;
    if (call->Bid < 0) return PlayerText("Table", kPassText);
    return Filled(PlayerText("Table", "Bid %1"), {std::to_string(ShownBid(game, call->Bid))});
  }
  return std::nullopt;
}

}  // namespace

void TTableAids::ShowSouthsCall() {
  QLabel* label = controls_.SouthCall;
  if (!label) return;
  const std::optional<std::string> call =
      view_.Choices().LiveFacts ? SouthsCallAtTheBidBox(game_) : std::nullopt;
  if (call) {
    label->setText(QString::fromStdString(*call));
    label->show();
    southCallShown_ = true;
  } else if (southCallShown_) {
    // The label goes back to what the table shows there.
    label->setText(QString::fromStdString(game_.Table.Text(TControl::LSouthBid)));
    label->setVisible(game_.Table.Visible(TControl::LSouthBid));
    southCallShown_ = false;
  } else {
    return;
  }
  if (controls_.Layout) controls_.Layout->FitLabels();
}

void TTableAids::ShowHighBid() {
  if (!controls_.BidInfo) return;
  const TViewChoices& c = view_.Choices();
  // The log's foot says it while the log shows: one place, not two.
  const bool advisor = controls_.Advisor && !controls_.Advisor->isHidden();
  if (c.LiveFacts && !c.AuctionLog && !advisor && game_.State.Phase == TPhase::Bidding) {
    const THighBid high = HighBidOf(game_);
    // Before the first bid the box says what the table's does then.
    controls_.Bidder->setText(QString::fromStdString(high.Seat == 0 ? game_.Table.Text(TControl::LShowBidder)
                                                                    : SeatNameOf(game_, high.Seat)));
    controls_.BidAmount->setText(high.Seat == 0
                                     ? QString::fromStdString(game_.Table.Text(TControl::LShowBidAmount))
                                     : QString::number(ShownBid(game_, high.Bid)));
    controls_.BidInfo->show();
    highBidShown_ = true;
  } else if (highBidShown_) {
    // The box goes back to what the table shows there.
    controls_.Bidder->setText(QString::fromStdString(game_.Table.Text(TControl::LShowBidder)));
    controls_.BidAmount->setText(QString::fromStdString(game_.Table.Text(TControl::LShowBidAmount)));
    controls_.BidInfo->setVisible(game_.Table.Visible(TControl::GBBid));
    highBidShown_ = false;
  } else {
    return;
  }
  if (controls_.Layout) controls_.Layout->FitLabels();
}

void TTableAids::ShowAuctionLog() {
  // On the table only while it is switched on.
  const bool on = view_.Choices().AuctionLog;
  if (controls_.AuctionBox->isHidden() == on) {
    controls_.AuctionBox->setVisible(on);
    controls_.Layout->Apply();
  }
  if (on) controls_.AuctionLog->SetLog(AuctionLogFor(game_));
}

void TTableAids::ShowPlayableMarks() {
  const TGameState& g = game_.State;
  const bool mark = view_.Choices().PlayableCards && g.SouthToPlay();
  const TArray<bool, 1, 20> playable = PlayableSlots(game_);
  for (int slot = 1; slot <= 20; ++slot) {
    const int position =
        static_cast<int>(SouthControlForSlot(game_, slot)) - static_cast<int>(TControl::MhCardDeck1);
    using TMark = TMhCardDeck::TMark;
    controls_.Hand[static_cast<std::size_t>(position)]->SetMark(!mark || g.Hands[kSouth][slot].Played
                                                                    ? TMark::None
                                                                : playable[slot] ? TMark::Playable
                                                                                 : TMark::NotPlayable);
  }
}
