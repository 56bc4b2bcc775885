// Sparks: burst origins and colours, the draw order of random numbers,
// motion, fading and removal per layer.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "effects_clock.h"
#include "platform/random.h"

namespace {

using Sparks = EffectsTest;

// A copy of the references in list order, so it stays whole while sparks leave the list. New
// sparks go to the end, which lets tests pick them by index.
std::vector<Ref<spark>> All() { return SparkList.ToArray(); }

// Length of the velocity in all three directions; one drawing moves a spark ten times as far.
float Speed(const spark& s) { return std::sqrt(s.xd * s.xd + s.yd * s.yd + s.zd * s.zd); }

TEST_F(Sparks, ARandomOriginIsDrawnBeforeAnythingElse) {
  SetRandomState(1234);
  // These draws repeat by hand the order the burst must keep: x, then y, then red. With the same
  // seed, one draw too many or out of turn would give other numbers.
  int x = RandomInt(100, 1580);
  int y = RandomInt(150, 350);
  int r = RandomInt(1, 230) + 25;

  SetRandomState(1234);
  spark::AddMadSparks(1, spark::RandomOrigin, spark::RandomOrigin, 5, 0.7f, 0.1f, 0, 0);
  ASSERT_EQ(SparkList.Count(), 1);
  EXPECT_EQ(SparkList.First()->OriginX, x);
  EXPECT_EQ(SparkList.First()->OriginY, y);
  EXPECT_EQ(SparkList.First()->r, r);

  // Only the coordinate asked for is drawn.
  SetRandomState(1234);
  // With y given, x is the first number drawn and equals the x above. The burst after it isn't
  // seeded again, so its y can only be checked against the range 150 to 350.
  spark::AddSparks(1, spark::RandomOrigin, 77, 5, 0, 0);
  EXPECT_EQ(SparkList.Last()->OriginX, x);
  EXPECT_EQ(SparkList.Last()->OriginY, 77);
  spark::AddRGBSparks(1, 1, 2, 3, 640, spark::RandomOrigin, 5, 1, 0.1f, 0, 0);
  EXPECT_EQ(SparkList.Last()->OriginX, 640);
  EXPECT_GE(SparkList.Last()->OriginY, 150);
  EXPECT_LE(SparkList.Last()->OriginY, 350);
}

TEST_F(Sparks, AnOriginOnTheScreensEdgeIsKept) {
  // Zero and negative coordinates are real places; only RandomOrigin asks for a random one.
  const struct {
    int x, y;
  } cases[] = {{0, 0}, {0, 500}, {700, 0}, {-40, 0}};
  for (const auto& c : cases) {
    SparkList.Clear();
    spark::AddSparks(1, c.x, c.y, 5, 0, 0);
    spark::AddMadSparks(1, c.x, c.y, 5, 0.7f, 0.1f, 0, 0);
    spark::AddRGBSparks(1, 1, 2, 3, c.x, c.y, 5, 1, 0.1f, 0, 0);
    for (const Ref<spark>& s : All()) {
      EXPECT_EQ(s->OriginX, c.x);
      EXPECT_EQ(s->OriginY, c.y);
    }
  }
}

TEST_F(Sparks, BurstsCarryTheirSettings) {
  spark::AddSparks(50, 300, 400, 12, 1, 0.5f);
  std::vector<Ref<spark>> plain = All();
  ASSERT_EQ(plain.size(), 50u);
  for (const auto& s : plain) {
    // One colour for the whole burst, 56..255 each.
    EXPECT_EQ(s->r, plain[0]->r);
    EXPECT_EQ(s->b, plain[0]->b);
    EXPECT_GE(s->g, 56);
    EXPECT_LE(s->g, 255);
    EXPECT_EQ(s->Alpha, 1);
    EXPECT_EQ(s->Fore, 1);
    EXPECT_EQ(s->grav, 0.5f);
    EXPECT_EQ(s->OriginZ, 12);
    // Plain sparks start scattered around the origin, up to 5 in x and 1 in z around 180, and each
    // has a speed between 0.05 and 0.15. The mad sparks below start exactly on it, all at the
    // speed asked for.
    EXPECT_LE(std::fabs(s->x), 5);
    EXPECT_GE(s->z, 179);
    EXPECT_LE(s->z, 181);
    EXPECT_GE(Speed(*s), 0.05f - 1e-4f);
    EXPECT_LE(Speed(*s), 0.15f + 1e-4f);
  }
  SparkList.Clear();

  spark::AddMadSparks(50, 300, 400, 12, 0.7f, 0.08f, 0, 0);
  bool coloursDiffer = false;
  for (const auto& s : All()) {
    EXPECT_EQ(s->x, 0);
    EXPECT_EQ(s->z, 180);
    EXPECT_FLOAT_EQ(s->Alpha, 0.7f);
    EXPECT_NEAR(Speed(*s), 0.08f, 1e-5);
    EXPECT_GE(s->r, 26);
    // Here each spark draws its own colour, so one that differs from the first is enough. The
    // lowest red is 1 + 25 = 26.
    coloursDiffer |= s->r != SparkList.First()->r;
  }
  EXPECT_TRUE(coloursDiffer);
  SparkList.Clear();

  spark::AddRGBSparks(20, 10, 20, 30, 300, 400, 12, 0.5f, 0.1f, 0, 0);
  for (const auto& s : All()) {
    EXPECT_EQ(s->r, 10);
    EXPECT_EQ(s->g, 20);
    EXPECT_EQ(s->b, 30);
    EXPECT_NEAR(Speed(*s), 0.1f, 1e-5);
  }
}

TEST_F(Sparks, SpeedZeroDrawsOneSpeedForTheWholeBurst) {
  // A speed of 0 doesn't mean standing still: it asks for a random speed, drawn once for the
  // burst. The first 30 sparks share one and the next 30 another, so each half is held against its
  // own first spark.
  spark::AddMadSparks(30, 300, 400, 0, 1, 0, 0, 0);
  spark::AddRGBSparks(30, 1, 1, 1, 300, 400, 0, 1, 0, 0, 0);
  std::vector<Ref<spark>> all = All();
  for (int i = 0; i < 30; ++i) EXPECT_NEAR(Speed(*all[i]), Speed(*all[0]), 1e-5);
  for (int i = 30; i < 60; ++i) EXPECT_NEAR(Speed(*all[i]), Speed(*all[30]), 1e-5);
  EXPECT_GE(Speed(*all[0]), 0.05f - 1e-4f);
  EXPECT_LE(Speed(*all[0]), 0.15f + 1e-4f);
}

TEST_F(Sparks, ANonPositiveCountAddsNothing) {
  spark::AddSparks(0, 10, 10, 0, 0, 0);
  spark::AddMadSparks(-4, 10, 10, 0, 1, 0, 0, 0);
  spark::AddRGBSparks(-1, 1, 1, 1, 10, 10, 0, 1, 0, 0, 0);
  EXPECT_EQ(SparkList.Count(), 0);
}

TEST_F(Sparks, TheFirstDrawingAlreadyMovesAndFades) {
  spark::AddMadSparks(1, 300, 400, 0, 1, 0.1f, 0, 2.0f);
  // A copy by value, because DrawSparks changes the spark in place.
  spark s0 = *SparkList.First();
  spark::DrawSparks(0);
  const spark& s = *SparkList.First();
  EXPECT_FLOAT_EQ(s.x, s0.xd * 10);
  EXPECT_FLOAT_EQ(s.y, s0.yd * 10);  // vy was 0 on this drawing
  EXPECT_FLOAT_EQ(s.z, 180 + s0.zd * 10);
  // A gravity of 2 adds 0.04 to vy, and only after y has moved, so it first shows in the next
  // drawing. Each drawing also takes 0.01 off Alpha.
  EXPECT_FLOAT_EQ(s.vy, 0.04f);
  EXPECT_FLOAT_EQ(s.Alpha, 0.99f);
}

TEST_F(Sparks, GravityBendsThePathAndNegativeGravityLifts) {
  for (float grav : {0.0f, 1.0f, -1.0f}) {
    SCOPED_TRACE(grav);
    SparkList.Clear();
    spark::AddMadSparks(1, 300, 400, 0, 1, 0.1f, 0, grav);
    Ref<spark> s = SparkList.First();
    for (int i = 0; i < 20; ++i) spark::DrawSparks(0);
    // Where 20 drawings would bring the spark without gravity. Drawing leaves yd alone, so it can
    // be read afterwards, and Alpha has only gone from 1 to about 0.8, so the spark is still
    // there. A larger y is further down.
    float straightY = s->yd * 10 * 20;
    if (grav == 0) {
      EXPECT_NEAR(s->y, straightY, 1e-3);
    } else if (grav > 0) {
      EXPECT_GT(s->y, straightY + 1);
    } else {
      EXPECT_LT(s->y, straightY - 1);
    }
  }
}

TEST_F(Sparks, SpentSparksLeaveWhateverLayerIsDrawn) {
  spark::AddMadSparks(1, 300, 400, 0, 0.0f, 0.1f, 0, 0);   // spent at birth
  spark::AddMadSparks(1, 300, 400, 0, -0.5f, 0.1f, 0, 0);  // spent at birth
  spark::AddMadSparks(1, 300, 400, 0, 1.0f, 0.1f, 0, 0);   // alive, layer 0
  spark::AddMadSparks(1, 300, 400, 0, 1.0f, 0.1f, 1, 0);   // alive, layer 1
  // Taken before the drawing, while the two spent sparks still hold places 0 and 1.
  Ref<spark> living0 = All()[2];
  Ref<spark> living1 = All()[3];
  // Only layer 1 is drawn, yet the spent sparks of layer 0 must go too.
  spark::DrawSparks(1);
  EXPECT_EQ(All(), (std::vector<Ref<spark>>{living0, living1}));
  EXPECT_EQ(living0->x, 0);  // other layers are left as they are
  EXPECT_EQ(living0->Alpha, 1.0f);
  EXPECT_FLOAT_EQ(living1->Alpha, 0.99f);
}

TEST_F(Sparks, ASparkOfFullAlphaLivesAboutAHundredDrawings) {
  spark::AddSparks(1, 300, 400, 0, 0, 0);
  int drawings = 0;
  while (SparkList.Count() > 0 && drawings < 200) {
    spark::DrawSparks(0);
    ++drawings;
  }
  // A full Alpha of 1 at 0.01 a drawing makes 100. Float rounding can leave a sliver over, hence
  // the room for two more.
  EXPECT_GE(drawings, 100);
  EXPECT_LE(drawings, 102);
}

}  // namespace
