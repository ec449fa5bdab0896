/*
 * Wraps one single-shot QTimer whose callback learns from the kept step what to do.
 */
#include "ui/startup_timer.h"

namespace {

constexpr int kStartupDelayMs = 1000;
constexpr int kPutOffMs = 50;

}  // namespace

TFormStartupTimer::TFormStartupTimer(std::function<void()> tick) {
  timer_.setObjectName(QStringLiteral("Timer1"));
  timer_.setInterval(kStartupDelayMs);
  timer_.setSingleShot(true);
  QObject::connect(&timer_, &QTimer::timeout, &timer_, std::move(tick));
}

void TFormStartupTimer::Arm(int step) {
  step_ = step;
  // start() with a time replaces the interval, so the full delay is given again after PutOff.
  timer_.start(kStartupDelayMs);
}

void TFormStartupTimer::PutOff() { timer_.start(kPutOffMs); }
