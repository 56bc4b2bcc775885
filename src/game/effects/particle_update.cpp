// The per-frame particle pass, with the arrows' hits.
#include <cmath>

#include "game/effects/particle.h"
#include "game/globals.h"
#include "game/ninjas/ninja.h"
#include "physics/chipmunk.h"

namespace {
// An arrow kills a ninja whose centre is within this many units on both axes.
constexpr float kArrowReach = 15.0f;
}  // namespace

void UpdateParticles(int64_t now) {
  for (Ref<TParticle> p : ParticleList) {
    p->Update(now);
    p->Draw();
    if (p->ParticleType != TParticle::Arrow) continue;
    // One arrow kills every ninja inside its reach, and keeps looking.
    for (const Ref<TNinja>& ninja : NinjaList) {
      if (!ninja->Body) continue;
      CPVect n = ninja->Body->GetPosition();
      if (std::fabs(p->X - n.x) < kArrowReach && std::fabs(p->Y - n.y) < kArrowReach) {
        ninja->Dead = 1;
        ParticleList.Remove(p);
      }
    }
  }
}
