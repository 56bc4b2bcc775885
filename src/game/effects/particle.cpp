/*
 * Makes, steps and draws the short-lived sprites on ParticleList. Create appends a particle,
 * UpdateParticles then calls Update and Draw on it each frame, and Update removes it once its time
 * is up. Ages are measured in GameTime, so now must come from that clock, not ClockNow. A particle
 * with a Body follows the physics instead of its own velocity.
 */
#include "game/effects/particle.h"

#include "game/effects/frame_pacing.h"
#include "game/globals.h"
#include "game/ninjas/ninja.h"
#include "game/startup_shared.h"
#include "physics/chipmunk.h"
#include "platform/draw.h"

Ref<TParticle> TParticle::Create(float x, float y) {
  auto p = std::make_shared<TParticle>();
  p->X = x;
  p->Y = y;
  p->StartAlpha = 1.0f;
  p->RepeatCount = 1;
  p->LifeTime = GameTime;
  p->FrameDelay = 60;
  p->MoveDelay = 5;
  p->Falloff = 0.01f;
  p->CurrentFrame = p->AnimStart;
  p->CurrentAlpha = p->StartAlpha;
  p->Duration = 1000;
  p->CurrentScale = 1.0f;
  ParticleList.AddLast(p);
  return p;
}

void TParticle::SetVelocity(float xvel, float yvel) {
  XVel = xvel;
  YVel = yvel;
}

void TParticle::SetAnim(int start, int end, const std::vector<Ref<TImage>>& frames) {
  AnimStart = start;
  AnimEnd = end;
  Frames = frames;
}

void TParticle::SetRGB(int r, int g, int b) {
  R = r;
  G = g;
  B = b;
}

void TParticle::Update(int64_t now) {
  if (Body) {
    CPVect p = Body->GetPosition();
    X = p.x;
    Y = p.y;
  } else {
    // PerFrameAmount(1) gives 1, so a is 1: with Falloff 0.01 a speed of 5 becomes 4.95, and
    // gravity is added after that.
    float a = ClampFloat(static_cast<float>(PerFrameAmount(1)), 0.001f, 2.0f);
    X += a * XVel;
    Y += a * YVel;
    XVel *= 1 - a * Falloff;
    YVel *= 1 - a * Falloff;
    YVel += a * Gravity;
    CurrentRot += a * RotationDelta;
    CurrentAlpha += a * AlphaDelta;
    CurrentScale += a * ScaleDelta;
    LastMMill = now;
    if (now - LastAMill > FrameDelay) {
      CurrentFrame += 1;
      CurrentAlpha = ClampFloat(CurrentAlpha, 0, 1);
      if (CurrentFrame > AnimEnd) CurrentFrame = PingPong == 0 ? AnimStart : AnimEnd;
      LastAMill = now;
    }
  }
  // At 16 ms a frame, a Duration of 1000 runs out 63 frames after creation, at 1008 ms.
  if (now - LifeTime > Duration) {
    if (Body) Body->Free();
    if (Shape) Shape->Free();
    // The Ref held by UpdateParticles keeps the particle alive for the Draw that follows its
    // removal.
    ParticleList.Remove(shared_from_this());
  }
}

void TParticle::Draw() {
  SetColor(R, G, B);
  SetAlpha(CurrentAlpha);
  SetScaledScale(CurrentScale, CurrentScale);
  SetRotation(CurrentRot);
  if (Frames.empty() || DebugDrawParticles == 1) {
    if (!uNinja) {
      PlotPoint(X, Y);
    } else if (uNinja->Dead == 0 && uNinja->Body) {
      CPVect from = uNinja->Body->GetPosition();
      DrawLine(from.x, from.y, X, Y, 1);
    }
  } else {
    // A frame past the end of the pictures shows the nearest one.
    int last = static_cast<int>(Frames.size()) - 1;
    int frame = CurrentFrame < 0 ? 0 : CurrentFrame > last ? last : CurrentFrame;
    DrawImage(Frames[frame], X, Y, 0);
  }
  // Draw settings outlast the call, so they return to neutral for whatever is drawn next.
  SetScaledScale(1, 1);
  SetRotation(0);
  SetColor(255, 255, 255);
  SetAlpha(1);
}
