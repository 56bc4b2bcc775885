// Which obstacle a plant encounter destroys, as the real library hands the pair.
#include "game/world/level_space.h"
#include "game/world/placement.h"
#include "loose_files.h"
#include "world_fixture.h"

namespace {

// Drops boxes and plants onto one another in a real space, steps the physics and reads which of
// the two was marked dead. The outcome depends on the kinds of shape that meet: a polygon plant
// loses to the box, a circle plant eats it. RunScore starts at 0 in the base SetUp, so 3000 means
// the encounter paid once.
class PlantEncounterTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    BuildLevelSpace();
    TemplateFields box{{{-20, -20}, {20, -20}, {20, 20}, {-20, 20}},
                     {{{{-20, -20}, {20, -20}, {20, 20}}}, {{{-20, -20}, {20, 20}, {-20, 20}}}},
                     {}};
    folder.Template("Box", ObsBytes(box), TriBytes(box));
    // The same square again with a plant's types, so only the types tell the two templates apart.
    box.obType = 3;
    box.subType = TObstacle::ManEatingPlant;
    folder.Template("BoxPlant", ObsBytes(box), TriBytes(box));
    TemplateFields pod{{}, {}, {{0, 0, 20}}, 3, TObstacle::ManEatingPlant};
    folder.Template("PodPlant", ObsBytes(pod), TriBytes(pod));
  }

  // Takes the last entry without checking that the list grew, so it suits only templates that are
  // sure to be placed.
  static Ref<TObstacle> Put(const std::string& name, float x, float y, int mobility) {
    TObstacleStats s;
    s.Mobility = mobility;
    s.Mass = 5;
    s.Friction = 0.5f;
    s.Elasticity = 0.1f;
    PlaceObstacle("Fix\\" + name, x, y, 0, 1, 0, 0, 1, s);
    return ObstacleList.Last();
  }

  static void Run(int frames) {
    for (int i = 0; i < frames; ++i) UpdatePhysics();
  }

  LooseFolder folder;
};

// The box's lower edge starts at 720 and the plant's top is at 780, so it falls 60 before they
// touch.
TEST_F(PlantEncounterTest, AFallingBoxDestroysAPolygonPlantItLandsOn) {
  Ref<TObstacle> plant = Put("BoxPlant", 500, 800, 0);
  Ref<TObstacle> box = Put("Box", 500, 700, 2);
  Run(60);
  EXPECT_EQ(plant->Dead, 1);
  EXPECT_EQ(box->Dead, 0);
  EXPECT_EQ(RunScore, 3000);
}

TEST_F(PlantEncounterTest, APodPlantEatsTheBoxThatFallsOnIt) {
  Ref<TObstacle> pod = Put("PodPlant", 500, 800, 0);
  Ref<TObstacle> box = Put("Box", 500, 700, 2);
  Run(60);
  EXPECT_EQ(box->Dead, 1);
  EXPECT_EQ(pod->Dead, 0);
  EXPECT_EQ(RunScore, 3000);
}

TEST_F(PlantEncounterTest, AMovingPlantThatReachesTheBorderIsDestroyed) {
  Ref<TObstacle> plant = Put("BoxPlant", 500, 1000, 2);
  Run(60);
  EXPECT_EQ(plant->Dead, 1);
  EXPECT_EQ(BorderObstacle->Dead, 0);
  EXPECT_EQ(RunScore, 3000);
}

}  // namespace
