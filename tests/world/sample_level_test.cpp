// The engine's fixture levels, loaded, settled and stepped.
#include <cmath>

#include "game/world/obstacle_motion.h"
#include "platform/input.h"
#include "loose_files.h"
#include "support/fixture_levels.h"
#include "world_fixture.h"

namespace {

// Compiles a numbered fixture level into a loose folder, starts it through StartLevel and checks
// what was loaded, then steps it with Settle or calls the motion functions directly. Obstacles are
// found again by name or by id in the global lists that StartLevel fills. Most positions are
// compared after Settle, whose heavily damped frames take the swing out of falling and hanging
// bodies. Cases that call MoveTriggered or DriftCloud themselves see only that function's own
// steps.
float Distance(CPVect a, CPVect b) { return a.Sub(b).Length(); }

class FixtureLevelTest : public WorldTest {
 protected:
  // A failed assertion in here returns from Load alone, not from the test, so the caller goes on
  // without the level; that is why the tests assert again on what they look up.
  void Load(int number) {
    ASSERT_TRUE(CompileFixtureLevel(folder / "", number));
    StartLevel(number);
  }
  LooseFolder folder;
};

TEST_F(FixtureLevelTest, FirstLevelLoadsEveryPlacementWhereTheFilePutsIt) {
  Load(901);
  ASSERT_EQ(CurrentLevel, 901);
  ASSERT_TRUE(LevelSpace);
  EXPECT_EQ(ObstacleList.Count(), 9);
  EXPECT_EQ(NinjasToRelease, 10);
  EXPECT_EQ(NinjasNeeded, 5);
  EXPECT_EQ(LevelTimer->Time, 120000);
  EXPECT_EQ(LevelTitle, "First Steps");
  EXPECT_TRUE(LevelBackground);
  Settle();

  Ref<TObstacle> home = Named("OBSTACLES\\HOME");
  ASSERT_TRUE(home && home->Body);
  EXPECT_EQ(home->ObType, 2);
  // Exact equality after Settle's 200 steps shows that the home does not sink or get pushed.
  EXPECT_EQ(home->Body->GetPosition(), NewVect(1450, 880));
  Ref<TObstacle> entrance = Named("OBSTACLES\\ENTRANCE");
  ASSERT_TRUE(entrance);
  EXPECT_FALSE(entrance->Body);  // a picture only: ninjas appear in it
  EXPECT_EQ(entrance->ObType, 1);
  Ref<TObstacle> ground = Named("OBSTACLES\\LEDGE");
  ASSERT_TRUE(ground && ground->Body);
  EXPECT_FLOAT_EQ(ground->Scale, 4.2f);
  EXPECT_EQ(ground->Shapes.Count(), 2);  // two triangles
  // Named counts matches from 0, so this is the second grass in the list.
  Ref<TObstacle> grass = Named("OBSTACLES\\GRASS", 1);
  ASSERT_TRUE(grass);
  EXPECT_EQ(grass->Fore, 1);
  EXPECT_EQ(grass->ScaleX, -1.0f);
}

// y grows downwards, so a resting height is the ledge's top less half the obstacle: 430 - 30 = 400
// for the crate and 430 - 36 = 394 for the boulder.
TEST_F(FixtureLevelTest, MovingObstaclesFallAndComeToRestOnTheirLedge) {
  Load(902);
  Ref<TObstacle> crate = Named("OBSTACLES\\CRATE");
  Ref<TObstacle> boulder = Named("OBSTACLES\\BOULDER");
  ASSERT_TRUE(crate && boulder);
  Settle();
  // The ledge's top is at 430: the crate (60 high) and the boulder (radius 36) rest on it.
  EXPECT_NEAR(crate->Body->GetPosition().y, 400, 2);
  EXPECT_NEAR(boulder->Body->GetPosition().y, 394, 2);
  EXPECT_NEAR(crate->Body->GetVelocity().Length(), 0, 1);
}

// The gate has 370 units to climb, from y 770 to 400, and 200 passes are enough to get there.
// After that it steps over the target and back, so the distance left is at most one Speed, with
// 0.01 for rounding.
TEST_F(FixtureLevelTest, ATriggeredGateTravelsToItsTargetAndStays) {
  Load(902);
  Settle();
  Ref<TObstacle> gate = Named("OBSTACLES\\GATE");
  Ref<TObstacle> trigger = Named("OBSTACLES\\SWITCH");
  ASSERT_TRUE(gate && trigger);
  const CPVect target = NewVect(1000, 400);
  EXPECT_EQ(gate->Body->GetPosition(), NewVect(1000, 770));
  // Stands in for a pressed switch by setting every obstacle with this trigger name running.
  for (const Ref<TObstacle>& o : ObstacleList)
    if (o->Trigger == "A") o->Running = 1;
  for (int pass = 0; pass < 200; ++pass) {
    MoveTriggered(*gate);
    MoveTriggered(*trigger);
  }
  // Within one step of the target, crossing it each pass.
  EXPECT_LE(Distance(gate->Body->GetPosition(), target), gate->Speed + 0.01f);
  EXPECT_EQ(trigger->Body->GetPosition(), NewVect(150, 868));  // triggers never move
  // One step at the end, so that the space also has to cope with a static body that was moved by
  // hand.
  UpdatePhysics();
}

// With no distance left there is no direction to step in, and dividing by that length would give
// no number; the position must come out unchanged and finite.
TEST_F(FixtureLevelTest, AGateLandingExactlyOnItsTargetStops) {
  Load(902);
  Ref<TObstacle> gate = Named("OBSTACLES\\GATE");
  ASSERT_TRUE(gate);
  gate->Running = 1;
  gate->Body->SetPosition(NewVect(1000, 400));
  MoveTriggered(*gate);
  CPVect p = gate->Body->GetPosition();
  EXPECT_EQ(p, NewVect(1000, 400));
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST_F(FixtureLevelTest, CloudsDriftAndWrapFromTheRightEdgeToTheLeft) {
  Load(901);
  Ref<TObstacle> cloud = Named("OBSTACLES\\CLOUD1");
  ASSERT_TRUE(cloud);
  EXPECT_TRUE(cloud->xVel >= 0.08f && cloud->xVel <= 0.1f);
  double x = cloud->X;
  // One call moves the cloud by less than its xVel, which is at least 0.08.
  DriftCloud(*cloud);
  EXPECT_GT(cloud->X, x + 0.039);
  EXPECT_LT(cloud->X, x + 0.061);
  // Even the smallest step, 0.039, carries this past 1780, and the cloud starts again at -100,
  // left of the field.
  cloud->X = 1779.99;
  DriftCloud(*cloud);
  EXPECT_EQ(cloud->X, -100);
}

TEST_F(FixtureLevelTest, ACrateFallingIntoAPlantPodIsEatenForPoints) {
  Load(904);
  Ref<TObstacle> crate = Named("OBSTACLES\\CRATE");
  Ref<TObstacle> pod = Named("OBSTACLES\\PLANTPOD");
  ASSERT_TRUE(crate && pod);
  int shapesBefore = LevelSpace->CountShapes();
  Settle();
  // The pod's circle is handed before the crate's polygon, so the crate goes.
  EXPECT_EQ(crate->Dead, 1);
  EXPECT_EQ(pod->Dead, 0);
  EXPECT_EQ(RunScore, 3000);
  RemoveDeadObstacle(crate);
  EXPECT_FALSE(ObstacleList.Contains(crate));
  // The crate's own list is empty by now, so its Count adds 0 and the 2 stands for the two
  // triangles it had.
  EXPECT_EQ(LevelSpace->CountShapes(), shapesBefore - crate->Shapes.Count() - 2);
  EXPECT_TRUE(crate->Shapes.IsEmpty());
  // Another step after the removal must not pay for the same crate again.
  UpdatePhysics();
  EXPECT_EQ(RunScore, 3000);
}

TEST_F(FixtureLevelTest, JointsOfTheClockworkLevelHoldTheBridgeAndTheRail) {
  Load(905);
  ASSERT_EQ(JointList.Count(), 5);
  for (const Ref<TJoint>& j : JointList) EXPECT_TRUE(j->Joint) << j->JointType;
  Ref<TObstacle> left = FindObstacle(10);
  Ref<TObstacle> right = FindObstacle(11);
  ASSERT_TRUE(left && right);
  // The link has to be known from both ends, whichever obstacle is asked.
  EXPECT_TRUE(left->IsJoinedTo(*right));
  EXPECT_TRUE(right->IsJoinedTo(*left));
  Settle();
  // The bridge sags but hangs between its two pivots.
  EXPECT_NEAR(left->Body->GetPosition().x, 820, 15);
  EXPECT_LT(left->Body->GetPosition().y, 950);
  // The boulder rides its rail at y 300.
  Ref<TObstacle> boulder = FindObstacle(20);
  EXPECT_NEAR(boulder->Body->GetPosition().y, 300, 3);
  // The spinner turns at its own rate about its pivot.
  Ref<TObstacle> spinner = Named("OBSTACLES\\SPINNER");
  // Settle steps the physics and nothing else, so the spinner gets its rate from this call and the
  // angle is compared over a single step after it.
  ControlRotation(*spinner);
  EXPECT_FLOAT_EQ(spinner->Body->GetAngularVelocity(), 1.0f);
  float angle = spinner->Body->GetAngle();
  UpdatePhysics();
  EXPECT_GT(spinner->Body->GetAngle(), angle);
  EXPECT_NEAR(Distance(spinner->Body->GetPosition(), NewVect(840, 450)), 0, 1);
}

TEST_F(FixtureLevelTest, LoadingTheNextLevelDropsThePreviousSpace) {
  Load(905);
  // Weak pointers, so that the test itself does not keep the old space and plank alive; they
  // expire only if the new level let go of every reference.
  std::weak_ptr<CPSpace> previous = LevelSpace;
  std::weak_ptr<CPBody> plank = FindObstacle(10)->Body;
  Settle();
  Load(901);
  EXPECT_TRUE(previous.expired());
  EXPECT_TRUE(plank.expired());
  EXPECT_TRUE(JointList.IsEmpty());
  EXPECT_EQ(ObstacleList.Count(), 9);
}

TEST_F(FixtureLevelTest, NoLevelFileEndsTheRun) {
  Load(901);
  InjectKeyEvent(KEY_ESCAPE, true);  // leaves the end screen at once
  StartLevel(998);
  EXPECT_EQ(LevelsExhausted, 1);
  EXPECT_EQ(CurrentLevel, 901);
  EXPECT_EQ(ObstacleList.Count(), 9);  // the world stays as it was
}

// Level 0 leaves CurrentLevel at -1 and level -3 leaves it at -4. No space exists afterwards,
// since nothing was loaded and the fixture builds none.
TEST_F(FixtureLevelTest, LevelZeroAndBelowLowerTheLevelAndChangeNothing) {
  for (int level : {0, -3}) {
    StartLevel(level);
    EXPECT_EQ(LevelsExhausted, 0);
    EXPECT_EQ(CurrentLevel, level - 1);
    EXPECT_FALSE(LevelSpace);
  }
}

}  // namespace
