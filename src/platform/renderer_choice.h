#pragma once
// Which renderer a graphics mode draws with. Without a GPU, SDL's own choice
// is OpenGL on a software rasteriser, which spends several cores on what the
// software renderer does on one; and its software renderer, left to itself,
// still hands every presented frame to that emulated GPU.
#include <optional>
#include <string>

// What is known when a mode opens. The user's settings are SDL's own
// environment variables, unset when absent or empty.
struct TRendererSituation {
  std::string videoDriver;                                 // SDL's, e.g. "x11", "offscreen"
  std::optional<std::string> userRenderDriver;             // SDL_RENDER_DRIVER
  std::optional<std::string> userFramebufferAcceleration;  // SDL_FRAMEBUFFER_ACCELERATION
  // Whether the system has a GPU device at all. Without one no GL can be
  // more than a software rasteriser, and asking GL leaves its 50 MB resident.
  bool gpuDevice = true;
  // What SDL would draw with, left to choose (asked only when the above
  // leave it open): whether any accelerated renderer opens, its name, and
  // for an OpenGL one the GL_RENDERER string of its context.
  bool acceleratedRenderer = false;
  std::string acceleratedName;
  std::string glRenderer;
};

// The settings the game makes; each only where the user made none.
struct TRendererPlan {
  bool softwareRenderer = false;     // SDL_RENDER_DRIVER "software"
  bool framebufferInMemory = false;  // SDL_FRAMEBUFFER_ACCELERATION "0"
  bool operator==(const TRendererPlan&) const = default;
};

// Whether PlanRenderer needs to know what SDL would choose.
bool RendererNeedsProbe(const TRendererSituation& situation);
TRendererPlan PlanRenderer(const TRendererSituation& situation);
// A GL_RENDERER string of Mesa's software rasterisers (llvmpipe, softpipe, swrast).
bool IsSoftwareRasteriser(const std::string& glRenderer);

// Fills in what SDL would draw with, left to choose: asked once per run, of
// a hidden window, so it needs the video driver up.
void ProbeAcceleratedRenderer(TRendererSituation& situation);
// The open mode's renderer in words, e.g. "software, framebuffer in memory"
// or "opengl (Mesa Intel(R) UHD Graphics 620)"; "" without a mode.
std::string RendererDescription();
// Whether the open mode is SDL's software renderer drawing into a window
// framebuffer in plain memory (not through another renderer's texture).
bool SoftwareFramebufferInMemory();
