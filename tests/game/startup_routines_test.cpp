/*
 * Covers small helpers used at start-up: number padding, hit testing, the ninja outline, the quit
 * check and image loading with scaling. The first three depend on their arguments or on fixed
 * geometry, so they are checked by value alone. The quit and image tests go through global input,
 * draw and scale state, so their fixtures reset it and the order of the steps within a test
 * matters.
 */
#include <gtest/gtest.h>

#include "game/globals.h"
#include "game/ninjas/ninja_shape.h"
#include "game/shared.h"
#include "game/startup_shared.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "support/temp_folder.h"

TEST(ZeroPad, PadsInFrontOfTheWholeText) {
  struct Case {
    int n, width;
    const char* text;
  };
  // The width is a minimum for the whole text, sign included: -5 is two characters long, so one
  // zero goes in front of the minus, and 1234 is already longer than 3 and stays whole.
  for (Case c : {Case{7, 3, "007"}, Case{1234, 3, "1234"}, Case{-5, 3, "0-5"}, Case{0, 2, "00"},
                 Case{42, 0, "42"}}) {
    EXPECT_EQ(ZeroPad(c.n, c.width), c.text) << c.n << " to " << c.width;
  }
}

TEST(PointInRect, EdgesIncluded) {
  EXPECT_EQ(PointInRect(10, 20, 10, 20, 5, 5), 1);
  // The far corner is 10 + 5 and 20 + 5, and it still counts as inside; one step further, at 16,
  // does not.
  EXPECT_EQ(PointInRect(15, 25, 10, 20, 5, 5), 1);
  EXPECT_EQ(PointInRect(16, 25, 10, 20, 5, 5), 0);
  EXPECT_EQ(PointInRect(12, 19, 10, 20, 5, 5), 0);
}

TEST(NinjaShape, ThirteenPointsRoundAnEllipseFromTheRight) {
  BuildNinjaShape();
  ASSERT_EQ(NinjaOutline.size(), 13u);
  const CPVect corners[] = {{8, 0}, {0, -16}, {-8, 0}, {0, 16}, {8, 0}};  // right, top, left, bottom, closed
  // Thirteen points in steps of 30 degrees make a full turn with the first repeated at the end, so
  // every third point is a quarter turn on.
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(NinjaOutline[i * 3].x, corners[i].x, 1e-4) << i * 3;
    EXPECT_NEAR(NinjaOutline[i * 3].y, corners[i].y, 1e-4) << i * 3;
  }
  // With x as 8 sin a and y as 16 cos a, starting at 90 degrees, the next point has x = 6.93 and y
  // = -8.
  EXPECT_NEAR(NinjaOutline[1].x, 8 * 0.8660254f, 1e-4);  // 120 degrees
  EXPECT_NEAR(NinjaOutline[1].y, -8.0f, 1e-4);
}

class QuitTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetInputState(); }
  void TearDown() override { ResetInputState(); }
};

TEST_F(QuitTest, WindowsKeyWithQOrACloseRequest) {
  EXPECT_EQ(QuitRequested(), 0);
  InjectKeyEvent(KEY_Q, true);
  EXPECT_EQ(QuitRequested(), 0) << "Q alone";
  InjectKeyEvent(KEY_LWIN, true);
  EXPECT_EQ(QuitRequested(), 1);
  InjectKeyEvent(KEY_LWIN, false);
  InjectKeyEvent(KEY_RWIN, true);
  EXPECT_EQ(QuitRequested(), 1);
  InjectKeyEvent(KEY_RWIN, false);
  InjectKeyEvent(KEY_Q, false);

  InjectCloseRequest();
  EXPECT_EQ(QuitRequested(), 1);
  EXPECT_EQ(QuitRequested(), 0) << "the request is used up when read";
}

TEST_F(QuitTest, HeldKeysLeaveTheCloseRequestPending) {
  InjectCloseRequest();
  InjectKeyEvent(KEY_LWIN, true);
  InjectKeyEvent(KEY_Q, true);
  EXPECT_EQ(QuitRequested(), 1);
  // Q is still down but does nothing alone, so the next answer can only come from the close
  // request.
  InjectKeyEvent(KEY_LWIN, false);
  EXPECT_EQ(QuitRequested(), 1) << "the close request was not read while the keys were held";
}

class ScaledImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto pixmap = std::make_shared<TPixmap>(200, 100);
    for (auto& p : pixmap->pixels) p = 0xFF3080C0;
    ASSERT_TRUE(SavePixmapPNG(pixmap, folder / "Picture.png"));
  }
  void TearDown() override {
    ImageScale = 0.0;
    // Automatic centring is global and would shift the handles of images loaded by later tests.
    SetAutoCentreHandle(0);
    ResetDrawState();
  }
  TempFolder folder;
};

TEST_F(ScaledImageTest, ShrinksOnSmallScreensOnly) {
  // This factor is about 1.03, and images are not enlarged, so the size and the drawing scale stay
  // as they are.
  ImageScale = 1080.0 / 1050.0;  // 1920 x 1080: the height decides
  auto full = LoadScaledImage(folder / "Picture.png", 2);
  ASSERT_TRUE(full);
  EXPECT_EQ(full->width, 200);
  EXPECT_EQ(full->height, 100);
  SetScaledScale(1, 1);
  float sx, sy;
  GetScale(sx, sy);
  EXPECT_FLOAT_EQ(sx, 1);

  // The factor is about 0.762: 200 x 100 becomes 152 x 76 with fractions dropped, and the centred
  // handle is half of that.
  ImageScale = 1280.0 / 1680.0;  // a 1280 x 1024 screen
  SetAutoCentreHandle(1);
  auto shrunk = LoadScaledImage(folder / "Picture.png", 2);
  ASSERT_TRUE(shrunk);
  EXPECT_EQ(shrunk->width, 152);
  EXPECT_EQ(shrunk->height, 76);
  EXPECT_FLOAT_EQ(shrunk->handle_x, 76);
  EXPECT_FLOAT_EQ(shrunk->handle_y, 38);
  SetScaledScale(1, 2);
  GetScale(sx, sy);
  // Drawing makes up for the smaller image: 1680 / 1280 is 1.3125, and twice that is 2.625.
  EXPECT_FLOAT_EQ(sx, 1.3125f);
  EXPECT_FLOAT_EQ(sy, 2.625f);

  EXPECT_EQ(LoadScaledImage(folder / "Missing.png", 2), nullptr);
  EXPECT_EQ(LoadScaledImage("", 2), nullptr);
}

TEST_F(ScaledImageTest, AnimFramesLeaveAMissingFrameEmpty) {
  ImageScale = 1.0;
  // Files are numbered from 1 and frames from 0, so the missing file 017 is frame 16.
  for (int i = 1; i <= 30; ++i)
    if (i != 17)
      std::filesystem::copy_file(folder / "Picture.png", folder / ("Water" + ZeroPad(i, 3) + ".png"));
  std::vector<Ref<TImage>> frames(30);
  LoadAnimFrames(folder / "Water", 0, 30, frames, 1);
  for (int i = 0; i < 30; ++i) {
    if (i == 16) {
      EXPECT_EQ(frames[i], nullptr);
    } else {
      ASSERT_TRUE(frames[i]) << i;
      EXPECT_FLOAT_EQ(frames[i]->handle_x, 100) << "centred";
    }
  }

  std::vector<Ref<TImage>> later(40);
  // Starts at slot 20 of a longer list, and the slot just before it must stay empty.
  LoadAnimFrames(folder / "Water", 20, 10, later, 0);
  EXPECT_EQ(later[19], nullptr);
  ASSERT_TRUE(later[20]);
  EXPECT_FLOAT_EQ(later[20]->handle_x, 0) << "not centred";
}
