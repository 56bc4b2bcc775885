// The polled input state: counts of presses since the last read, what is held
// now, the pointer, the wheel and the window's requests.
#include <array>
#include <chrono>

#include "platform/draw_state.h"
#include "platform/input.h"
#include "platform/input_state.h"

namespace {

constexpr int kKeys = 256;
constexpr int kButtons = 8;

// Counts and held flags are separate, so a key pressed and released between two reads still
// reports its press.
struct TInput {
  std::array<int, kKeys> keyPresses{};
  std::array<bool, kKeys> keyHeld{};
  std::array<int, kButtons> buttonPresses{};
  std::array<bool, kButtons> buttonHeld{};
  float mouseX = 0, mouseY = 0;  // pixels
  int wheel = 0;
  bool closeRequested = false;
  bool focused = true;
  bool minimised = false;
};
TInput gInput;

// Valid codes are 1 to 255. Slot 0 exists in the array but is refused, as it is for buttons. The
// feeders and queries check this before indexing.
bool ValidKey(int key) { return key > 0 && key < kKeys; }
bool ValidButton(int button) { return button > 0 && button < kButtons; }

// The queries take fresh events at most once per millisecond, so a loop of
// many queries does not pump the system for each of them.
void PollIfDue() {
  using namespace std::chrono;
  // Kept outside gInput, so ResetInputState does not restart the pacing.
  static int64_t last = -1;
  const int64_t now = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  if (now == last) return;
  last = now;
  PollSystem();
}

// Keys and buttons held while the window lost or regained activation would
// never see their release.
void ReleaseAll() {
  // Counted key presses survive this, but ClearMouseState below drops unread mouse presses and the
  // wheel total.
  gInput.keyHeld.fill(false);
  gInput.buttonHeld.fill(false);
  ClearMouseState();
}

}  // namespace

void FeedKey(int key, bool down, bool repeat) {
  if (!ValidKey(key)) return;
  // Only a change from up to down counts: down, down, up, down gives 2 presses. A repeat for a key
  // not yet held marks it held without counting.
  if (down && !repeat && !gInput.keyHeld[key]) ++gInput.keyPresses[key];
  gInput.keyHeld[key] = down;
}

void FeedMouseButton(int button, bool down) {
  if (!ValidButton(button)) return;
  if (down && !gInput.buttonHeld[button]) ++gInput.buttonPresses[button];
  gInput.buttonHeld[button] = down;
}

void FeedMousePixels(float x, float y) {
  gInput.mouseX = x;
  gInput.mouseY = y;
}

void FeedMouseWheel(int notches) { gInput.wheel += notches; }
void FeedCloseRequest() { gInput.closeRequested = true; }

void FeedFocus(bool focused) {
  // Acts on a change in either direction; hearing the same state again leaves held keys alone.
  if (focused != gInput.focused) ReleaseAll();
  gInput.focused = focused;
}

void FeedMinimised(bool minimised) { gInput.minimised = minimised; }

int WasKeyPressed(int key) {
  PollIfDue();
  if (!ValidKey(key)) return 0;
  const int n = gInput.keyPresses[key];
  gInput.keyPresses[key] = 0;
  return n;
}

int IsKeyDown(int key) {
  PollIfDue();
  return ValidKey(key) && gInput.keyHeld[key] ? 1 : 0;
}

void ClearKeyQueue() { gInput.keyPresses.fill(0); }

int WasMouseButtonPressed(int button) {
  PollIfDue();
  if (!ValidButton(button)) return 0;
  const int n = gInput.buttonPresses[button];
  gInput.buttonPresses[button] = 0;
  return n;
}

int IsMouseButtonDown(int button) {
  PollIfDue();
  return ValidButton(button) && gInput.buttonHeld[button] ? 1 : 0;
}

int MouseWheelPosition() {
  PollIfDue();
  return gInput.wheel;
}

// Held buttons and the pointer position are kept.
void ClearMouseState() {
  gInput.buttonPresses.fill(0);
  gInput.wheel = 0;
}

float GetVirtualMouseX() {
  PollIfDue();
  // Converted when read, so the result follows the current scale: pixel 300 at 2 pixels per unit
  // reads as 150.
  return gInput.mouseX / PixelsPerUnitX();
}

float GetVirtualMouseY() {
  PollIfDue();
  return gInput.mouseY / PixelsPerUnitY();
}

int WasCloseRequested() {
  PollIfDue();
  // Several requests before one read merge into a single 1.
  const bool requested = gInput.closeRequested;
  gInput.closeRequested = false;
  return requested ? 1 : 0;
}

int IsAppSuspended() {
  PollIfDue();
  return (!gInput.focused || gInput.minimised) ? 1 : 0;
}

void InjectKeyEvent(int key, bool down, bool repeat) { FeedKey(key, down, repeat); }
void InjectMouseButton(int button, bool down) { FeedMouseButton(button, down); }
void InjectMouseMove(float virtualX, float virtualY) {
  // Stored as pixels like real moves, so the getters' division gives the virtual position back
  // while the scale is unchanged.
  FeedMousePixels(virtualX * PixelsPerUnitX(), virtualY * PixelsPerUnitY());
}
void InjectMouseWheel(int notches) { FeedMouseWheel(notches); }
void InjectCloseRequest() { FeedCloseRequest(); }
void InjectSuspended(bool suspended) {
  FeedFocus(!suspended);
  // Clears the other cause of suspension too, so focus alone decides the injected state.
  FeedMinimised(false);
}

// The defaults mean focused and not minimised, with nothing held or counted.
void ResetInputState() { gInput = TInput(); }
