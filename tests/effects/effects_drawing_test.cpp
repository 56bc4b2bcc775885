// What particles and sparks put on screen, read back from the offscreen driver.
#include <gtest/gtest.h>

#include <algorithm>

#include "effects_clock.h"
#include "game/ninjas/ninja.h"
#include "physics/chipmunk.h"
#include "platform/draw.h"
#include "platform/graphics.h"
#include "platform/pixmap.h"

namespace {

// Fixture for tests that draw into a 160 x 120 offscreen mode and read the pixels back. SetUp
// starts with the shared clock and empty lists, skips when there is no display, and sets
// ImageScale to 1 so that a picture's size in pixels is its size on screen.
class EffectsDrawing : public EffectsTest {
 protected:
  void SetUp() override {
    EffectsTest::SetUp();
    if (!HasDisplay()) GTEST_SKIP() << "no video driver";
    ASSERT_TRUE(OpenGraphics(160, 120, 0, 60, 0));
    ResetDrawState();
    savedScale = ImageScale;
    ImageScale = 1.0;
  }
  void TearDown() override {
    ImageScale = savedScale;
    // The picture is let go while the graphics mode it was made in is still open; the mode closes
    // only afterwards.
    SparkImage = nullptr;
    ResetDrawState();
    CloseGraphicsMode();
    EffectsTest::TearDown();
  }

  // Makes a one-colour square with its handle in the middle, so the position a test gives is the
  // centre of what it reads back.
  static Ref<TImage> Solid(int size, uint32_t argb) {
    auto p = std::make_shared<TPixmap>(size, size);
    std::fill(p->pixels.begin(), p->pixels.end(), argb);
    Ref<TImage> image = LoadImage(p, 0);
    CentreImageHandle(image);
    return image;
  }

  // Red channel of one screen pixel, 0 to 255, or -1 when no frame could be read. Each call reads
  // the whole frame again.
  static int Red(int x, int y) {
    Ref<TPixmap> frame = ReadFramePixels();
    return frame ? static_cast<int>(frame->ReadPixel(x, y) >> 16 & 0xFF) : -1;
  }

  // A spark that stays where it is, drawn at scale 1.
  static void StillSpark(int x, int y, float alpha) {
    auto s = std::make_shared<spark>();
    // Depth 180 with OriginZ 150 gives the scale (150 + 30) / 180 = 1.
    s->z = 180;
    s->OriginZ = 150;
    s->OriginX = x;
    s->OriginY = y;
    s->r = 255;
    s->Alpha = alpha;
    SparkList.AddLast(s);
  }

  // TearDown also runs after a skip in SetUp, and then writes this initial value to ImageScale.
  double savedScale = 1.0;
};

// At 1001 ms the particle is past its default 1000 ms, so one update both draws it and takes it
// off the list. The second update finds an empty list and leaves the cleared screen black.
TEST_F(EffectsDrawing, AParticleIsDrawnInTheUpdateThatEndsIt) {
  Ref<TParticle> p = TParticle::Create(40, 40);
  p->SetAnim(0, 0, {Solid(8, 0xFFFF0000u)});
  GameTime += 1001;
  ClearScreen();
  UpdateParticles(GameTime);
  EXPECT_EQ(ParticleList.Count(), 0);
  EXPECT_GT(Red(40, 40), 200);
  ClearScreen();
  UpdateParticles(GameTime);
  EXPECT_EQ(Red(40, 40), 0);
}

// Draw is called directly, so nothing steps or expires between placing the particle and reading
// it. The pixel at x = 60 tells a line from a point, since only a line from 20 to 100 crosses it.
TEST_F(EffectsDrawing, AFramelessParticleIsAPointOrALineFromItsNinja) {
  struct Case {
    const char* name;
    bool withNinja;
    int dead;
    int redAtMiddle;  // halfway between the ninja (20, 60) and the particle (100, 60)
    int redAtParticle;
  };
  const Case cases[] = {{"alone: a point", false, 0, 0, 255},
                        {"living ninja: a line", true, 0, 255, 255},
                        {"dead ninja: nothing", true, 1, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ParticleList.Clear();
    Ref<TParticle> p = TParticle::Create(100, 60);
    p->SetRGB(255, 0, 0);
    if (c.withNinja) {
      p->uNinja = std::make_shared<TNinja>();
      p->uNinja->Body = CPBody::Create(1, 1);
      p->uNinja->Body->SetPosition({20, 60});
      p->uNinja->Dead = c.dead;
    }
    ClearScreen();
    p->Draw();
    EXPECT_NEAR(Red(60, 60), c.redAtMiddle, 2);
    EXPECT_NEAR(Red(100, 60), c.redAtParticle, 2);
  }
}

TEST_F(EffectsDrawing, SparksAddUpAndSpentOnesAreNotDrawn) {
  // At 100, two overlapping sparks reach about 198, still under 255, so the sum is not cut off and
  // doubling can be measured.
  SparkImage = Solid(4, 0xFF640000u);  // red 100
  StillSpark(30, 30, 1.0f);
  StillSpark(90, 30, 1.0f);
  StillSpark(90, 30, 1.0f);
  StillSpark(60, 90, 0.0f);
  ClearScreen();
  spark::DrawSparks(0);
  int one = Red(30, 30);
  int two = Red(90, 30);
  // DrawSparks fades before it draws: alpha 1 becomes 0.99, and 100 * 0.99 = 99.
  EXPECT_NEAR(one, 99, 3);
  EXPECT_NEAR(two, 2 * one, 4);  // the light blend adds
  EXPECT_EQ(Red(60, 90), 0);
  // The spark that started at alpha 0 has been dropped; the three lit ones stay.
  EXPECT_EQ(SparkList.Count(), 3);
  EXPECT_EQ(GetBlendMode(), ALPHABLEND);
}

// A spark's place on the screen is its burst's origin plus its position over
// its depth times 500, and its size is (OriginZ + 30) over its depth.
TEST_F(EffectsDrawing, SparksAreProjectedAndScaledByTheirDepth) {
  // First case: 60 + 18 / 180 * 500 = 110 across, 60 - 9 / 180 * 500 = 35 down, and 12 * (150 +
  // 30) / 180 = 12 pixels wide. With OriginZ 330 the scale is 360 / 180 = 2, hence 24.
  SparkImage = Solid(12, 0xFFFF0000u);
  const struct {
    float x, y, z;
    int originX, originY, originZ;
    int centreX, centreY, size;  // screen pixels
  } cases[] = {{18, -9, 180, 60, 60, 150, 110, 35, 12},   {-18, 9, 180, 60, 60, 150, 10, 85, 12},
               {18, 9, 180, 60, 60, 330, 110, 85, 24},    {3, -3, 30, 60, 60, -15, 110, 10, 6},
               {-6, 3, 60, 60, 60, 0, 10, 85, 6},         {50.4f, -36, 180, 10, 110, 150, 150, 10, 12},
               {-50.4f, 36, 180, 150, 10, 150, 10, 110, 12}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << "," << c.z << " size term " << c.originZ);
    SparkList.Clear();
    auto s = std::make_shared<spark>();
    s->x = c.x;
    s->y = c.y;
    s->z = c.z;  // still: no speed, no gravity
    s->OriginX = c.originX;
    s->OriginY = c.originY;
    s->OriginZ = c.originZ;
    s->r = 255;
    s->Alpha = 1;
    SparkList.AddLast(s);
    ClearScreen();
    spark::DrawSparks(0);
    const Ref<TPixmap> frame = ReadFramePixels();
    // The box starts inside out, so a frame without lit pixels leaves right below left and fails
    // the check after the scan.
    int left = 1000, right = -1, top = 1000, bottom = -1;
    for (int y = 0; y < 120; ++y)
      for (int x = 0; x < 160; ++x)
        if ((frame->ReadPixel(x, y) >> 16 & 0xFF) > 128) {
          left = std::min(left, x);
          right = std::max(right, x);
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
    ASSERT_GE(right, left) << "drawn";
    // The right and bottom pixels belong to the box, hence the + 1: columns 104 to 115 give centre
    // 110 and width 12.
    EXPECT_NEAR((left + right + 1) / 2.0, c.centreX, 1);
    EXPECT_NEAR((top + bottom + 1) / 2.0, c.centreY, 1);
    EXPECT_NEAR(right + 1 - left, c.size, 1);
    EXPECT_NEAR(bottom + 1 - top, c.size, 1);
  }
}

// Depth 0 is the first that is not drawn, as the projection divides by depth. The cases 0.5 and
// -0.01 sit close on either side of it.
TEST_F(EffectsDrawing, ASparkAtOrBehindTheEyeIsNotDrawn) {
  SparkImage = Solid(4, 0xFFFF0000u);
  const struct {
    float depthAfterTheStep;
    bool drawn;
  } cases[] = {{5, true}, {0.5f, true}, {0, false}, {-0.01f, false}, {-5, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.depthAfterTheStep);
    SparkList.Clear();
    auto s = std::make_shared<spark>();
    // DrawSparks moves the spark before drawing it, so the start lies ten units further away than
    // the depth under test.
    s->z = c.depthAfterTheStep + 10;
    s->zd = -1;  // ten units nearer at the drawing
    s->OriginX = 80;
    s->OriginY = 60;
    s->OriginZ = -27;  // scale 3 / depth: 0.6 at depth 5
    s->r = 255;
    s->Alpha = 1;
    SparkList.AddLast(s);
    ClearScreen();
    spark::DrawSparks(0);
    int lit = 0;
    const Ref<TPixmap> frame = ReadFramePixels();
    for (int y = 0; y < 120; ++y)
      for (int x = 0; x < 160; ++x) lit += (frame->ReadPixel(x, y) >> 16 & 0xFF) > 0;
    if (c.drawn)
      EXPECT_GT(lit, 0);
    else
      EXPECT_EQ(lit, 0);
    // Unseen, it still flies and fades like any other.
    EXPECT_NEAR(s->z, c.depthAfterTheStep, 1e-5);
    EXPECT_FLOAT_EQ(s->Alpha, 0.99f);
    // Being out of sight does not take a spark off the list.
    EXPECT_EQ(SparkList.Count(), 1);
  }
}

}  // namespace
