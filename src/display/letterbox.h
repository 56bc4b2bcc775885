#pragma once
// The letterboxed drawing space: the game draws in a fixed field that is
// scaled uniformly onto the open graphics mode, centred, with bars on the
// sides it does not fill. Module state, no class.

struct TLetterboxColor {
  int r = 0, g = 0, b = 0;
};

extern int LetterboxFlags;    // 1 bars, 4 whole-number scale
extern float LetterboxOffsetX;  // left bar width in virtual units
extern float LetterboxOffsetY;  // top bar height in virtual units
extern TLetterboxColor LetterboxBorderColor;

void InitLetterbox();
void SetupLetterbox(float width, float height, int flags);
void SetLetterboxBorderColor(int r, int g, int b);
void ClearLetterboxScreen();
// The bars alone, leaving the field as it is.
void ClearLetterboxBars();
void ReapplyLetterbox(int flags);

// Origin and cursor work in field coordinates.
void SetLetterboxOrigin(float x, float y);
void GetLetterboxOrigin(float& x, float& y);
// x and y are widened-space coordinates; the rectangle is clipped to the field.
void SetLetterboxViewport(int x, int y, int w, int h);
void GetLetterboxViewport(int& x, int& y, int& w, int& h);

float LetterboxCursorX();
float LetterboxCursorY();
void MoveLetterboxCursor(float x, float y);

float LetterboxWidth();
float LetterboxHeight();
