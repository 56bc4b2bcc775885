/*
 * Tries one graphics mode after another until OpenGraphics returns something other than null.
 * TryGraphics takes its size from ScreenWidth and ScreenHeight, so these must be set before each
 * new kind of attempt.
 */
#include "game/startup_graphics.h"

#include "game/globals.h"
#include "platform/graphics.h"
#include "platform/system.h"

namespace {
constexpr int kHertz = 60;

bool TryGraphics(int depth) {
  return OpenGraphics(ScreenWidth, ScreenHeight, depth, kHertz, 0) != nullptr;
}

[[noreturn]] void NoGraphics() {
  ShowMessageBox(
      "Unable to create Windowed graphics.\r\n"
      "Please ensure you have up-to-date Graphics drivers installed.",
      1);
  EndProgram();
}

void UseFallbackWindowSize() {
  ScreenWidth = FallbackWindowSize(GetDesktopWidth());
  ScreenHeight = FallbackWindowSize(GetDesktopHeight());
}
}  // namespace

int FallbackWindowSize(int desktopSize) {
  // The product is cut to a whole number, not rounded: a desktop of 1920 by 1080 gives 1316.57 and
  // 740.57, so the window is 1316 by 740.
  const float factor = 24.0f / 35.0f;  // single precision: 0.6857143
  return static_cast<int>(desktopSize * factor);
}

void OpenGameGraphics() {
  if (StartWindowed == 1) {
    UseFallbackWindowSize();
    if (!TryGraphics(0)) NoGraphics();
    return;
  }
  ScreenWidth = GetDesktopWidth();
  ScreenHeight = GetDesktopHeight();
  ScreenDepth = GetDesktopDepth();
  if (TryGraphics(ScreenDepth)) return;
  ScreenDepth = 0;
  if (TryGraphics(ScreenDepth)) return;
  ShowMessageBox("Unable to set full screen Graphics mode...\r\nAttempting Windowed Mode", 0);
  // Records the change of mode for later readers of StartWindowed; ScreenDepth stays at the 0 of
  // the second attempt.
  StartWindowed = 1;
  UseFallbackWindowSize();
  if (!TryGraphics(0)) NoGraphics();
}
