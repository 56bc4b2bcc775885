// The SDL event pump: turns SDL's events into the polled input state, with
// keys as Windows virtual-key numbers.
#include <SDL.h>

#include "platform/draw_state.h"
#include "platform/input.h"
#include "platform/input_state.h"
#include "platform/renderer.h"

namespace {

// Letters and digits are consecutive in both numberings, so an offset is enough: SDLK_c gives
// KEY_A + 2 and SDLK_5 gives 53. Keys without an entry give 0, which PollSystem still passes on.
int VirtualKeyFromSdl(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return KEY_A + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return 48 + (key - SDLK_0);
  switch (key) {
    case SDLK_BACKSPACE: return KEY_BACKSPACE;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KEY_ENTER;
    case SDLK_ESCAPE: return KEY_ESCAPE;
    case SDLK_SPACE: return KEY_SPACE;
    case SDLK_PAGEUP: return KEY_PAGEUP;
    case SDLK_PAGEDOWN: return KEY_PAGEDOWN;
    case SDLK_LEFT: return KEY_LEFT;
    case SDLK_UP: return KEY_UP;
    case SDLK_RIGHT: return KEY_RIGHT;
    case SDLK_DOWN: return KEY_DOWN;
    case SDLK_LGUI: return KEY_LWIN;
    case SDLK_RGUI: return KEY_RWIN;
    case SDLK_LSHIFT: return KEY_LSHIFT;
    case SDLK_RSHIFT: return KEY_RSHIFT;
    default: return 0;
  }
}

// SDL numbers the middle button 2 and the right one 3.
int ButtonFromSdl(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 3;
    // Further buttons keep SDL's number, which starts at 4 and so cannot clash with the three
    // above.
    default: return button;
  }
}

void HandleWindowEvent(const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: FeedFocus(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: FeedFocus(false); break;
    case SDL_WINDOWEVENT_MINIMIZED: FeedMinimised(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    // A minimised window can come back maximised, so either event ends the minimised state.
    case SDL_WINDOWEVENT_MAXIMIZED: FeedMinimised(false); break;
    case SDL_WINDOWEVENT_CLOSE: FeedCloseRequest(); break;
    default: break;
  }
}

}  // namespace

void PollSystem() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  SDL_Event e;
  // Empties the whole queue in one call, feeding events in the order they arrived.
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // Key repeats are passed on with a flag, so a held key can be told from a new press.
        FeedKey(VirtualKeyFromSdl(e.key.keysym.sym), e.type == SDL_KEYDOWN, e.key.repeat != 0);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        FeedMouseButton(ButtonFromSdl(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
        break;
      case SDL_MOUSEMOTION: FeedMousePixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)); break;
      case SDL_MOUSEWHEEL: {
        // With flipped scrolling SDL reports the opposite sign; negating it makes the same wheel
        // turn count the same way on every setup.
        const int notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
        FeedMouseWheel(notches);
        break;
      }
      // Closing the last window can bring both this event and the window's own close event, so one
      // click may feed two requests.
      case SDL_QUIT: FeedCloseRequest(); break;
      case SDL_WINDOWEVENT: HandleWindowEvent(e.window); break;
      default: break;
    }
  }
}

void SetVirtualMousePosition(float x, float y) {
  const float px = x * PixelsPerUnitX(), py = y * PixelsPerUnitY();
  // Feeding the position directly makes it hold at once, without waiting for a poll and even with
  // no window open. The warp takes whole pixels, so 10.7 becomes 10 there.
  FeedMousePixels(px, py);
  const TRenderTarget& t = RenderTarget();
  if (t.window) SDL_WarpMouseInWindow(t.window, static_cast<int>(px), static_cast<int>(py));
}
