#pragma once
// The Bid Advisor (a View menu aid): while the bid box asks South for a
// call, the expert seats' estimate of South's calls is worked out on a
// thread of its own and its chart on the table grows deal by deal. The work
// ends, and the chart goes, when South calls, the auction ends, a new hand
// or game begins, the aid is switched off or the window closes; ending it
// waits only for the deal being played out.

#include <QObject>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <thread>
#include <tuple>

#include "engine/call_estimate.h"
#include "engine/game.h"

class QTimer;
class TBidAdvisorChart;

class TBidAdvisor : public QObject {
  Q_OBJECT
 public:
  TBidAdvisor(TBidAdvisorChart* chart, QObject* parent);
  ~TBidAdvisor() override;

  // Starts, goes on with or ends the work for the table as it stands now;
  // `on` is whether the aid is switched on, `note` a line for the chart.
  void Follow(const TGame& game, bool on, const QString& note = {});
  void Stop();

  // The bid box is asking South and the chart shows.
  bool Showing() const { return estimator_ != nullptr; }
  // The thread is still playing deals out.
  bool Working() const { return worker_.joinable(); }
  // What the work has found by now, the chart brought up to it (empty
  // while not showing).
  TCallEstimate Current();
  // How many of South's calls the work has been set to so far; each new
  // one ends the work on the one before.
  int CallsTaken() const { return callsTaken_; }
  // Waits for every deal to be played out and shows them (tests).
  void WaitUntilFinished();

 private:
  // The call South is asked for: the hand and how many calls came before.
  using TPosition = std::tuple<int64_t, int64_t, std::size_t>;
  static std::optional<TPosition> AskedPosition(const TGame& game);
  void Start(const TGame& game, const TPosition& position);
  void Poll();
  void EndThread();

  TBidAdvisorChart* chart_;
  QTimer* poll_;
  QString note_;
  std::optional<TPosition> position_;
  std::unique_ptr<TCallEstimator> estimator_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> done_{false};
  std::thread worker_;
  int callsTaken_ = 0;
};
