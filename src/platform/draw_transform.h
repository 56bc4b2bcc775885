#pragma once
// Where a picture lands: its handle on the draw position, scaled and turned
// about the handle, then stretched from virtual units to back-buffer pixels.
// Pure geometry, shared by the renderer and the overlap test.
#include <array>

struct TPoint2 {
  float x = 0;
  float y = 0;
};

struct TPlacement {
  float width = 0, height = 0;      // the picture, in its own pixels
  float handleX = 0, handleY = 0;   // picture point put on (x, y)
  float scaleX = 1, scaleY = 1;     // a negative scale mirrors about the handle
  float rotation = 0;               // degrees, clockwise on screen
  float x = 0, y = 0;               // draw position with the origin added, virtual units
  float unitX = 1, unitY = 1;       // pixels per virtual unit
};

// Whether a rotation turns anything: whole turns leave a picture upright.
bool Turns(float degrees);

// A picture point (in picture pixels) in back-buffer pixels.
TPoint2 MapPicturePoint(const TPlacement& p, float px, float py);
// Top-left, top-right, bottom-right, bottom-left corners in back-buffer pixels.
std::array<TPoint2, 4> MapImageCorners(const TPlacement& p);
// A back-buffer point back into picture pixels; false when the placement
// squashes the picture to nothing.
bool UnmapToPicture(const TPlacement& p, float bx, float by, TPoint2& picture);

// The same placement as an upright rectangle turned about a pivot, the form a
// rotating blit takes; only possible when a unit is as wide as it is high or
// nothing turns.
struct TRotatedRect {
  float x = 0, y = 0, w = 0, h = 0;  // before turning
  float pivotX = 0, pivotY = 0;      // relative to (x, y)
  float angle = 0;                   // degrees, clockwise
  bool flipX = false, flipY = false;
};
bool PlaceAsRotatedRect(const TPlacement& p, TRotatedRect& out);
