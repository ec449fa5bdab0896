/*
 * Runs the estimate for South's call on a worker thread while a timer on the widget's side polls
 * it for the chart. Follow compares the position being asked about with the one in hand and
 * starts, keeps or ends the work. Both threads use the estimator and the two atomic flags, so the
 * worker is joined before the estimator goes.
 */
#include "ui/bid_advisor.h"

#include <QTimer>

#include "ui/bid_advisor_chart.h"

namespace {

// How often the chart takes up what the work has found.
constexpr int kPollMs = 150;

}  // namespace

TBidAdvisor::TBidAdvisor(TBidAdvisorChart* chart, QObject* parent)
    : QObject(parent), chart_(chart), poll_(new QTimer(this)) {
  poll_->setInterval(kPollMs);
  connect(poll_, &QTimer::timeout, this, [this] { Poll(); });
  chart_->hide();
}

TBidAdvisor::~TBidAdvisor() { EndThread(); }

std::optional<TBidAdvisor::TPosition> TBidAdvisor::AskedPosition(const TGame& game) {
  const TGameState& g = game.State;
  if (g.Phase != TPhase::Bidding || g.ToBid != kSouth || game.ComputerSouth ||
      !game.Table.Visible(TControl::GBDoBid))
    return std::nullopt;
  return TPosition{g.GameNumber, g.HandsDealt, game.Auction.size()};
}

void TBidAdvisor::Follow(const TGame& game, bool on, const QString& note) {
  const std::optional<TPosition> asked = on ? AskedPosition(game) : std::nullopt;
  if (!asked) {
    Stop();
    return;
  }
  const bool noteChanged = note != note_;
  note_ = note;
  // The game number, hand count and auction length identify a call, so following the same position
  // again keeps the deals already played out.
  if (asked != position_ || !estimator_) {
    Start(game, *asked);
  } else if (noteChanged) {
    chart_->SetEstimate(chart_->Estimate(), note_);
  }
}

void TBidAdvisor::Start(const TGame& game, const TPosition& position) {
  Stop();
  // The estimator copies the table now; the game goes on without it.
  estimator_ = std::make_unique<TCallEstimator>(game, kSouth, game.ExpertCalls);
  position_ = position;
  ++callsTaken_;
  stop_ = false;
  done_ = false;
  TCallEstimator* estimator = estimator_.get();
  worker_ = std::thread([this, estimator] {
    try {
      estimator->Run(&stop_);
    } catch (...) {
      // What was found before stands; the chart stops growing.
    }
    done_ = true;
  });
  chart_->SetEstimate(estimator_->Snapshot(), note_);
  chart_->show();
  chart_->raise();
  poll_->start();
}

// The join has to come before the estimator is destroyed, since the worker holds a bare pointer to
// it. A repeated call finds nothing to join.
void TBidAdvisor::EndThread() {
  poll_->stop();
  stop_ = true;
  if (worker_.joinable()) worker_.join();
}

void TBidAdvisor::Stop() {
  EndThread();
  estimator_.reset();
  position_.reset();
  if (!chart_->isHidden()) chart_->hide();
}

void TBidAdvisor::Poll() {
  if (!estimator_) return;
  // done_ is read before the snapshot: read afterwards, it could turn true in between, and the
  // last deals would not reach the chart.
  const bool finished = done_;
  chart_->SetEstimate(estimator_->Snapshot(), note_);
  if (finished) EndThread();
}

TCallEstimate TBidAdvisor::Current() {
  if (!estimator_) return {};
  Poll();
  return chart_->Estimate();
}

void TBidAdvisor::WaitUntilFinished() {
  if (worker_.joinable()) worker_.join();
  Poll();
}
