/*
 * Maps points between a picture's own pixels and the back buffer, using nothing but the placement
 * passed in. MapPicturePoint goes forward and UnmapToPicture undoes the same steps in reverse
 * order, so a change to one needs the matching change in the other. PlaceAsRotatedRect gives the
 * same result as a rectangle, angle and flips.
 */
#include "platform/draw_transform.h"

#include <cmath>

bool Turns(float degrees) { return std::fmod(degrees, 360.0f) != 0.0f; }

TPoint2 MapPicturePoint(const TPlacement& p, float px, float py) {
  const double radians = p.rotation * M_PI / 180.0;
  const double c = std::cos(radians), s = std::sin(radians);
  const double dx = (px - p.handleX) * p.scaleX;
  const double dy = (py - p.handleY) * p.scaleY;
  // With y growing downwards this turns clockwise: at 90 degrees an offset of (1, 0) becomes (0,
  // 1), straight down.
  const double vx = p.x + dx * c - dy * s;
  const double vy = p.y + dx * s + dy * c;
  return {static_cast<float>(vx * p.unitX), static_cast<float>(vy * p.unitY)};
}

std::array<TPoint2, 4> MapImageCorners(const TPlacement& p) {
  return {MapPicturePoint(p, 0, 0), MapPicturePoint(p, p.width, 0),
          MapPicturePoint(p, p.width, p.height), MapPicturePoint(p, 0, p.height)};
}

bool UnmapToPicture(const TPlacement& p, float bx, float by, TPoint2& picture) {
  if (p.scaleX == 0 || p.scaleY == 0 || p.unitX == 0 || p.unitY == 0) return false;
  const double radians = p.rotation * M_PI / 180.0;
  const double c = std::cos(radians), s = std::sin(radians);
  const double vx = bx / p.unitX - p.x;
  const double vy = by / p.unitY - p.y;
  const double dx = vx * c + vy * s;
  const double dy = -vx * s + vy * c;
  picture.x = static_cast<float>(dx / p.scaleX + p.handleX);
  picture.y = static_cast<float>(dy / p.scaleY + p.handleY);
  return true;
}

bool PlaceAsRotatedRect(const TPlacement& p, TRotatedRect& out) {
  const bool turns = Turns(p.rotation);
  // Turning comes before the stretch to pixels, so unequal units would skew the rectangle into a
  // slanted shape that no angle can describe.
  if (turns && std::fabs(p.unitX - p.unitY) > 1e-6f * std::fabs(p.unitX)) return false;
  const float sx = p.scaleX * p.unitX, sy = p.scaleY * p.unitY;
  const float hx = p.x * p.unitX, hy = p.y * p.unitY;  // the handle in pixels
  out.w = std::fabs(p.width * sx);
  out.h = std::fabs(p.height * sy);
  out.flipX = sx < 0;
  out.flipY = sy < 0;
  // A mirrored picture reaches to the other side of its handle. Width 10, handle 2, scale -1 and
  // handle at pixel 100 give x = 100 - 8 = 92 and a pivot of 8.
  out.x = out.flipX ? hx - (p.width - p.handleX) * -sx : hx - p.handleX * sx;
  out.y = out.flipY ? hy - (p.height - p.handleY) * -sy : hy - p.handleY * sy;
  out.pivotX = hx - out.x;
  out.pivotY = hy - out.y;
  out.angle = turns ? p.rotation : 0.0f;
  return true;
}
