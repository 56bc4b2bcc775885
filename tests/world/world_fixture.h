/*
 * Prepares the global world that level tests run on. The pak is opened and the physics started
 * once per process, guarded by PakStreamFactory, while the world objects and counters are made
 * anew for each test and cleared after it. The frame helpers work on ObstacleList and LevelSpace,
 * so a level must be loaded first.
 */
#pragma once
// The game objects a level needs, with the generated Data.pak open.
#include <gtest/gtest.h>

#include "archive/pak.h"
#include "archive/pak_globals.h"
#include "archive/pak_keys.h"
#include "game/effects/countdown.h"
#include "game/effects/frame_time.h"
#include "game/globals.h"
#include "game/startup_resources.h"
#include "game/world/joint.h"
#include "game/world/level.h"
#include "game/world/obstacle.h"
#include "game/world/obstacle_motion.h"
#include "physics/chipmunk.h"
#include "support/world_state.h"

class WorldTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!PakStreamFactory) {
      PakStreamFactory = std::make_shared<PakStream>();
      OpenPak(KAGEROU_DATAPAK, PakDataKey, PakPositionKey);
      InitChipmunk();
    }
  }
  void SetUp() override {
    MakeWorldObjects();
    RunScore = 0;
    ShurikensHeld = 0;
    CurrentLevel = 0;
    LevelsExhausted = 0;
  }

  // Frames of the running level with every trigger set off, so speeds, spins
  // and targets reach the space wherever the game lets them.
  static void RunFrames(int frames) {
    for (const Ref<TObstacle>& trigger : ObstacleList)
      if (trigger->ObType == TObstacle::TriggerObType)
        for (const Ref<TObstacle>& o : ObstacleList)
          if (o->Trigger == trigger->Trigger) o->Running = 1;
    for (int i = 0; i < frames; ++i) {
      // Rotation and triggered motion are applied before the step, so the same frame's physics
      // already sees them.
      for (const Ref<TObstacle>& o : ObstacleList) {
        ControlRotation(*o);
        MoveTriggered(*o);
      }
      UpdatePhysics();
    }
  }

  void TearDown() override { ClearWorldState(); }

  static void Settle() {
    // Strong damping first drains the motion of falling bodies; the second hundred steps then run
    // undamped, as in play.
    LevelSpace->SetDamping(0.01f);
    for (int i = 0; i < 100; ++i) UpdatePhysics();
    LevelSpace->SetDamping(1.0f);
    for (int i = 0; i < 100; ++i) UpdatePhysics();
  }

  static Ref<TObstacle> Named(const std::string& upperName, int nth = 0) {
    for (const Ref<TObstacle>& o : ObstacleList)
      if (o->Name == upperName && nth-- == 0) return o;
    return nullptr;
  }
};
