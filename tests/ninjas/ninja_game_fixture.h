#pragma once
// The whole game loaded once on the offscreen driver, with a clock that moves
// 1 ms per read and lets a scripted player act at the start of each frame.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "archive/pak.h"
#include "archive/pak_globals.h"
#include "archive/pak_keys.h"
#include "display/letterbox.h"
#include "game/effects/countdown.h"
#include "game/effects/frame_time.h"
#include "game/effects/particle.h"
#include "game/effects/spark.h"
#include "game/globals.h"
#include "game/ninjas/ninja.h"
#include "game/ninjas/ninja_shape.h"
#include "game/startup_resources.h"
#include "game/world/joint.h"
#include "game/world/level.h"
#include "physics/chipmunk.h"
#include "platform/draw.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "platform/system.h"
#include "support/artefact.h"

struct GameRanTooLong : std::runtime_error {
  GameRanTooLong() : std::runtime_error("the scripted game ran past its time budget") {}
};

class NinjaGameTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 840;  // half the field: a pixel is two field units
  static constexpr int kHeight = 525;

  static void SetUpTestSuite() {
    if (loaded_ || !HasDisplay()) return;
    ScreenWidth = kWidth;
    ScreenHeight = kHeight;
    ScreenScaleX = ScreenScaleY = ImageScale = 0.5;
    if (!OpenGraphics(kWidth, kHeight, 0, 60, 0)) return;
    SetupLetterbox(1680, 1050, 3);
    SetBlendMode(ALPHABLEND);
    PakStreamFactory = std::make_shared<PakStream>();
    PakArchive = std::make_shared<TPakGlobal>();
    OpenPak(KAGEROU_DATAPAK, PakDataKey, PakPositionKey);
    CreateGameObjects();
    LoadGameResources();
    InitChipmunk();
    BuildNinjaShape();
    FrameTimer = TFrameTime::Create();
    MusicEnabled = 0;
    loaded_ = true;
  }

  void SetUp() override {
    if (!loaded_) GTEST_SKIP() << "no video driver";
    char pattern[] = "/tmp/kagerou-ninjas-XXXXXX";
    dir_ = mkdtemp(pattern);
    SaveFolder = dir_.string() + "/";
    CurrentPlayerName = "Hanzo";
    SetMillisecondClockSource([this] {
      const int reading = now;
      now += 1;
      if (now - start_ > budget) throw GameRanTooLong();
      if (player && !acting_ && FrameTimer->TickCount != lastTick_) {
        lastTick_ = FrameTimer->TickCount;
        acting_ = true;
        player();
        acting_ = false;
      }
      return reading;
    });
    LastFrameStamp = now - 17;
    LastRelease = now;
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
    for (Ref<TCountDown>* c : {&LevelTimer, &ResultSlideTimer, &TimeBonusTimer, &DiscFlashTimer})
      (*c)->Reset();
    SlowMotionTimer->TimeLeft = 0;
    ResetDrawState();
    SetupLetterbox(1680, 1050, 3);  // the reset dropped the field's scaling
    SetBlendMode(ALPHABLEND);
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
    std::filesystem::remove_all(dir_);
  }

  // Runs fn under the scripted player; false when it overran its budget.
  bool Run(const std::function<void()>& fn) {
    start_ = now;
    try {
      fn();
    } catch (const GameRanTooLong&) {
      player = nullptr;
      return false;
    }
    player = nullptr;
    return true;
  }

  int now = 2000000;
  int budget = 2 * 60 * 1000;
  std::function<void()> player;  // acts once at the start of every frame

 private:
  static inline bool loaded_ = false;
  bool acting_ = false;
  int lastTick_ = -1;
  int start_ = 2000000;
  std::filesystem::path dir_;
};
