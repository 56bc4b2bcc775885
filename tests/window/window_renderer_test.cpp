// In a real X11 window on a machine without a GPU (Xvfb, with Mesa's
// software GL), the game draws with SDL's software renderer into a window
// framebuffer in plain memory. The cases need SDL's X11 driver and a display:
// ctest runs them under Xvfb (window_under_xvfb); elsewhere they skip.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "game/globals.h"
#include "game/startup_graphics.h"
#include "platform/draw.h"
#include "platform/graphics.h"
#include "platform/renderer_choice.h"
#include "platform/system.h"

namespace {

class WindowWithoutGpu : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (!driver || std::strcmp(driver, "x11") != 0 || !std::getenv("DISPLAY"))
      GTEST_SKIP() << "needs SDL_VIDEODRIVER=x11 and an X server (tests/window/under_xvfb.sh)";
    // The game's own choice: the test programs' headless settings are not the user's.
    unsetenv("SDL_RENDER_DRIVER");
    unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
    ASSERT_EQ(HasDisplay(), 1);
    ProgramTitle = "Kagerou";
  }
  void TearDown() override {
    unsetenv("SDL_RENDER_DRIVER");
    CloseGraphicsMode();
  }
};

}  // namespace

// What SDL would choose here is OpenGL, and it runs on a software rasteriser.
TEST_F(WindowWithoutGpu, ProbeFindsGlOnASoftwareRasteriser) {
  TRendererSituation s;
  ProbeAcceleratedRenderer(s);
  ASSERT_TRUE(s.acceleratedRenderer) << "no OpenGL: is Mesa's software GL (libgl1-mesa-dri) installed?";
  EXPECT_EQ(s.acceleratedName.rfind("opengl", 0), 0u) << s.acceleratedName;
  EXPECT_TRUE(IsSoftwareRasteriser(s.glRenderer)) << s.glRenderer;
  EXPECT_EQ(PlanRenderer(s), (TRendererPlan{true, true}));
}

TEST_F(WindowWithoutGpu, GamePicksSoftwareRendererWithFramebufferInMemory) {
  OpenGameGraphics();  // full screen at the desktop's size, as the game starts
  EXPECT_EQ(GetGraphicsWidth(), GetDesktopWidth());
  EXPECT_EQ(RendererDescription(), "software, framebuffer in memory");
  EXPECT_TRUE(SoftwareFramebufferInMemory());
  // It draws and presents.
  SetClearColor(10, 200, 30);
  ClearScreen();
  PresentFrame(-1);
  Ref<TPixmap> frame = ReadFramePixels();
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->ReadPixel(5, 5), 0xFF0AC81Eu);
  SetClearColor(0, 0, 0);
}

// SDL's own settings stay the user's: asked for OpenGL, the game keeps it.
TEST_F(WindowWithoutGpu, UsersRenderDriverWins) {
  setenv("SDL_RENDER_DRIVER", "opengl", 1);
  ASSERT_TRUE(OpenGraphics(640, 480, 0, 60, 0));
  EXPECT_EQ(RendererDescription().rfind("opengl (", 0), 0u) << RendererDescription();
  EXPECT_FALSE(SoftwareFramebufferInMemory());
}
