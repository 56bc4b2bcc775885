// The fixture levels played without the level loop: the first one's ninjas
// walk home without a single click.
#include "game/effects/particle.h"
#include "game/ninjas/ninja_release.h"
#include "game/ninjas/ninja_shape.h"
#include "game/ninjas/ninja_update.h"
#include "game/ninjas/power_icon.h"
#include "game/startup_resources.h"
#include "game/world/scene.h"
#include "loose_files.h"
#include "support/fixture_levels.h"
#include "world_fixture.h"

namespace {

class PlaythroughTest : public WorldTest {
 protected:
  // No graphics mode: the frame's drawing has nowhere to go, and play
  // does not depend on it.
  void SetUp() override {
    WorldTest::SetUp();
    BuildNinjaShape();
  }
  void Load(int number) {
    ASSERT_TRUE(CompileFixtureLevel(folder / "", number));
    StartLevel(number);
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
      UpdateParticles(GameTime);
      if (NinjasToRelease == 0 && NinjaList.IsEmpty()) return;
    }
  }

  LooseFolder folder;
};

TEST_F(PlaythroughTest, EveryNinjaOfTheFirstLevelReachesHome) {
  Load(901);
  Settle();
  Play(120);
  EXPECT_EQ(NinjasToRelease, 0);
  EXPECT_TRUE(NinjaList.IsEmpty());
  EXPECT_GE(NinjasSaved, NinjasNeeded);
  EXPECT_EQ(NinjasSaved, 10);
}

// Each fixture level is won with one icon of the power it is built around;
// without it, no ninja gets home in the first 40 seconds.
TEST_F(PlaythroughTest, EachLevelIsWonWithThePowerItAsksFor) {
  LoadGameResources();  // the icon and ninja pictures the pick-up test needs
  struct Case {
    int level;
    Ref<TImage> icon;
    int x, y;
  };
  const Case cases[] = {
      {902, nullptr, 0, 0},  // the gate opens once a ninja turns back onto the switch
      {903, WaterRunIconImage, 500, 860},
      {904, VanishIconImage, 400, 860},
      {905, nullptr, 0, 0},
      {906, TowerIconImage, 845, 860},
  };
  for (const Case& c : cases) {
    if (c.icon) {
      Load(c.level);
      Settle();
      Play(40);
      EXPECT_EQ(NinjasSaved, 0) << "level " << c.level << " without its power";
    }
    Load(c.level);
    Settle();
    if (c.icon) PowerIconList.AddLast(NinjaPowerIcon::Create(c.icon, c.x, c.y));
    Play(LevelSeconds);
    EXPECT_GE(NinjasSaved, NinjasNeeded) << "level " << c.level;
  }
}

}  // namespace
