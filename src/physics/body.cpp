/*
 * Wraps a library body behind setters that filter their input, so a value that is not finite is
 * dropped before it reaches the library. Angles are converted from degrees on the way in and back
 * on the way out. A wrapper keeps its library body until destruction: Free only detaches it from
 * the space, which is why the getters still work afterwards. Moving or turning a static body also
 * refreshes its shapes in the space's index.
 */
#include <chipmunk/chipmunk_structs.h>

#include <numbers>

#include "physics/layer_impl.h"

namespace {
constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
// A disc of radius 50: turns like a mid-sized obstacle.
constexpr float kFallbackMomentPerMass = 0.5f * 50.0f * 50.0f;

bool PositiveFinite(float f) { return std::isfinite(f) && f > 0; }
}  // namespace

CPBody::CPBody() : impl_(std::make_unique<CPBodyImpl>()) {}

CPBody::~CPBody() {
  if (impl_->body) cpBodyFree(impl_->body);
}

Ref<CPBody> CPBody::Create(float mass, float moment) {
  Ref<CPBody> b(new CPBody());
  if (std::isinf(mass) && mass > 0) {
    b->impl_->body = cpBodyNewStatic();
  } else {
    if (!PositiveFinite(mass)) mass = 1.0f;
    // Uses the mass already corrected above: mass 2 with moment 0 gets 2 * 1250 = 2500.
    if (!PositiveFinite(moment)) moment = mass * kFallbackMomentPerMass;
    b->impl_->body = cpBodyNew(mass, moment);
  }
  // A raw pointer back to the wrapper, which does not keep it alive.
  cpBodySetUserData(b->impl_->body, b.get());
  return b;
}

void CPBody::Free() {
  if (impl_->freed) return;
  // Set before RemoveBody, so a second Free returns at the guard above, even one made while the
  // removal runs.
  impl_->freed = true;
  if (impl_->space) impl_->space->Impl().RemoveBody(*this);
}

bool CPBody::IsFreed() const { return impl_->freed; }
bool CPBody::IsStatic() const { return cpBodyGetType(impl_->body) == CP_BODY_TYPE_STATIC; }
bool CPBody::InSpace() const { return impl_->space != nullptr; }

// A static body's shapes are indexed where they stand; follow them when it moves.
static void ReindexIfStatic(CPBody& body) {
  CPBodyImpl& b = body.Impl();
  if (!b.space || !body.IsStatic()) return;
  CPSpaceImpl& s = b.space->Impl();
  // The library does not allow reindexing while a step is running, so the refresh is skipped then.
  if (!s.Locked()) cpSpaceReindexShapesForBody(s.space, b.body);
}

CPVect CPBody::GetPosition() const { return FromCp(cpBodyGetPosition(impl_->body)); }

void CPBody::SetPosition(CPVect p) {
  if (!Finite(p)) return;
  cpBodySetPosition(impl_->body, ToCp(p));
  ReindexIfStatic(*this);
}

CPVect CPBody::GetVelocity() const { return FromCp(cpBodyGetVelocity(impl_->body)); }

void CPBody::SetVelocity(CPVect v) {
  if (!Finite(v) || IsStatic()) return;
  cpBodySetVelocity(impl_->body, ToCp(v));
}

float CPBody::GetAngle() const {
  return static_cast<float>(cpBodyGetAngle(impl_->body) / kRadiansPerDegree);
}

void CPBody::SetAngle(float degrees) {
  if (!Finite(degrees)) return;
  cpBodySetAngle(impl_->body, degrees * kRadiansPerDegree);
  ReindexIfStatic(*this);
}

float CPBody::GetAngularVelocity() const {
  return static_cast<float>(cpBodyGetAngularVelocity(impl_->body));
}

void CPBody::SetAngularVelocity(float radiansPerSecond) {
  if (!Finite(radiansPerSecond) || IsStatic()) return;
  cpBodySetAngularVelocity(impl_->body, radiansPerSecond);
}

void CPBody::Halt() {
  cpBody* body = impl_->body;
  // Written straight into the struct, which is why chipmunk_structs.h is included: the library's
  // setters check the whole body, so with both values bad, setting one would abort on the other.
  body->v = cpvzero;
  body->w = 0;
  cpBodyActivate(body);
}

float CPBody::GetMass() const { return static_cast<float>(cpBodyGetMass(impl_->body)); }

void CPBody::SetMass(float mass) {
  if (!PositiveFinite(mass) || IsStatic()) return;
  cpBodySetMass(impl_->body, mass);
}

float CPBody::GetMoment() const { return static_cast<float>(cpBodyGetMoment(impl_->body)); }

void CPBody::SetMoment(float moment) {
  if (!PositiveFinite(moment) || IsStatic()) return;
  cpBodySetMoment(impl_->body, moment);
}

CPVect CPBody::GetRot() const { return FromCp(cpBodyGetRotation(impl_->body)); }

CPVect CPBody::Local2World(CPVect local) const {
  return FromCp(cpBodyLocalToWorld(impl_->body, ToCp(local)));
}

CPVect CPBody::World2Local(CPVect world) const {
  return FromCp(cpBodyWorldToLocal(impl_->body, ToCp(world)));
}
