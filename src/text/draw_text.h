#pragma once
// Drawing and measuring text with a bitmap font: the font's DrawText,
// DrawCenteredText, DrawTextMaxWidth, GetTxtWidth and GetFontHeight, plus
// the free helpers below.
#include <string>

#include "text/bitmap_font.h"
#include "text/text_exceptions.h"
#include "text/text_geometry.h"

// DrawText that turns any failure inside into a TDrawTextException.
int DrawBitmapText(const Ref<TBitmapFont>& font, const std::string& text, int x, int y,
                   int setBlend);

// The point at the same distance from centre as point, in the direction of
// angle (degrees, clockwise on screen) as seen from centre.
Ref<TDrawingPoint> PointAtAngle(float angle, const TDrawingPoint& point, const TDrawingPoint& centre);

// Nearest integer, halves away from zero.
int RoundHalfAway(double x);
