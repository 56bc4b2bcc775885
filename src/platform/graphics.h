#pragma once
// Graphics modes: a window (depth 0) or full screen, the back buffer, frames.
#include <functional>

#include "platform/object.h"
#include "platform/pixmap.h"

class TGraphics {
 public:
  int width = 0;
  int height = 0;
  int depth = 0;
  int hertz = 0;
};

// Null on failure (also when the system would give another mode than asked).
Ref<TGraphics> OpenGraphics(int width, int height, int depth = 0, int hertz = 60, int flags = 0);
void CloseGraphicsMode();  // safe to call twice
// Presents the back buffer; sync -1 is the automatic pacing. Also polls input.
void PresentFrame(int sync = -1);
int GetGraphicsWidth();
int GetGraphicsHeight();
int GetDesktopWidth();
int GetDesktopHeight();
int GetDesktopDepth();
// 1 when a display (a real or an offscreen video driver) can be opened.
int HasDisplay();

// The back buffer as pixels (tests and screenshots), null without graphics.
Ref<TPixmap> ReadFramePixels();

// Test seams: a fixed desktop, and a filter that makes chosen attempts fail
// (returns false to fail the attempt). Attempts count the OpenGraphics calls
// since the filter was set, from 1; an empty filter lets every attempt through.
void SetDesktopOverride(int width, int height, int depth);
void ClearDesktopOverride();
// The software renderer's shortcuts to the same pixels (opaque pictures in
// the window's format, enlarged pictures cut by the viewport stretched once);
// with 0 pictures draw as they did before them, so tests can compare the
// two. Takes effect for textures made afterwards (open a new mode).
void SetDrawingShortcuts(int on);
void SetOpenGraphicsFilter(std::function<bool(int attempt, int width, int height, int depth)> filter);
