#pragma once
// Polled input. Key codes are Windows virtual-key numbers; mouse buttons are
// 1 left, 2 right, 3 middle. Pressed counts accumulate until read, and reading
// clears them; auto-repeat does not count as a press.
enum KeyCodes {
  KEY_BACKSPACE = 8, KEY_ENTER = 13, KEY_ESCAPE = 27, KEY_SPACE = 32,
  KEY_PAGEUP = 33, KEY_PAGEDOWN = 34, KEY_LEFT = 37, KEY_UP = 38, KEY_RIGHT = 39, KEY_DOWN = 40,
  KEY_A = 65, KEY_P = 80, KEY_Q = 81, KEY_Z = 90,
  KEY_LWIN = 91, KEY_RWIN = 92, KEY_LSHIFT = 160, KEY_RSHIFT = 161,
};

void PollSystem();  // takes pending events from the system
int WasKeyPressed(int key);
int IsKeyDown(int key);
void ClearKeyQueue();
int WasMouseButtonPressed(int button);
int IsMouseButtonDown(int button);
int MouseWheelPosition();  // notches since the mouse state was cleared, + away from the user
void ClearMouseState();
float GetVirtualMouseX();
float GetVirtualMouseY();
void SetVirtualMousePosition(float x, float y);
int WasCloseRequested();  // cleared when read
int IsAppSuspended();     // no focus, or minimised

// Test seams: feed input as the system would.
void InjectKeyEvent(int key, bool down, bool repeat = false);
void InjectMouseButton(int button, bool down);
void InjectMouseMove(float virtualX, float virtualY);
void InjectMouseWheel(int notches);
void InjectCloseRequest();
void InjectSuspended(bool suspended);
void ResetInputState();
