/*
 * Reads the samples in fixed blocks while keeping running totals, so memory use does not grow with
 * the recording.
 */
#include "pcm_peaks.h"

#include <cstdlib>
#include <fstream>
#include <vector>

std::optional<TPcmPeaks> MeasurePcmFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  TPcmPeaks peaks;
  std::vector<int16_t> block(2 * 4096);
  while (in) {
    in.read(reinterpret_cast<char*>(block.data()), static_cast<std::streamsize>(block.size() * 2));
    // The last read is usually short, but gcount still reports its bytes. A frame is 4 bytes, so
    // an incomplete one at the end is dropped.
    const size_t frames = static_cast<size_t>(in.gcount()) / 4;
    for (size_t f = 0; f < frames; ++f) {
      bool clippedFrame = false;
      for (int c = 0; c < 2; ++c) {
        // Widened to int so that the magnitude of -32768 fits.
        const int v = block[f * 2 + c];
        peaks.peak = std::max(peaks.peak, std::abs(v));
        if (v >= 32767 || v <= -32767) {
          ++peaks.clipped;
          clippedFrame = true;
        }
      }
      peaks.clippedFrames += clippedFrame;
    }
    peaks.frames += static_cast<int64_t>(frames);
  }
  return peaks;
}
