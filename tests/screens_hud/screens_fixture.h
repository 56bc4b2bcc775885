#pragma once
// The game loaded from the generated Data.pak into a full-size offscreen
// window, with a hand-driven clock that can act at chosen moments.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "display/letterbox.h"
#include "game/effects/countdown.h"
#include "game/effects/spark.h"
#include "game/globals.h"
#include "physics/chipmunk.h"
#include "platform/audio.h"
#include "platform/audio_device.h"
#include "platform/draw.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "platform/system.h"
#include "support/artefact.h"
#include "support/game_offscreen.h"

class ScreensTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 1680;
  static constexpr int kHeight = 1050;

  static void SetUpTestSuite() {
    if (loaded || !HasDisplay()) return;
    InitAudio();
    if (!LoadGameOffscreen(kWidth, kHeight)) return;
    InitChipmunk();
    loaded = true;
  }

  void SetUp() override {
    if (!loaded) GTEST_SKIP() << "no video driver or no Data.pak";
    SetMillisecondClockSource([this] {
      const int reading = now;
      now += 1;  // every read moves time on, so frame pacing gets through
      if (onRead) onRead(reading);
      return reading;
    });
    LastFrameStamp = now;
    FrameTimeScale = 1.0;
    ResetDrawState();
    ResetInputState();
    SetupLetterbox(kWidth, kHeight, 1);
    SparkList.Clear();
    SlowMotionTimer->TimeLeft = 0;
    InjectMouseMove(800, 400);  // over the playfield, away from every control
  }

  void TearDown() override {
    if (hiddenSparkImage) SparkImage = hiddenSparkImage;
    hiddenSparkImage = nullptr;
    onRead = nullptr;
    SetMillisecondClockSource(nullptr);
    SparkList.Clear();
    ResetInputState();
    ResetDrawState();
  }

  // Sparks still fly and fade but draw nothing: the software renderer takes
  // seconds over a spark that passes the eye and grows to thousands of times
  // its size, and the pixel checks should not depend on where sparks fly.
  void HideSparks() {
    if (!hiddenSparkImage) hiddenSparkImage = SparkImage;
    SparkImage = nullptr;
  }

  // Presses a key once the clock reaches the moment.
  void PressKeyAt(int moment, int key) {
    PressKeysAt(moment, {key});
  }
  void PressKeysAt(int moment, std::initializer_list<int> keys) {
    std::vector<int> pending(keys);
    onRead = [moment, pending, done = false](int reading) mutable {
      if (done || reading < moment) return;
      done = true;
      for (int key : pending) {
        InjectKeyEvent(key, true);
        InjectKeyEvent(key, false);
      }
    };
  }

  // Mean of one colour component (16 red, 8 green, 0 blue) over a box.
  static double MeanComponent(const Ref<TPixmap>& frame, int shift, int x, int y, int w, int h) {
    double sum = 0;
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) sum += frame->ReadPixel(i, j) >> shift & 0xFF;
    return sum / (w * h);
  }

  // A silent sound long enough that "playing" stays true while a test looks.
  static Ref<TSound> LongSilence() {
    auto sound = std::make_shared<TSound>();
    sound->samples.assign(44100 * 30, 0);
    return sound;
  }

  int now = 200000;
  Ref<TImage> hiddenSparkImage;
  std::function<void(int)> onRead;
  static inline bool loaded = false;
};
