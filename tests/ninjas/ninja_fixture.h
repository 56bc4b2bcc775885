#pragma once
// A level space without obstacles, small stand-in pictures, a hand-moved
// clock and the cursor parked away from everything.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/effects/animation.h"
#include "game/effects/countdown.h"
#include "game/effects/frame_time.h"
#include "game/effects/particle.h"
#include "game/effects/spark.h"
#include "game/globals.h"
#include "game/ninjas/ninja.h"
#include "game/ninjas/ninja_release.h"
#include "game/ninjas/ninja_shape.h"
#include "game/ninjas/ninja_update.h"
#include "game/ninjas/power_icon.h"
#include "game/startup_resources.h"
#include "game/world/level.h"
#include "physics/chipmunk.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/system.h"

class NinjaTest : public testing::Test {
 protected:
  void SetUp() override {
    SetMillisecondClockSource([this] { return now; });
    GameTime = now;  // what times itself in a level runs on the game's time
    CreateGameObjects();
    FrameTimer = TFrameTime::Create();
    FrameTimeScale = 1.0;
    ImageScale = 1.0;
    BuildNinjaShape();
    LevelSpace = CPSpace::Create();
    NinjaFrames.assign(40, Solid(16, 32));
    VanishFrames.assign(10, Solid(8, 8));
    GlowImages.assign(1, Solid(8, 8));
    DropletImages.assign(1, Solid(4, 4));
    ShadowImage = Solid(8, 8);
    FlipIconImage = Solid(32, 32);
    DashIconImage = Solid(32, 32);
    WaterRunIconImage = Solid(32, 32);
    VanishIconImage = Solid(32, 32);
    TowerIconImage = Solid(32, 32);
    std::fill(std::begin(PowerCounts), std::end(PowerCounts), 0);
    NinjasToRelease = 0;
    NinjasSaved = 0;
    RunScore = 0;
    LevelOver = 0;
    DraggingIcon = 0;
    DraggedIcon = nullptr;
    ResetInputState();
    ResetDrawState();
    InjectMouseMove(-500, -500);
    SetRandomState(4660);
  }

  void TearDown() override {
    // Ninjas are destroyed while LevelSpace is still set; only then are the list and the space let
    // go.
    for (const Ref<TNinja>& ninja : NinjaList) DestroyNinja(ninja);
    NinjaList.Clear();
    PowerIconList.Clear();
    ParticleList.Clear();
    SparkList.Clear();
    LevelSpace = nullptr;
    DraggingIcon = 0;
    DraggedIcon = nullptr;
    ResetInputState();
    ResetDrawState();
    // The installed lambda captures this, so it must be gone before the fixture object is
    // destroyed.
    SetMillisecondClockSource(nullptr);
  }

  // An opaque square or box with its handle at the centre.
  static Ref<TImage> Solid(int w, int h) {
    auto p = std::make_shared<TPixmap>(w, h);
    std::fill(p->pixels.begin(), p->pixels.end(), 0xFFFFFFFFu);
    Ref<TImage> image = LoadImage(p, 0);
    CentreImageHandle(image);
    return image;
  }

  // How many particles show these pictures.
  static int ParticlesOf(const std::vector<Ref<TImage>>& frames) {
    int n = 0;
    for (const Ref<TParticle>& p : ParticleList)
      if (p->Frames == frames) ++n;
    return n;
  }

  // One ninja released at (x, y), as the play frame does at an entrance.
  Ref<TNinja> Spawn(int x = 400, int y = 300) {
    // The release takes one ninja from the stock, so adding one first leaves the count as it was.
    NinjasToRelease += 1;
    SpawnNinja(x, y);
    return NinjaList.Last();
  }

  // A ninja on the ground, as the collision rules leave it.
  Ref<TNinja> Walker(int x = 400, int y = 300) {
    Ref<TNinja> ninja = Spawn(x, y);
    // A positive Collide means ground contact and runs down with each update. Leaping is ended
    // too, because a leaping ninja does not walk even with contact.
    ninja->Collide = 20;
    ninja->Leaping->TimeLeft = 0;
    return ninja;
  }

  static Ref<NinjaPowerIcon> Place(const Ref<TImage>& icon, int x, int y) {
    Ref<NinjaPowerIcon> placed = NinjaPowerIcon::Create(icon, x, y);
    PowerIconList.AddLast(placed);
    return placed;
  }

  static void SetVelocity(const Ref<TNinja>& ninja, float vx, float vy) {
    ninja->Body->SetVelocity(NewVect(vx, vy));
  }
  static CPVect Velocity(const Ref<TNinja>& ninja) { return ninja->Body->GetVelocity(); }

  // Button 1 is left and 2 is right. A button stays down across updates until it is injected as
  // up.
  static void Hold(int button, bool down) { InjectMouseButton(button, down); }
  static void Cursor(float x, float y) { InjectMouseMove(x, y); }

  // Milliseconds; time stands still unless a test changes this.
  int now = 100000;
};
