// Which renderer a mode asks SDL for, from the video driver, the user's SDL
// settings and what SDL would choose; no display needed.
#include <gtest/gtest.h>

#include "platform/renderer_choice.h"

namespace {

// Checks the choice as plain data: each case builds a situation by hand, then compares the answers
// of RendererNeedsProbe and PlanRenderer with the expected ones. X11 or Offscreen supplies the
// base situation, and Probed or NoGpuDevice returns an altered copy, so the calls nest into one
// expression per case. A separate test feeds renderer names straight to IsSoftwareRasteriser.
constexpr const char* kLlvmpipe = "llvmpipe (LLVM 15.0.6, 256 bits)";
constexpr const char* kIntel = "Mesa Intel(R) UHD Graphics 620 (KBL GT2)";

struct Case {
  const char* name;
  TRendererSituation situation;
  bool probe;  // whether what SDL would choose is asked
  TRendererPlan plan;
};

// An argument left out, or passed as {}, stays an empty optional: the user has not made that
// setting.
TRendererSituation X11(std::optional<std::string> renderDriver = {}, std::optional<std::string> framebuffer = {}) {
  TRendererSituation s;
  s.videoDriver = "x11";
  s.userRenderDriver = renderDriver;
  s.userFramebufferAcceleration = framebuffer;
  return s;
}

TRendererSituation Probed(TRendererSituation s, bool accelerated, std::string name, std::string gl) {
  s.acceleratedRenderer = accelerated;
  s.acceleratedName = std::move(name);
  s.glRenderer = std::move(gl);
  return s;
}

TRendererSituation NoGpuDevice(TRendererSituation s) {
  s.gpuDevice = false;
  return s;
}

// Leaves gpuDevice as X11 gives it, so the offscreen cases turn on the driver name alone.
TRendererSituation Offscreen(std::optional<std::string> renderDriver = {}) {
  TRendererSituation s = X11(renderDriver);
  s.videoDriver = "offscreen";
  return s;
}

// The flags go by position, softwareRenderer before framebufferInMemory; reordering the struct's
// members would silently swap the meaning of the two mixed plans.
const TRendererPlan kSoftwareInMemory{true, true};
const TRendererPlan kOnlyInMemory{false, true};
const TRendererPlan kOnlySoftware{true, false};
const TRendererPlan kNothing{false, false};

}  // namespace

TEST(RendererChoice, PlansFromSituation) {
  const Case cases[] = {
      {"GL on llvmpipe", Probed(X11(), true, "opengl", kLlvmpipe), true, kSoftwareInMemory},
      {"GL on softpipe", Probed(X11(), true, "opengl", "softpipe"), true, kSoftwareInMemory},
      {"GLES on swrast", Probed(X11(), true, "opengles2", "swrast"), true, kSoftwareInMemory},
      {"classic software rasterizer", Probed(X11(), true, "opengl", "Software Rasterizer"), true, kSoftwareInMemory},
      {"no accelerated renderer", Probed(X11(), false, "", ""), true, kSoftwareInMemory},
      {"a real GPU keeps SDL's choice", Probed(X11(), true, "opengl", kIntel), true, kNothing},
      {"an accelerated renderer that is not GL", Probed(X11(), true, "direct3d", ""), true, kNothing},
      {"no GPU device: nothing to ask", NoGpuDevice(X11()), false, kSoftwareInMemory},
      {"offscreen has no GPU", Offscreen(), false, kSoftwareInMemory},
      {"the user asks for software", Probed(X11("software"), true, "opengl", kIntel), false, kOnlyInMemory},
      {"the user's software in capitals", X11("SOFTWARE"), false, kOnlyInMemory},
      {"the user's software and framebuffer", X11("software", "1"), false, kNothing},
      {"the user asks for GL on llvmpipe", Probed(X11("opengl"), true, "opengl", kLlvmpipe), false, kNothing},
      {"the user asks for GL offscreen", Offscreen("opengl"), false, kNothing},
      {"the user's framebuffer wins", Probed(X11({}, "1"), true, "opengl", kLlvmpipe), true, kOnlySoftware},
      {"the user's framebuffer on a GPU", Probed(X11({}, "0"), true, "opengl", kIntel), true, kNothing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Some cases hold probe results although no probe is expected. There the user's setting must
    // win: "opengl" on llvmpipe plans nothing, while the same results without that setting plan
    // both flags.
    EXPECT_EQ(RendererNeedsProbe(c.situation), c.probe);
    const TRendererPlan plan = PlanRenderer(c.situation);
    EXPECT_EQ(plan.softwareRenderer, c.plan.softwareRenderer);
    EXPECT_EQ(plan.framebufferInMemory, c.plan.framebufferInMemory);
  }
}

TEST(RendererChoice, SoftwareRasterisersByName) {
  // The telling word may stand anywhere in the name, as in "Gallium 0.4 on softpipe" or llvmpipe
  // wrapped by zink, so comparing whole names or beginnings would not do.
  for (const char* gl : {kLlvmpipe, "llvmpipe", "softpipe", "Gallium 0.4 on softpipe", "swrast", "Software Rasterizer",
                         "zink (llvmpipe (LLVM 15.0.6, 256 bits))"})
    EXPECT_TRUE(IsSoftwareRasteriser(gl)) << gl;
  // The AMD name contains "LLVM" too, so that word alone must not count as a sign of software.
  for (const char* gl : {kIntel, "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)",
                         "NVIDIA GeForce GTX 1060/PCIe/SSE2", "virgl", ""})
    EXPECT_FALSE(IsSoftwareRasteriser(gl)) << gl;
}
