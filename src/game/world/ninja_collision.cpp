// A ninja (or a particle riding on a body) touching an obstacle or border.
#include <cstdint>

#include "game/effects/countdown.h"
#include "game/effects/frame_time.h"
#include "game/effects/particle.h"
#include "game/effects/spark.h"
#include "game/globals.h"
#include "game/ninjas/ninja.h"
#include "game/ninjas/ninja_particles.h"
#include "game/world/collision.h"
#include "game/world/obstacle.h"
#include "platform/maths.h"
#include "platform/random.h"
#include "platform/system.h"

namespace {

// Sets Running on every listed obstacle that shares the trigger's name, and a placed trigger
// matches itself. That stops it from firing again, because NinjaCollision calls this only while
// the trigger's Running is 0.
void FireTrigger(const TObstacle& trigger) {
  for (const Ref<TObstacle>& o : ObstacleList)
    if (o->Trigger == trigger.Trigger) o->Running = 1;
}

void Splash(const TNinja& ninja) {
  CPVect p = ninja.Body->GetPosition();
  Ref<TParticle> drop = MakeParticle(p.x, p.y + 20, DropletImages, 0,
                                     {0.37f, 15, -0.001f, 10, 0.001f, 0.07f, 1000, 255, 255, 255});
  // The random draws go y first, then x, then scale.
  double vy = -0.5 + RandomFloat(-2, -0.1);
  // Direction picks the side: 0 gives about -2.5 to -1.5, and 1 gives about 0.5 to 1.5.
  double vx = -1.5 + 3 * ninja.Direction + RandomFloat(-1, 0);
  drop->SetVelocity(static_cast<float>(vx), static_cast<float>(vy));
  drop->CurrentScale = static_cast<float>(0.2 + RandomFloat(0, 0.4));
}

// Flies parallel to the line from the tower to the ninja, 100 units higher.
void Arrow(const TObstacle& tower, const TNinja& ninja) {
  CPVect p = ninja.Body->GetPosition();
  auto tx = static_cast<float>(tower.X);
  auto ty = static_cast<float>(tower.Y);
  Ref<TParticle> arrow = MakeParticle(tx, ty - 100, DropletImages, 0,
                                      {1.0f, 5, -0.001f, 10, 0, 0, 500, 255, 255, 255});
  arrow->ParticleType = 1;
  // Taking the difference from the tower's own position, not from the raised start, is what keeps
  // the path parallel. A tower at (100, 150) and a ninja at (300, 200) give a velocity of (40,
  // 10).
  arrow->SetVelocity((p.x - tx) / 5, (p.y - ty) / 5);
  arrow->CurrentScale = 0.4f;
}

void PlantTakes(TObstacle& plant, const Ref<TNinja>& ninja) {
  plant.RelatedNinja = ninja;
  // The changed SubType sends later contacts to the default case of NinjaCollision, so a plant
  // takes one ninja only.
  plant.SubType = TObstacle::ManEatingPlantChomp;
  CPVect p = ninja->Body->GetPosition();
  // The ninja is moved 40 units to the side the plant faces: left normally, right when ScaleX is
  // -1 for a mirrored plant.
  ninja->Body->SetPosition(NewVect(static_cast<float>(plant.X - 40 * plant.ScaleX), p.y));
  ninja->Body->SetVelocity(NewVect(0, -50));
  ninja->Collide = 0;
  if (CrunchingSound) CrunchingSound->Play(nullptr);
}

void TowerFires(TObstacle& tower, const TNinja& ninja) {
  // Game time: the tower fires every 19 frames at any frame rate.
  int64_t now = GameTime;
  // Slow motion runs physics at a quarter of the speed, so the wait grows fourfold, from 300 to
  // 1200.
  int64_t interval = SlowMotionTimer->TimeLeft > 0 ? 300 + 900 : 300;
  // A LastFire of 0 means the tower has not fired yet. After a shot at 1000, a contact at 1300 is
  // still refused and one at 1301 fires.
  if (tower.LastFire != 0 && now - tower.LastFire <= interval) return;
  tower.LastFire = now;
  Arrow(tower, ninja);
  if (ArrowSound) ArrowSound->Play(nullptr);
}

void CollectShuriken(TObstacle& shuriken) {
  // The shapes stay in the space until the dead obstacle is removed, so further contacts can
  // arrive; this check keeps the score and the count to one per shuriken.
  if (shuriken.Dead != 0) return;
  if (GoneSound) GoneSound->Play(nullptr);
  shuriken.Dead = 1;
  spark::AddMadSparks(400, TruncateToInt(shuriken.X), TruncateToInt(shuriken.Y), -5, 0.7f, 0.08f,
                      0, 0.5f);
  RunScore += 1000;
  ShurikensHeld += 1;
}

// Landing, turning at walls, climbing and ground contact.
int CommonContact(TNinja& ninja, const TObstacle& obstacle, const CPShape& shape,
                  std::span<const CPContact> contacts, float normalCoef) {
  // This reads the obstacle's raw value, since the shape's own elasticity was clamped to 0 or more
  // when placed.
  if (obstacle.Elasticity < 0) return 0;
  CPBody& body = *ninja.Body;
  float vy = body.GetVelocity().y;
  float elasticity = shape.GetElasticity();
  // Positive y points down, so this is a fast fall onto something that hardly bounces. A springy
  // shape, above 0.5, spares the ninja at any speed.
  if (vy > 400 && elasticity < 0.5f) {
    ninja.Dead = 1;  // a fatal landing
    return 0;
  }
  if (elasticity > 0.5f && !IsChannelPlaying(BoingChannel) && vy > 100)
    PlaySound(BoingSound, BoingChannel);

  float y = body.GetPosition().y;
  bool isBorder = &obstacle == BorderObstacle.get();
  for (const CPContact& c : contacts) {
    float nx = -normalCoef * c.GetNormal().x;  // from the obstacle towards the ninja
    float dy = c.GetPosition().y - y;
    // Contacts less than 5 below the body's centre count as side contacts; lower ones are at the
    // feet and matter here only to a climber.
    if (dy < 5) {
      // The border turns even a climbing ninja, while other obstacles only renew its Wall count.
      // Turning returns at once, so the second loop is skipped.
      if ((ninja.Wall <= 0 && ninja.Climbing <= 0) || isBorder) {
        if (nx < -0.4f) {
          ninja.Direction = 1;
          return 1;
        }
        if (nx > 0.4f) {
          ninja.Direction = 0;
          return 1;
        }
      } else if (nx < -0.4f || nx > 0.4f) {
        ninja.Wall = 20;
      }
    } else if (ninja.Climbing == 1) {
      ninja.Collide = 20;
    }
  }
  for (const CPContact& c : contacts) {
    float ny = -normalCoef * c.GetNormal().y;
    // A normal pointing down means the obstacle is overhead, which ends wall contact and climbing.
    if (ny > 0.5f) {
      ninja.Wall = 0;
      ninja.Climbing = 0;
    } else if (ny < -0.3f && body.GetVelocity().y > -200) {
      // The obstacle is underneath. A ninja rising at 200 or faster is leaving the ground and gets
      // no ground contact. Dividing by Scaler shortens the count as Scaler grows: 2 gives 10.
      ninja.Collide = 20 / FrameTimer->Scaler;
    }
  }
  return 1;
}

}  // namespace

// Returns 1 to let the physics resolve the contact and 0 to let the two pass through each other.
// Shape A belongs to the ninja or particle, shape B to the obstacle.
int NinjaCollision(const Ref<CPShape>& shapeA, const Ref<CPShape>& shapeB,
                   std::span<const CPContact> contacts, float normalCoef, void*) {
  if (!shapeA || !shapeB) return 0;
  Ref<CPBody> body = shapeA->GetBody();
  if (!body) return 0;
  if (Ref<TParticle> particle = body->GetData<TParticle>()) {
    particle->Duration = 0;  // it ends at its next update
    return 1;
  }
  Ref<TNinja> ninja = body->GetData<TNinja>();
  if (!ninja || !ninja->Body) return 0;
  if (ninja->Dead == 1) return 0;
  if (ninja->Climbing > 0 || ninja->Wall > 0) ninja->Body->SetAngle(0);

  Ref<TObstacle> obstacle = shapeB->GetData<TObstacle>();
  if (!obstacle) return 0;
  // The trigger must fire before the Running test below: firing sets its own Running, so the ninja
  // passes through it during this same contact.
  if (obstacle->ObType == TObstacle::TriggerObType && obstacle->Running == 0)
    FireTrigger(*obstacle);
  if (obstacle->Running == 1) return 0;
  if (obstacle->ObType == HomeObType) {
    ninja->Home = 1;
    return 1;
  }
  // Reached by contact with anything that is neither running nor home, so even a tower or a plant
  // ends a leap.
  ninja->Leaping->TimeLeft = 0;

  // Within this type, only water under a water-running ninja goes on to CommonContact; the other
  // subtypes return from the switch.
  if (obstacle->ObType == 3) {
    switch (obstacle->SubType) {
      case TObstacle::Water:
        if (ninja->WaterRunning->TimeLeft <= 0) {
          ninja->Drown = 1;
          return 1;
        }
        if (int64_t now = GameTime; ninja->LastSplash == 0 || now - ninja->LastSplash > 10) {
          ninja->LastSplash = now;
          Splash(*ninja);
        }
        break;  // the water carries a water-running ninja like ground
      case TObstacle::ManEatingPlant:
        if (ninja->Vanished->TimeLeft == 0) PlantTakes(*obstacle, ninja);
        return 0;
      case TObstacle::GuardTower:
        if (ninja->Vanished->TimeLeft == 0) TowerFires(*obstacle, *ninja);
        return 0;
      case TObstacle::Shuriken:
        CollectShuriken(*obstacle);
        return 0;
      default:
        return 0;
    }
  }
  return CommonContact(*ninja, *obstacle, *shapeB, contacts, normalCoef);
}
