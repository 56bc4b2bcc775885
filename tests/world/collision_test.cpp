// The collision rules, called directly with hand-made shapes and contacts.
#include <gtest/gtest.h>

#include <limits>

#include "game/effects/countdown.h"
#include "game/effects/frame_time.h"
#include "game/effects/particle.h"
#include "game/globals.h"
#include "game/ninjas/ninja.h"
#include "game/startup_resources.h"
#include "game/world/collision.h"
#include "game/world/obstacle.h"
#include "physics/chipmunk.h"
#include "platform/system.h"

namespace {

// Builds ninjas, obstacles and contact lists by hand and passes their shapes straight to
// NinjaCollision and ObstacleCollision, with no physics step in between. Each case then checks the
// returned value, 1 where the contact stands and 0 where it is dropped, and what the call left on
// the records, the score and the global lists. The rules reach the records through the data
// pointers set on bodies and shapes, so these must be set before a touch. The fixture replaces the
// clock and sets GameTime, which the cases move on by hand where an interval matters.
constexpr float Infinity = std::numeric_limits<float>::infinity();

// Normals here point from the ninja to the obstacle, with normalCoef 1.
const CPVect Down{0, 1};   // ground under the ninja
const CPVect Right{1, 0};  // a wall ahead of a ninja heading right

class CollisionTest : public testing::Test {
 protected:
  // Several cases call this again halfway through to get a fresh ninja and a zero score, so it
  // must stay repeatable within one test.
  void SetUp() override {
    CreateGameObjects();
    FrameTimer = TFrameTime::Create();
    BorderObstacle = std::make_shared<TObstacle>();
    RunScore = 0;
    ShurikensHeld = 0;
    SetMillisecondClockSource([this] { return now; });
    GameTime = now;  // towers and splashes run on the game's time
    NewNinja();
  }
  void NewNinja() {
    ninja = TNinja::Create();
    // Timers at zero keep leaping and water running out of a case unless it sets TimeLeft itself.
    ninja->Leaping->TimeLeft = 0;
    ninja->WaterRunning->TimeLeft = 0;
    ninja->Body = CPBody::Create(0.2f, 100);
    ninja->Body->SetPosition(NewVect(100, 100));
    // The ninja hangs on its body, whereas Obstacle() puts its record on the shape; the rules look
    // in a different place for each.
    ninja->Body->SetData(ninja);
    // 16 wide and 32 high around the body. At (100, 100) with y growing downwards, the feet are at
    // y 116, the head at 84 and the right side at x 108, which is where the cases place their
    // contacts.
    CPVect box[] = {{-8, -16}, {8, -16}, {8, 16}, {-8, 16}};
    ninjaShape = CPPolyShape::Create(ninja->Body, box, NewVect(0, 0));
  }
  void TearDown() override {
    // The clock lambda holds this fixture's address, so it has to go before the fixture does.
    SetMillisecondClockSource(nullptr);
    ObstacleList.Clear();
    ParticleList.Clear();
    SparkList.Clear();
  }

  // An obstacle with one static shape of the given elasticity.
  Ref<TObstacle> Obstacle(int obType = 0, int subType = 0, float shapeElasticity = 0.1f) {
    auto o = std::make_shared<TObstacle>();
    o->ObType = obType;
    o->SubType = subType;
    // Later expectations derive from this place: the arrow's y of 300 is 400 - 100, and the
    // swallowed ninja's x of 340 is 300 + 40.
    o->X = 300;
    o->Y = 400;
    o->Body = CPBody::Create(Infinity, Infinity);
    Ref<CPShape> s = CPCircleShape::Create(o->Body, 10, NewVect(0, 0));
    // The shape's elasticity is separate from the obstacle's own Elasticity field: the first
    // decides whether a landing is hard, a negative value in the second makes the rules ignore the
    // obstacle.
    s->SetElasticity(shapeElasticity);
    s->SetData(o);
    o->Shapes.AddFirst(s);
    ObstacleList.AddLast(o);
    return o;
  }

  // By default a single contact at the ninja's feet, so a plain obstacle acts as ground.
  int Touch(const Ref<TObstacle>& o, std::vector<CPContact> contacts = {{{100, 116}, Down}}) {
    return NinjaCollision(ninjaShape, o->Shapes.First(), contacts, 1.0f, nullptr);
  }
  int TouchBorder(std::vector<CPContact> contacts) {
    Ref<CPShape> wall = CPSegmentShape::Create(CPBody::Create(Infinity, Infinity), NewVect(0, 0),
                                               NewVect(0, 1050), 0);
    // Carrying the shared BorderObstacle is what sets this wall apart from one made by Obstacle().
    wall->SetData(BorderObstacle);
    return NinjaCollision(ninjaShape, wall, contacts, 1.0f, nullptr);
  }
  void Fall(float vy) { ninja->Body->SetVelocity(NewVect(0, vy)); }

  // Well above zero, so a tower whose LastFire is still 0 has already waited out its interval at
  // the first touch.
  int now = 5000;
  Ref<TNinja> ninja;
  Ref<CPShape> ninjaShape;
};

TEST_F(CollisionTest, LandingsAboveFourHundredOnHardGroundAreFatal) {
  struct Case {
    float vy, elasticity;
    int dead, result;
  };
  for (const Case& c : {Case{401, 0.4f, 1, 0}, Case{400, 0.4f, 0, 1}, Case{900, 0.5f, 0, 1},
                        Case{900, 0.9f, 0, 1}}) {
    // The first case kills its ninja, and a dead one gets 0 from every later touch, so each case
    // needs a new one.
    SetUp();
    Fall(c.vy);
    EXPECT_EQ(Touch(Obstacle(0, 0, c.elasticity)), c.result) << c.vy << " " << c.elasticity;
    EXPECT_EQ(ninja->Dead, c.dead) << c.vy << " " << c.elasticity;
  }
}

TEST_F(CollisionTest, GroundUnderTheNinjaRefreshesItsContact) {
  Fall(50);
  EXPECT_EQ(Touch(Obstacle()), 1);
  EXPECT_EQ(ninja->Collide, 20);
}

TEST_F(CollisionTest, HomeBringsTheNinjaInEvenWhenTheRulesIgnoreIt) {
  Ref<TObstacle> home = Obstacle(HomeObType);
  home->Elasticity = -1;
  EXPECT_EQ(Touch(home), 1);
  EXPECT_EQ(ninja->Home, 1);
  Ref<TObstacle> ghost = Obstacle();
  // The same mark on an ordinary obstacle gives 0, which shows that home is tested before the
  // mark.
  ghost->Elasticity = -1;
  EXPECT_EQ(Touch(ghost), 0);
}

TEST_F(CollisionTest, ATriggerStartsItsWholeGroupAndLetsTheNinjaThrough) {
  Ref<TObstacle> trigger = Obstacle(TObstacle::TriggerObType);
  // Groups match by equal Trigger text; this one and the trigger both keep the default.
  Ref<TObstacle> sameGroup = Obstacle();
  Ref<TObstacle> otherGroup = Obstacle();
  otherGroup->Trigger = "B";
  EXPECT_EQ(Touch(trigger), 0);  // an empty group text is a group too
  EXPECT_EQ(trigger->Running, 1);
  EXPECT_EQ(sameGroup->Running, 1);
  EXPECT_EQ(otherGroup->Running, 0);
  EXPECT_EQ(Touch(sameGroup), 0);  // running obstacles never touch ninjas
}

TEST_F(CollisionTest, WaterDrownsUnlessTheNinjaRunsOnIt) {
  Ref<TObstacle> water = Obstacle(3, TObstacle::Water);
  EXPECT_EQ(Touch(water), 1);
  EXPECT_EQ(ninja->Drown, 1);

  SetUp();
  ninja->WaterRunning->TimeLeft = 500;
  Fall(10);
  Ref<TObstacle> pool = Obstacle(3, TObstacle::Water);
  EXPECT_EQ(Touch(pool), 1);
  EXPECT_EQ(ninja->Drown, 0);
  EXPECT_EQ(ninja->Collide, 20);  // carried like ground
  EXPECT_EQ(ParticleList.Count(), 1);
  Touch(pool);  // the same millisecond: no second splash
  // Splashes are spaced by GameTime, not by the clock source, so moving this alone is enough for
  // the next one.
  GameTime += 11;
  Touch(pool);
  EXPECT_EQ(ParticleList.Count(), 2);
}

TEST_F(CollisionTest, APlantSwallowsAVisibleNinja) {
  Ref<TObstacle> plant = Obstacle(3, TObstacle::ManEatingPlant);
  plant->ScaleX = -1;
  ninja->Collide = 5;
  EXPECT_EQ(Touch(plant), 0);
  EXPECT_EQ(plant->SubType, TObstacle::ManEatingPlantChomp);
  EXPECT_EQ(plant->RelatedNinja, ninja);
  EXPECT_EQ(ninja->Body->GetPosition(), NewVect(340, 100));
  EXPECT_EQ(ninja->Body->GetVelocity(), NewVect(0, -50));
  EXPECT_EQ(ninja->Collide, 0);
  // While it chews, the plant lets other ninjas through untouched.
  EXPECT_EQ(Touch(plant), 0);
}

TEST_F(CollisionTest, VanishedNinjasPassPlantsAndTowersUnseen) {
  ninja->Vanished->TimeLeft = 1000;
  Ref<TObstacle> plant = Obstacle(3, TObstacle::ManEatingPlant);
  Ref<TObstacle> tower = Obstacle(3, TObstacle::GuardTower);
  EXPECT_EQ(Touch(plant), 0);
  EXPECT_EQ(Touch(tower), 0);
  EXPECT_EQ(plant->SubType, TObstacle::ManEatingPlant);
  EXPECT_FALSE(plant->RelatedNinja);
  EXPECT_EQ(tower->LastFire, 0);
  EXPECT_TRUE(ParticleList.IsEmpty());
}

TEST_F(CollisionTest, ATowerFiresAtOnceThenOnlyAfterItsInterval) {
  Ref<TObstacle> tower = Obstacle(3, TObstacle::GuardTower);
  EXPECT_EQ(Touch(tower), 0);
  EXPECT_EQ(tower->LastFire, 5000);
  ASSERT_EQ(ParticleList.Count(), 1);
  Ref<TParticle> arrow = ParticleList.First();
  EXPECT_EQ(arrow->ParticleType, TParticle::Arrow);
  EXPECT_FLOAT_EQ(arrow->Y, 300);  // starts 100 above the tower
  struct Step {
    int after;
    bool slowMotion;
    int arrows;
  };
  // Steps count from the latest shot, so their order matters. Nothing at 5300, a shot at 5301,
  // which becomes LastFire; then in slow motion nothing at 6501 and a shot at 6502. The wait must
  // be exceeded, not just reached: 300 normally, 1200 in slow motion.
  for (const Step& s : {Step{300, false, 1}, Step{301, false, 2}, Step{1200, true, 2},
                        Step{1201, true, 3}}) {
    GameTime = tower->LastFire + s.after;
    SlowMotionTimer->TimeLeft = s.slowMotion ? 5000 : 0;
    Touch(tower);
    EXPECT_EQ(ParticleList.Count(), s.arrows) << s.after;
  }
}

TEST_F(CollisionTest, AShurikenIsCollectedOnceWhoeverTouchesIt) {
  Ref<TObstacle> shuriken = Obstacle(3, TObstacle::Shuriken);
  EXPECT_EQ(Touch(shuriken), 0);
  // Only the ninja is replaced; score and shuriken count carry over, so a second collection would
  // show.
  NewNinja();
  EXPECT_EQ(Touch(shuriken), 0);
  EXPECT_EQ(shuriken->Dead, 1);
  EXPECT_EQ(RunScore, 1000);
  EXPECT_EQ(ShurikensHeld, 1);
}

TEST_F(CollisionTest, AWallAheadTurnsTheNinjaAndSkipsTheGroundPass) {
  ninja->Collide = 3;
  // The wall comes first in the list. Had the ground contact still been handled, Collide would
  // have gone from 3 to 20.
  std::vector<CPContact> contacts = {{{108, 100}, Right}, {{100, 116}, Down}};
  EXPECT_EQ(Touch(Obstacle(), contacts), 1);
  EXPECT_EQ(ninja->Direction, 1);
  EXPECT_EQ(ninja->Collide, 3);
}

TEST_F(CollisionTest, AClimbingNinjaHoldsToWallsButTheBorderStillTurnsIt) {
  ninja->Climbing = 5;
  // Tilted on purpose: taking hold of the wall must set the body upright again.
  ninja->Body->SetAngle(30);
  std::vector<CPContact> side = {{{108, 100}, Right}};
  EXPECT_EQ(Touch(Obstacle(), side), 1);
  EXPECT_EQ(ninja->Wall, 20);
  EXPECT_EQ(ninja->Direction, 0);
  EXPECT_FLOAT_EQ(ninja->Body->GetAngle(), 0);

  SetUp();
  ninja->Climbing = 5;
  EXPECT_EQ(TouchBorder({{{108, 100}, Right}}), 1);
  EXPECT_EQ(ninja->Direction, 1);
  EXPECT_EQ(ninja->Wall, 0);
}

TEST_F(CollisionTest, ACeilingEndsAClimb) {
  ninja->Climbing = 5;
  ninja->Wall = 10;
  // A contact at the head with an upward normal is what makes this a ceiling.
  EXPECT_EQ(Touch(Obstacle(), {{{100, 84}, {0, -1}}}), 1);
  EXPECT_EQ(ninja->Wall, 0);
  EXPECT_EQ(ninja->Climbing, 0);
}

TEST_F(CollisionTest, DeadNinjasFallThroughAndBodyParticlesEnd) {
  ninja->Dead = 1;
  EXPECT_EQ(Touch(Obstacle()), 0);

  auto particle = std::make_shared<TParticle>();
  particle->Duration = 900;
  Ref<CPBody> body = CPBody::Create(1, 1);
  // Like a ninja, a particle is found through its body's data, so the same function serves both.
  body->SetData(particle);
  Ref<CPShape> dot = CPCircleShape::Create(body, 2, NewVect(0, 0));
  Ref<TObstacle> o = Obstacle();
  CPContact contact{{0, 0}, Down};
  EXPECT_EQ(NinjaCollision(dot, o->Shapes.First(), {&contact, 1}, 1, nullptr), 1);
  EXPECT_EQ(particle->Duration, 0);
}

// A shape with no record, on either side, or no shape at all yields 0 rather than a crash.
TEST_F(CollisionTest, ShapesWithoutRecordsAreIgnored) {
  Ref<CPShape> bare = CPCircleShape::Create(CPBody::Create(1, 1), 2, NewVect(0, 0));
  Ref<TObstacle> o = Obstacle();
  EXPECT_EQ(NinjaCollision(bare, o->Shapes.First(), {}, 1, nullptr), 0);
  EXPECT_EQ(NinjaCollision(ninjaShape, bare, {}, 1, nullptr), 0);
  EXPECT_EQ(ObstacleCollision(bare, o->Shapes.First(), {}, 1, nullptr), 0);
  EXPECT_EQ(NinjaCollision(nullptr, nullptr, {}, 1, nullptr), 0);
}

class ObstaclePairTest : public CollisionTest {
 protected:
  // Passes no contacts, so the result rests on the records and their order alone; swapping the
  // arguments can change it.
  int Meet(const Ref<TObstacle>& first, const Ref<TObstacle>& second) {
    return ObstacleCollision(first->Shapes.First(), second->Shapes.First(), {}, 1, nullptr);
  }
};

TEST_F(ObstaclePairTest, PlainObstaclesCollideUnlessIgnoredOrJoined) {
  Ref<TObstacle> a = Obstacle();
  Ref<TObstacle> b = Obstacle();
  // Distinct ids are needed because joined obstacles are recognised by OBID, not by identity.
  a->OBID = 1;
  b->OBID = 2;
  EXPECT_EQ(Meet(a, b), 1);
  b->Elasticity = -0.5f;
  EXPECT_EQ(Meet(a, b), 0);
  b->Elasticity = 0.1f;
  // Joined by id: a partner that merely shares b's id counts as b.
  Ref<TObstacle> twin = Obstacle();
  twin->OBID = 2;
  // The list holds twin, never b itself; the match comes from the shared id 2.
  a->ConnectedBodies.AddFirst(twin);
  EXPECT_EQ(Meet(a, b), 0);
  EXPECT_EQ(Meet(b, a), 1);  // only the first's list opens the test
  b->ConnectedBodies.AddFirst(a);
  EXPECT_EQ(Meet(b, a), 0);
}

TEST_F(ObstaclePairTest, APlantEatsTheSecondObstacleOnceForThreeThousand) {
  Ref<TObstacle> plant = Obstacle(3, TObstacle::ManEatingPlant);
  Ref<TObstacle> crate = Obstacle();
  EXPECT_EQ(Meet(plant, crate), 0);
  EXPECT_EQ(crate->Dead, 1);
  EXPECT_EQ(plant->Dead, 0);
  EXPECT_EQ(RunScore, 3000);
  ASSERT_EQ(ParticleList.Count(), 1);
  EXPECT_FLOAT_EQ(ParticleList.First()->X, 300);
  // The crate is already dead, so this meeting adds no score.
  EXPECT_EQ(Meet(plant, crate), 0);
  EXPECT_EQ(RunScore, 3000);
  // Handed second, the plant itself is what goes.
  Ref<TObstacle> rock = Obstacle();
  // Eating needs a plant on either side, but the victim is whichever obstacle comes second, and
  // another 3000 is scored.
  EXPECT_EQ(Meet(rock, plant), 0);
  EXPECT_EQ(plant->Dead, 1);
  EXPECT_EQ(RunScore, 6000);
}

TEST_F(ObstaclePairTest, AChewingPlantIsJustSolid) {
  // Only the SubType differs from the eating case, so chewing alone turns the meeting into an
  // ordinary collision.
  Ref<TObstacle> plant = Obstacle(3, TObstacle::ManEatingPlantChomp);
  Ref<TObstacle> crate = Obstacle();
  EXPECT_EQ(Meet(plant, crate), 1);
  EXPECT_EQ(crate->Dead, 0);
  EXPECT_EQ(RunScore, 0);
}

}  // namespace
