// Graphics modes over SDL: a window or full screen, with a software-friendly renderer.
#include "platform/graphics.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "platform/draw_state.h"
#include "platform/input.h"
#include "platform/renderer.h"
#include "platform/system.h"

namespace {

struct TDesktopOverride {
  bool on = false;
  int width = 0, height = 0, depth = 0;
};
TDesktopOverride gDesktop;
// Consulted at the start of each open; an empty function lets every attempt through.
std::function<bool(int, int, int, int)> gFilter;
int gAttempts = 0;

// Starts SDL's video part on first need, so the desktop queries work before a mode is opened.
bool VideoReady() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

// The offscreen driver has no GPU; choose the software renderer unless told
// otherwise, and keep its window surface in plain memory: left to itself SDL
// hands every presented frame to an emulated GPU, which costs more than the
// whole frame's drawing.
void PreferSoftwareWhenOffscreen() {
  // The driver's name is known only once video is up, and the hints count only if set before the
  // window and renderer are made. This call therefore sits between VideoReady and the window in
  // OpenGraphics.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "offscreen") != 0) return;
  if (!SDL_GetHint(SDL_HINT_RENDER_DRIVER)) SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  if (!SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION)) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

bool ModeMatches(const SDL_DisplayMode& mode, int width, int height, int depth, int hertz) {
  if (mode.w != width || mode.h != height) return false;
  // Depth is counted in whole bytes, so a format with 24 colour bits stored in 4 bytes is a 32-bit
  // mode here.
  if (static_cast<int>(SDL_BYTESPERPIXEL(mode.format)) * 8 != depth) return false;
  // Displays report 59 for 59.94 Hz; a refresh of 0 means the system does not say.
  return hertz == 0 || mode.refresh_rate == 0 || std::abs(mode.refresh_rate - hertz) <= 1;
}

SDL_Window* OpenFullScreen(int width, int height, int depth, int hertz) {
  SDL_DisplayMode want{SDL_PIXELFORMAT_UNKNOWN, width, height, hertz, nullptr};
  SDL_DisplayMode got;
  // SDL may offer a larger mode or another refresh rate as the closest one, so the answer is
  // checked against the request.
  if (!SDL_GetClosestDisplayMode(0, &want, &got) || !ModeMatches(got, width, height, depth, hertz)) return nullptr;
  // Kept hidden until full screen has worked, so a failed try shows no window.
  SDL_Window* window = SDL_CreateWindow(ProgramTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        width, height, SDL_WINDOW_HIDDEN);
  if (!window) return nullptr;
  SDL_DisplayMode used;
  // The mode has to be set before going full screen, since that is when SDL applies it. It is then
  // read back to confirm what was taken.
  if (SDL_SetWindowDisplayMode(window, &got) != 0 || SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN) != 0 ||
      SDL_GetWindowDisplayMode(window, &used) != 0 || !ModeMatches(used, width, height, depth, hertz)) {
    SDL_DestroyWindow(window);
    return nullptr;
  }
  SDL_ShowWindow(window);
  return window;
}

SDL_Window* OpenWindow(int width, int height) {
  return SDL_CreateWindow(ProgramTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                          SDL_WINDOW_SHOWN);
}

}  // namespace

// The mode in force is closed first, so any failure after that leaves no mode open. A depth of 0
// asks for a window and any other depth for full screen.
Ref<TGraphics> OpenGraphics(int width, int height, int depth, int hertz, int flags) {
  (void)flags;
  CloseGraphicsMode();
  // Counted before the filter and the size check, so refused attempts have numbers too.
  ++gAttempts;
  if (gFilter && !gFilter(gAttempts, width, height, depth)) return nullptr;
  if (width <= 0 || height <= 0 || !VideoReady()) return nullptr;
  PreferSoftwareWhenOffscreen();

  const bool fullscreen = depth != 0;
  SDL_Window* window = fullscreen ? OpenFullScreen(width, height, depth, hertz) : OpenWindow(width, height);
  if (!window) return nullptr;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, fullscreen ? SDL_RENDERER_PRESENTVSYNC : 0);
  int outW = 0, outH = 0;
  if (renderer) SDL_GetRendererOutputSize(renderer, &outW, &outH);
  if (!renderer || outW != width || outH != height) {
    // The system gave another size than asked: that is a failure too.
    if (renderer) SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    return nullptr;
  }

  TRenderTarget& t = RenderTarget();
  t.window = window;
  t.renderer = renderer;
  t.width = width;
  t.height = height;
  t.fullscreen = fullscreen;
  t.vsync = fullscreen;
  SDL_RendererInfo info{};
  t.software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  // Goes up on each close and each successful open, so a number noted earlier shows whether the
  // renderer is still the same one.
  ++t.generation;
  ResetVirtualSpace(width, height);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);

  auto graphics = std::make_shared<TGraphics>();
  graphics->width = width;
  graphics->height = height;
  graphics->depth = depth;
  graphics->hertz = hertz;
  return graphics;
}

// Works with nothing open as well. The renderer goes before its window, and the zero size makes
// GetGraphicsWidth report that no mode is set.
void CloseGraphicsMode() {
  TRenderTarget& t = RenderTarget();
  if (t.renderer) SDL_DestroyRenderer(t.renderer);  // takes every texture with it
  if (t.window) SDL_DestroyWindow(t.window);
  t.renderer = nullptr;
  t.window = nullptr;
  t.width = 0;
  t.height = 0;
  t.fullscreen = false;
  t.vsync = false;
  ++t.generation;
}

void PresentFrame(int sync) {
  TRenderTarget& t = RenderTarget();
  if (t.renderer) {
    // -1 means the mode's own habit: waiting in full screen, not waiting in a window.
    const bool vsync = sync == -1 ? t.fullscreen : sync != 0;
    // The stored flag changes only when SDL accepts the switch, so a refused one is tried again at
    // the next frame.
    if (vsync != t.vsync && SDL_RenderSetVSync(t.renderer, vsync ? 1 : 0) == 0) t.vsync = vsync;
    SDL_RenderPresent(t.renderer);
  }
  // Runs even with no mode open, so system events are still handled.
  PollSystem();
}

int GetGraphicsWidth() { return RenderTarget().width; }
int GetGraphicsHeight() { return RenderTarget().height; }

namespace {

bool DesktopMode(SDL_DisplayMode& mode) { return VideoReady() && SDL_GetDesktopDisplayMode(0, &mode) == 0; }

}  // namespace

// An override answers before SDL is asked, so no video system is needed then. Without one the size
// is that of display 0, or 0 when it can't be read.
int GetDesktopWidth() {
  SDL_DisplayMode mode;
  if (gDesktop.on) return gDesktop.width;
  return DesktopMode(mode) ? mode.w : 0;
}

int GetDesktopHeight() {
  SDL_DisplayMode mode;
  if (gDesktop.on) return gDesktop.height;
  return DesktopMode(mode) ? mode.h : 0;
}

int GetDesktopDepth() {
  SDL_DisplayMode mode;
  if (gDesktop.on) return gDesktop.depth;
  return DesktopMode(mode) ? static_cast<int>(SDL_BYTESPERPIXEL(mode.format)) * 8 : 0;
}

int HasDisplay() { return VideoReady() && SDL_GetNumVideoDisplays() > 0 ? 1 : 0; }

// Call it before PresentFrame, because SDL does not keep the back buffer's contents after
// presenting.
Ref<TPixmap> ReadFramePixels() {
  const TRenderTarget& t = RenderTarget();
  if (!t.renderer) return nullptr;
  auto pixmap = std::make_shared<TPixmap>(t.width, t.height);
  // The clip stays off afterwards, so later drawing that relies on one has to set it again.
  SDL_RenderSetClipRect(t.renderer, nullptr);
  if (SDL_RenderReadPixels(t.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixmap->pixels.data(), t.width * 4) != 0) {
    return nullptr;
  }
  for (uint32_t& c : pixmap->pixels) c |= 0xFF000000u;  // a back buffer is opaque
  return pixmap;
}

void SetDesktopOverride(int width, int height, int depth) { gDesktop = {true, width, height, depth}; }
void ClearDesktopOverride() { gDesktop = {}; }

// Restarts the count, so the next open reaches the new filter as attempt 1. A false from the
// filter makes that open return null.
void SetOpenGraphicsFilter(std::function<bool(int attempt, int width, int height, int depth)> filter) {
  gFilter = std::move(filter);
  gAttempts = 0;
}
