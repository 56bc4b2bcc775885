#include "display/letterbox.h"

#include <cmath>

#include "display/letterbox_geometry.h"
#include "platform/draw.h"
#include "platform/graphics.h"
#include "platform/input.h"

int LetterboxFlags = 0;
float LetterboxOffsetX = 0;
float LetterboxOffsetY = 0;
TLetterboxColor LetterboxBorderColor;

namespace {

float RequestedWidth = 0;
float RequestedHeight = 0;

// Fills the viewport in force with the bar colour, keeping the clear colour.
void ClearInBorderColor() {
  int r, g, b;
  GetClearColor(r, g, b);
  SetClearColor(LetterboxBorderColor.r, LetterboxBorderColor.g, LetterboxBorderColor.b);
  ClearScreen();
  SetClearColor(r, g, b);
}

}  // namespace

void InitLetterbox() {
  // The platform's modules need no start of their own here.
}

void SetupLetterbox(float width, float height, int flags) {
  // A flags argument of exactly 1 keeps the flags already in force.
  if (flags != 1) LetterboxFlags = flags;

  RequestedWidth = width;
  RequestedHeight = height;
  const TLetterboxGeometry g = ComputeLetterbox(width, height, LetterboxFlags,
                                                GetGraphicsWidth(), GetGraphicsHeight());
  LetterboxOffsetX = g.offsetX;
  LetterboxOffsetY = g.offsetY;
  SetVirtualResolution(g.virtualWidth, g.virtualHeight);

  if (LetterboxFlags & LetterboxBars) {
    // Right after the mode opens the viewport is the whole back buffer.
    ClearInBorderColor();
  }
  SetViewport(g.viewX, g.viewY, g.viewW, g.viewH);
  SetOrigin(g.offsetX, g.offsetY);
}

void SetLetterboxBorderColor(int r, int g, int b) { LetterboxBorderColor = {r, g, b}; }

void ClearLetterboxScreen() {
  ClearLetterboxBars();
  ClearScreen();
}

void ClearLetterboxBars() {
  if (LetterboxFlags & LetterboxBars) {
    const int x = static_cast<int>(LetterboxOffsetX), y = static_cast<int>(LetterboxOffsetY);
    const int w = static_cast<int>(RequestedWidth), h = static_cast<int>(RequestedHeight);
    // Only the four strips around the field: the field is cleared next, and
    // a full-screen fill under it would be a second one every frame.
    const int screenW = static_cast<int>(std::ceil(GetVirtualWidth() + 1));
    const int screenH = static_cast<int>(std::ceil(GetVirtualHeight() + 1));
    const int bars[4][4] = {{0, 0, screenW, y},
                            {0, y + h, screenW, screenH - (y + h)},
                            {0, y, x, h},
                            {x + w, y, screenW - (x + w), h}};
    for (const auto& bar : bars) {
      if (bar[2] <= 0 || bar[3] <= 0) continue;
      SetViewport(bar[0], bar[1], bar[2], bar[3]);
      ClearInBorderColor();
    }
    SetViewport(x, y, w, h);
  }
}

void ReapplyLetterbox(int flags) { SetupLetterbox(RequestedWidth, RequestedHeight, flags); }

void SetLetterboxOrigin(float x, float y) { SetOrigin(x + LetterboxOffsetX, y + LetterboxOffsetY); }

void GetLetterboxOrigin(float& x, float& y) {
  GetOrigin(x, y);
  x -= LetterboxOffsetX;
  y -= LetterboxOffsetY;
}

void SetLetterboxViewport(int x, int y, int w, int h) {
  const TViewportRect r = ClipToLetterboxField(x, y, w, h, LetterboxOffsetX, LetterboxOffsetY,
                                               RequestedWidth, RequestedHeight);
  SetViewport(r.x, r.y, r.w, r.h);
}

void GetLetterboxViewport(int& x, int& y, int& w, int& h) {
  GetViewport(x, y, w, h);
  x = static_cast<int>(x - LetterboxOffsetX);
  y = static_cast<int>(y - LetterboxOffsetY);
}

float LetterboxCursorX() { return GetVirtualMouseX() - LetterboxOffsetX; }
float LetterboxCursorY() { return GetVirtualMouseY() - LetterboxOffsetY; }

void MoveLetterboxCursor(float x, float y) {
  SetVirtualMousePosition(x + LetterboxOffsetX, y + LetterboxOffsetY);
}

float LetterboxWidth() { return RequestedWidth; }
float LetterboxHeight() { return RequestedHeight; }
