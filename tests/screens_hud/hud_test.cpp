// The bottom bar: its frame logic through the input seams and the clock, and
// what it puts on screen, read back from the offscreen window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/effects/animation.h"
#include "game/screens/hud.h"
#include "screens_fixture.h"

namespace {

class HudTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    if (IsSkipped()) return;
    ShurikensHeld = 0;
    std::fill(std::begin(PowerCounts), std::end(PowerCounts), 2);
    LevelTimer->Time = 60000;
    LevelTimer->TimeLeft = 60000;
    LevelOver = 0;
    GamePaused = 0;
    LastTimeText = "";
    NinjasSaved = 3;
    NinjasNeeded = 10;
    ShownScore = 12345;
  }

  static int SparksAddedBy(const std::function<void()>& frame) {
    const int before = SparkList.Count();
    frame();
    return SparkList.Count() - before;
  }
};

TEST(FormatScore, GroupsSevenDigitsAndDropsTheRest) {
  const struct {
    const char* digits;
    const char* shown;
  } cases[] = {
      {"0012345", "0,012,345"}, {"0000150", "0,000,150"}, {"9999999", "9,999,999"},
      {"10000000", "1,000,000"},  // the eighth digit is not shown
      {"123", "1,23,"},           // a short text gives short pieces
      {"", ",,"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatScore(c.digits), c.shown) << c.digits;
}

TEST_F(HudTest, ShurikensAreClampedAndFiveMakeTheBarGlitter) {
  const struct {
    int held, after, sparks;
  } cases[] = {
      {4, 4, 4 * 2},        // two sparks per shuriken shown, no glitter
      {5, 5, 23 + 5 * 2},   // 23 glitter sparks along the bar
      {8, 5, 23 + 5 * 2},   // collected beyond five: shown and kept as five
      {-2, 0, 0},
  };
  for (const auto& c : cases) {
    SparkList.Clear();
    ShurikensHeld = c.held;
    EXPECT_EQ(SparksAddedBy([] { DrawHud(); }), c.sparks) << c.held;
    EXPECT_EQ(ShurikensHeld, c.after) << c.held;
  }
}

TEST_F(HudTest, SlowMotionButtonIsTheWholeLowerRightCorner) {
  const struct {
    int held;
    bool down;
    float x, y;
    bool bought;
    const char* why;
  } cases[] = {
      {5, true, 1237, 914, true, "just inside"},
      {5, true, 1679, 1049, true, "no upper bounds"},
      {5, true, 1236, 1000, false, "x must be greater than 1236"},
      {5, true, 1500, 913, false, "y must be greater than 913"},
      {4, true, 1500, 1000, false, "four shurikens buy nothing"},
      {5, false, 1500, 1000, false, "button not held"},
      {6, true, 1500, 1000, true, "the fifth collected while the button is held"},
  };
  for (const auto& c : cases) {
    ResetInputState();
    InjectMouseMove(c.x, c.y);
    if (c.down) InjectMouseButton(1, true);
    ShurikensHeld = c.held;
    SlowMotionTimer->TimeLeft = 0;
    DrawHud();
    if (c.bought) {
      EXPECT_EQ(ShurikensHeld, 0) << c.why;
      EXPECT_EQ(SlowMotionTimer->TimeLeft, 10000) << c.why;
    } else {
      EXPECT_EQ(ShurikensHeld, std::min(c.held, 5)) << c.why;
      EXPECT_EQ(SlowMotionTimer->TimeLeft, 0) << c.why;
    }
  }
  // Holding on after the purchase spends nothing more.
  SlowMotionTimer->TimeLeft = 4000;
  DrawHud();
  EXPECT_EQ(SlowMotionTimer->TimeLeft, 4000);
}

TEST_F(HudTest, BlipsOnceForEachOfTheLastTenSeconds) {
  if (!AudioDeviceOpen()) GTEST_SKIP() << "no audio device";
  BlipSound = LongSilence();
  const struct {
    int64_t timeLeft;
    int levelOver;
    bool blip;
  } steps[] = {
      {10000, 0, false},  // 00:10 is not below ten seconds
      {9999, 0, true},    // 00:09
      {9001, 0, false},   // same text
      {8999, 0, true},    {8999, 0, false}, {1000, 0, true},
      {999, 0, true},     // 00:00, the last of the ten
      {0, 0, false},
      {4000, 1, false},   // over: silent, but the text is taken
      {4000, 0, false},   // so the same text does not blip afterwards
      {3999, 0, true},
  };
  for (const auto& s : steps) {
    BlipChannel->Stop();
    LevelTimer->TimeLeft = s.timeLeft;
    LevelOver = s.levelOver;
    DrawHud();
    EXPECT_EQ(BlipChannel->Playing() == 1, s.blip) << s.timeLeft << " over " << s.levelOver;
    EXPECT_EQ(LastTimeText, LevelTimer->TimeCode());
  }
  BlipChannel->Stop();
}

TEST_F(HudTest, HoveredDiscFlashesOnlyWhileItsPowerIsStocked) {
  const int counts[5] = {3, 0, -1, 1, 0};
  std::copy(std::begin(counts), std::end(counts), std::begin(PowerCounts));
  const struct {
    float x, y;
    int sparks;
  } cases[] = {
      {95, 977, 1},     // Flip, 3 left
      {170.9f, 902, 1}, // the cursor is truncated: still on the right edge
      {171, 977, 0},    // between the discs
      {19.5f, 977, 0},  // left of the first disc
      {270, 977, 0},    // Dash, none left
      {445, 1052, 0},   // Water Run hidden, on its bottom edge
      {620, 1052, 1},   // Vanish, 1 left, on its bottom edge
  };
  for (const auto& c : cases) {
    InjectMouseMove(c.x, c.y);
    EXPECT_EQ(SparksAddedBy([] { DrawHud(); }), c.sparks) << c.x << "," << c.y;
  }
}

TEST_F(HudTest, BigIconIsHalfSeenWithoutStockAndHiddenBelowZero) {
  // Mean red around the Dash icon, drawn over its disc.
  auto dashArea = [](int count) {
    PowerCounts[1] = count;
    ClearLetterboxScreen();
    DrawHud();
    return MeanComponent(ReadFramePixels(), 16, 243, 959, 40, 40);
  };
  const double hidden = dashArea(-1);
  const double half = dashArea(0);
  const double full = dashArea(4);
  EXPECT_GT(full - hidden, 40.0) << "the icon shows over the disc";
  EXPECT_NEAR(half, (hidden + full) / 2, 4.0) << "count 0 is drawn at half alpha";
}

TEST_F(HudTest, FlashCyclesEveryHalfSecondAndAnimationsStandWhilePaused) {
  DiscFlashTimer->Reset();
  now += 100;
  DrawHud();
  EXPECT_NEAR(static_cast<double>(DiscFlashTimer->TimeLeft), 400.0, 5.0);
  now += 450;
  DrawHud();
  EXPECT_EQ(DiscFlashTimer->TimeLeft, DiscFlashTimer->Time) << "ran out and restarted";

  for (int paused : {0, 1}) {
    GamePaused = paused;
    const float ripple = RippleAnim->CFrame;
    const float plant = PlantAnim->CFrame;
    DrawHud();
    EXPECT_EQ(RippleAnim->CFrame != ripple, paused == 0);
    EXPECT_EQ(PlantAnim->CFrame != plant, paused == 0);
  }
}

TEST_F(HudTest, LeavesAlphaBlendAndScaleForTheNextPass) {
  const double savedScale = ImageScale;
  ImageScale = 0.5;  // pictures loaded shrunk are drawn at twice the scale
  SetAlpha(0.2f);
  SetBlendMode(LIGHTBLEND);
  DrawHud();
  float sx = 0, sy = 0;
  GetScale(sx, sy);
  ImageScale = savedScale;
  EXPECT_FLOAT_EQ(GetAlpha(), 1.0f);
  EXPECT_EQ(GetBlendMode(), ALPHABLEND);
  EXPECT_FLOAT_EQ(sx, 2.0f);
  EXPECT_FLOAT_EQ(sy, 2.0f);
  EXPECT_EQ(DrawHud(), 0);
}

TEST_F(HudTest, DrawsTheBarAndItsTexts) {
  ShurikensHeld = 5;
  InjectMouseMove(95, 977);
  ClearLetterboxScreen();
  DrawHud();
  Ref<TPixmap> frame = ReadFramePixels();
  ASSERT_TRUE(frame);
  SaveArtefact(frame, "hud");
  const double playfield = MeanComponent(frame, 8, 600, 300, 200, 200);
  EXPECT_LT(playfield, 1.0) << "the HUD leaves the playfield alone";
  EXPECT_GT(MeanComponent(frame, 8, 1300, 10, 300, 40), playfield + 10) << "score";
  EXPECT_GT(MeanComponent(frame, 8, 1398, 942, 100, 40), 10.0) << "time";
  EXPECT_GT(MeanComponent(frame, 8, 0, 1000, 1680, 50), 10.0) << "bar";
}

}  // namespace
