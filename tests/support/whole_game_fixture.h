#pragma once
// The whole game loaded once on the offscreen driver, a scratch folder of the
// test's own, and a clock that moves 1 ms per read and lets a scripted player
// act while the game runs.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "game/effects/countdown.h"
#include "game/effects/frame_time.h"
#include "game/effects/particle.h"
#include "game/effects/spark.h"
#include "game/globals.h"
#include "game/ninjas/ninja_shape.h"
#include "game/world/joint.h"
#include "game/world/level.h"
#include "physics/chipmunk.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/system.h"
#include "support/game_offscreen.h"
#include "support/temp_folder.h"

// Thrown from the clock when a scripted run goes on far longer than it should.
struct RunTooLong : std::runtime_error {
  RunTooLong() : std::runtime_error("the game ran past its time budget") {}
};

class WholeGameTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 840;  // half the field: a pixel is two field units
  static constexpr int kHeight = 525;

  // True only on the call that loads the game, so a suite adds its own once.
  static bool LoadWholeGame() {
    if (loaded_ || !HasDisplay()) return false;
    if (!LoadGameOffscreen(kWidth, kHeight)) return false;
    InitChipmunk();
    BuildNinjaShape();
    FrameTimer = TFrameTime::Create();
    loaded_ = true;
    return true;
  }
  static void SetUpTestSuite() { LoadWholeGame(); }

  void SetUp() override {
    if (!loaded_) GTEST_SKIP() << "no video driver";
    start_ = now;
    SetMillisecondClockSource([this] {
      const int reading = now;
      now += 1;
      if (now - start_ > budget) throw RunTooLong();
      OnClockRead();
      return reading;
    });
    LastFrameStamp = now - 17;
    LastCounterBlip = now;
    FrameTimeScale = 1.0;
    ResetInputState();
    ClearKeyQueue();
    RunScore = ShownScore = ShurikensHeld = 0;
    CurrentLevel = 0;
    LevelsExhausted = 0;
    LevelStarted = 0;
    GamePaused = 0;
    DraggingIcon = 0;
    DraggedIcon = nullptr;
    for (Ref<TCountDown>* c : {&LevelTimer, &ResultSlideTimer, &TimeBonusTimer, &DiscFlashTimer}) (*c)->Reset();
    SlowMotionTimer->TimeLeft = 0;
  }

  void TearDown() override {
    if (!loaded_) return;
    player = nullptr;
    SetMillisecondClockSource(nullptr);
    ObstacleList.Clear();
    ClearNinjas();
    PowerIconList.Clear();
    JointList.Clear();
    ParticleList.Clear();
    SparkList.Clear();
    LevelSpace.reset();
    StaticBody.reset();
    DraggedIcon = nullptr;
    DraggingIcon = 0;
    ResetInputState();
  }

  // Each read of the clock, after it moved on: where a suite records or acts.
  virtual void OnClockRead() {}

  // The scripted player, unless it is acting already (its own clock reads).
  void Act() {
    if (!player || acting_) return;
    acting_ = true;
    player();
    acting_ = false;
  }
  bool Acting() const { return acting_; }

  // Runs fn under the scripted player; false when it overran its budget.
  bool Run(const std::function<void()>& fn) {
    start_ = now;
    try {
      fn();
    } catch (const RunTooLong&) {
      player = nullptr;
      return false;
    }
    player = nullptr;
    return true;
  }

  int now = 1000000;
  int budget = 2 * 60 * 1000;  // clock milliseconds a run may take
  std::function<void()> player;
  TempFolder folder;

 private:
  static inline bool loaded_ = false;
  bool acting_ = false;
  int start_ = 0;
};
