#pragma once
// The drawing layer's global state, shared by the platform's drawing files.
struct TDrawState {
  int red = 255, green = 255, blue = 255;
  float alpha = 1;
  int blend = 2;  // SOLIDBLEND
  float scaleX = 1, scaleY = 1;
  float rotation = 0;
  float originX = 0, originY = 0;
  // Until a viewport is set it is the whole virtual space, whatever its size.
  bool viewportWhole = true;
  int viewX = 0, viewY = 0, viewW = 0, viewH = 0;
  int clearRed = 0, clearGreen = 0, clearBlue = 0;
  float virtualWidth = 0, virtualHeight = 0;
};

TDrawState& DrawState();
// A new graphics mode: the drawing space becomes the mode's size in pixels.
void ResetVirtualSpace(int pixelWidth, int pixelHeight);
// Pixels per virtual unit across and down (1 while nothing is set).
float PixelsPerUnitX();
float PixelsPerUnitY();
