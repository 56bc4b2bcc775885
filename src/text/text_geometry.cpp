/*
 * Builds rectangles and points on the heap and hands them out as shared references; the Clone
 * methods and the Make helpers all end in Create, so each call yields a new object whose changes
 * do not reach the original.
 */
#include "text/text_geometry.h"

Ref<TRectangle> TRectangle::Create(float x, float y, float width, float height) {
  auto r = std::make_shared<TRectangle>();
  r->X = x;
  r->Y = y;
  r->Width = width;
  r->Height = height;
  return r;
}

Ref<TRectangle> TRectangle::Clone() const { return MakeRectangle(X, Y, Width, Height); }

Ref<TRectangle> MakeRectangle(float x, float y, float width, float height) {
  return TRectangle::Create(x, y, width, height);
}

Ref<TDrawingPoint> TDrawingPoint::Create(float x, float y) {
  auto p = std::make_shared<TDrawingPoint>();
  p->X = x;
  p->Y = y;
  return p;
}

Ref<TDrawingPoint> TDrawingPoint::Clone() const { return MakeDrawingPoint(X, Y); }

Ref<TDrawingPoint> MakeDrawingPoint(float x, float y) { return TDrawingPoint::Create(x, y); }
