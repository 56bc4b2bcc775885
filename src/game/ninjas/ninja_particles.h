#pragma once
// The particles a ninja leaves behind: glows, puffs and splash droplets,
// made with the one particle maker the collision rules use too.
#include <cstdint>
#include <vector>

#include "platform/image.h"
#include "platform/object.h"

class TParticle;

// How a particle looks and fades; its scale starts at 1.
struct TParticleLook {
  float alpha;
  int64_t moveDelay;
  float alphaDelta;
  float rotationDelta;
  float scaleDelta;
  float gravity;
  int64_t duration;
  int r, g, b;
};

// A ping-ponging particle over frames 0 to last, still at rest.
Ref<TParticle> MakeParticle(float x, float y, const std::vector<Ref<TImage>>& frames, int last,
                            const TParticleLook& look);

void MakeRecallGlow(float x, float y);
void MakeVanishPuff(float x, float y);
// The splash of a drowning ninja: 19 pairs of droplets fanning out.
void MakeSplashDroplets(float x, float y);
void MakeDeathPuff(float x, float y);
