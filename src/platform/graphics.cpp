// Graphics modes over SDL: a window or full screen, with a software-friendly renderer.
#include "platform/graphics.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/draw_state.h"
#include "platform/input.h"
#include "platform/renderer.h"
#include "platform/renderer_choice.h"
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

std::optional<std::string> UserSetting(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return std::nullopt;
  return std::string(value);
}

// A GPU shows as a device node; elsewhere than Linux the probe alone decides.
bool GpuDevicePresent() {
#ifdef __linux__
  std::error_code error;
  for (const char* node : {"/dev/dri", "/dev/nvidiactl", "/dev/nvidia0"})
    if (std::filesystem::exists(node, error)) return true;
  return false;
#else
  return true;
#endif
}

// The GL_RENDERER string of the current OpenGL context, "" without one.
std::string CurrentGlRenderer() {
  if (!SDL_GL_GetCurrentContext()) return "";
  using GetString = const GLubyte*(APIENTRY*)(GLenum);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const GLubyte* text = getString ? getString(GL_RENDERER) : nullptr;
  return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

// What SDL would draw with when left to choose, found once on a hidden
// window: the machine's GPU, or its absence, does not change while it runs.
void ProbeAcceleratedRenderer(TRendererSituation& s) {
  struct TProbe {
    bool accelerated = false;
    std::string name, gl;
  };
  static const TProbe probe = [] {
    TProbe p;
    if (!VideoReady()) return p;
    SDL_Window* window = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1, 1,
                                          SDL_WINDOW_HIDDEN);
    if (!window) return p;
    if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) {
      SDL_RendererInfo info{};
      if (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED)) {
        p.accelerated = true;
        p.name = info.name ? info.name : "";
        p.gl = CurrentGlRenderer();
      }
      SDL_DestroyRenderer(renderer);
    }
    SDL_DestroyWindow(window);
    return p;
  }();
  s.acceleratedRenderer = probe.accelerated;
  s.acceleratedName = probe.name;
  s.glRenderer = probe.gl;
}

namespace {

// Without a GPU, SDL's software renderer into a window framebuffer in plain
// memory; with one, SDL's own choice. The user's SDL settings win: the hints
// are set at the default priority, below the environment.
// Returns whether it set anything.
bool ChooseRenderer() {
  TRendererSituation s;
  const char* driver = SDL_GetCurrentVideoDriver();
  s.videoDriver = driver ? driver : "";
  s.userRenderDriver = UserSetting(SDL_HINT_RENDER_DRIVER);
  s.userFramebufferAcceleration = UserSetting(SDL_HINT_FRAMEBUFFER_ACCELERATION);
  s.gpuDevice = GpuDevicePresent();
  if (RendererNeedsProbe(s)) ProbeAcceleratedRenderer(s);
  const TRendererPlan plan = PlanRenderer(s);
  bool set = false;
  if (plan.softwareRenderer)
    set |= SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT) == SDL_TRUE;
  if (plan.framebufferInMemory)
    set |= SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT) == SDL_TRUE;
  return set;
}

// The framebuffer of a window drawn by the software renderer goes through
// another renderer's texture when SDL chose so; it keeps that under this name.
bool FramebufferInMemory(SDL_Window* window, bool software) {
  return software && !SDL_GetWindowData(window, "_SDL_WindowTextureData");
}

std::string Describe(const SDL_RendererInfo& info, bool inMemory) {
  const std::string text = info.name ? info.name : "unknown";
  if (info.flags & SDL_RENDERER_SOFTWARE)
    return text + (inMemory ? ", framebuffer in memory" : ", framebuffer through a texture");
  const std::string gl = CurrentGlRenderer();
  return gl.empty() ? text : text + " (" + gl + ")";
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

Ref<TGraphics> OpenGraphics(int width, int height, int depth, int hertz, int flags) {
  (void)flags;
  CloseGraphicsMode();
  ++gAttempts;
  if (gFilter && !gFilter(gAttempts, width, height, depth)) return nullptr;
  if (width <= 0 || height <= 0 || !VideoReady()) return nullptr;
  const bool chose = ChooseRenderer();

  const bool fullscreen = depth != 0;
  SDL_Window* window = fullscreen ? OpenFullScreen(width, height, depth, hertz) : OpenWindow(width, height);
  if (!window) return nullptr;
  const Uint32 rendererFlags = fullscreen ? SDL_RENDERER_PRESENTVSYNC : 0;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, rendererFlags);
  if (!renderer && chose) {
    // A video driver with no window framebuffer of its own: SDL's choice then.
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    renderer = SDL_CreateRenderer(window, -1, rendererFlags);
  }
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
  SDL_GetRendererInfo(renderer, &info);
  t.software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  t.framebufferInMemory = FramebufferInMemory(window, t.software);
  t.description = Describe(info, t.framebufferInMemory);
  // The software renderer draws into the window's framebuffer surface.
  SDL_Surface* surface = t.software ? SDL_GetWindowSurface(window) : nullptr;
  t.windowFormat = surface ? surface->format->format : SDL_GetWindowPixelFormat(window);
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

void CloseGraphicsMode() {
  TRenderTarget& t = RenderTarget();
  if (t.renderer) {
    KeepFramePixels();
    SDL_DestroyRenderer(t.renderer);  // takes every texture with it
  }
  if (t.window) SDL_DestroyWindow(t.window);
  t.renderer = nullptr;
  t.window = nullptr;
  t.width = 0;
  t.height = 0;
  t.fullscreen = false;
  t.vsync = false;
  t.software = false;
  t.framebufferInMemory = false;
  t.description.clear();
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

std::string RendererDescription() { return RenderTarget().description; }
bool SoftwareFramebufferInMemory() { return RenderTarget().framebufferInMemory; }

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
