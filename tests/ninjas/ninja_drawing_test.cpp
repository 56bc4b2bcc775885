// What a ninja's update puts on screen, read back from the offscreen driver:
// the ninja, its hover glow, shadow, vanished look, mirroring and dash trail,
// and the placed icons.
#include "game/ninjas/power_bar.h"
#include "ninja_fixture.h"
#include "platform/graphics.h"
#include "platform/pixmap.h"
#include "support/artefact.h"

namespace {

constexpr uint32_t Red = 0xFFFF0000u;
constexpr uint32_t Green = 0xFF00FF00u;
constexpr uint32_t Blue = 0xFF0000FFu;

class NinjaDrawing : public NinjaTest {
 protected:
  void SetUp() override {
    NinjaTest::SetUp();
    if (!HasDisplay()) GTEST_SKIP() << "no video driver";
    ASSERT_TRUE(OpenGraphics(160, 120, 0, 60, 0));
    ResetDrawState();
    SetBlendMode(ALPHABLEND);
    SetClearColor(0, 0, 0);
    ClearScreen();
    // Thin enough that a glow around it shows on both sides.
    NinjaFrames.assign(40, Coloured(4, 16, Red));
    GlowImages.assign(1, Coloured(20, 20, Green));
    ShadowImage = Coloured(20, 20, Blue);
  }
  void TearDown() override {
    ResetDrawState();
    CloseGraphicsMode();
    NinjaTest::TearDown();
  }

  static Ref<TImage> Coloured(int w, int h, uint32_t argb) {
    auto p = std::make_shared<TPixmap>(w, h);
    std::fill(p->pixels.begin(), p->pixels.end(), argb);
    Ref<TImage> image = LoadImage(p, 0);
    CentreImageHandle(image);
    return image;
  }

  // One channel of a back-buffer pixel: 16 red, 8 green, 0 blue.
  static int Channel(int x, int y, int shift) {
    Ref<TPixmap> frame = ReadFramePixels();
    return frame ? static_cast<int>(frame->ReadPixel(x, y) >> shift & 0xFF) : -1;
  }
  static int RedAt(int x, int y) { return Channel(x, y, 16); }
  static int GreenAt(int x, int y) { return Channel(x, y, 8); }
  static int BlueAt(int x, int y) { return Channel(x, y, 0); }

  static void SaveArtefact(const std::string& name) { ::SaveArtefact(ReadFramePixels(), name); }
};

TEST_F(NinjaDrawing, NinjaStandsAtItsBodyPosition) {
  Spawn(40, 60);
  UpdateNinjas();
  EXPECT_GT(RedAt(40, 60), 240);
  EXPECT_LT(RedAt(50, 60), 10);
  EXPECT_FLOAT_EQ(GetAlpha(), 1.0f);
  EXPECT_EQ(GetBlendMode(), ALPHABLEND);
  EXPECT_FLOAT_EQ(GetRotation(), 0.0f);
}

TEST_F(NinjaDrawing, HoveredNinjaGlowsOnlyWhileNoIconIsDragged) {
  Spawn(40, 60);
  Spawn(110, 60);
  Cursor(110, 60);
  UpdateNinjas();
  // The glow is scaled to 16 units: it shows beside the thin ninja at half strength.
  EXPECT_NEAR(GreenAt(110 + 5, 60), 128, 12);
  EXPECT_LT(GreenAt(40 + 5, 60), 10);
  EXPECT_LT(GreenAt(110 + 10, 60), 10);
  SaveArtefact("ninja_hover_glow");

  ClearScreen();
  DraggingIcon = 1;
  DraggedIcon = DashIconImage;
  UpdateNinjas();
  EXPECT_LT(GreenAt(110 + 5, 60), 10);
}

TEST_F(NinjaDrawing, GroundedNinjaCastsAShadowUnlessVanished) {
  Ref<TNinja> grounded = Walker(40, 50);
  Ref<TNinja> vanished = Walker(110, 50);
  vanished->Vanished->Time = 2000;
  vanished->Vanished->Reset();
  UpdateNinjas();
  // 25.6 units below the centre, at alpha 0.1 + 20 / 80.
  EXPECT_NEAR(BlueAt(40, 50 + 26), 0.35 * 255, 12);
  EXPECT_LT(BlueAt(110, 50 + 26), 10);
  // Drawn light at half strength.
  EXPECT_NEAR(RedAt(110, 50), 128, 12);
  EXPECT_GT(RedAt(40, 50), 240);
}

// The shadow, a flat oval under the ninja, turns three times as far as the
// ninja leans: a lean of 30 degrees stands it upright.
TEST_F(NinjaDrawing, TheShadowTurnsThreeTimesTheLean) {
  const struct {
    float lean;
    int width, height;  // of the shadow, in pixels
  } cases[] = {{0, 14, 6}, {30, 6, 14}, {-30, 6, 14}, {60, 14, 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lean);
    for (const Ref<TNinja>& ninja : NinjaList) DestroyNinja(ninja);
    NinjaList.Clear();
    ClearScreen();
    Ref<TNinja> ninja = Walker(80, 50);
    ninja->Body->SetAngle(c.lean);
    UpdateNinjas();
    const Ref<TPixmap> frame = ReadFramePixels();
    int left = 1000, right = -1, top = 1000, bottom = -1;
    for (int y = 60; y < 95; ++y)
      for (int x = 55; x < 105; ++x)
        if ((frame->ReadPixel(x, y) & 0xFF) > 40) {
          left = std::min(left, x);
          right = std::max(right, x);
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
    ASSERT_GE(right, left) << "a shadow is drawn";
    EXPECT_NEAR(right + 1 - left, c.width, 1.5);
    EXPECT_NEAR(bottom + 1 - top, c.height, 1.5);
  }
}

TEST_F(NinjaDrawing, MirroredWhenMovingLeft) {
  auto p = std::make_shared<TPixmap>(8, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 8; ++x) p->WritePixel(x, y, x < 4 ? Red : Green);
  Ref<TImage> halves = LoadImage(p, 0);
  CentreImageHandle(halves);
  NinjaFrames.assign(40, halves);

  SetVelocity(Spawn(40, 60), -30, 0);
  SetVelocity(Spawn(110, 60), 30, 0);
  UpdateNinjas();
  EXPECT_GT(GreenAt(40 - 2, 60), 240);
  EXPECT_GT(RedAt(40 + 2, 60), 240);
  EXPECT_GT(RedAt(110 - 2, 60), 240);
  EXPECT_GT(GreenAt(110 + 2, 60), 240);
}

TEST_F(NinjaDrawing, AnEarlyDashLeavesNoGhostInTheFieldsCorner) {
  // Fast enough for all ten ghosts, a few units from where it was released.
  Ref<TNinja> ninja = Spawn(60, 60);
  ninja->Dashing->Time = 4000;
  ninja->Dashing->Reset();
  ninja->Body->SetPosition(NewVect(64, 60));
  SetVelocity(ninja, 400, 0);
  UpdateNinjas();
  SaveArtefact("ninja_early_dash");
  int lit = 0;
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x) lit += RedAt(x, y) > 0;
  EXPECT_EQ(lit, 0);
  EXPECT_GT(RedAt(60, 60), 240) << "the older ghosts stand where the ninja started";
}

TEST_F(NinjaDrawing, DashTrailDrawsFadingGhostsAtEarlierPlaces) {
  Ref<TNinja> ninja = Spawn(30, 60);
  ninja->Dashing->Time = 4000;
  ninja->Dashing->Reset();
  UpdateNinjas();
  ninja->Body->SetPosition(NewVect(60, 60));
  UpdateNinjas();
  ninja->Body->SetPosition(NewVect(90, 60));
  SetVelocity(ninja, 85, 0);  // fast enough for two ghosts besides the newest entry
  ClearScreen();
  UpdateNinjas();
  SaveArtefact("ninja_dash_trail");

  EXPECT_GT(RedAt(90, 60), 240);
  EXPECT_NEAR(RedAt(60, 60), 0.6 * 255, 12);
  EXPECT_NEAR(RedAt(30, 60), 0.5 * 255, 12);

  ninja->Dashing->TimeLeft = 0;
  ninja->Body->SetPosition(NewVect(120, 60));
  ClearScreen();
  UpdateNinjas();
  EXPECT_LT(RedAt(90, 60), 10);
}

TEST_F(NinjaDrawing, PlacedIconsDrawAtEightyFivePercent) {
  Place(DashIconImage, 50, 50);
  DrawPowerIcons();
  EXPECT_NEAR(RedAt(50, 50), 0.85 * 255, 6);
  EXPECT_LT(RedAt(80, 50), 10);
}

}  // namespace
