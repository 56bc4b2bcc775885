#pragma once
// The whole game with music off, saving into the scratch folder, and the
// scripted player acting once at the start of each frame.
#include <gtest/gtest.h>

#include "display/letterbox.h"
#include "game/effects/frame_time.h"
#include "game/globals.h"
#include "game/ninjas/ninja.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "support/artefact.h"
#include "support/whole_game_fixture.h"

class NinjaGameTest : public WholeGameTest {
 protected:
  static void SetUpTestSuite() {
    if (LoadWholeGame()) MusicEnabled = 0;
  }

  void SetUp() override {
    WholeGameTest::SetUp();
    if (IsSkipped()) return;
    SaveFolder = folder.Path() + "/";
    CurrentPlayerName = "Hanzo";
    LastRelease = GameTime;
    ResetDrawState();
    SetupLetterbox(1680, 1050, 3);  // the reset dropped the field's scaling
    SetBlendMode(ALPHABLEND);
  }

  void OnClockRead() override {
    if (!player || Acting() || FrameTimer->TickCount == lastTick_) return;
    lastTick_ = FrameTimer->TickCount;
    Act();
  }

 private:
  int lastTick_ = -1;
};
