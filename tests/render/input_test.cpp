// Polled input: press counts, held state, wheel, requests, and SDL's events.
#include <SDL.h>

#include "render_fixture.h"

namespace {

// Input state is shared by the whole process, so it is reset on both sides of each test. Otherwise
// a key left down or a pending press would carry over into the next one.
class Input : public ::testing::Test {
 protected:
  void SetUp() override { ResetInputState(); }
  void TearDown() override { ResetInputState(); }
};

}  // namespace

TEST_F(Input, PressesAccumulateUntilReadAndRepeatsDoNotCount) {
  InjectKeyEvent(KEY_SPACE, true);
  InjectKeyEvent(KEY_SPACE, true, true);  // auto-repeat
  InjectKeyEvent(KEY_SPACE, false);
  InjectKeyEvent(KEY_SPACE, true);
  EXPECT_EQ(IsKeyDown(KEY_SPACE), 1);
  // Four events went in, but only the first and the last count. The repeat is ignored and the
  // release adds nothing.
  EXPECT_EQ(WasKeyPressed(KEY_SPACE), 2);
  EXPECT_EQ(WasKeyPressed(KEY_SPACE), 0);  // reading cleared them
  EXPECT_EQ(IsKeyDown(KEY_SPACE), 1);      // still held
  InjectKeyEvent(KEY_SPACE, false);
  EXPECT_EQ(IsKeyDown(KEY_SPACE), 0);

  InjectKeyEvent(KEY_P, true);
  ClearKeyQueue();
  // Clearing the queue discards presses that nobody has read yet.
  EXPECT_EQ(WasKeyPressed(KEY_P), 0);
  // Codes outside the key range answer 0, so callers need not check them first.
  EXPECT_EQ(WasKeyPressed(-1), 0);
  EXPECT_EQ(IsKeyDown(100000), 0);
}

TEST_F(Input, MouseButtonsWheelAndClearing) {
  InjectMouseButton(1, true);
  InjectMouseButton(1, false);
  InjectMouseButton(2, true);
  InjectMouseWheel(3);
  InjectMouseWheel(-1);
  // The press is still reported although the button has already been released, so a quick click
  // between two reads is not lost.
  EXPECT_EQ(WasMouseButtonPressed(1), 1);
  EXPECT_EQ(IsMouseButtonDown(1), 0);
  EXPECT_EQ(IsMouseButtonDown(2), 1);
  EXPECT_EQ(MouseWheelPosition(), 2);
  EXPECT_EQ(MouseWheelPosition(), 2);  // a position, not a count that reading clears
  ClearMouseState();
  EXPECT_EQ(MouseWheelPosition(), 0);
  // Button 2 was pressed above and never read, so this shows that clearing also drops pending
  // presses.
  EXPECT_EQ(WasMouseButtonPressed(2), 0);
}

TEST_F(Input, CloseRequestIsClearedWhenReadAndSuspensionReleasesHeldInput) {
  InjectCloseRequest();
  EXPECT_EQ(WasCloseRequested(), 1);
  EXPECT_EQ(WasCloseRequested(), 0);
  EXPECT_EQ(IsAppSuspended(), 0);
  InjectMouseButton(1, true);
  InjectKeyEvent(KEY_LSHIFT, true);
  // Suspending releases everything held, as the matching release events may never arrive while
  // another window has the input. The unread press of button 1 is dropped as well.
  InjectSuspended(true);
  EXPECT_EQ(IsAppSuspended(), 1);
  EXPECT_EQ(IsMouseButtonDown(1), 0);
  EXPECT_EQ(IsKeyDown(KEY_LSHIFT), 0);
  EXPECT_EQ(WasMouseButtonPressed(1), 0);
  InjectSuspended(false);
  EXPECT_EQ(IsAppSuspended(), 0);
}

class InputOverSdl : public RenderTest {};

TEST_F(InputOverSdl, MousePositionIsReadInVirtualUnits) {
  SetVirtualResolution(1680, 1050);
  InjectMouseMove(840, 525);
  EXPECT_FLOAT_EQ(GetVirtualMouseX(), 840);
  EXPECT_FLOAT_EQ(GetVirtualMouseY(), 525);
  SetVirtualResolution(80, 60);  // the pointer stays put on screen
  // The pointer was at the centre, half of 1680 by 1050. The centre of an 80 by 60 resolution is
  // 40, 30, so only the units have changed.
  EXPECT_FLOAT_EQ(GetVirtualMouseX(), 40);
  EXPECT_FLOAT_EQ(GetVirtualMouseY(), 30);
  SetVirtualMousePosition(10, 20);
  EXPECT_FLOAT_EQ(GetVirtualMouseX(), 10);
  EXPECT_FLOAT_EQ(GetVirtualMouseY(), 20);
}

TEST_F(InputOverSdl, SdlEventsMapToVirtualKeysAndButtons) {
  // Letters map to the codes of their capitals, so SDLK_a, which is 97 in SDL, becomes 65. The
  // left and right shift and system keys keep separate codes.
  const struct {
    SDL_Keycode sdl;
    int key;
  } keys[] = {
      {SDLK_a, 65},         {SDLK_z, 90},        {SDLK_q, KEY_Q},       {SDLK_0, 48},
      {SDLK_9, 57},         {SDLK_BACKSPACE, 8}, {SDLK_RETURN, 13},     {SDLK_ESCAPE, 27},
      {SDLK_SPACE, 32},     {SDLK_PAGEUP, 33},   {SDLK_PAGEDOWN, 34},   {SDLK_LEFT, 37},
      {SDLK_UP, 38},        {SDLK_RIGHT, 39},    {SDLK_DOWN, 40},       {SDLK_LGUI, 91},
      {SDLK_RGUI, 92},      {SDLK_LSHIFT, 160},  {SDLK_RSHIFT, 161},
  };
  for (const auto& k : keys) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k.sdl;
    // SDL copies the event into its queue, so the same variable can be altered and pushed again.
    SDL_PushEvent(&e);
    e.key.repeat = 1;  // a repeat on top counts once
    SDL_PushEvent(&e);
    // Pushed events take effect only when the queue is polled, so the checks have to follow this
    // call.
    PollSystem();
    EXPECT_EQ(WasKeyPressed(k.key), 1) << "SDL key " << k.sdl;
    EXPECT_EQ(IsKeyDown(k.key), 1) << "SDL key " << k.sdl;
  }

  const struct {
    Uint8 sdl;
    int button;
  } buttons[] = {{SDL_BUTTON_LEFT, 1}, {SDL_BUTTON_RIGHT, 2}, {SDL_BUTTON_MIDDLE, 3}};
  // The numbering differs: SDL counts the middle button as 2 and the right one as 3, while here
  // right is 2 and middle is 3.
  for (const auto& b : buttons) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = b.sdl;
    SDL_PushEvent(&e);
    PollSystem();
    EXPECT_EQ(WasMouseButtonPressed(b.button), 1) << "SDL button " << int(b.sdl);
  }

  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = 2;
  wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  SDL_PushEvent(&wheel);
  wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  wheel.wheel.y = 1;
  SDL_PushEvent(&wheel);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  PollSystem();
  // The flipped direction reverses the sign, so the position is 2 - 1 = 1.
  EXPECT_EQ(MouseWheelPosition(), 1);
  EXPECT_EQ(WasCloseRequested(), 1);
}
