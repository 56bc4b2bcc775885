/*
 * Records which collision rules a run has met, by standing between the physics and the game's own
 * collision functions. Each wrapper notes the state the rules depend on, calls the game's
 * function, and names the rule from the state before and after. The function's result is passed on
 * unchanged, so the run stays the same. Arrow hits are told in another way, from how many frames
 * an arrow lasted.
 */
#include "rule_coverage.h"

#include <map>
#include <memory>

#include "game/effects/countdown.h"
#include "game/effects/particle.h"
#include "game/globals.h"
#include "game/ninjas/ninja.h"
#include "game/world/collision.h"
#include "game/world/obstacle.h"
#include "platform/audio.h"

namespace {

// The part of the name after the last backslash, or the whole name if it has none. The border is
// known by its address, not by its name.
std::string Kind(const TObstacle& o) {
  if (&o == BorderObstacle.get()) return "border";
  const size_t slash = o.Name.rfind('\\');
  return slash == std::string::npos ? o.Name : o.Name.substr(slash + 1);
}

// The side and ceiling contacts of the common part, as the ninja sees them.
void NameContacts(TRuleCoverage& c, const TNinja& before, const TNinja& ninja,
                  const TObstacle& obstacle, std::span<const CPContact> contacts,
                  float normalCoef, float y) {
  const bool border = &obstacle == BorderObstacle.get();
  // Taken from the copy, since the game's function may already have changed the ninja's climbing.
  const bool climbing = before.Wall > 0 || before.Climbing > 0;
  for (const CPContact& contact : contacts) {
    const float nx = -normalCoef * contact.GetNormal().x;
    const float ny = -normalCoef * contact.GetNormal().y;
    const bool side = nx < -0.4f || nx > 0.4f;
    // Contacts 5 units or more below the body's position are left out as footing: with the body at
    // 200, a contact at 204 can be a wall and one at 206 can't.
    if (contact.GetPosition().y - y < 5 && side) {
      if (climbing && border) c.rules.insert("climbing ninja turned by a border");
      else if (climbing) c.rules.insert("wall climb");
      else c.rules.insert("turn at a wall");
    }
    // Asked separately from the side, so a slanted normal such as (0.6, 0.8) can name both a wall
    // and a ceiling.
    if (ny > 0.5f) c.rules.insert("ceiling");
  }
  if (before.Climbing == 1 && ninja.Collide == 20 && before.Collide != 20)
    c.rules.insert("climbing ninja on ground");
}

int WatchedNinjaCollision(TRuleCoverage& c, const Ref<CPShape>& a, const Ref<CPShape>& b,
                          std::span<const CPContact> contacts, float normalCoef, void* data) {
  Ref<CPBody> body = a ? a->GetBody() : nullptr;
  Ref<TObstacle> obstacle = b ? b->GetData<TObstacle>() : nullptr;
  Ref<TNinja> ninja = body ? body->GetData<TNinja>() : nullptr;
  if (body && body->GetData<TParticle>()) c.rules.insert("body particle");
  // Without both a ninja and an obstacle there is no rule to name, but the game's function must
  // still run.
  if (!ninja || !obstacle) return NinjaCollision(a, b, contacts, normalCoef, data);

  // What the rules read, before they change it.
  TNinja before;
  before.Dead = ninja->Dead;
  before.Wall = ninja->Wall;
  before.Climbing = ninja->Climbing;
  before.Collide = ninja->Collide;
  const float vy = body->GetVelocity().y;
  const float y = body->GetPosition().y;
  const int running = obstacle->Running;
  const int subType = obstacle->SubType;
  const int64_t lastFire = obstacle->LastFire;
  const int shurikenDead = obstacle->Dead;
  // Must be read before the call: a boing started by it would make the channel look busy.
  const bool boingIdle = !IsChannelPlaying(BoingChannel);
  const bool vanished = ninja->Vanished->TimeLeft > 0;
  const bool waterRun = ninja->WaterRunning->TimeLeft > 0;

  const int result = NinjaCollision(a, b, contacts, normalCoef, data);
  c.kinds.insert(Kind(*obstacle));
  // From here on the first case that returns shuts out the later ones. A dying ninja that hits the
  // ground at 500 counts as falling through, not as a fatal landing.
  if (before.Dead == 1) {
    c.rules.insert("dying ninja falls through");
    return result;
  }
  if (before.Wall > 0 || before.Climbing > 0) c.rules.insert("climbing ninja kept upright");
  // No return here: a trigger is also an obstacle, and the contact may name further rules below.
  if (obstacle->ObType == TObstacle::TriggerObType && running == 0) c.rules.insert("trigger");
  if (running == 1) {
    c.rules.insert("moving obstacle lets ninja through");
    return result;
  }
  if (obstacle->ObType == HomeObType) {
    c.rules.insert("home");
    return result;
  }
  if (obstacle->ObType == 3) {
    switch (subType) {
      case TObstacle::Water:
        c.rules.insert(waterRun ? "water run" : "drowning");
        // A ninja running on water goes on to the ordinary contact rules below, so the same
        // contact can also name ground or a turn. The other hazards end here.
        if (!waterRun) return result;
        break;
      case TObstacle::ManEatingPlant:
        c.rules.insert(vanished ? "vanished ninja passes a plant" : "plant eats a ninja");
        return result;
      case TObstacle::GuardTower:
        if (vanished) c.rules.insert("vanished ninja passes a tower");
        else if (obstacle->LastFire != lastFire) c.rules.insert("tower fires");
        return result;
      case TObstacle::Shuriken:
        // Dead going from 0 to 1 during the call means this contact collected it, so later
        // contacts with the same shuriken aren't counted again.
        if (shurikenDead == 0 && obstacle->Dead == 1) {
          c.rules.insert("shuriken");
          ++c.shurikens;
        }
        return result;
      case TObstacle::ManEatingPlantChomp:
        c.rules.insert("chewing plant lets ninja through");
        return result;
      default:
        c.rules.insert("hazard without a kind");
        return result;
    }
  }
  if (obstacle->Elasticity < 0) {
    c.rules.insert("negative elasticity lets ninja through");
    return result;
  }
  const float elasticity = b->GetElasticity();
  // Positive speed is downward. At 500 an elasticity of 0.3 is fatal, while 0.8 is a bounce and,
  // with the channel idle, a boing. Exactly 0.5 is neither fatal nor a bounce.
  if (vy > 400 && elasticity < 0.5f) {
    c.rules.insert("fatal landing");
    return result;
  }
  if (elasticity > 0.5f) c.rules.insert("bounce");
  if (elasticity > 0.5f && boingIdle && vy > 100) c.rules.insert("boing");
  NameContacts(c, before, *ninja, *obstacle, contacts, normalCoef, y);
  // Only a change of Collide counts, so a ninja that keeps standing with the same value names
  // nothing new.
  if (ninja->Collide > 0 && ninja->Collide != before.Collide) c.rules.insert("ground");
  return result;
}

int WatchedObstacleCollision(TRuleCoverage& c, const Ref<CPShape>& a, const Ref<CPShape>& b,
                             std::span<const CPContact> contacts, float normalCoef,
                             void* data) {
  Ref<TObstacle> first = a ? a->GetData<TObstacle>() : nullptr;
  Ref<TObstacle> second = b ? b->GetData<TObstacle>() : nullptr;
  // Both this and the score below are needed from before the call, which may change them.
  const int secondDead = second ? second->Dead : 0;
  const bool chewing = first && second &&
                       (first->SubType == TObstacle::ManEatingPlantChomp ||
                        second->SubType == TObstacle::ManEatingPlantChomp);
  const int score = RunScore;
  const int result = ObstacleCollision(a, b, contacts, normalCoef, data);
  if (!first || !second) return result;
  c.kinds.insert(Kind(*first));
  c.kinds.insert(Kind(*second));
  if (first->Elasticity < 0 || second->Elasticity < 0) {
    c.rules.insert("negative elasticity lets obstacle through");
  } else if (chewing) {
    c.rules.insert("chewing plant meets an obstacle");
  } else if (first->SubType == TObstacle::ManEatingPlant ||
             second->SubType == TObstacle::ManEatingPlant) {
    // A plant contact is told by the score: if it didn't move, the two passed each other. If it
    // did, a plant in second place was destroyed, and otherwise the plant in first place ate the
    // other.
    if (secondDead == 1) c.rules.insert("plant meets a dead obstacle");
    else if (RunScore == score) c.rules.insert("joined obstacles pass");
    else if (second->SubType == TObstacle::ManEatingPlant) c.rules.insert("plant destroyed");
    else c.rules.insert("plant eats an obstacle");
  } else if (result == 0) {
    // A result of 0 tells Chipmunk to ignore the contact.
    c.rules.insert("joined obstacles pass");
  } else if (first.get() == BorderObstacle.get() || second.get() == BorderObstacle.get()) {
    c.rules.insert("obstacle meets a border");
  } else {
    c.rules.insert("obstacles collide");
  }
  return result;
}

}  // namespace

// Needs the level's space to exist and does nothing without one. The wrappers keep a pointer to
// the coverage, which must therefore live as long as the space can call them.
void WatchCollisionRules(TRuleCoverage& coverage) {
  if (!LevelSpace) return;
  TRuleCoverage* c = &coverage;
  LevelSpace->AddCollisionPairFunc(
      1, 0,
      [c](const Ref<CPShape>& a, const Ref<CPShape>& b, std::span<const CPContact> contacts,
          float normalCoef, void* data) {
        return WatchedNinjaCollision(*c, a, b, contacts, normalCoef, data);
      },
      nullptr);
  LevelSpace->AddCollisionPairFunc(
      0, 0,
      [c](const Ref<CPShape>& a, const Ref<CPShape>& b, std::span<const CPContact> contacts,
          float normalCoef, void* data) {
        return WatchedObstacleCollision(*c, a, b, contacts, normalCoef, data);
      },
      nullptr);
}

// Call once per frame, since each call adds one to the age of every arrow in flight. The table is
// static and carries over from one call to the next.
void WatchArrowHits(TRuleCoverage& coverage) {
  // An arrow lives 500 ms, some 30 frames; one gone much sooner found a
  // ninja. Frames are counted rather than the clock read, so watching
  // changes nothing in the run.
  static std::map<const TParticle*, std::pair<std::weak_ptr<TParticle>, int>> flying;
  // Gone arrows are removed before new ones are entered, because a new particle may get the
  // address of a freed one and would otherwise inherit its age. The weak pointers see an arrow go
  // without keeping it alive. A full life is about 31 frames of 16 ms, so a count under 25 leaves
  // some room.
  for (auto it = flying.begin(); it != flying.end();) {
    if (it->second.first.expired()) {
      if (it->second.second < 25) coverage.rules.insert("arrow kills a ninja");
      it = flying.erase(it);
    } else {
      ++it->second.second;
      ++it;
    }
  }
  // An arrow already in the table keeps its count, as try_emplace leaves an existing entry alone.
  for (const Ref<TParticle>& p : ParticleList)
    if (p->ParticleType == TParticle::Arrow) flying.try_emplace(p.get(), p, 0);
}
