#pragma once
// Measures a file of raw 16-bit stereo samples, as SDL's disk audio driver writes them.
#include <cstdint>
#include <optional>
#include <string>

struct TPcmPeaks {
  int64_t frames = 0;
  int peak = 0;             // largest sample magnitude
  int64_t clipped = 0;      // samples at full scale, where the mixer clamps
  int64_t clippedFrames = 0;
};

// Null when the file cannot be read.
std::optional<TPcmPeaks> MeasurePcmFile(const std::string& path);
