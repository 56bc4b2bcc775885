/*
 * Keeps the drawing settings in one shared TDrawState that the setters write and the getters read;
 * nothing is drawn here. Colours and alpha are limited on the way in, while blend mode, scale,
 * rotation, origin and viewport are stored as given. Opening a graphics mode sets the virtual size
 * to the mode's size through ResetVirtualSpace, so SetVirtualResolution has to be called after the
 * mode is opened to have a lasting effect.
 */
#include "platform/draw_state.h"

#include <algorithm>
#include <cmath>

#include "platform/draw.h"
#include "platform/graphics.h"

TDrawState& DrawState() {
  static TDrawState state;
  return state;
}

// Colour, alpha, blend, scale, rotation and origin carry over into the new mode; just the virtual
// size and the viewport start afresh.
void ResetVirtualSpace(int pixelWidth, int pixelHeight) {
  TDrawState& s = DrawState();
  s.virtualWidth = static_cast<float>(pixelWidth);
  s.virtualHeight = static_cast<float>(pixelHeight);
  s.viewportWhole = true;
}

// With a back buffer 1600 wide and a virtual width of 800 this gives 2. The fallback to 1 also
// covers a closed mode, whose width is 0, and keeps the division away from a zero width.
float PixelsPerUnitX() {
  const float v = DrawState().virtualWidth;
  const int g = GetGraphicsWidth();
  return (v > 0 && g > 0) ? g / v : 1.0f;
}

float PixelsPerUnitY() {
  const float v = DrawState().virtualHeight;
  const int g = GetGraphicsHeight();
  return (v > 0 && g > 0) ? g / v : 1.0f;
}

void SetColor(int r, int g, int b) {
  TDrawState& s = DrawState();
  s.red = std::clamp(r, 0, 255);
  s.green = std::clamp(g, 0, 255);
  s.blue = std::clamp(b, 0, 255);
}

void GetColor(int& r, int& g, int& b) {
  const TDrawState& s = DrawState();
  r = s.red;
  g = s.green;
  b = s.blue;
}

void SetAlpha(float alpha) {
  // NaN stays out: it would poison every later tint.
  DrawState().alpha = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f);
}
float GetAlpha() { return DrawState().alpha; }

void SetBlendMode(int mode) { DrawState().blend = mode; }
int GetBlendMode() { return DrawState().blend; }

void SetScale(float sx, float sy) {
  DrawState().scaleX = sx;
  DrawState().scaleY = sy;
}
void GetScale(float& sx, float& sy) {
  sx = DrawState().scaleX;
  sy = DrawState().scaleY;
}

void SetRotation(float degrees) { DrawState().rotation = degrees; }
float GetRotation() { return DrawState().rotation; }

void SetOrigin(float x, float y) {
  DrawState().originX = x;
  DrawState().originY = y;
}
void GetOrigin(float& x, float& y) {
  x = DrawState().originX;
  y = DrawState().originY;
}

void SetViewport(int x, int y, int w, int h) {
  TDrawState& s = DrawState();
  s.viewportWhole = false;
  s.viewX = x;
  s.viewY = y;
  s.viewW = w;
  s.viewH = h;
}

void GetViewport(int& x, int& y, int& w, int& h) {
  const TDrawState& s = DrawState();
  if (s.viewportWhole) {
    x = 0;
    y = 0;
    // Rounded up so a fractional virtual size is still covered to its edge: 341.5 gives 342.
    w = static_cast<int>(std::ceil(s.virtualWidth));
    h = static_cast<int>(std::ceil(s.virtualHeight));
    return;
  }
  x = s.viewX;
  y = s.viewY;
  w = s.viewW;
  h = s.viewH;
}

void SetClearColor(int r, int g, int b) {
  TDrawState& s = DrawState();
  s.clearRed = std::clamp(r, 0, 255);
  s.clearGreen = std::clamp(g, 0, 255);
  s.clearBlue = std::clamp(b, 0, 255);
}

void GetClearColor(int& r, int& g, int& b) {
  const TDrawState& s = DrawState();
  r = s.clearRed;
  g = s.clearGreen;
  b = s.clearBlue;
}

void SetVirtualResolution(float width, float height) {
  DrawState().virtualWidth = width;
  DrawState().virtualHeight = height;
}
float GetVirtualWidth() { return DrawState().virtualWidth; }
float GetVirtualHeight() { return DrawState().virtualHeight; }

void ResetDrawState() {
  TDrawState& s = DrawState();
  const float vw = s.virtualWidth, vh = s.virtualHeight;
  // Assigning a fresh TDrawState would also zero the virtual size, so that is saved first and put
  // back. With a mode open it is then replaced by the mode's own size.
  s = TDrawState();
  s.virtualWidth = vw;
  s.virtualHeight = vh;
  if (GetGraphicsWidth() > 0) ResetVirtualSpace(GetGraphicsWidth(), GetGraphicsHeight());
}
