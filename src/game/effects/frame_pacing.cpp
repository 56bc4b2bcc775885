#include "game/effects/frame_pacing.h"

#include "game/effects/game_clock.h"
#include "game/globals.h"
#include "platform/draw.h"
#include "platform/graphics.h"
#include "platform/strings.h"
#include "platform/system.h"

namespace {
constexpr int64_t kSpinMilliseconds = 2;
}  // namespace

void PaceFrame() {
  PresentFrame(-1);
  int64_t elapsed = MillisecondsSince(LastFrameStamp);
  // Sleeps through the wait but for its last milliseconds, which it spins: a
  // sleep may overshoot a little, a spin through the whole wait costs a core.
  while (elapsed < kFrameMilliseconds) {
    const int64_t left = kFrameMilliseconds - elapsed;
    if (left > kSpinMilliseconds) SleepMilliseconds(static_cast<int>(left - kSpinMilliseconds));
    elapsed = MillisecondsSince(LastFrameStamp);
  }
  FrameTimeScale = elapsed > kFrameMilliseconds ? 16.0 / static_cast<double>(elapsed) : 1.0;
  LastFrameStamp = ClockNow();
  // A countdown counts elapsed x FrameTimeScale, which is 16 for any frame the
  // wait lets through; the game's time moves the same.
  GameTime += kFrameMilliseconds;
}

int ClampInt(int value, int low, int high) {
  if (value < low) return low;
  if (value > high) return high;
  return value;
}

int ClampLong(int64_t value, int64_t low, int64_t high) {
  if (value < low) return static_cast<int>(low);
  if (value > high) return static_cast<int>(high);
  return static_cast<int>(value);
}

float ClampFloat(float value, float low, float high) {
  if (value >= low && value <= high) return value;
  if (value > high) return high;
  // Reached below the range and also by NaN, which fails both comparisons.
  return low;
}

float MinFloat(float a, float b) { return a >= b ? b : a; }

double PerFrameAmount(double x) { return x; }
double UnscaledValue(double x) { return x; }

void DrawFrameRate() {
  static int64_t secondStart = 0;
  static int counted = 0;
  static int shown = 0;
  int64_t now = ClockNow();
  if (secondStart == 0) secondStart = now;
  ++counted;
  // Until the first second has passed, the number shown is 0.
  if (now - secondStart >= 1000) {
    shown = counted;
    counted = 0;
    secondStart = now;
  }
  DrawPlainText(StringFromInt(shown), -310, -230);
}
