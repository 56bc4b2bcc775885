#pragma once
// Opening the graphics mode with its fallbacks: full screen at the desktop's
// size and depth, else a desktop-sized window, else a window of 24/35 of the
// desktop. Sets ScreenWidth, ScreenHeight and ScreenDepth; ends the program
// with a message when even the small window fails.
void OpenGameGraphics();

// The window size of the last fallback for a desktop size.
int FallbackWindowSize(int desktopSize);
