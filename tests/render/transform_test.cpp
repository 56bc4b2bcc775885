// The pure placement geometry shared by the renderer and the overlap test.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/draw_transform.h"

namespace {

TPlacement Picture(float w, float h) {
  TPlacement p;
  // Only the size is set; the cases below rely on the other fields starting as no offset, no
  // handle, no turn, and scale and units of 1.
  p.width = w;
  p.height = h;
  return p;
}

void ExpectNear(const TPoint2& got, float x, float y) {
  // The tolerance absorbs float rounding from the sines and cosines.
  EXPECT_NEAR(got.x, x, 1e-3f);
  EXPECT_NEAR(got.y, y, 1e-3f);
}

}  // namespace

TEST(DrawTransform, CornersUnderHandleScaleRotationAndVirtualUnits) {
  struct Case {
    const char* name;
    TPlacement p;
    // Named after the picture's own corners, not their place on screen: once turned or mirrored,
    // tl may lie on the right. The order is that of MapImageCorners.
    TPoint2 tl, tr, br, bl;
  };
  TPlacement plain = Picture(10, 4);
  plain.x = 100;
  plain.y = 50;

  // The top-left corner is (-5, -2) from the handle. A clockwise quarter turn with y pointing down
  // takes (x, y) to (-y, x), giving (2, -5) and so (102, 45).
  TPlacement centred = plain;  // handle in the middle, turned a quarter clockwise
  centred.handleX = 5;
  centred.handleY = 2;
  centred.rotation = 90;

  // Left edge: (0 - 2) * -2 = 4, so x 104. Right edge: (10 - 2) * -2 = -16, so x 84.
  TPlacement mirrored = plain;  // negative scale mirrors about the handle
  mirrored.handleX = 2;
  mirrored.scaleX = -2;

  // Units apply after the turn, and to the position too: (100, 50) becomes (200, 150). The top
  // edge, 10 long, turns to point down and is then stretched by 3, ending at y 180; stretching
  // first would give 170.
  TPlacement stretched = plain;  // 2 pixels per unit across, 3 down
  stretched.unitX = 2;
  stretched.unitY = 3;
  stretched.rotation = 90;

  const Case cases[] = {
      {"plain", plain, {100, 50}, {110, 50}, {110, 54}, {100, 54}},
      {"centred quarter turn", centred, {102, 45}, {102, 55}, {98, 55}, {98, 45}},
      {"mirrored about handle", mirrored, {104, 50}, {84, 50}, {84, 54}, {104, 54}},
      {"turned in stretched units", stretched, {200, 150}, {200, 180}, {192, 180}, {192, 150}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto corners = MapImageCorners(c.p);
    ExpectNear(corners[0], c.tl.x, c.tl.y);
    ExpectNear(corners[1], c.tr.x, c.tr.y);
    ExpectNear(corners[2], c.br.x, c.br.y);
    ExpectNear(corners[3], c.bl.x, c.bl.y);
  }
}

TEST(DrawTransform, UnmapUndoesMap) {
  TPlacement p = Picture(30, 20);
  p.handleX = 7;
  p.handleY = 3;
  p.scaleX = -1.5f;
  p.scaleY = 0.75f;
  p.rotation = 33;
  p.x = 12;
  p.y = -40;
  p.unitX = 1.25f;
  p.unitY = 0.5f;
  // The point (7, 3) is the handle, which scale and rotation leave in place; it maps to the
  // position in pixels, (15, -20).
  for (const TPoint2 in : {TPoint2{0, 0}, TPoint2{30, 20}, TPoint2{7, 3}, TPoint2{11.5f, 19}}) {
    const TPoint2 screen = MapPicturePoint(p, in.x, in.y);
    TPoint2 back;
    ASSERT_TRUE(UnmapToPicture(p, screen.x, screen.y, back));
    ExpectNear(back, in.x, in.y);
  }
  // A zero scale flattens the picture to a line, so no single picture point can be recovered and
  // the call must report failure.
  p.scaleY = 0;
  TPoint2 back;
  EXPECT_FALSE(UnmapToPicture(p, 0, 0, back));
}

// The rotating-blit form must put every corner where the general mapping does.
TEST(DrawTransform, RotatedRectAgreesWithCorners) {
  struct Case {
    float scaleX, scaleY, rotation, unitX, unitY;
  };
  // Units differ between the axes only in the case without rotation, since a turn in uneven units
  // has no rotated rectangle.
  const Case cases[] = {
      {1, 1, 0, 1, 1},  {2, 0.5f, 0, 1.5f, 0.75f}, {-1, 1, 30, 2, 2},
      {1, -2, 135, 1, 1}, {-0.5f, -0.5f, -60, 0.8f, 0.8f},
  };
  for (const Case& c : cases) {
    TPlacement p = Picture(16, 9);
    p.handleX = 4;
    p.handleY = 6;
    p.x = 50;
    p.y = 70;
    p.scaleX = c.scaleX;
    p.scaleY = c.scaleY;
    p.rotation = c.rotation;
    p.unitX = c.unitX;
    p.unitY = c.unitY;
    SCOPED_TRACE(testing::Message() << "scale " << c.scaleX << "," << c.scaleY << " rotation " << c.rotation);
    TRotatedRect r;
    ASSERT_TRUE(PlaceAsRotatedRect(p, r));
    // Rebuild the picture's corners from the rectangle: flip inside it, then turn about the pivot.
    const double a = r.angle * M_PI / 180.0;
    auto rebuild = [&](float u, float v) {
      // Mirroring is carried by the flip flags, so with flipX the picture's left edge, u = 0, is
      // found at the rectangle's right edge.
      const float fu = r.flipX ? 1 - u : u, fv = r.flipY ? 1 - v : v;
      const double dx = fu * r.w - r.pivotX, dy = fv * r.h - r.pivotY;
      // The pivot is measured from the unturned rectangle's top-left corner, so it is subtracted
      // before the turn and added back after it.
      return TPoint2{static_cast<float>(r.x + r.pivotX + dx * std::cos(a) - dy * std::sin(a)),
                     static_cast<float>(r.y + r.pivotY + dx * std::sin(a) + dy * std::cos(a))};
    };
    const auto corners = MapImageCorners(p);
    const TPoint2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
      const TPoint2 got = rebuild(uv[i].x, uv[i].y);
      ExpectNear(got, corners[i].x, corners[i].y);
    }
  }
}

TEST(DrawTransform, TurningInUnevenUnitsNeedsGeneralShape) {
  TPlacement p = Picture(8, 8);
  p.unitX = 2;
  p.unitY = 1;
  TRotatedRect r;
  EXPECT_TRUE(PlaceAsRotatedRect(p, r));
  // At 45 degrees the sides of the square become about (11.3, 5.7) and (-11.3, 5.7) in pixels,
  // which are not at right angles, so no rectangle fits.
  p.rotation = 45;
  EXPECT_FALSE(PlaceAsRotatedRect(p, r));
  // A full turn must count as no turn, so the angle cannot simply be compared with 0.
  p.rotation = 360;
  EXPECT_TRUE(PlaceAsRotatedRect(p, r));
}
