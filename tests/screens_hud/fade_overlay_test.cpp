// The overlay that darkens the whole picture.
#include <gtest/gtest.h>

#include <vector>

#include "game/screens/fade_overlay.h"
#include "screens_fixture.h"

namespace {

using FadeOverlayTest = ScreensTest;

TEST_F(FadeOverlayTest, DarkensByItsAlphaAndPutsAlphaAndColourBack) {
  const struct {
    float alpha;
    double grey;
  } cases[] = {{0.0f, 255}, {-0.5f, 255}, {0.5f, 127.5}, {1.0f, 0}};
  for (const auto& c : cases) {
    SetBlendMode(ALPHABLEND);  // as every caller leaves it
    SetClearColor(255, 255, 255);
    ClearLetterboxScreen();
    SetAlpha(0.4f);
    SetColor(10, 20, 30);
    SetScale(3, 3);
    SetViewport(100, 100, 10, 10);

    DrawFadeOverlay(c.alpha);

    // Corners and centre alike: the scale and the small viewport were put aside.
    Ref<TPixmap> frame = ReadFramePixels();
    for (auto [x, y] : {std::pair{2, 2}, std::pair{840, 525}, std::pair{1677, 1047}})
      EXPECT_NEAR(MeanComponent(frame, 8, x, y, 1, 1), c.grey, 2.0) << c.alpha << " at " << x << "," << y;

    int vx, vy, vw, vh;
    GetViewport(vx, vy, vw, vh);
    EXPECT_EQ((std::vector<int>{vx, vy, vw, vh}), (std::vector<int>{100, 100, 10, 10}))
        << "the viewport it found is put back";
    float sx, sy;
    GetScale(sx, sy);
    EXPECT_FLOAT_EQ(sx, 1.0f);
    int r, g, b;
    GetColor(r, g, b);
    if (c.alpha > 0) {
      EXPECT_FLOAT_EQ(GetAlpha(), 1.0f);
      EXPECT_EQ(r + g + b, 3 * 255);
    } else {
      EXPECT_FLOAT_EQ(GetAlpha(), 0.4f) << "nothing drawn, nothing changed";
      EXPECT_EQ(r + g + b, 60);
    }
  }
}

// On a 16:9 screen the field stands between two bars. The overlay darkens
// the bars with the field, and what is drawn after it stays inside the field.
class FadeOverlayWide : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    if (!loaded) return;
    ASSERT_TRUE(OpenGraphics(1920, 1080, 0, 60, 0));
    SetupLetterbox(1680, 1050, 3);
    SetBlendMode(ALPHABLEND);
  }
  void TearDown() override {
    if (loaded) {
      ASSERT_TRUE(OpenGraphics(kWidth, kHeight, 0, 60, 0));
      SetupLetterbox(1680, 1050, 3);
    }
    ScreensTest::TearDown();
  }
};

TEST_F(FadeOverlayWide, WhatFollowsTheOverlayStaysOutOfTheBars) {
  ASSERT_NEAR(LetterboxOffsetX, 93.33f, 0.01f);
  SetClearColor(200, 200, 200);
  ClearLetterboxScreen();
  DrawFadeOverlay(0.5f);
  // A rectangle over the whole screen, bars included, in field units.
  SetColor(255, 255, 255);
  DrawRect(-200, -50, 2400, 1200);

  Ref<TPixmap> frame = ReadFramePixels();
  ASSERT_TRUE(frame);
  // Screen pixels: the field runs from 96 to 1824 (93.33 units at 1.0286).
  EXPECT_EQ(MeanComponent(frame, 8, 0, 0, 90, 1080), 0) << "left bar";
  EXPECT_EQ(MeanComponent(frame, 8, 1830, 0, 90, 1080), 0) << "right bar";
  EXPECT_NEAR(MeanComponent(frame, 8, 100, 0, 1720, 1080), 255, 1) << "field";
}

}  // namespace
