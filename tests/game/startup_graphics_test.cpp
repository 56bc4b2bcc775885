/*
 * Checks the order in which the game falls back when a graphics mode cannot be opened: full
 * screen, a desktop-sized window, then a smaller window. A filter placed before the driver records
 * each attempt and makes a chosen number of them fail. The tests then compare the attempts, the
 * messages and the screen globals left behind.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <tuple>
#include <vector>

#include "game/globals.h"
#include "game/startup_graphics.h"
#include "platform/graphics.h"

namespace {
using Attempt = std::tuple<int, int, int>;  // width, height, depth

class GraphicsFallbackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The last argument 0 keeps a driver that the environment already names.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);  // messages go to standard error
    // The child starts afresh instead of inheriting the video system's state.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A fixed desktop size makes the expected window sizes the same on every machine.
    SetDesktopOverride(1280, 1024, 32);
    StartWindowed = 0;
  }
  void TearDown() override {
    SetOpenGraphicsFilter(nullptr);
    ClearDesktopOverride();
    CloseGraphicsMode();
    StartWindowed = 0;
    ScreenDepth = 32;
  }
  // The first `failing` attempts fail; the rest reach the real driver.
  void FailFirst(int failing) {
    SetOpenGraphicsFilter([this, failing](int, int width, int height, int depth) {
      attempts.emplace_back(width, height, depth);
      // The attempt is recorded before the comparison, so the size is its number counted from 1:
      // with two failing, attempts 1 and 2 are refused and 3 goes through.
      return static_cast<int>(attempts.size()) > failing;
    });
  }
  std::vector<Attempt> attempts;
};

const char* const kWindowedMessage = "Unable to set full screen Graphics mode...\r\nAttempting Windowed Mode";
}  // namespace

TEST(FallbackWindow, IsTwentyFourThirtyFifthsOfTheDesktop) {
  // Fractions are dropped: 1280 x 24 / 35 is 877.7 and gives 877, while 1050 gives exactly 720.
  EXPECT_EQ(FallbackWindowSize(1280), 877);
  EXPECT_EQ(FallbackWindowSize(1024), 702);
  EXPECT_EQ(FallbackWindowSize(1920), 1316);
  EXPECT_EQ(FallbackWindowSize(1050), 720);
}

TEST_F(GraphicsFallbackTest, DesktopSizedWindowWhenFullScreenFailsWithoutAMessage) {
  FailFirst(1);
  testing::internal::CaptureStderr();
  OpenGameGraphics();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(attempts, (std::vector<Attempt>{{1280, 1024, 32}, {1280, 1024, 0}}));
  EXPECT_EQ(ScreenWidth, 1280);
  EXPECT_EQ(ScreenHeight, 1024);
  EXPECT_EQ(ScreenDepth, 0);
  EXPECT_EQ(StartWindowed, 0);
  EXPECT_EQ(GetGraphicsWidth(), 1280);
}

TEST_F(GraphicsFallbackTest, SmallWindowAfterTheMessage) {
  FailFirst(2);
  testing::internal::CaptureStderr();
  OpenGameGraphics();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), std::string(kWindowedMessage) + "\n");
  EXPECT_EQ(attempts, (std::vector<Attempt>{{1280, 1024, 32}, {1280, 1024, 0}, {877, 702, 0}}));
  EXPECT_EQ(ScreenWidth, 877);
  EXPECT_EQ(ScreenHeight, 702);
  EXPECT_EQ(StartWindowed, 1);
  EXPECT_EQ(GetGraphicsWidth(), 877);
  EXPECT_EQ(GetGraphicsHeight(), 702);
}

TEST_F(GraphicsFallbackTest, NoGraphicsAtAllEndsTheProgram) {
  FailFirst(3);
  EXPECT_EXIT(OpenGameGraphics(), testing::ExitedWithCode(0),
              "Attempting Windowed Mode\n"
              "Unable to create Windowed graphics.\r\n"
              "Please ensure you have up-to-date Graphics drivers installed.");
}

TEST_F(GraphicsFallbackTest, StartWindowedTriesTheSmallWindowOnly) {
  StartWindowed = 1;
  FailFirst(0);
  OpenGameGraphics();
  EXPECT_EQ(attempts, (std::vector<Attempt>{{877, 702, 0}}));

  CloseGraphicsMode();
  // The filter counts by the size of this list. With the earlier attempt still in it, the next
  // would be number 2 and would not fail.
  attempts.clear();
  FailFirst(1);
  EXPECT_EXIT(OpenGameGraphics(), testing::ExitedWithCode(0), "Unable to create Windowed graphics");
}
