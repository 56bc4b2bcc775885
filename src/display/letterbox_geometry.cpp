/*
 * Works out where a fixed field sits in a graphics mode of another shape, and cuts rectangles to
 * that field. The scale comes first, then the virtual size it gives, then the offsets that centre
 * the field, and last the viewport, each step using the one before. Nothing is stored: results
 * depend on the arguments alone.
 */
#include "display/letterbox_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

int Trunc(double x) { return static_cast<int>(x); }

TLetterboxGeometry Plain(float width, float height) {
  TLetterboxGeometry g;
  g.virtualWidth = width;
  g.virtualHeight = height;
  g.viewW = Trunc(std::ceil(width));
  g.viewH = Trunc(std::ceil(height));
  return g;
}

}  // namespace

TLetterboxGeometry ComputeLetterbox(float width, float height, int flags, int graphicsWidth,
                                    int graphicsHeight) {
  // Without a mode or a field there is nothing to scale to: behave as a plain
  // virtual resolution rather than divide by zero.
  if (flags == 0 || width <= 0 || height <= 0 || graphicsWidth <= 0 || graphicsHeight <= 0) {
    return Plain(width, height);
  }

  TLetterboxGeometry g;
  const double gw = graphicsWidth;
  const double gh = graphicsHeight;
  // The smaller ratio lets the whole field fit: 800 x 600 in 1920 x 1080 gives min(2.4, 1.8) =
  // 1.8.
  g.scale = std::min(gw / width, gh / height);
  // 1.8 becomes 1; the floor of 1 keeps a small mode from giving scale 0 and a division by zero
  // below.
  if (flags & LetterboxWholeScale) g.scale = std::max(std::floor(g.scale), 1.0);

  g.virtualWidth = static_cast<float>(gw / g.scale);
  g.virtualHeight = static_cast<float>(gh / g.scale);
  // With scale 1.8 the virtual width is about 1066.7, leaving about 133.3 on each side.
  g.offsetX = (g.virtualWidth - width) * 0.5f;
  g.offsetY = (g.virtualHeight - height) * 0.5f;
  if (flags & LetterboxWholeScale) {
    g.offsetX = std::floor(g.offsetX);
    g.offsetY = std::floor(g.offsetY);
  }

  // With bars the viewport is the field alone; otherwise it covers the whole virtual area.
  if (flags & LetterboxBars) {
    g.viewX = Trunc(g.offsetX);
    g.viewY = Trunc(g.offsetY);
    g.viewW = Trunc(width);
    g.viewH = Trunc(height);
  } else {
    g.viewW = Trunc(std::ceil(g.virtualWidth));
    g.viewH = Trunc(std::ceil(g.virtualHeight));
  }
  return g;
}

TViewportRect ClipToLetterboxField(int x, int y, int w, int h, float offsetX, float offsetY,
                                   float fieldWidth, float fieldHeight) {
  // With a field 800 wide at offset 100, x = 50 and w = 200 give right 250, left 100 and width
  // 150.
  const float right = std::min(static_cast<float>(x + w), offsetX + fieldWidth);
  const float bottom = std::min(static_cast<float>(y + h), offsetY + fieldHeight);
  const int left = Trunc(std::max(static_cast<float>(x), offsetX));
  const int top = Trunc(std::max(static_cast<float>(y), offsetY));
  return {left, top, Trunc(right - left), Trunc(bottom - top)};
}
