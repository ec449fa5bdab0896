#include "ui/table_aids.h"

#include <QGroupBox>
#include <QLabel>
#include <algorithm>
#include <cmath>

#include "engine/auction_log.h"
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
  if (logStale_) ShowAuctionLog();
  if (marksStale_) ShowPlayableMarks();
  promptStale_ = logStale_ = marksStale_ = false;
  showing_ = false;
}

void TTableAids::ShowPrompt() {
  prompt_ = view_.Choices().TurnMarker ? PromptFor(game_) : TTablePrompt{};
  QLabel* panel = controls_.Prompt;
  const QString words = QString::fromStdString(prompt_.Text);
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
