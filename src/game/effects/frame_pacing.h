#pragma once
// The end of every frame, and the small number helpers the whole game shares.
#include <cstdint>

// Presents the frame and holds the loop to at least 16 ms per frame; a slower
// frame sets FrameTimeScale to 16 / its milliseconds.
void PaceFrame();

int ClampInt(int value, int low, int high);
// Compared in 64 bits; every caller's bounds fit in 32.
int ClampLong(int64_t value, int64_t low, int64_t high);
// A value that is not a number gives low.
float ClampFloat(float value, float low, float high);
float MinFloat(float a, float b);

// Per-frame quantities pass through these, so their speed is per frame.
double PerFrameAmount(double x);
double UnscaledValue(double x);

// Diagnostic: draws the frames counted in the last full second.
void DrawFrameRate();
