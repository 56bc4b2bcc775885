/*
 * Builds pivot, slide and groove joints as wrappers around library constraints. Each Create
 * follows one path: test the bodies and values, make the constraint, then hand it through Wrap to
 * the constructor, which stores it with counted references to both bodies. Those references matter
 * because the constraint itself refers to the bodies by plain pointers.
 */
#include "physics/layer_impl.h"

namespace {
std::unique_ptr<CPJointImpl> Wrap(cpConstraint* joint) {
  auto impl = std::make_unique<CPJointImpl>();
  impl->joint = joint;
  return impl;
}

bool AllFinite(std::initializer_list<CPVect> points) {
  for (const CPVect& p : points)
    if (!Finite(p)) return false;
  return true;
}
}  // namespace

CPJoint::CPJoint(const Ref<CPBody>& a, const Ref<CPBody>& b, std::unique_ptr<CPJointImpl> impl)
    : a_(a), b_(b), impl_(std::move(impl)) {
  // Reads impl_, since the impl parameter was moved from in the initialiser list and is null by
  // now.
  cpConstraintSetUserData(impl_->joint, this);
}

CPJoint::~CPJoint() {
  // Runs before the members go, so the constraint is freed while a_ and b_ still hold their
  // bodies.
  if (impl_->joint) cpConstraintFree(impl_->joint);
}

void CPJoint::Free() {
  if (impl_->freed) return;
  // The constraint stays allocated after this; the destructor frees it, so the groove getters
  // still have something to read.
  impl_->freed = true;
  if (impl_->space) impl_->space->Impl().RemoveJoint(*this);
}

bool CPJoint::IsFreed() const { return impl_->freed; }

bool CPJoint::CanJoin(const Ref<CPBody>& a, const Ref<CPBody>& b) {
  // Two static bodies give the solver an infinite mass on both ends.
  return a && b && a != b && !a->IsFreed() && !b->IsFreed() && !(a->IsStatic() && b->IsStatic());
}

Ref<CPPivotJoint> CPPivotJoint::Create(const Ref<CPBody>& a, const Ref<CPBody>& b, CPVect pivot) {
  // Has to come first, because a and b may be null and are dereferenced on the next line.
  if (!CanJoin(a, b) || !AllFinite({pivot})) return nullptr;
  cpConstraint* j = cpPivotJointNew(a->Impl().body, b->Impl().body, ToCp(pivot));
  return Ref<CPPivotJoint>(new CPPivotJoint(a, b, Wrap(j)));
}

Ref<CPSlideJoint> CPSlideJoint::Create(const Ref<CPBody>& a, const Ref<CPBody>& b, CPVect anchorA,
                                       CPVect anchorB, float min, float max) {
  if (!CanJoin(a, b) || !AllFinite({anchorA, anchorB}) || !Finite(min) || !Finite(max))
    return nullptr;
  cpConstraint* j =
      cpSlideJointNew(a->Impl().body, b->Impl().body, ToCp(anchorA), ToCp(anchorB), min, max);
  return Ref<CPSlideJoint>(new CPSlideJoint(a, b, Wrap(j)));
}

Ref<CPGrooveJoint> CPGrooveJoint::Create(const Ref<CPBody>& a, const Ref<CPBody>& b,
                                         CPVect grooveA, CPVect grooveB, CPVect anchorB) {
  if (!CanJoin(a, b) || !AllFinite({grooveA, grooveB, anchorB})) return nullptr;
  cpConstraint* j = cpGrooveJointNew(a->Impl().body, b->Impl().body, ToCp(grooveA), ToCp(grooveB),
                                     ToCp(anchorB));
  return Ref<CPGrooveJoint>(new CPGrooveJoint(a, b, Wrap(j)));
}

CPVect CPGrooveJoint::GetGrooveA() const { return FromCp(cpGrooveJointGetGrooveA(Impl().joint)); }
CPVect CPGrooveJoint::GetGrooveB() const { return FromCp(cpGrooveJointGetGrooveB(Impl().joint)); }
CPVect CPGrooveJoint::GetAnchor() const { return FromCp(cpGrooveJointGetAnchorB(Impl().joint)); }
