// The screens as the levels reach them: over a loaded sample level, and the
// end screen when the requested level does not exist.
#include <gtest/gtest.h>

#include <vector>

#include "game/screens/new_ability.h"
#include "game/world/level.h"
#include "game/world/obstacle.h"
#include "physics/chipmunk.h"
#include "screens_fixture.h"

namespace {

class LevelScreensTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    if (IsSkipped()) return;
    HideSparks();
    LevelsExhausted = 0;
  }
  void TearDown() override {
    ObstacleList.Clear();
    ClearNinjas();
    JointList.Clear();
    LevelSpace.reset();
    StaticBody.reset();
    LevelBackground.reset();
    ScreensTest::TearDown();
  }
};

TEST_F(LevelScreensTest, AMissingLevelShowsTheEndScreenUntilEsc) {
  PressKeyAt(now + 200, KEY_ESCAPE);
  const int start = now;
  StartLevel(999);
  EXPECT_GE(now - start, 200) << "the end screen ran";
  EXPECT_EQ(LevelsExhausted, 1);
  EXPECT_TRUE(SparkList.IsEmpty());
}

TEST_F(LevelScreensTest, NewAbilityShowsTheLevelFrozenBehindItsPanel) {
  StartLevel(1);
  ASSERT_FALSE(ObstacleList.IsEmpty());
  // Straight after loading nothing has settled: any physics step would move bodies.
  std::vector<CPVect> before;
  for (const Ref<TObstacle>& o : ObstacleList)
    if (o->Body) before.push_back(o->Body->GetPosition());

  PressKeyAt(now + 700, KEY_SPACE);
  ShowNewAbility(5);
  Ref<TPixmap> frame = ReadFramePixels();
  SaveArtefact(frame, "new_ability_over_level");

  size_t i = 0;
  for (const Ref<TObstacle>& o : ObstacleList) {
    if (!o->Body) continue;
    ASSERT_LT(i, before.size());
    EXPECT_EQ(o->Body->GetPosition().x, before[i].x) << o->Name;
    EXPECT_EQ(o->Body->GetPosition().y, before[i].y) << o->Name;
    ++i;
  }
  // The level shows through the overlay at 30 %, not the black of an empty scene.
  ASSERT_TRUE(frame);
  EXPECT_GT(MeanComponent(frame, 8, 0, 0, 1680, 150), 3.0);
}

}  // namespace
