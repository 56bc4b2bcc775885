// The scene pass: rotation control, triggered motion, chewing plants, the
// removal of dead obstacles and what each layer draws.
#include <limits>

#include "game/effects/animation.h"
#include "game/ninjas/ninja.h"
#include "game/world/level_space.h"
#include "game/world/obstacle_motion.h"
#include "game/world/scene.h"
#include "platform/draw.h"
#include "platform/graphics.h"
#include "world_fixture.h"

namespace {

// Builds obstacles by hand, with one circle shape each, and runs single parts of a frame on them:
// ControlRotation, MoveTriggered, RemoveDeadObstacle or the whole drawing pass. The obstacles sit
// in both the level space and ObstacleList, as the pass walks the list while removal has to clear
// both. Tests that draw use a second fixture that opens a graphics mode first and are skipped
// where there is no display.
constexpr float Infinity = std::numeric_limits<float>::infinity();

class SceneTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    BuildLevelSpace();
    GamePaused = 0;
  }

  // An obstacle with one circle shape on a static or a moving body.
  static Ref<TObstacle> Obstacle(bool moving, CPVect at = {500, 500}) {
    auto o = std::make_shared<TObstacle>();
    o->Scale = 1;
    o->Mobility = moving ? 1 : 0;
    // Infinite mass and moment are how the physics library marks a body that forces cannot move.
    o->Body = moving ? CPBody::Create(1, 100) : CPBody::Create(Infinity, Infinity);
    o->Body->SetPosition(at);
    o->X = at.x;
    o->Y = at.y;
    Ref<CPShape> s = CPCircleShape::Create(o->Body, 10, NewVect(0, 0));
    // The shape points back to its obstacle, one of the references that removal has to undo.
    s->SetData(o);
    o->Shapes.AddFirst(s);
    // A moving obstacle needs its shape and its body in the space to be stepped. A static one adds
    // only its shape, as a static shape, and its body stays outside.
    if (moving) {
      LevelSpace->AddShape(s);
      LevelSpace->AddBody(o->Body);
    } else {
      LevelSpace->AddStaticShape(s);
    }
    ObstacleList.AddLast(o);
    return o;
  }
};

// In the first row the body stands at 80 and should face 90, so the rate becomes 90 - 80 = 10;
// there RotSP 999 selects turning to an angle instead of being a rate itself.
TEST_F(SceneTest, RotationControlDrivesOnlyTurningObstacles) {
  struct Case {
    int mobility;
    float rotSP;
    int rotND;
    float angle;
    float expected;
  };
  const Case cases[] = {
      {1, 999, 90, 80, 10},    // the degree difference, taken as rad/s
      {1, 0.5f, 0, 0, 0.5f},
      {1, 0, 0, 0, 7},         // left alone
      {2, 0.5f, 0, 0, 7},      // only Mobility 1 is controlled
  };
  for (const Case& c : cases) {
    Ref<TObstacle> o = Obstacle(true);
    o->Mobility = c.mobility;
    o->RotSP = c.rotSP;
    o->RotND = c.rotND;
    o->Body->SetAngle(c.angle);
    // No row works out to 7, so finding it afterwards proves that the body was left alone.
    o->Body->SetAngularVelocity(7);
    ControlRotation(*o);
    EXPECT_NEAR(o->Body->GetAngularVelocity(), c.expected, 1e-4) << c.mobility << " " << c.rotSP;
  }
}

// The step has a fixed length and is not shortened near the target: from 197 a step of 5 lands on
// 202, and the next one leads back to 197.
TEST_F(SceneTest, ARunningObstacleStepsAcrossItsTargetAndBack) {
  Ref<TObstacle> o = Obstacle(false, {100, 197});
  o->Running = 1;
  o->TargetX = 100;
  o->TargetY = 200;
  o->Speed = 5;
  MoveTriggered(*o);
  EXPECT_NEAR(o->Body->GetPosition().y, 202, 1e-4);
  MoveTriggered(*o);
  EXPECT_NEAR(o->Body->GetPosition().y, 197, 1e-4);

  // The same start, speed and running flag, but the trigger type alone keeps it in place.
  Ref<TObstacle> trigger = Obstacle(false, {100, 197});
  trigger->ObType = TObstacle::TriggerObType;
  trigger->Running = 1;
  trigger->TargetY = 500;
  trigger->Speed = 5;
  MoveTriggered(*trigger);
  EXPECT_EQ(trigger->Body->GetPosition(), NewVect(100, 197));
}

// The partner is only marked dead, not taken out: the space loses one shape, that of a, and b
// waits for a removal of its own. The unconnected c shows that the mark does not spread further.
TEST_F(SceneTest, ARemovedObstacleTakesItsPartnersWithIt) {
  Ref<TObstacle> a = Obstacle(true, {100, 100});
  Ref<TObstacle> b = Obstacle(true, {200, 100});
  Ref<TObstacle> c = Obstacle(true, {300, 100});
  a->ConnectedBodies.AddFirst(b);
  b->ConnectedBodies.AddFirst(a);
  int shapes = LevelSpace->CountShapes();
  a->Dead = 1;
  std::weak_ptr<TObstacle> gone = a;
  RemoveDeadObstacle(a);
  EXPECT_EQ(b->Dead, 1);
  EXPECT_EQ(c->Dead, 0);
  EXPECT_EQ(LevelSpace->CountShapes(), shapes - 1);
  EXPECT_TRUE(a->Shapes.IsEmpty());
  EXPECT_FALSE(a->Body->HasData());
  EXPECT_FALSE(ObstacleList.Contains(a));
  // Drops the test's own reference. If the list, the shape's data, the body's data or the partner
  // still held the obstacle, it would stay alive and the check would fail.
  a.reset();
  EXPECT_TRUE(gone.expired());
  // The space must still step after losing the shape and body.
  UpdatePhysics();
}

// The graphics mode opens before the world is set up and closes after the world is cleared. The
// test framework runs TearDown even after a skip in SetUp, so both calls there must also cope with
// a mode and a world that were never made.
class DrawnSceneTest : public SceneTest {
 protected:
  void SetUp() override {
    if (!HasDisplay()) GTEST_SKIP() << "no video driver";
    ASSERT_TRUE(OpenGraphics(320, 200, 0, 60, 0));
    SceneTest::SetUp();
  }
  void TearDown() override {
    SceneTest::TearDown();
    CloseGraphicsMode();
  }
};

// The bodies are moved away from where the obstacles were placed, so a copied position can be told
// from an old one. Only the obstacle behind the ninjas takes over its body's place and angle, and
// one without a body keeps its own.
TEST_F(DrawnSceneTest, ThePassKeepsBackgroundObstaclesWithTheirBodies) {
  Ref<TObstacle> turning = Obstacle(true, {400, 300});
  turning->Body->SetAngle(30);
  turning->Body->SetPosition(NewVect(420, 310));
  Ref<TObstacle> front = Obstacle(true, {600, 300});
  front->Fore = 1;
  front->Body->SetPosition(NewVect(650, 350));
  auto picture = std::make_shared<TObstacle>();
  picture->X = 50;
  picture->Y = 60;
  ObstacleList.AddLast(picture);
  DrawScene();
  DrawForeground();
  EXPECT_EQ(turning->X, 420);
  EXPECT_EQ(turning->Y, 310);
  EXPECT_NEAR(turning->Rotation, 30, 1e-4);
  EXPECT_EQ(front->X, 600);  // the foreground stays where it was placed
  EXPECT_EQ(picture->X, 50);
}

TEST_F(DrawnSceneTest, AChewEndsOnTheLastSnapFrameAndHoldsWhilePaused) {
  Ref<TObstacle> plant = Obstacle(false);
  plant->SubType = TObstacle::ManEatingPlantChomp;
  Ref<TNinja> ninja = TNinja::Create();
  plant->RelatedNinja = ninja;
  // Half a frame short of 59, where the chew ends, so one unpaused pass is enough to finish it.
  // Ending it kills the held ninja, turns the plant back to its waiting type and sets the
  // animation to 40.
  SnapAnim->CFrame = 58.5f;
  GamePaused = 1;
  DrawScene();
  EXPECT_FLOAT_EQ(SnapAnim->CFrame, 58.5f);
  EXPECT_EQ(plant->SubType, TObstacle::ManEatingPlantChomp);
  GamePaused = 0;
  DrawScene();  // reaches 59 and ends the chew
  EXPECT_EQ(plant->SubType, TObstacle::ManEatingPlant);
  EXPECT_EQ(ninja->Dead, 1);
  EXPECT_FALSE(plant->RelatedNinja);
  EXPECT_FLOAT_EQ(SnapAnim->CFrame, 40);
}

// The check is that the pass returns at all: a picture index past the end of the water pictures
// could bring the program down here.
TEST_F(DrawnSceneTest, TheRippleFramePastTheLastWaterPictureIsDrawnSafely) {
  Ref<TObstacle> water = Obstacle(false);
  water->SubType = TObstacle::Water;
  RippleAnim->CFrame = 30;
  PlantAnim->CFrame = 39.9f;
  Ref<TObstacle> plant = Obstacle(false);
  plant->SubType = TObstacle::ManEatingPlant;
  DrawScene();
  SUCCEED();
}

TEST_F(DrawnSceneTest, ADeadShurikenLeavesDuringThePass) {
  Ref<TObstacle> shuriken = Obstacle(false);
  shuriken->SubType = TObstacle::Shuriken;
  shuriken->Rotation = 10;
  DrawScene();
  // One pass turned the shuriken from 10 to 12 and gave that angle to its body as well.
  EXPECT_NEAR(shuriken->Body->GetAngle(), 12, 1e-4);
  EXPECT_FALSE(SparkList.IsEmpty());
  // The pass removes the obstacle while it is walking the same list, so the walk must survive
  // losing its current entry.
  shuriken->Dead = 1;
  DrawScene();
  EXPECT_FALSE(ObstacleList.Contains(shuriken));
}

}  // namespace

// Within blending's rounding, alpha aside.
bool Near(uint32_t got, uint32_t want) {
  // Compares the three colour bytes one at a time and never reaches the top byte, the alpha. The
  // casts to int come before the subtraction, since an unsigned difference would wrap round when
  // got is the smaller.
  for (int shift : {0, 8, 16})
    if (std::abs(static_cast<int>(got >> shift & 0xFF) - static_cast<int>(want >> shift & 0xFF)) > 2) return false;
  return true;
}

// The pass starts from a cleared field, but under an opaque background that
// covers it all the clear is left out: what shows is the same either way.
TEST_F(DrawnSceneTest, ThePassShowsNothingOfTheFrameBefore) {
  auto picture = [](int w, int h, uint32_t argb) {
    auto p = std::make_shared<TPixmap>(w, h);
    std::fill(p->pixels.begin(), p->pixels.end(), argb);
    Ref<TImage> image = LoadImage(p, 0);
    // With the handle at 0, 0 the picture's top left corner is its anchor, so a 100 by 100 picture
    // covers (10, 10) but not (300, 190).
    SetImageHandle(image, 0, 0);
    return image;
  };
  // The clear colour 10, 20, 30 is 0x0A141E. The see-through row mixes it with the picture at
  // alpha 128 of 255: red is 64 x 0.502 + 10 x 0.498, about 37 or 0x25, and green and blue come to
  // 58 and 79 in the same way.
  const struct {
    const char* name;
    Ref<TImage> background;
    uint32_t inside, outside;  // expected at (10, 10) and (300, 190), 0xRRGGBB
  } cases[] = {
      {"no background", nullptr, 0x0A141E, 0x0A141E},
      {"covering", picture(320, 200, 0xFF406080), 0x406080, 0x406080},
      {"smaller than the field", picture(100, 100, 0xFF406080), 0x406080, 0x0A141E},
      {"see-through", picture(320, 200, 0x80406080), 0x253A4F, 0x253A4F},
  };
  SetBlendMode(ALPHABLEND);  // as the play frame draws
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LevelBackground = c.background;
    for (int frame = 0; frame < 2; ++frame) {  // the second knows the picture's alpha
      // Fills the screen with magenta, far from every expected colour, so anything left over from
      // the frame before fails the comparison.
      SetClearColor(255, 0, 255);
      ClearScreen();  // the frame before
      SetClearColor(10, 20, 30);
      DrawScene();
      const Ref<TPixmap> shown = ReadFramePixels();
      ASSERT_TRUE(shown);
      EXPECT_TRUE(Near(shown->ReadPixel(10, 10), c.inside));
      EXPECT_TRUE(Near(shown->ReadPixel(300, 190), c.outside));
    }
  }
  // Lets go of the picture while the graphics mode is still open, as TearDown closes it.
  LevelBackground = nullptr;
}
