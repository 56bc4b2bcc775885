#include "display/letterbox_geometry.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

struct GeometryCase {
  int graphicsWidth, graphicsHeight, flags;
  double scale;
  float virtualWidth, virtualHeight, offsetX, offsetY;
  int viewX, viewY, viewW, viewH;
};

class LetterboxGeometryTable : public testing::TestWithParam<GeometryCase> {};

TEST_P(LetterboxGeometryTable, FieldIsScaledCentredAndClipped) {
  const GeometryCase& c = GetParam();
  const TLetterboxGeometry g = ComputeLetterbox(1680.0f, 1050.0f, c.flags, c.graphicsWidth, c.graphicsHeight);
  EXPECT_NEAR(g.scale, c.scale, 1e-6);
  EXPECT_NEAR(g.virtualWidth, c.virtualWidth, 1e-3);
  EXPECT_NEAR(g.virtualHeight, c.virtualHeight, 1e-3);
  EXPECT_NEAR(g.offsetX, c.offsetX, 1e-4);
  EXPECT_NEAR(g.offsetY, c.offsetY, 1e-4);
  EXPECT_EQ(g.viewX, c.viewX);
  EXPECT_EQ(g.viewY, c.viewY);
  EXPECT_EQ(g.viewW, c.viewW);
  EXPECT_EQ(g.viewH, c.viewH);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, LetterboxGeometryTable,
    testing::Values(
        // Bars (the game's flags 3).
        GeometryCase{1680, 1050, 3, 1.0, 1680, 1050, 0, 0, 0, 0, 1680, 1050},
        GeometryCase{1920, 1200, 3, 1.142857142857, 1680, 1050, 0, 0, 0, 0, 1680, 1050},
        GeometryCase{1920, 1080, 3, 1.028571428571, 1866.6666f, 1050, 93.33331f, 0, 93, 0, 1680, 1050},
        GeometryCase{1280, 1024, 3, 0.761904761905, 1680, 1344, 0, 147, 0, 147, 1680, 1050},
        GeometryCase{1024, 768, 3, 0.609523809524, 1680, 1260, 0, 105, 0, 105, 1680, 1050},
        // Without bars the viewport is the whole widened space.
        GeometryCase{1920, 1080, 2, 1.028571428571, 1866.6666f, 1050, 93.33331f, 0, 0, 0, 1867, 1050},
        // Whole-number scale: a small mode crops the centred field, a double one fills.
        GeometryCase{1280, 1024, 5, 1.0, 1280, 1024, -200, -13, -200, -13, 1680, 1050},
        GeometryCase{3360, 2100, 5, 2.0, 1680, 1050, 0, 0, 0, 0, 1680, 1050},
        // Flags 0: a plain virtual resolution of the requested size.
        GeometryCase{1920, 1080, 0, 1.0, 1680, 1050, 0, 0, 0, 0, 1680, 1050}));

TEST(LetterboxGeometry, OffsetOfWideModeKeepsSingleFloatValue) {
  // The offset is taken from the widened width stored as a single float.
  const TLetterboxGeometry g = ComputeLetterbox(1680.0f, 1050.0f, 3, 1920, 1080);
  EXPECT_EQ(g.offsetX, 93.33331298828125f);
}

TEST(LetterboxGeometry, NoModeOrEmptyFieldFallsBackToPlainResolution) {
  for (const auto& [w, h, gw, gh] : {std::tuple{1680.0f, 1050.0f, 0, 0},
                                     std::tuple{0.0f, 1050.0f, 1920, 1080},
                                     std::tuple{1680.0f, 0.0f, 1920, 1080}}) {
    const TLetterboxGeometry g = ComputeLetterbox(w, h, 3, gw, gh);
    EXPECT_EQ(g.offsetX, 0.0f);
    EXPECT_EQ(g.offsetY, 0.0f);
    EXPECT_EQ(g.virtualWidth, w);
    EXPECT_EQ(g.virtualHeight, h);
  }
}

struct ClipCase {
  int x, y, w, h;
  TViewportRect expected;
};

TEST(LetterboxGeometry, ViewportIsClippedToTheField) {
  // Field of 1680 x 1050 at (93.33, 0) in a 1866.67 wide space.
  const ClipCase cases[] = {
      {0, 0, 2500, 2500, {93, 0, 1680, 1050}},      // covering everything: the field
      {200, 100, 300, 200, {200, 100, 300, 200}},   // inside: unchanged
      {1700, 1000, 500, 500, {1700, 1000, 73, 50}}, // over the right and bottom edges
      {0, 220, 1680, 1050, {93, 220, 1587, 830}},   // the credits' scroll window
  };
  for (const ClipCase& c : cases) {
    const TViewportRect r = ClipToLetterboxField(c.x, c.y, c.w, c.h, 93.33331f, 0.0f, 1680.0f, 1050.0f);
    EXPECT_EQ(r.x, c.expected.x) << c.x << "," << c.y;
    EXPECT_EQ(r.y, c.expected.y) << c.x << "," << c.y;
    EXPECT_EQ(r.w, c.expected.w) << c.x << "," << c.y;
    EXPECT_EQ(r.h, c.expected.h) << c.x << "," << c.y;
  }
}

}  // namespace
