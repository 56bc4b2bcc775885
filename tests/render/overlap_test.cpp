// The pixel test of two placed frames under the drawing scale and rotation.
#include <gtest/gtest.h>

#include "platform/draw.h"
#include "platform/image.h"

namespace {

// An opaque w x h bar with its handle at the centre.
Ref<TImage> Bar(int w, int h) {
  auto p = std::make_shared<TPixmap>(w, h);
  std::fill(p->pixels.begin(), p->pixels.end(), 0xFFFFFFFFu);
  Ref<TImage> image = LoadImage(p, 0);
  CentreImageHandle(image);
  return image;
}

// A 20 x 20 frame, opaque only in its left half.
Ref<TImage> LeftHalf() {
  auto p = std::make_shared<TPixmap>(20, 20);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 10; ++x) p->WritePixel(x, y, 0xFF000000u);
  return LoadImage(p, 0);
}

class Overlap : public ::testing::Test {
 protected:
  void SetUp() override { ResetDrawState(); }
  void TearDown() override { ResetDrawState(); }
};

}  // namespace

TEST_F(Overlap, FollowsRotation) {
  // Two 40 x 4 bars, 15 apart vertically: parallel they miss; turned 90 degrees
  // each about its centre they stand side by side 15 apart and still miss; at
  // 45 degrees they are parallel diagonals that miss too. Offset along x by 15
  // instead, turned bars (4 wide) miss while flat ones overlap.
  Ref<TImage> a = Bar(40, 4), b = Bar(40, 4);
  const struct {
    float rotation, dx, dy;
    int expected;
  } cases[] = {
      {0, 0, 15, 0}, {0, 15, 0, 1}, {90, 15, 0, 0}, {90, 0, 15, 1}, {45, 10, 10, 1}, {45, 12, -12, 0},
  };
  for (const auto& c : cases) {
    SetRotation(c.rotation);
    EXPECT_EQ(ImagesOverlap(a, 100, 100, 0, b, 100 + c.dx, 100 + c.dy, 0), c.expected)
        << "rotation " << c.rotation << " offset " << c.dx << "," << c.dy;
  }
}

TEST_F(Overlap, OnlyOpaquePixelsCountAndScaleMirrorsAboutHandle) {
  Ref<TImage> half = LeftHalf();  // handle top-left, opaque x 0..9
  Ref<TImage> dot = Bar(2, 2);
  EXPECT_EQ(ImagesOverlap(half, 0, 0, 0, dot, 5, 10, 0), 1);
  EXPECT_EQ(ImagesOverlap(half, 0, 0, 0, dot, 15, 10, 0), 0);  // over the transparent half
  SetScale(2, 2);
  EXPECT_EQ(ImagesOverlap(half, 0, 0, 0, dot, 15, 10, 0), 1);  // the opaque half now reaches x 20
  SetScale(-1, 1);  // mirrored: the opaque half lies at x -10..0
  EXPECT_EQ(ImagesOverlap(half, 0, 0, 0, dot, 5, 10, 0), 0);
  EXPECT_EQ(ImagesOverlap(half, 0, 0, 0, dot, -5, 10, 0), 1);
}

TEST_F(Overlap, NothingOverlapsANullImageOrMissingFrame) {
  Ref<TImage> a = Bar(10, 10);
  EXPECT_EQ(ImagesOverlap(a, 0, 0, 0, a, 0, 0, 0), 1);
  EXPECT_EQ(ImagesOverlap(nullptr, 0, 0, 0, a, 0, 0, 0), 0);
  EXPECT_EQ(ImagesOverlap(a, 0, 0, 0, nullptr, 0, 0, 0), 0);
  EXPECT_EQ(ImagesOverlap(a, 0, 0, 1, a, 0, 0, 0), 0);
  EXPECT_EQ(ImagesOverlap(a, 0, 0, 0, a, 0, 0, -1), 0);
  SetScale(0, 1);
  EXPECT_EQ(ImagesOverlap(a, 0, 0, 0, a, 0, 0, 0), 0);
}
