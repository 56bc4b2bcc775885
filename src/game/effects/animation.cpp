/*
 * Moves a fractional frame counter through a range of frames, at a quarter of the pace while the
 * slow motion timer has time left. The animation type decides what happens past the end: hold,
 * start over or turn round. Clone goes through Create, so a copy keeps the range and position but
 * not the direction.
 */
#include "game/effects/animation.h"

#include "game/effects/countdown.h"
#include "game/effects/frame_pacing.h"
#include "game/globals.h"

void TAnimation::NextFrame() {
  float k = (SlowMotionTimer && SlowMotionTimer->TimeLeft > 0) ? 0.25f : 1.0f;
  float s = static_cast<float>(PerFrameAmount(FramesPerSecond)) * k;
  CFrame += s * Direction;
  if (CFrame > EndAnimation) {
    switch (AniType) {
      case Once:
        CFrame = static_cast<float>(EndAnimation);
        break;
      case Looped:
        CFrame = static_cast<float>(StartAnimation);
        break;
      // With an end of 10 and a step of 0.5, a count of 10.5 turns round and becomes 9.5.
      case Pong:
        Direction = -1.0f;
        CFrame = EndAnimation - s;
        break;
    }
  }
  if (CFrame < StartAnimation) {
    if (AniType == Pong) Direction = 1.0f;
    CFrame = static_cast<float>(StartAnimation);
  }
}

Ref<TAnimation> TAnimation::Create(int start, int end, int type, float step, const std::string& name) {
  auto animation = std::make_shared<TAnimation>();
  animation->StartAnimation = start;
  animation->EndAnimation = end;
  animation->AniType = type;
  animation->FramesPerSecond = step;
  animation->AName = name;
  animation->CFrame = static_cast<float>(start);
  animation->Direction = 1.0f;
  return animation;
}

Ref<TAnimation> TAnimation::Clone() const {
  Ref<TAnimation> copy = Create(StartAnimation, EndAnimation, AniType, FramesPerSecond, AName);
  copy->CFrame = CFrame;
  return copy;
}
