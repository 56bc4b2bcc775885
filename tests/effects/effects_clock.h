#pragma once
// A hand-moved millisecond clock and empty effect lists around each test.
#include <gtest/gtest.h>

#include "game/effects/particle.h"
#include "game/effects/spark.h"
#include "game/globals.h"
#include "platform/system.h"

class EffectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetMillisecondClockSource([this] { return now; });
    GameTime = now;  // particles run on the game's time
    ParticleList.Clear();
    SparkList.Clear();
    NinjaList.Clear();
  }
  void TearDown() override {
    ParticleList.Clear();
    SparkList.Clear();
    NinjaList.Clear();
    LevelSpace = nullptr;
    SetMillisecondClockSource(nullptr);
  }
  int now = 50000;
};
