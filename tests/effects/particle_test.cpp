// Particles: stepping, frames, lifetime, arrows and body particles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "effects_clock.h"
#include "game/ninjas/ninja.h"
#include "physics/chipmunk.h"
#include "platform/draw.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/pixmap.h"

namespace {

using Particles = EffectsTest;

// Two particles are made so that Last() proves the new one goes to the end of the list.
TEST_F(Particles, CreateAppendsWithTheUsualDefaults) {
  Ref<TParticle> first = TParticle::Create(1, 2);
  Ref<TParticle> p = TParticle::Create(30, 40);
  ASSERT_EQ(ParticleList.Count(), 2);
  EXPECT_EQ(ParticleList.Last(), p);
  EXPECT_EQ(p->X, 30);
  EXPECT_EQ(p->Y, 40);
  EXPECT_EQ(p->LifeTime, GameTime);
  EXPECT_EQ(p->CurrentAlpha, 1.0f);
  EXPECT_EQ(p->CurrentScale, 1.0f);
  EXPECT_EQ(p->Duration, 1000);
  EXPECT_EQ(p->FrameDelay, 60);
  EXPECT_FLOAT_EQ(p->Falloff, 0.01f);
  EXPECT_EQ(p->Gravity, 0);
  // With no frame advance recorded yet, the first Update is already more than FrameDelay past this
  // value and advances at once. The frame and alpha tests below count on that.
  EXPECT_EQ(p->LastAMill, 0);
  EXPECT_EQ(p->R + p->G + p->B, 3 * 255);
}

// Two updates at the same GameTime show that movement goes by calls to Update, not by elapsed
// time. The order within a step shows in the numbers: X gains the full 10 before the speed drops.
TEST_F(Particles, StepMovesThenSlowsThenFalls) {
  Ref<TParticle> p = TParticle::Create(0, 0);
  p->SetVelocity(10, 0);
  p->Gravity = 1;
  p->RotationDelta = 10;
  p->AlphaDelta = -0.25f;
  p->ScaleDelta = 0.5f;
  p->Update(GameTime);
  EXPECT_FLOAT_EQ(p->X, 10);
  EXPECT_FLOAT_EQ(p->Y, 0);  // gravity acts after the move
  // Falloff takes one hundredth: 10 * 0.99 = 9.9. YVel is exactly 1, so the gravity added in this
  // step is not slowed in the same step.
  EXPECT_FLOAT_EQ(p->XVel, 9.9f);
  EXPECT_FLOAT_EQ(p->YVel, 1);
  p->Update(GameTime);
  EXPECT_FLOAT_EQ(p->X, 19.9f);
  EXPECT_FLOAT_EQ(p->Y, 1);
  EXPECT_FLOAT_EQ(p->CurrentRot, 20);
  EXPECT_FLOAT_EQ(p->CurrentScale, 2);
  // No frame advance on the second step (same ms): alpha runs past 1 - 0.5 unclamped.
  EXPECT_FLOAT_EQ(p->CurrentAlpha, 0.5f);
}

// PingPong 1 holds the last frame and 0 wraps round to the start; neither runs backwards. The
// first value shown is 1 because the first update advances straight away.
TEST_F(Particles, FramesAdvanceEveryDelayAndLoopOrStop) {
  struct Case {
    int start, end, pingPong;
    std::vector<int> shown;  // frame after each update, 61 ms apart
  };
  const Case cases[] = {
      {0, 2, 1, {1, 2, 2, 2}},
      {0, 2, 0, {1, 2, 0, 1}},
      {0, 0, 0, {0, 0, 0}},
      {0, 0, 1, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << ".." << c.end << " pingpong " << c.pingPong);
    Ref<TParticle> p = TParticle::Create(0, 0);
    p->Duration = 100000;
    // The pictures are null references: only CurrentFrame is looked at here, and nothing is drawn.
    p->SetAnim(c.start, c.end, std::vector<Ref<TImage>>(c.end + 1));
    p->PingPong = c.pingPong;
    std::vector<int> shown;
    for (size_t i = 0; i < c.shown.size(); ++i) {
      p->Update(GameTime);
      shown.push_back(p->CurrentFrame);
      // One more than the default FrameDelay of 60, so each update advances.
      GameTime += 61;
    }
    EXPECT_EQ(shown, c.shown);
  }
}

TEST_F(Particles, AlphaIsClampedOnlyAtAFrameAdvance) {
  Ref<TParticle> p = TParticle::Create(0, 0);
  p->AlphaDelta = -0.6f;
  p->Update(GameTime);  // first update advances at once: 0.4
  EXPECT_FLOAT_EQ(p->CurrentAlpha, 0.4f);
  GameTime += 10;
  p->Update(GameTime);
  EXPECT_FLOAT_EQ(p->CurrentAlpha, -0.2f);
  // Now 70 ms after the last advance, so this update advances again: -0.2 - 0.6 = -0.8 is clamped
  // to 0.
  GameTime += 60;
  p->Update(GameTime);
  EXPECT_FLOAT_EQ(p->CurrentAlpha, 0.0f);
}

// The limit itself still counts as alive: at 1000 ms the particle stays, at 1001 it goes.
TEST_F(Particles, LeavesTheListOnlyOnceItsDurationHasPassed) {
  Ref<TParticle> p = TParticle::Create(0, 0);
  GameTime += 1000;
  UpdateParticles(GameTime);
  EXPECT_EQ(ParticleList.Count(), 1);
  GameTime += 1;
  UpdateParticles(GameTime);
  EXPECT_EQ(ParticleList.Count(), 0);
}

// The animation claims frames 0 to 5 but has only two pictures, so Draw must limit the index
// itself. This fixture opens no graphics mode, so the test opens and closes its own.
TEST_F(Particles, AFrameIndexPastThePicturesIsSafe) {
  if (!HasDisplay()) GTEST_SKIP() << "no video driver";
  ASSERT_TRUE(OpenGraphics(64, 64, 0, 60, 0));
  ResetDrawState();
  const double savedScale = ImageScale;
  ImageScale = 1.0;  // pictures drawn at their own size
  auto picture = [](uint32_t argb) {
    auto pixels = std::make_shared<TPixmap>(8, 8);
    std::fill(pixels->pixels.begin(), pixels->pixels.end(), argb);
    Ref<TImage> image = LoadImage(pixels, 0);
    CentreImageHandle(image);
    return image;
  };
  Ref<TParticle> p = TParticle::Create(32, 32);
  p->SetAnim(0, 5, {picture(0xFFFF0000u), picture(0xFF00FF00u)});  // red, green
  // Past either end it shows the nearest picture there is.
  const struct {
    int frame;
    uint32_t shown;
  } cases[] = {{5, 0xFF00FF00u}, {2, 0xFF00FF00u}, {1, 0xFF00FF00u}, {0, 0xFFFF0000u}, {-3, 0xFFFF0000u}};
  for (const auto& c : cases) {
    ClearScreen();
    // Set by hand and drawn without an Update, so that no frame advance changes the index first.
    p->CurrentFrame = c.frame;
    p->Draw();
    const Ref<TPixmap> frame = ReadFramePixels();
    ASSERT_TRUE(frame);
    // Alpha is forced to full on the pixel read, so only the colours are compared.
    EXPECT_EQ(frame->ReadPixel(32, 32) | 0xFF000000u, c.shown) << "frame " << c.frame;
  }
  ImageScale = savedScale;
  ResetDrawState();
  CloseGraphicsMode();
}

// Makes a ninja with a body at the given point, adds the body to the caller's space and the ninja
// to NinjaList, which the fixture empties after each test.
Ref<TNinja> NinjaAt(Ref<CPSpace>& space, float x, float y) {
  auto n = std::make_shared<TNinja>();
  n->Body = CPBody::Create(1, 1);
  n->Body->SetPosition({x, y});
  space->AddBody(n->Body);
  NinjaList.AddLast(n);
  return n;
}

// The reach is measured on each axis, not as a distance: the ninja at (114, 214) is 14 away both
// ways, almost 20 in a straight line, and is still hit. Exactly 15 on one axis is a miss. One
// arrow can kill several ninjas in the same update.
TEST_F(Particles, AnArrowKillsEveryNinjaInsideItsReach) {
  Ref<CPSpace> space = CPSpace::Create();
  Ref<TNinja> left = NinjaAt(space, 90, 200);
  Ref<TNinja> right = NinjaAt(space, 114, 214);
  Ref<TNinja> edge = NinjaAt(space, 115, 200);  // 15 units away: outside
  Ref<TParticle> arrow = TParticle::Create(100, 200);
  arrow->ParticleType = TParticle::Arrow;
  arrow->Duration = 500;
  GameTime += 501;  // it expires in this very update, and still hits
  UpdateParticles(GameTime);
  EXPECT_EQ(left->Dead, 1);
  EXPECT_EQ(right->Dead, 1);
  EXPECT_EQ(edge->Dead, 0);
  EXPECT_EQ(ParticleList.Count(), 0);
}

// The ninja is hundreds of units away on both axes, so the arrow just takes its normal step of 5
// and stays on the list.
TEST_F(Particles, AnArrowThatHitsNothingFliesOn) {
  Ref<CPSpace> space = CPSpace::Create();
  Ref<TNinja> far = NinjaAt(space, 500, 500);
  Ref<TParticle> arrow = TParticle::Create(100, 200);
  arrow->ParticleType = TParticle::Arrow;
  arrow->SetVelocity(5, 0);
  UpdateParticles(GameTime);
  EXPECT_EQ(far->Dead, 0);
  EXPECT_EQ(ParticleList.Count(), 1);
  EXPECT_FLOAT_EQ(arrow->X, 105);
}

// An arrow lives on the game's time, not the clock's: however long the frames
// really take, it flies its 500 ms in the same 32 frames of 16 ms.
TEST_F(Particles, AnArrowLivesTheSameFramesWhateverTheClockDoes) {
  // The clock runs at the game's pace, slightly faster and ten times faster, while GameTime always
  // gains 16 a frame.
  for (int clockStep : {16, 20, 160}) {
    SCOPED_TRACE(clockStep);
    ParticleList.Clear();
    Ref<TParticle> arrow = TParticle::Create(100, 200);
    arrow->ParticleType = TParticle::Arrow;
    arrow->Duration = 500;
    int frames = 0;
    // The cap ends the loop if the arrow never expires, so the frame count fails instead of the
    // test hanging.
    while (ParticleList.Count() == 1 && frames < 1000) {
      now += clockStep;
      GameTime += 16;
      ++frames;
      UpdateParticles(GameTime);
    }
    // After 31 frames 496 ms have passed, which is within 500; the 32nd makes 512 and removes the
    // arrow.
    EXPECT_EQ(frames, 32);
  }
}

TEST_F(Particles, ABodyParticleRidesItsBodyAndLeavesTheSpaceWhenDone) {
  // The space must be in place before SpawnBodyParticle, which adds its body and shape to it.
  LevelSpace = CPSpace::Create();
  LevelSpace->SetGravity({0, 300});
  auto ninja = std::make_shared<TNinja>();
  SpawnBodyParticle(10, 20, 30, 0, ninja);
  ASSERT_EQ(ParticleList.Count(), 1);
  Ref<TParticle> p = ParticleList.First();
  EXPECT_EQ(p->uNinja, ninja);
  EXPECT_EQ(p->Duration, 2000);
  EXPECT_EQ(p->Body->GetData<TParticle>(), p);
  EXPECT_EQ(p->Shape->GetCollisionType(), 1);
  // Chipmunk does not collide shapes that share a non-zero group, so body particles pass through
  // one another.
  EXPECT_EQ(p->Shape->GetGroup(), 1);
  EXPECT_EQ(LevelSpace->CountShapes(), 1);
  EXPECT_EQ(LevelSpace->CountBodies(), 1);

  // These steps move only the body, through 0.3 seconds of simulated time; the particle's X and Y
  // follow in the Update after them.
  for (int i = 0; i < 30; ++i) LevelSpace->DoStep(0.01f);
  p->Update(GameTime);
  EXPECT_GT(p->X, 10);
  EXPECT_GT(p->Y, 20);
  EXPECT_EQ(p->CurrentFrame, 0);  // no frames of its own

  GameTime += 2001;
  UpdateParticles(GameTime);
  EXPECT_EQ(ParticleList.Count(), 0);
  // The local reference keeps the particle alive after it leaves the list, so its body can still
  // be asked. Both body and shape must be gone from the space, or it would go on simulating a
  // finished particle.
  EXPECT_TRUE(p->Body->IsFreed());
  EXPECT_EQ(LevelSpace->CountShapes(), 0);
  EXPECT_EQ(LevelSpace->CountBodies(), 0);
}

}  // namespace
