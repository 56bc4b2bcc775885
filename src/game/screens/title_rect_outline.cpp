/*
 * Builds a rectangle from four lines between two corners; the form with width and height adds them
 * first, so x 150 with w 30 ends at 180.
 */
#include "game/screens/title.h"
#include "platform/draw.h"

void DrawRectOutline(int x, int y, int w, int h) {
  DrawRectOutlineCorners(x, y, x + w, y + h);
}

void DrawRectOutlineCorners(int x1, int y1, int x2, int y2) {
  const auto fx1 = static_cast<float>(x1), fy1 = static_cast<float>(y1);
  const auto fx2 = static_cast<float>(x2), fy2 = static_cast<float>(y2);
  DrawLine(fx1, fy1, fx2, fy1, 1);
  DrawLine(fx1, fy2, fx2, fy2, 1);
  DrawLine(fx1, fy1, fx1, fy2, 1);
  DrawLine(fx2, fy1, fx2, fy2, 1);
}
