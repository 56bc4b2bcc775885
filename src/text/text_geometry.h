#pragma once
// The small records that the font's accessors return and the passes place
// glyphs with.
#include "platform/object.h"

class TRectangle {
 public:
  static Ref<TRectangle> Create(float x, float y, float width, float height);
  Ref<TRectangle> Clone() const;
  float X = 0.0f, Y = 0.0f, Width = 0.0f, Height = 0.0f;
};
Ref<TRectangle> MakeRectangle(float x, float y, float width, float height);

class TDrawingPoint {
 public:
  static Ref<TDrawingPoint> Create(float x, float y);
  Ref<TDrawingPoint> Clone() const;
  float X = 0.0f, Y = 0.0f;
};
Ref<TDrawingPoint> MakeDrawingPoint(float x, float y);
