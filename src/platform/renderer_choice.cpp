/*
 * Decides from a filled-in situation, without calling SDL, whether the game should ask for
 * software rendering and a framebuffer in memory. A render driver set by the user settles it
 * first, then a missing GPU, and only then what SDL would have chosen.
 */
#include "platform/renderer_choice.h"

#include <algorithm>
#include <cctype>

namespace {

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

bool UserChoseSoftware(const TRendererSituation& s) {
  return s.userRenderDriver && Lower(*s.userRenderDriver) == "software";
}

// Drivers that never have a GPU behind them.
bool WithoutGpu(const std::string& videoDriver) { return videoDriver == "offscreen" || videoDriver == "dummy"; }

}  // namespace

bool IsSoftwareRasteriser(const std::string& glRenderer) {
  const std::string r = Lower(glRenderer);
  for (const char* name : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
    if (r.find(name) != std::string::npos) return true;
  return false;
}

bool RendererNeedsProbe(const TRendererSituation& s) {
  return !s.userRenderDriver && !WithoutGpu(s.videoDriver) && s.gpuDevice;
}

TRendererPlan PlanRenderer(const TRendererSituation& s) {
  bool software;
  if (s.userRenderDriver)
    software = UserChoseSoftware(s);
  else if (WithoutGpu(s.videoDriver) || !s.gpuDevice)
    software = true;
  else
    software = !s.acceleratedRenderer ||
               (Lower(s.acceleratedName).rfind("opengl", 0) == 0 && IsSoftwareRasteriser(s.glRenderer));
  TRendererPlan plan;
  // When the user chose "software" this stays false, as the setting is already made, but the
  // framebuffer setting below can still be added.
  plan.softwareRenderer = software && !s.userRenderDriver;
  plan.framebufferInMemory = software && !s.userFramebufferAcceleration;
  return plan;
}
