#pragma once
// The start-up timer: armed with the step to run next (load the profile,
// start a new game, restore the saved game), it fires once, a second later,
// so the window stands and paints before the step's dialogs come up. A tick
// that falls due while another step is under way is put off a moment and
// keeps its step.

#include <QTimer>
#include <functional>

#include "engine/startup.h"

class TFormStartupTimer : public TStartupTimer {
 public:
  // tick runs when the timer fires; it reads the step from Step().
  explicit TFormStartupTimer(std::function<void()> tick);

  void Arm(int step) override;
  // The same step again shortly (the tick came while the window was busy).
  void PutOff();
  int Step() const { return step_; }
  QTimer* Timer() { return &timer_; }

 private:
  QTimer timer_;
  int step_ = 0;
};
