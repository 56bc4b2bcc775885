// The overlay that darkens the whole picture.
#include <gtest/gtest.h>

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
    EXPECT_EQ(vw, 2500);
    EXPECT_EQ(vh, 2500);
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

}  // namespace
