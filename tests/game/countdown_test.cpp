/*
 * Checks that a countdown turns seconds into milliseconds and then runs down by game time. Each
 * CountDown call takes the time since the reading kept in Elapsed, scales it by FrameTimeScale,
 * quarters it in slow motion, and stores the new reading for the next call. The clock text and the
 * percentages are worked out from the time left.
 */
#include <cmath>

#include "fake_clock.h"
#include "game/effects/countdown.h"
#include "game/globals.h"

using CountdownTest = FakeClockTest;

TEST(CountdownCreate, SecondsAreAFloatWidenedBeforeTheProduct) {
  struct Case {
    float seconds;
    int64_t ms;
  };
  // 0.01f is slightly less than 0.01, so in double the product is 9.9999998 and is cut to 9. A
  // product in float would round to 10.
  for (Case c : {Case{0.01f, 9}, Case{0.0f, 0}, Case{0.1f, 100}, Case{0.3f, 300}, Case{0.5f, 500},
                 Case{0.8f, 800}, Case{1.0f, 1000}, Case{1.5f, 1500}, Case{3.0f, 3000},
                 Case{10.0f, 10000}}) {
    auto countdown = TCountDown::Create(c.seconds);
    EXPECT_EQ(countdown->Time, c.ms) << c.seconds;
    EXPECT_EQ(countdown->TimeLeft, c.ms) << c.seconds;
  }
}

TEST_F(CountdownTest, StepsByGameTime) {
  struct Case {
    const char* what;
    int64_t timeLeft;
    int wait;
    double frameScale;
    bool slowMotion;
    int64_t expected;
  };
  // The quarter is cut before it is taken off: 7 / 4 gives 1, leaving 999. The frame scale isn't:
  // 15 * 0.5 = 7.5 leaves 992.5, cut to 992. One step counts at most 999999 ms, so 5000000 falls
  // to 4000001.
  const Case cases[] = {
      {"plain 16 ms frame", 1000, 16, 1.0, false, 984},
      {"32 ms in a 32 ms frame", 1000, 32, 0.5, false, 984},
      {"the same in slow motion", 1000, 32, 0.5, true, 996},
      {"slow motion truncates the quarter", 1000, 7, 1.0, true, 999},
      {"a fractional step truncates with the time left", 1000, 15, 0.5, false, 992},
      {"catch-up is capped", 5000000, 2000000, 1.0, false, 4000001},
      {"runs out at 0", 10, 500, 1.0, false, 0},
      {"clock went back: stands still", 1000, -50, 1.0, false, 1000},
      {"set above the cap", 200000000, 0, 1.0, false, 99999999},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Create stamps Elapsed with the current time, so it has to come before the clock is moved by
    // the wait.
    auto countdown = TCountDown::Create(1.0f);
    countdown->TimeLeft = c.timeLeft;
    FrameTimeScale = c.frameScale;
    SlowMotionTimer->TimeLeft = c.slowMotion ? 5000 : 0;
    now += c.wait;
    countdown->CountDown();
    EXPECT_EQ(countdown->TimeLeft, c.expected);
    EXPECT_EQ(countdown->Elapsed, now);
  }
}

TEST_F(CountdownTest, SlowMotionTimerItselfRunsAtFullSpeed) {
  SlowMotionTimer->Reset();
  now += 100;
  SlowMotionTimer->CountDown();
  // Were the timer slowed by itself, 100 ms would count as 25 and leave 9975.
  EXPECT_EQ(SlowMotionTimer->TimeLeft, 9900);
}

TEST_F(CountdownTest, ExpiredOrUnstartedCountdowns) {
  auto expired = TCountDown::Create(0.0f);
  expired->Elapsed = 5;
  now += 100;
  expired->CountDown();
  EXPECT_EQ(expired->TimeLeft, 0);
  EXPECT_EQ(expired->Elapsed, 5) << "an expired countdown is not touched";

  TCountDown unstarted;  // never reset: its first step counts nothing
  unstarted.TimeLeft = 1000;
  unstarted.CountDown();
  EXPECT_EQ(unstarted.TimeLeft, 1000);
  EXPECT_EQ(unstarted.Elapsed, now);
}

TEST(CountdownText, TimeCode) {
  struct Case {
    int64_t timeLeft;
    const char* text;
  };
  // Part seconds are dropped, so 125999 ms is 125 s, or 02:05. Minutes run on past 99 with no
  // hours.
  for (Case c : {Case{95500, "01:35"}, Case{125999, "02:05"}, Case{0, "00:00"}, Case{999, "00:00"},
                 Case{6000000, "100:00"}}) {
    TCountDown countdown;
    countdown.TimeLeft = c.timeLeft;
    EXPECT_EQ(countdown.TimeCode(), c.text) << c.timeLeft;
  }
}

TEST(CountdownText, Percentages) {
  TCountDown countdown;
  countdown.Time = 1000;
  countdown.TimeLeft = 250;
  EXPECT_DOUBLE_EQ(countdown.Percentage(1), 0.25);
  // 250 / 1000 * 200 = 50 is the share left; Percentage2 gives the rest, 200 - 50 = 150.
  EXPECT_DOUBLE_EQ(countdown.Percentage(200), 50);
  EXPECT_DOUBLE_EQ(countdown.Percentage2(200), 150);
  countdown.Time = 0;  // zero-length countdowns divide by zero
  EXPECT_TRUE(std::isinf(countdown.Percentage(1)));
}
