/*
 * Checks the ways a picture fade can end: by elapsed time, by Esc or a left click, or by a close
 * request that exits the process. The fixture runs the fade on a fake clock. It also resets the
 * shared input, draw and scale state around each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "display/letterbox.h"
#include "fake_clock.h"
#include "game/globals.h"
#include "game/startup_shared.h"
#include "platform/draw.h"
#include "platform/graphics.h"
#include "platform/input.h"

class PictureFadeTest : public FakeClockTest {
 protected:
  void SetUp() override {
    FakeClockTest::SetUp();
    ResetInputState();
    ImageScale = 1.0;
  }
  void TearDown() override {
    ResetInputState();
    ResetDrawState();
    ImageScale = 0.0;
    FakeClockTest::TearDown();
  }
};

TEST_F(PictureFadeTest, RunsItsTimeAndPutsAlphaBack) {
  tickPerRead = 10;
  SetAlpha(0.3f);
  FadePicture(0, 0, nullptr, 0.5f, 1, nullptr);
  // The clock starts at 100000, and half a second of fade is 500 ticks on it.
  EXPECT_GE(now - 100000, 500);
  EXPECT_FLOAT_EQ(GetAlpha(), 1.0f);
  EXPECT_EQ(GetBlendMode(), ALPHABLEND);
}

TEST_F(PictureFadeTest, EscOrALeftClickCutsItShort) {
  // The clock stands still: only the key or the click can end the fade.
  InjectKeyEvent(KEY_ESCAPE, true);
  FadePicture(0, 0, nullptr, 0.5f, 1, nullptr);
  EXPECT_EQ(WasKeyPressed(KEY_ESCAPE), 0) << "the press was taken by the fade";

  InjectMouseButton(1, true);
  FadePicture(0, 0, nullptr, 0.5f, 0, nullptr);
  EXPECT_EQ(WasMouseButtonPressed(1), 0);
}

TEST_F(PictureFadeTest, ClosingTheWindowEndsTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  // Code 3 is reached only if the fade returns, so code 0 shows that the fade itself ended the
  // process.
  EXPECT_EXIT(
      {
        InjectCloseRequest();
        FadePicture(0, 0, nullptr, 0.5f, 1, nullptr);
        std::exit(3);
      },
      testing::ExitedWithCode(0), "");
}
