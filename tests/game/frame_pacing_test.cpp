/*
 * Checks the frame limiter and its helpers, mostly against a fake clock whose time, now, the tests
 * set by hand, so that results are exact. PaceFrame measures the time since LastFrameStamp, waits
 * until 16 ms have passed, then leaves the new stamp there and 16 over the frame's length in
 * FrameTimeScale. Both are globals, so a test sets the stamp before it calls.
 */
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

#include "fake_clock.h"
#include "game/effects/frame_pacing.h"
#include "game/effects/frame_time.h"
#include "game/globals.h"
#include "platform/system.h"

using PaceFrameTest = FakeClockTest;

TEST_F(PaceFrameTest, HoldsEachFrameToSixteenMilliseconds) {
  // Each reading moves the clock on by one, which lets a wait that starts with no time elapsed
  // come to its end.
  tickPerRead = 1;
  LastFrameStamp = now;
  PaceFrame();
  EXPECT_GE(now - LastFrameStamp, 0);
  EXPECT_GE(LastFrameStamp - 100000, 16);
  EXPECT_DOUBLE_EQ(FrameTimeScale, 1.0);
}

TEST_F(PaceFrameTest, SlowFramesScaleTime) {
  struct Case {
    int frameMs;
    double scale;
  };
  for (Case c : {Case{16, 1.0}, Case{17, 16.0 / 17}, Case{32, 0.5}, Case{160, 0.1}}) {
    LastFrameStamp = now - c.frameMs;
    PaceFrame();
    EXPECT_DOUBLE_EQ(FrameTimeScale, c.scale) << c.frameMs;
    EXPECT_EQ(LastFrameStamp, now);
  }
}

TEST_F(PaceFrameTest, ClockGoingBackRestartsTheFrame) {
  tickPerRead = 1;
  // The elapsed time is -5000 ms. Waiting for the clock to catch up would take over 5000 readings;
  // the bound of 40 shows that it does not.
  LastFrameStamp = now + 5000;
  PaceFrame();
  EXPECT_DOUBLE_EQ(FrameTimeScale, 1.0);
  EXPECT_LT(LastFrameStamp, 100000 + 40);
}

TEST_F(PaceFrameTest, ClockWrappingDuringTheWaitDoesNotHang) {
  // A few readings before the 32-bit tick counter wraps to negative values.
  now = std::numeric_limits<int>::max() - 4;
  tickPerRead = 1;
  LastFrameStamp = now;
  PaceFrame();
  // The fifth tick goes from the highest int to the lowest, so a negative stamp means the wait ran
  // on across the wrap.
  EXPECT_LT(LastFrameStamp, 0);
  EXPECT_DOUBLE_EQ(FrameTimeScale, 1.0);
}

// On the real clock the wait is mostly asleep: the game does not hold a whole
// core to keep its 60 frames a second.
TEST(PaceFrameOnTheRealClock, SleepsThroughMostOfTheWait) {
  constexpr int kFrames = 20;
  LastFrameStamp = MillisecondClock();
  const auto wallStart = std::chrono::steady_clock::now();
  const std::clock_t cpuStart = std::clock();
  for (int i = 0; i < kFrames; ++i) PaceFrame();
  const double cpuMs = 1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
  const double wallMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
  EXPECT_GE(wallMs, (kFrames - 1) * 16.0);
  EXPECT_LT(cpuMs, 0.5 * kFrames * 16.0);
}

TEST(Clamps, IntLongAndFloat) {
  EXPECT_EQ(ClampInt(-3, 0, 10), 0);
  EXPECT_EQ(ClampInt(11, 0, 10), 10);
  EXPECT_EQ(ClampInt(10, 0, 10), 10);
  // The low 32 bits of 1 << 40 are zero, so a value cut to an int would give 0 here.
  EXPECT_EQ(ClampLong(int64_t{1} << 40, 0, 999999), 999999);
  EXPECT_EQ(ClampLong(-(int64_t{1} << 40), 0, 999999), 0);
  EXPECT_EQ(ClampLong(1234, 0, 999999), 1234);
  // NaN compares false with everything, yet has to come out as the lower bound.
  EXPECT_FLOAT_EQ(ClampFloat(std::nanf(""), 0.001f, 2), 0.001f);
  EXPECT_FLOAT_EQ(ClampFloat(-1, 0.001f, 2), 0.001f);
  EXPECT_FLOAT_EQ(ClampFloat(5, 0.001f, 2), 2);
  EXPECT_FLOAT_EQ(ClampFloat(1.5f, 0.001f, 2), 1.5f);
  EXPECT_FLOAT_EQ(MinFloat(2, 2), 2);
  EXPECT_FLOAT_EQ(MinFloat(1, 2), 1);
}

using FrameTimeTest = FakeClockTest;

TEST_F(FrameTimeTest, CreateResetAndTick) {
  auto timer = TFrameTime::Create();
  EXPECT_EQ(timer->LastFrameTime, now);
  EXPECT_EQ(timer->CurrentFrameTime, now + 16);
  EXPECT_EQ(timer->ElapsedTime, 16);
  EXPECT_FLOAT_EQ(timer->Scaler, 1.0f);
  now += 500;
  timer->Reset();
  // Reset moves the old current time, start + 16, into LastFrameTime before it reads the clock.
  EXPECT_EQ(timer->LastFrameTime, now - 500 + 16);
  EXPECT_EQ(timer->CurrentFrameTime, now);
  timer->Tick();
  timer->Tick();
  EXPECT_EQ(timer->TickCount, 2);
  EXPECT_FLOAT_EQ(timer->Scaler, 1.0f);
}
