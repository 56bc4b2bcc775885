// The first level played without a single click: its ninjas walk home.
#include "game/effects/particle.h"
#include "game/ninjas/ninja_release.h"
#include "game/ninjas/ninja_shape.h"
#include "game/ninjas/ninja_update.h"
#include "game/world/scene.h"
#include "platform/graphics.h"
#include "world_fixture.h"

namespace {

class PlaythroughTest : public WorldTest {
 protected:
  void SetUp() override {
    if (!HasDisplay()) GTEST_SKIP() << "no video driver";
    ASSERT_TRUE(OpenGraphics(320, 200, 0, 60, 0));
    WorldTest::SetUp();
    BuildNinjaShape();
  }
  void TearDown() override {
    WorldTest::TearDown();
    CloseGraphicsMode();
  }

  // Plays frames until the field is empty or the time is up: a ninja from
  // each entrance every 30 frames (500 ms at 60 Hz).
  static void Play(int seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) {
      if (frame % 30 == 0)
        for (const Ref<TObstacle>& o : ObstacleList)
          if (o->ObType == 1) SpawnNinja(static_cast<int>(o->X), static_cast<int>(o->Y) + 10);
      UpdatePhysics();
      DrawScene();
      UpdateNinjas();
      UpdateParticles();
      if (NinjasToRelease == 0 && NinjaList.IsEmpty()) return;
    }
  }
};

TEST_F(PlaythroughTest, EveryNinjaOfTheFirstLevelReachesHome) {
  StartLevel(1);
  Settle();
  Play(120);
  EXPECT_EQ(NinjasToRelease, 0);
  EXPECT_TRUE(NinjaList.IsEmpty());
  EXPECT_GE(NinjasSaved, NinjasNeeded);
  EXPECT_EQ(NinjasSaved, 10);
}

}  // namespace
