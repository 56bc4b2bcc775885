// Every test program runs headless unless the caller chose drivers itself.
#include <cstdlib>

namespace {
struct HeadlessDrivers {
  HeadlessDrivers() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
  }
} headlessDrivers;
}  // namespace
