#pragma once
// A small window on the offscreen video driver, drawn into and read back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/draw.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"
#include "support/artefact.h"

class RenderTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 160;
  static constexpr int kHeight = 120;

  void SetUp() override {
    if (!HasDisplay()) GTEST_SKIP() << "no video driver";
    SetOpenGraphicsFilter(nullptr);
    ClearDesktopOverride();
    ASSERT_TRUE(OpenGraphics(kWidth, kHeight, 0, 60, 0));
    ResetDrawState();
    ResetInputState();
  }

  void TearDown() override {
    ResetDrawState();
    CloseGraphicsMode();
  }

  // A one-colour picture, 0xAARRGGBB.
  static Ref<TImage> Solid(int w, int h, uint32_t argb) {
    auto p = std::make_shared<TPixmap>(w, h);
    std::fill(p->pixels.begin(), p->pixels.end(), argb);
    return LoadImage(p, 0);
  }

  // Left half red, right half green: shows which way a picture turned or mirrored.
  static Ref<TImage> RedGreen(int w, int h) {
    auto p = std::make_shared<TPixmap>(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) p->WritePixel(x, y, x < w / 2 ? 0xFFFF0000u : 0xFF00FF00u);
    return LoadImage(p, 0);
  }
};

// Compares one back-buffer pixel with an expected colour, within a tolerance.
inline ::testing::AssertionResult PixelIs(const Ref<TPixmap>& frame, int x, int y, int r, int g, int b,
                                          int tolerance = 3) {
  if (!frame) return ::testing::AssertionFailure() << "no frame";
  const uint32_t c = frame->ReadPixel(x, y);
  const int got[3] = {static_cast<int>(c >> 16 & 0xFF), static_cast<int>(c >> 8 & 0xFF), static_cast<int>(c & 0xFF)};
  const int want[3] = {r, g, b};
  for (int i = 0; i < 3; ++i) {
    if (std::abs(got[i] - want[i]) > tolerance) {
      return ::testing::AssertionFailure() << "pixel (" << x << "," << y << ") is " << got[0] << "," << got[1]
                                           << "," << got[2] << ", expected " << r << "," << g << "," << b;
    }
  }
  return ::testing::AssertionSuccess();
}
