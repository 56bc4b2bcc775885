// Pixel test of two placed frames, both under the drawing scale and rotation.
#include <algorithm>
#include <cmath>

#include "platform/draw.h"
#include "platform/draw_transform.h"
#include "platform/image.h"

namespace {

// Frames this large in area are sampled no finer than this many points, so a
// tiny scale cannot make the test crawl.
constexpr double kMaxSamples = 4.0e6;

// Scale and rotation come from the current drawing state, so both pictures of a test share them;
// position, size and handle are each picture's own.
TPlacement Place(const TImage& image, float x, float y) {
  TPlacement p;
  p.width = static_cast<float>(image.width);
  p.height = static_cast<float>(image.height);
  p.handleX = image.handle_x;
  p.handleY = image.handle_y;
  GetScale(p.scaleX, p.scaleY);
  p.rotation = GetRotation();
  p.x = x;
  p.y = y;
  return p;
}

// Rounds down rather than towards zero: -0.3 becomes -1 and falls outside, where a plain cast
// would give pixel 0. An alpha of 1 already counts as opaque.
bool Opaque(const TPixmap& pixmap, const TPoint2& at) {
  const int px = static_cast<int>(std::floor(at.x));
  const int py = static_cast<int>(std::floor(at.y));
  if (px < 0 || py < 0 || px >= pixmap.width || py >= pixmap.height) return false;
  return (pixmap.ReadPixel(px, py) >> 24) != 0;
}

struct TBox {
  float left, top, right, bottom;
};

TBox Bounds(const TPlacement& p) {
  // Starts inside out, so the first corner sets all four sides. Every corner is compared because
  // rotation or a negative scale can make any of them the outermost.
  TBox box{INFINITY, INFINITY, -INFINITY, -INFINITY};
  for (const TPoint2& c : MapImageCorners(p)) {
    box.left = std::min(box.left, c.x);
    box.top = std::min(box.top, c.y);
    box.right = std::max(box.right, c.x);
    box.bottom = std::max(box.bottom, c.y);
  }
  return box;
}

}  // namespace

int ImagesOverlap(const Ref<TImage>& image1, float x1, float y1, int frame1,
                  const Ref<TImage>& image2, float x2, float y2, int frame2) {
  if (!image1 || !image2) return 0;
  if (frame1 < 0 || frame1 >= image1->Frames() || frame2 < 0 || frame2 >= image2->Frames()) return 0;
  // These references keep the pixels alive while the raw pointers below are in use, as an image
  // may not hold a copy of its own.
  const Ref<TPixmap> pixels1 = ImagePixels(image1, frame1), pixels2 = ImagePixels(image2, frame2);
  const TPixmap* pix1 = pixels1.get();
  const TPixmap* pix2 = pixels2.get();
  if (!pix1 || !pix2) return 0;

  const TPlacement p1 = Place(*image1, x1, y1);
  const TPlacement p2 = Place(*image2, x2, y2);
  // Both placements carry the same scale, so testing one is enough. At zero scale a picture covers
  // nothing and cannot be mapped back.
  if (p1.scaleX == 0 || p1.scaleY == 0) return 0;

  const TBox b1 = Bounds(p1), b2 = Bounds(p2);
  const TBox both{std::max(b1.left, b2.left), std::max(b1.top, b2.top), std::min(b1.right, b2.right),
                  std::min(b1.bottom, b2.bottom)};
  // Boxes that merely touch along an edge do not overlap.
  if (both.left >= both.right || both.top >= both.bottom) return 0;

  // Sample at least once per picture pixel of the finer of the two placements.
  const float finest = std::min({1.0f, std::fabs(p1.scaleX), std::fabs(p1.scaleY), std::fabs(p2.scaleX),
                                 std::fabs(p2.scaleY)});
  // A scale of 0.5 gives steps of 0.5; a scale of 3 still gives 1, the upper limit set above.
  double step = finest > 0 ? finest : 1.0;
  const double area = static_cast<double>(both.right - both.left) * (both.bottom - both.top);
  // An area of 4000 by 4000 at step 1 would need 16 million points; the step becomes sqrt(16e6 /
  // 4e6) = 2, which leaves 4 million.
  if (area / (step * step) > kMaxSamples) step = std::sqrt(area / kMaxSamples);

  TPoint2 a, b;
  // Points lie in the middle of their cells: from 10 to 12 at step 1 they are 10.5 and 11.5. The
  // sums run in double so that small steps are not lost against large coordinates.
  for (double y = both.top + step * 0.5; y < both.bottom; y += step) {
    for (double x = both.left + step * 0.5; x < both.right; x += step) {
      if (!UnmapToPicture(p1, static_cast<float>(x), static_cast<float>(y), a) || !Opaque(*pix1, a)) continue;
      if (UnmapToPicture(p2, static_cast<float>(x), static_cast<float>(y), b) && Opaque(*pix2, b)) return 1;
    }
  }
  return 0;
}
