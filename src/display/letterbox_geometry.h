#pragma once
// The arithmetic of the letterbox: how a field of given size sits, scaled
// uniformly and centred, in a graphics mode of another shape. Pure, so it can
// be checked without a display.

enum LetterboxFlagBits { LetterboxBars = 1, LetterboxWholeScale = 4 };

struct TLetterboxGeometry {
  double scale = 1.0;
  float virtualWidth = 0;   // the widened space handed to the drawing layer
  float virtualHeight = 0;
  float offsetX = 0;        // the field's top-left corner in the widened space
  float offsetY = 0;
  int viewX = 0, viewY = 0, viewW = 0, viewH = 0;  // viewport after set-up
};

// flags are the flags in force (not the argument of SetupLetterbox).
TLetterboxGeometry ComputeLetterbox(float width, float height, int flags, int graphicsWidth,
                                    int graphicsHeight);

struct TViewportRect {
  int x = 0, y = 0, w = 0, h = 0;
};

// A rectangle in widened-space coordinates clipped to the field's rectangle.
TViewportRect ClipToLetterboxField(int x, int y, int w, int h, float offsetX, float offsetY,
                                   float fieldWidth, float fieldHeight);
