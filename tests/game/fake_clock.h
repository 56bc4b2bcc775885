/*
 * Feeds the game's millisecond clock from the member now during a test, and sets the shared
 * FrameTimeScale and SlowMotionTimer afresh around it, so no test inherits another's time.
 */
#pragma once
// A millisecond clock the test moves by hand, optionally ticking on every read.
#include <gtest/gtest.h>

#include <cstdint>

#include "game/effects/countdown.h"
#include "game/globals.h"
#include "platform/system.h"

class FakeClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetMillisecondClockSource([this] {
      int reading = now;
      now = static_cast<int>(static_cast<uint32_t>(now) + static_cast<uint32_t>(tickPerRead));
      return reading;
    });
    FrameTimeScale = 1.0;
    SlowMotionTimer = TCountDown::Create(10.0f);
    // Spent but not shortened: Reset still brings back the full 10 seconds.
    SlowMotionTimer->TimeLeft = 0;
  }
  void TearDown() override {
    // The source captures this fixture, so it must go before the fixture does.
    SetMillisecondClockSource(nullptr);
    FrameTimeScale = 1.0;
    SlowMotionTimer = nullptr;
  }
  int now = 100000;
  int tickPerRead = 0;
};
