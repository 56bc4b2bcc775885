/*
 * Counts milliseconds down by measuring the clock between calls, then shrinking that span for slow
 * motion and slow frames. Elapsed must be restamped at each step, or the same time would be taken
 * off twice.
 */
#include "game/effects/countdown.h"

#include "game/effects/frame_pacing.h"
#include "game/effects/game_clock.h"
#include "game/globals.h"
#include "game/startup_shared.h"

namespace {
constexpr int64_t kLongestStep = 999999;
// Both limits fit in an int, the type ClampLong returns.
constexpr int64_t kLongestCountdown = 99999999;
}

Ref<TCountDown> TCountDown::Create(float seconds) {
  auto countdown = std::make_shared<TCountDown>();
  // The float seconds are widened before the product, so 0.01 s is 9 ms.
  countdown->Time = static_cast<int64_t>(static_cast<double>(seconds) * 1000.0);
  countdown->Reset();
  return countdown;
}

void TCountDown::Reset() {
  TimeLeft = Time;
  Elapsed = ClockNow();
}

void TCountDown::CountDown() {
  if (TimeLeft == 0) return;
  if (Elapsed == 0) Elapsed = ClockNow();
  int64_t d = ClockNow() - Elapsed;
  // The slow motion timer is exempt from its own slowdown; for the others 16 ms count as 4.
  if (SlowMotionTimer && SlowMotionTimer->TimeLeft != 0 && SlowMotionTimer.get() != this)
    d = static_cast<int64_t>(static_cast<double>(d) * 0.25);
  // After a 40 ms frame FrameTimeScale is 0.4, so 40 ms count as 16.
  double step = ClampLong(d, 0, kLongestStep) * FrameTimeScale;
  TimeLeft = static_cast<int64_t>(static_cast<double>(TimeLeft) - step);
  TimeLeft = ClampLong(TimeLeft, 0, kLongestCountdown);
  Elapsed = ClockNow();
}

std::string TCountDown::TimeCode() const {
  // 125000 ms give 2 minutes and 5 seconds, shown as 02:05.
  int64_t minutes = TimeLeft / 60000;
  int64_t seconds = (TimeLeft - minutes * 60000) / 1000;
  return ZeroPad(static_cast<int>(minutes), 2) + ":" + ZeroPad(static_cast<int>(seconds), 2);
}

double TCountDown::Percentage(double x) const {
  return static_cast<double>(TimeLeft) / static_cast<double>(Time) * x;
}

double TCountDown::Percentage2(double x) const {
  return x * (1.0 - static_cast<double>(TimeLeft) / static_cast<double>(Time));
}
