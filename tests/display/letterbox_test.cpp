// The letterbox over a real (offscreen) graphics mode: the drawing layer's
// state after set-up, the bars in the frame, and the cursor in field units.
#include "display/letterbox.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/draw.h"
#include "platform/graphics.h"
#include "platform/input.h"

namespace {

class LetterboxOnScreen : public testing::Test {
 protected:
  void Open(int width, int height) {
    graphics_ = OpenGraphics(width, height, 0, 60);
    if (!graphics_) GTEST_SKIP() << "no graphics mode of " << width << " x " << height;
    ResetDrawState();
    PollSystem();  // drain events left by earlier tests (a pointer warp)
    ResetInputState();
    LetterboxFlags = 0;
    SetLetterboxBorderColor(0, 0, 0);
  }
  void TearDown() override { CloseGraphicsMode(); }

  static uint32_t Rgb(const Ref<TPixmap>& frame, int x, int y) { return frame->ReadPixel(x, y) & 0xFFFFFF; }

  Ref<TGraphics> graphics_;
};

TEST_F(LetterboxOnScreen, WideModeGetsSideBarsAndFieldViewport) {
  Open(1920, 1080);
  SetupLetterbox(1680.0f, 1050.0f, 3);
  EXPECT_NEAR(GetVirtualWidth(), 1866.6666f, 1e-3);
  EXPECT_FLOAT_EQ(GetVirtualHeight(), 1050.0f);
  int x, y, w, h;
  GetViewport(x, y, w, h);
  EXPECT_EQ((std::array{x, y, w, h}), (std::array{93, 0, 1680, 1050}));
  float ox, oy;
  GetOrigin(ox, oy);
  EXPECT_FLOAT_EQ(ox, 93.33331f);
  EXPECT_FLOAT_EQ(oy, 0.0f);

  // 93 - 93.33 truncates to 0.
  GetLetterboxViewport(x, y, w, h);
  EXPECT_EQ((std::array{x, y, w, h}), (std::array{0, 0, 1680, 1050}));
  GetLetterboxOrigin(ox, oy);
  EXPECT_FLOAT_EQ(ox, 0.0f);
}

TEST_F(LetterboxOnScreen, ClearPaintsBarsInBorderColourAndFieldInClearColour) {
  Open(1280, 1024);
  SetupLetterbox(1680.0f, 1050.0f, 3);
  SetLetterboxBorderColor(0, 0, 255);
  SetClearColor(0, 255, 0);
  ClearLetterboxScreen();
  Ref<TPixmap> frame = ReadFramePixels();
  ASSERT_TRUE(frame);
  // 147 virtual units of bar above and below, 0.7619 pixels each: 112 pixels.
  EXPECT_EQ(Rgb(frame, 640, 5), 0x0000FFu);
  EXPECT_EQ(Rgb(frame, 640, 1018), 0x0000FFu);
  EXPECT_EQ(Rgb(frame, 640, 512), 0x00FF00u);
  EXPECT_EQ(Rgb(frame, 5, 120), 0x00FF00u);
  // The game's clear colour is kept.
  int r, g, b;
  GetClearColor(r, g, b);
  EXPECT_EQ((std::array{r, g, b}), (std::array{0, 255, 0}));
}

// Bars and field meet without a seam of the old frame between them, whichever
// way the bars run and however the field's edge rounds to pixels.
TEST_F(LetterboxOnScreen, ClearLeavesNoPixelOfTheOldFrame) {
  for (const auto& [width, height] : {std::array{1920, 1080}, std::array{1280, 1024}, std::array{1366, 768},
                                      std::array{1000, 1000}, std::array{1680, 1050}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    Open(width, height);
    SetupLetterbox(1680.0f, 1050.0f, 3);
    SetViewport(0, 0, 4000, 4000);
    SetClearColor(255, 0, 0);
    ClearScreen();
    SetLetterboxBorderColor(0, 0, 255);
    SetClearColor(0, 255, 0);
    ClearLetterboxScreen();
    Ref<TPixmap> frame = ReadFramePixels();
    ASSERT_TRUE(frame);
    int stale = 0, bar = 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const uint32_t c = Rgb(frame, x, y);
        stale += c != 0x0000FFu && c != 0x00FF00u;
        bar += c == 0x0000FFu;
      }
    EXPECT_EQ(stale, 0);
    EXPECT_EQ(Rgb(frame, width / 2, height / 2), 0x00FF00u);
    EXPECT_EQ(bar == 0, width * 1050 == height * 1680);  // bars exactly when the shapes differ
    CloseGraphicsMode();
  }
}

TEST_F(LetterboxOnScreen, DrawingAtFieldOriginLandsOnFieldCornerAndIsClipped) {
  Open(1920, 1080);
  SetupLetterbox(1680.0f, 1050.0f, 3);
  SetClearColor(0, 0, 0);
  ClearLetterboxScreen();
  SetColor(255, 255, 255);
  DrawRect(-50, 100, 150, 100);  // half of it over the left bar
  Ref<TPixmap> frame = ReadFramePixels();
  ASSERT_TRUE(frame);
  // The field starts at 93.33 units = 96 pixels.
  EXPECT_EQ(Rgb(frame, 90, 150), 0u);
  EXPECT_EQ(Rgb(frame, 100, 150), 0xFFFFFFu);
  EXPECT_EQ(Rgb(frame, 195, 150), 0xFFFFFFu);
  EXPECT_EQ(Rgb(frame, 206, 150), 0u);
}

TEST_F(LetterboxOnScreen, CursorReadsInFieldUnits) {
  Open(1920, 1080);
  SetupLetterbox(1680.0f, 1050.0f, 3);
  // Screen pixel 960 is virtual 933.33, field 840.
  InjectMouseMove(960.0f * GetVirtualWidth() / 1920.0f, 525.0f);
  EXPECT_NEAR(LetterboxCursorX(), 840.0f, 1e-3);
  EXPECT_NEAR(LetterboxCursorY(), 525.0f, 1e-3);
  InjectMouseMove(0.0f, 0.0f);
  EXPECT_NEAR(LetterboxCursorX(), -93.33331f, 1e-4);

  MoveLetterboxCursor(100.0f, 200.0f);
  EXPECT_NEAR(GetVirtualMouseX(), 193.33331f, 1e-3);
  EXPECT_NEAR(LetterboxCursorX(), 100.0f, 1e-3);
  EXPECT_NEAR(LetterboxCursorY(), 200.0f, 1e-3);
}

TEST_F(LetterboxOnScreen, TallModeOffsetsCursorVertically) {
  Open(1280, 1024);
  SetupLetterbox(1680.0f, 1050.0f, 3);
  InjectMouseMove(840.0f, 147.0f);
  EXPECT_NEAR(LetterboxCursorX(), 840.0f, 1e-3);
  EXPECT_NEAR(LetterboxCursorY(), 0.0f, 1e-3);
}

TEST_F(LetterboxOnScreen, FlagsOneFirstKeepsPlainResolution) {
  Open(1920, 1080);
  SetupLetterbox(1680.0f, 1050.0f, 1);
  EXPECT_EQ(LetterboxFlags, 0);
  EXPECT_FLOAT_EQ(GetVirtualWidth(), 1680.0f);
  EXPECT_FLOAT_EQ(LetterboxOffsetX, 0.0f);

  // Later a 1 keeps the flags in force.
  SetupLetterbox(1680.0f, 1050.0f, 3);
  SetupLetterbox(1680.0f, 1050.0f, 1);
  EXPECT_EQ(LetterboxFlags, 3);
  EXPECT_NEAR(GetVirtualWidth(), 1866.6666f, 1e-3);
}

TEST_F(LetterboxOnScreen, WithoutBarsNothingIsClearedInBorderColour) {
  Open(1920, 1080);
  SetLetterboxBorderColor(255, 0, 0);
  SetClearColor(0, 0, 255);
  SetupLetterbox(1680.0f, 1050.0f, 2);
  int x, y, w, h;
  GetViewport(x, y, w, h);
  EXPECT_EQ((std::array{x, y, w, h}), (std::array{0, 0, 1867, 1050}));
  ClearLetterboxScreen();
  Ref<TPixmap> frame = ReadFramePixels();
  ASSERT_TRUE(frame);
  EXPECT_EQ(Rgb(frame, 10, 500), 0x0000FFu);  // no bar: the clear covers the widened space
  EXPECT_EQ(Rgb(frame, 960, 500), 0x0000FFu);
}

TEST_F(LetterboxOnScreen, DirectViewportIsAbsoluteUntilNextClear) {
  Open(1920, 1080);
  SetupLetterbox(1680.0f, 1050.0f, 3);
  SetViewport(0, 0, 1680, 1050);  // as the fade overlay does: not shifted by the bar
  int x, y, w, h;
  GetLetterboxViewport(x, y, w, h);
  EXPECT_EQ(x, static_cast<int>(0 - 93.33331f));
  ClearLetterboxScreen();
  GetViewport(x, y, w, h);
  EXPECT_EQ((std::array{x, y, w, h}), (std::array{93, 0, 1680, 1050}));
}

TEST_F(LetterboxOnScreen, LetterboxViewportIsClippedToField) {
  Open(1920, 1080);
  SetupLetterbox(1680.0f, 1050.0f, 3);
  SetLetterboxViewport(0, 0, 2500, 2500);
  int x, y, w, h;
  GetViewport(x, y, w, h);
  EXPECT_EQ((std::array{x, y, w, h}), (std::array{93, 0, 1680, 1050}));
  ReapplyLetterbox(3);
  EXPECT_FLOAT_EQ(LetterboxWidth(), 1680.0f);
  EXPECT_FLOAT_EQ(LetterboxHeight(), 1050.0f);
}

}  // namespace
